/*
 * Owns the two panels, places them and fills each from its own player in the model. The visited
 * player's panel is made by the first swap() on another player's farm and kept from then on; the
 * information panel is made by the first touch and reused.
 */
#include "game/modules/personinfo/PersonInfoNewView.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/model/PlayerData.h"
#include "game/modules/common/PlayerInfoPanel.h"
#include "game/modules/personinfo/PersonInfoModel.h"

namespace tillora {
namespace {

constexpr double kHostX = 4;
constexpr double kVisitedX = 880;

}  // namespace

PersonInfoNewView::PersonInfoNewView(IFarmApplication& app, Ref<PersonInfoModel> model)
    : app_(app), model_(std::move(model)), host_(make<PersonInfo>(app)) {}

void PersonInfoNewView::showHostInfo() { addChild(host_)->setX(kHostX * Consts::GLINT_SCREEN_SCALE); }

void PersonInfoNewView::swap() {
  if (!visited_ && !model_->isHostPlayer()) {
    visited_ = addChild(make<PersonInfo>(app_, /*isHost=*/false));
    visited_->setX(kVisitedX * Consts::GLINT_SCREEN_SCALE);
    visited_->addEventListener(TouchEvent::TOUCH, this, &PersonInfoNewView::onVisitedPanelTouched);
    // Updates that came before the panel existed had nothing to fill, so it is filled at once.
    updateFriendPalyerInfo();
  }
  if (visited_) visited_->setVisible(!model_->isHostPlayer());
}

void PersonInfoNewView::updateHostPlayerInfo() {
  if (model_->hostPlayer()) host_->update(*model_->hostPlayer());
}

void PersonInfoNewView::updateFriendPalyerInfo() {
  if (visited_ && model_->currentPlayer()) visited_->update(*model_->currentPlayer());
}

void PersonInfoNewView::onVisitedPanelTouched(TouchEvent& touch) {
  // A touch reports several phases; only its end opens the information panel.
  if (!touch.ended() || !model_->currentPlayer()) return;
  if (!info_) info_ = make<PlayerInfoPanel>(app_);
  info_->show();
  info_->setData(*model_->currentPlayer());
}

void PersonInfoNewView::destory() {
  if (const auto info = std::exchange(info_, nullptr)) info->closeView();
}

}  // namespace tillora
