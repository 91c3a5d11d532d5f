#include "game/modules/common/FriendDeleteView.h"

#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"

namespace tillora {

void FriendDeleteView::show() {
  initPanel(art::clip("mobile.DeleteFriendPanel"));
  DreamyArenaViewBase::show();
}

// The buttons can still be hit while the panel shrinks away, so the first choice is final.
void FriendDeleteView::onClick(MouseEvent& click) {
  const std::string name = click.targetName();
  if (name != "agree" && name != "disagree" && name != "closeBtn") return;
  const Callback<> onAgreed = std::exchange(agreeFunc, nullptr);
  if (name == "agree") notify(onAgreed);
  closeView();
}

}  // namespace tillora
