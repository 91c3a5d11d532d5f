#include "game/modules/personinfo/PersonInfoNewView.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/model/PlayerData.h"
#include "game/modules/common/PlayerInfoPanel.h"

namespace tillora {
namespace {

constexpr double kHostX = 4;
constexpr double kVisitedX = 880;

}  // namespace

void PersonInfoNewView::showHostInfo() { addChild(host_)->setX(kHostX * Consts::GLINT_SCREEN_SCALE); }

void PersonInfoNewView::swap() {
  if (!visited_ && !app_.isHostPlayer()) {
    visited_ = addChild(make<PersonInfo>(app_, /*isHost=*/false));
    visited_->setX(kVisitedX * Consts::GLINT_SCREEN_SCALE);
    visited_->addEventListener(TouchEvent::TOUCH, this, &PersonInfoNewView::onVisitedPanelTouched);
    updateFriendPalyerInfo();
  }
  if (visited_) visited_->setVisible(!app_.isHostPlayer());
}

void PersonInfoNewView::updateHostPlayerInfo() {
  if (app_.hostPlayer()) host_->update(*app_.hostPlayer());
}

void PersonInfoNewView::updateFriendPalyerInfo() {
  if (visited_ && app_.currentPlayer()) visited_->update(*app_.currentPlayer());
}

void PersonInfoNewView::onVisitedPanelTouched(TouchEvent& touch) {
  if (!touch.ended() || !app_.currentPlayer()) return;
  if (!info_) info_ = make<PlayerInfoPanel>(app_);
  info_->show();
  info_->setData(*app_.currentPlayer());
}

void PersonInfoNewView::dispose() {
  if (const auto info = std::exchange(info_, nullptr)) info->closeView();
  gpu::Sprite::dispose();
}

}  // namespace tillora
