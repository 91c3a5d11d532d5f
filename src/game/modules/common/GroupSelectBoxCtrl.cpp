/*
 * Wraps each clip in a SelectBoxCtrl and asks those boxes for their state whenever it is needed,
 * keeping no copy. In Single mode a change in one box clears the rest.
 */
#include "game/modules/common/GroupSelectBoxCtrl.h"

#include <algorithm>

#include "runtime/display/MovieClip.h"

namespace tillora {

GroupSelectBoxCtrl::GroupSelectBoxCtrl(const std::vector<Ref<MovieClip>>& clips, Mode mode) : mode_(mode) {
  for (const auto& clip : clips) boxes_.push_back(make<SelectBoxCtrl>(clip));
}

void GroupSelectBoxCtrl::init() {
  if (mode_ != Mode::Single) return;
  for (const auto& box : boxes_) {
    box->addEventListener(SelectBoxCtrl::SELECT_CHANGE, this, &GroupSelectBoxCtrl::clearOthers);
  }
}

void GroupSelectBoxCtrl::clearOthers(Event& tap) {
  for (const auto& box : boxes_) {
    if (box != tap.target()) box->setSelect(false);
  }
}

std::vector<bool> GroupSelectBoxCtrl::ticked() const {
  std::vector<bool> flags;
  for (const auto& box : boxes_) flags.push_back(box->isSelect());
  return flags;
}

void GroupSelectBoxCtrl::setSelect(const std::vector<bool>& flags) {
  for (size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setSelect(i < flags.size() && flags[i]);
}

// For the flags false, true, false a single choice gives 1, while Several gives the whole list. If
// more than one flag is set, a single choice reports the first.
Value GroupSelectBoxCtrl::getResult() const {
  const std::vector<bool> flags = ticked();
  if (mode_ == Mode::Several) return Value::map({{"result", Value::list({flags.begin(), flags.end()})}});
  const auto first = std::ranges::find(flags, true);
  return Value::map({{"result", first == flags.end() ? -1 : first - flags.begin()}});
}

void GroupSelectBoxCtrl::destory() {
  // The list is emptied first, so a second call finds nothing to do.
  for (const auto& box : std::exchange(boxes_, {})) {
    box->removeEventListeners(this);
    box->destory();
  }
}

}  // namespace tillora
