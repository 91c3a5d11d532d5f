/*
 * Fills one skin with the terms for a plot and turns its buttons into events. setUI() builds the
 * skin when there is none, then sets every text and visibility again, so it can be called
 * repeatedly. The caller decides the amounts, the error text and whether the player may agree.
 */
#include "game/modules/mainscene/farmland/ReclaimWindow.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/model/PlayerData.h"
#include "game/modules/common/Widgets.h"
#include "game/modules/mainscene/farmland/NewLandProgress.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

// Two of the buttons raise the same event, because setUI() shows either the first two or the last
// one.
constexpr std::pair<std::string_view, EventType> kButtons[] = {
    {"btnOK", Event::CHANGE}, {"btnCancel", Event::CLOSE}, {"btnZhidaole", Event::CLOSE}};

}  // namespace

ReclaimWindow::ReclaimWindow(IFarmApplication& application, int placeid) : app_(application), placeid_(placeid) {
  // Emptying skin_ makes the next setUI() build a new skin.
  addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { removeChild(std::exchange(skin_, nullptr), true); });
}

void ReclaimWindow::buildSkin() {
  skin_ = addChild(art::clip("WindowReclaimUI"));
  skin_->setScale(Consts::GLINT_SCREEN_SCALE);
  // Puts the middle of the skin on the window's origin; the scale comes first because width() and
  // height() include it.
  skin_->setPosition(-widgets::wholeHalf(skin_->width()), -widgets::wholeHalf(skin_->height()));
  for (const auto& [name, event] : kButtons) {
    skin_->child(name).addEventListener(MouseEvent::CLICK, this, [this, type = event] { dispatch(type); });
  }
}

void ReclaimWindow::setUI(int needLv, int needGold, bool confirmEnabled, std::string_view errTxt, bool newLand) {
  // The parameter hides the member of the same name, hence the explicit this.
  this->newLand = newLand;
  if (!skin_) buildSkin();
  skin_->child("NewLandMessageT").setVisible(newLand);
  skin_->text("lvTxt").setText(newLand ? NewLandProgress(placeid_, app_.hostPlayer()->newexp).remainingText()
                                       : std::to_string(needLv) + "级");
  skin_->text("goldTxt").setText(std::to_string(needGold));
  skin_->text("errTxt").setText(errTxt);
  // Depends on the error text alone, not on confirmEnabled.
  skin_->child("iconRC").setVisible(errTxt.empty());
  skin_->child("btnOK").setVisible(confirmEnabled);
  skin_->child("btnCancel").setVisible(confirmEnabled);
  skin_->child("btnZhidaole").setVisible(!confirmEnabled);
}

}  // namespace tillora
