/*
 * Claims the daily gift and shows what it held in a single view that is kept and refilled.
 * checkStatus() screens the player's state first, while getGiftPack() sends the claim without
 * those checks. The answer leads to the dialog and a warehouse update, and closing the dialog
 * leads to the message of success.
 */
#include "game/modules/uitools/windows/PlumeGiftController.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/model/PlayerData.h"
#include "game/model/StartupData.h"
#include "game/modules/uitools/windows/PlumeGiftView.h"
#include "game/services/server/RequestRefs.h"

namespace tillora {
namespace {

// Weapons are left out of the display only; the answer itself is not changed.
Value::List shownItems(const Value& list) {
  Value::List items = list.values();
  std::erase_if(items, [](const Value& item) { return item["eType"].toInt() == Consts::ITEM_TYPE_WEAPON; });
  return items;
}

}  // namespace

void PlumeGiftController::checkStatus() {
  if (app_.hostPlayer()->plumestatus < 1) return;
  if (app_.startupData()->d != 1) return app_.showAlert("你已经领取过了，明天再来吧！");
  getGiftPack();
}

void PlumeGiftController::getGiftPack() {
  const auto onFailure = [this] {
    app_.hideLoading();
    app_.showAlert("系统繁忙，请稍后再试...");
  };
  app_.showLoading();
  app_.request(RequestRefs::CMD_ACCEPT_EVERYDAY_GIFT, {}, {}, strong(this, &PlumeGiftController::onGift),
               strong(this, onFailure));
}

void PlumeGiftController::onGift(const RequestResultEvent& answer) {
  app_.hideLoading();
  if (!answer["ecode"].looseEquals(0)) {
    return app_.showAlert(answer["direction"].truthy() ? answer["direction"].toText() : "系统繁忙，请稍候再试...");
  }
  // The view reads the player's level for its title, so it cannot be filled without a player.
  if (!app_.hostPlayer()) return;
  if (!view_) {
    view_ = make<PlumeGiftView>(app_);
    // Attached only when the view is made, so a reused view does not get the listener again.
    view_->addEventListener(Event::CLOSE, this, &PlumeGiftController::onViewClosed);
  }
  view_->showResult(shownItems(answer["item"]), shownItems(answer["vipItem"]));
  app_.showCustomDialog(view_);
  app_.updataWarehouse();
}

void PlumeGiftController::onViewClosed() {
  app_.removeCustomDialog(view_);
  app_.showAlert("金羽礼包领取成功");
}

}  // namespace tillora
