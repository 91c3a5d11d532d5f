// Turns a clip into a check box, whose child "signMc" shows while it is ticked. It starts unticked.
#pragma once

#include "runtime/core/Event.h"

namespace tillora {

class MovieClip;

class SelectBoxCtrl final : public EventDispatcher {
 public:
  // Raised when a tap has changed the tick.
  static constexpr EventType SELECT_CHANGE = "SelectBoxCtrl_SelectChangeEvent";

  explicit SelectBoxCtrl(Ref<MovieClip> clip) : clip_(std::move(clip)) {}

  bool isSelect() const { return isSelect_; }
  void setSelect(bool select);
  void destory();

 private:
  void init() override;
  void onClick();

  Ref<MovieClip> clip_;
  bool isSelect_ = false;
};

}  // namespace tillora
