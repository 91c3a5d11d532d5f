/*
 * Loads its skin in init(), which setNum() therefore needs to have run, and passes a click on
 * "btnOK" on as GOTO_SHOP.
 */
#include "game/modules/common/NoCashDialog.h"

#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {

void NoCashDialog::init() {
  Sprite::init();
  skin_ = addChild(art::clip("CashTipDialog"));
  skin_->child("btnOK").addEventListener(MouseEvent::CLICK, this, [this] { dispatch(GOTO_SHOP); });
}

void NoCashDialog::setNum(std::string_view amount) { skin_->text("numTF").setText(amount); }

}  // namespace tillora
