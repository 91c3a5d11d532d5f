/*
 * Lays out the account panel and turns its two buttons into calls: one asks the parent screen to
 * enter the game, the other asks the extension to log out. The text field is the only place where
 * the account is kept, so uin reads back what setUin wrote.
 */
#include "game/modules/login/ReloginView.h"

#include "game/app/Consts.h"
#include "game/app/ORBExtension.h"
#include "game/modules/login/LoginView.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {

ReloginView::ReloginView() {
  setName("reloginView");
  account_ = addChild(art::clip("ReloginInfoClass"));
  account_->child("guestBtn").setVisible(false);
  account_->child("guestBtn").setTouchable(false);
  account_->child("otherBtn").addEventListener(MouseEvent::MOUSE_DOWN, this, &ReloginView::onOtherPressed);

  enterButton_ = addChild(art::create("login.EnterBtn"));
  // Centred across the panel: a panel 400 wide and a button 160 wide give x = 120.
  enterButton_->setPosition((account_->width() - enterButton_->width()) / 2, account_->height() * 0.65);
  enterButton_->addEventListener(MouseEvent::MOUSE_DOWN, this, &ReloginView::onEnterPressed);
}

const std::string& ReloginView::uin() const { return account_->text("uinInput").text(); }

void ReloginView::setUin(std::string_view uin) { account_->text("uinInput").setText(uin); }

void ReloginView::onEnterPressed() {
  FarmAssetsManager::playSound(Consts::SOUND_CLICK);
  // The cast gives null when the parent is missing or is no LoginView, and the press then only
  // plays its sound.
  if (auto* screen = dynamic_cast<LoginView*>(parent())) screen->enterGame();
}

// The extension's answer makes the login screen forget the account.
void ReloginView::onOtherPressed() {
  FarmAssetsManager::playSound(Consts::SOUND_CLICK);
  ORBExtension::getInstance().morvantApiLogout();
}

void ReloginView::destory() { removeFromParent(true); }

}  // namespace tillora
