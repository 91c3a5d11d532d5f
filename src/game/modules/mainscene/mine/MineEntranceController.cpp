/*
 * Puts the mine's picture on the farm layer and decides what a tap on it leads to. The repair
 * offer is a popup whose button asks the model for the repair; afterwards the local mine level,
 * the coupons and the picture are brought into line without a reload. The home data must be there
 * before the mine is entered, so entering hangs on that request's callback.
 */
#include "game/modules/mainscene/mine/MineEntranceController.h"

#include "game/app/IFarmApplication.h"
#include "game/guest/GuestModeManager.h"
#include "game/model/StartupData.h"
#include "game/modules/mainscene/mine/MineController.h"
#include "game/modules/mainscene/mine/MineEntranceView.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/PopupPanel.h"
#include "game/utils/Utils.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {
MineEntranceController::MineEntranceController(MineController& owner, IFarmApplication& app, Ref<gpu::Sprite> farmLayer)
    : owner_(&owner), app_(app), farmLayer_(std::move(farmLayer)) {}

void MineEntranceController::showEntranceView() {
  // A second call while the picture stands does nothing, so the touch listener is not doubled.
  if (view_ || !farmLayer_) return;
  view_ = farmLayer_->addChild(make<MineEntranceView>());
  view_->setName("mineEntrance");
  view_->initByLevel(app_.startupData() ? app_.startupData()->mine_lv : 0);
  view_->setScale(1);
  // Where the farm's own layout leaves room for it, in the farm layer's units.
  view_->setPosition(app_.persenter()->child("mineEnter").position());
  view_->addEventListener(TouchEvent::TOUCH, this, &MineEntranceController::onEntranceTouch);
}

void MineEntranceController::hideEntranceView() {
  // The member is emptied first, so that showEntranceView can build a new picture later.
  if (view_) std::exchange(view_, nullptr)->removeFromParent(true);
}

void MineEntranceController::onEntranceTouch(TouchEvent& touch) {
  // A touch that ends on the picture: one that drags the farm away from it leads nowhere.
  if (!touch.endedOn(view_) || !view_->getBounds(nullptr).contains(touch.position)) return;
  if (GuestModeManager::gi().guestMode()) return app_.showAlert("请登录游戏帐号，体验更多精彩玩法！");
  if (!app_.isHostPlayer()) return;
  const Ref<MineController> owner = owner_.lock();
  if (!owner) return;
  if (!app_.startupData() || app_.startupData()->mine_lv == 0) {
    owner->getMineModel()->guideFlag = 1;
    return showRepairOffer();
  }
  owner->getMineModel()->loadHomePage(weak(this, [this] {
    // The owner is held weakly and looked up again when the answer arrives, as it may be gone by
    // then.
    if (const Ref<MineController> alive = owner_.lock()) alive->enterGame();
  }));
}

void MineEntranceController::showRepairOffer() {
  if (offer_) return;
  offer_ = PopupPanel::create(PopupPanel::POPUP_REPAIR, weak(this, [this](const Ref<DisplayObject>& button) {
                                if (button->name() == "repairBtn") onRepairTap();
                              }));
  offer_->initBtnEx("closeBtn");
  offer_->initBtnEx("repairBtn");
  offer_->addEventListener(MineViewBase::CLOSE_PANEL, this, &MineEntranceController::onOfferClosed);
  app_.popUpWin(offer_, Utils::createNatModal);
}

void MineEntranceController::onOfferClosed() {
  if (!offer_) return;
  offer_->removeEventListener(MineViewBase::CLOSE_PANEL, this, &MineEntranceController::onOfferClosed);
  app_.removePopUpWin(std::exchange(offer_, nullptr));
}

void MineEntranceController::onRepairTap() {
  // Checked against the known balance before any request is sent; exactly 3000 is enough.
  if (app_.hostCoupon() < REPAIR_PRICE) return app_.showAlert("您的点券不足");
  const Ref<MineController> owner = owner_.lock();
  if (!owner) return;
  owner->getMineModel()->repairMine(weak(this, [this] {
    // The model does not store the new level, so it is set here; the next tap reads it and leads
    // into the mine instead of to the offer.
    if (app_.startupData()) app_.startupData()->mine_lv = 1;
    app_.showAlert("修复成功");
    app_.updateHostAccount(0, 0, 0, -REPAIR_PRICE);
    if (view_) view_->initByLevel(1);
    if (offer_) offer_->closePanel();
  }));
}

}  // namespace tillora
