// Turns a clip into a drop-down list of labels.
#pragma once

#include <string>
#include <vector>

#include "runtime/core/Event.h"

namespace tillora {

class MovieClip;

class AddFriendSelectBox final : public EventDispatcher {
 public:
  // Raised when the player has chosen another label.
  static constexpr EventType SELECT_CHANGE = "AddFriendSelectBox_SelectBoxIsChange";

  AddFriendSelectBox(Ref<MovieClip> clip, std::vector<std::string> labels)
      : clip_(std::move(clip)), labels_(std::move(labels)) {}

  // -1 when none is chosen.
  int selectIndex() const { return selectIndex_; }
  std::string selectLabStr() const;
  // Raises nothing. An index without a label chooses none.
  void setSelectLab(int index);
  void destroy();

 private:
  void init() override;
  void addRow(int index);
  void setOpen(bool open);
  void onRowTapped(int index);

  Ref<MovieClip> clip_;
  std::vector<std::string> labels_;
  std::vector<Ref<MovieClip>> rows_;
  bool isOpen_ = false;
  int selectIndex_ = -1;
};

}  // namespace tillora
