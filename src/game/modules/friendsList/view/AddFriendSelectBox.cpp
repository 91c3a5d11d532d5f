/*
 * Builds a row for each label inside the clip's "selBox" and opens or shuts that box with a
 * button. A tap on a row stores the choice, shuts the box and raises SELECT_CHANGE. selectIndex_
 * is either -1 or a valid index into labels_, which selectLabStr relies on; setSelectLab keeps it
 * so.
 */
#include "game/modules/friendsList/view/AddFriendSelectBox.h"

#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {

void AddFriendSelectBox::init() {
  EventDispatcher::init();
  clip_->clip("selBox").gotoAndStop(1);
  for (int index = 0; index < std::ssize(labels_); ++index) addRow(index);
  // The background reaches down to the last row, so the rows must be in place first.
  if (!rows_.empty()) clip_->child("selBox/bg").setHeight(rows_.back()->bounds().bottom());
  clip_->child("selBt").addEventListener(MouseEvent::CLICK, this, [this] { setOpen(!isOpen_); });
  setSelectLab(-1);
  setOpen(false);
}

void AddFriendSelectBox::addRow(int index) {
  const auto& row = rows_.emplace_back(clip_->clip("selBox").addChild(art::clip("ui.FriendList.SelectUnity")));
  row->setName("lab" + std::to_string(index));
  // The row itself, not its text field, becomes the target of a click.
  row->setMouseChildren(false);
  row->setY(index * row->height());
  row->text("labTf").setText(labels_[index]);
  row->addEventListener(MouseEvent::CLICK, this, [this, index] { onRowTapped(index); });
}

std::string AddFriendSelectBox::selectLabStr() const { return selectIndex_ < 0 ? "未选择" : labels_[selectIndex_]; }

void AddFriendSelectBox::setSelectLab(int index) {
  selectIndex_ = index >= 0 && index < std::ssize(labels_) ? index : -1;
  clip_->text("selTf").setText(selectLabStr());
}

void AddFriendSelectBox::setOpen(bool open) {
  isOpen_ = open;
  clip_->child("selBox").setVisible(open);
  clip_->clip("selBt").gotoAndStop(open ? 2 : 1);
}

void AddFriendSelectBox::onRowTapped(int index) {
  // Tapping the current choice raises nothing and leaves the box open.
  if (index == selectIndex_) return;
  setSelectLab(index);
  setOpen(false);
  dispatch(SELECT_CHANGE);
}

void AddFriendSelectBox::destroy() {
  // The clip was handed in from outside, so only the listeners are taken off it.
  clip_->child("selBt").removeEventListeners(this);
  for (const auto& row : rows_) row->removeEventListeners(this);
}

}  // namespace tillora
