/*
 * Puts a named clip on display and destroys it on leaving the stage, after which skin_ is null and
 * the notice would come back empty.
 */
#include "game/modules/common/GuestDialogView.h"

#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {

GuestNotice::GuestNotice(std::string_view symbol) {
  skin_ = addChild(art::clip(symbol));
  addEventListener(Event::REMOVED_FROM_STAGE, this, &GuestNotice::dropSkin);
}

void GuestNotice::dropSkin() { removeChild(std::exchange(skin_, nullptr), true); }

GuestFcmDialogView::GuestFcmDialogView(std::string_view time) : GuestNotice("GuestFcmNoticeUI") {
  skin_->text("time").setText(time);
}

}  // namespace tillora
