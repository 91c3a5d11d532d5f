// Lists what a VIP's daily gift held. The first click on it after each showResult() raises Event::CLOSE, which bubbles.
#pragma once

#include "runtime/display/Sprite.h"

namespace tillora {

class IFarmApplication;

class PlumeGiftView final : public Sprite {
 public:
  explicit PlumeGiftView(IFarmApplication& app) : app_(app) {}

  // Each item has "eType", "eParam" and "eNum"; those beyond the art's slots are not shown. Whether there are VIP items
  // the first time chooses the art for good.
  void showResult(const Value::List& items, const Value::List& vipItems);
  // Empty before the first result.
  const Ref<MovieClip>& window() const { return window_; }
  // Takes the art away and stops listening to it; a later result makes it anew.
  void destroy();

 private:
  void fillSlots(const std::string& prefix, const Value::List& items);
  void showPicture(Container& slot, const Value& item);
  void onClick();

  IFarmApplication& app_;
  Ref<MovieClip> window_;
  bool yearly_ = false;
};

}  // namespace tillora
