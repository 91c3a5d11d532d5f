/*
 * Presents one skin in two states, a purchase to confirm or the amount the player is short of.
 * goToStep chooses the state and stores the number of rolls, which the confirm button then sends
 * to the model. A successful purchase returns to the one-again bar, a failed one leaves the panel
 * open for another try, and cancelling goes back to the roll shop.
 */
#include "game/modules/superskywheel/panels/SkywheelShopDoubleConfirmPanel.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/model/PlayerData.h"
#include "game/modules/superskywheel/SuperSkywheelModel.h"
#include "game/modules/superskywheel/panels/SuperSkywheelPanels.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr char kFailed[] = "网络通信异常，请稍候再试。";
constexpr double kCostX = -74;
constexpr double kShortX = 28;

}  // namespace

void SkywheelShopDoubleConfirmPanel::init() {
  m_skinUI = addChild(art::clip("ShopDoubleConfirm"));
  SkyWheelBasePanel::init();
  buyEnabled_ = true;
}

// Needs the skin that init creates, so call it once the panel has been added to the layer.
void SkywheelShopDoubleConfirmPanel::goToStep(int step, int rolls, int cost) {
  step_ = step;
  rolls_ = rolls;
  cost_ = cost;
  auto& skin = m_skinUI->child<Container>("skin");
  const bool confirm = step == 1;
  skin.child("skywheelshopConfirmBtn").setVisible(confirm);
  skin.child("skywheelRechargeBtn").setVisible(!confirm);
  skin.clip("wordRc").gotoAndStop(confirm ? 1 : 2);
  TextField& costText = skin.text("costTxt");
  if (confirm) {
    costText.setText(std::to_string(cost));
    costText.setX(kCostX);
    skin.text("numTxt").setText(std::to_string(rolls));
  } else {
    // Without a player the balance counts as 0 and the full cost is shown. A cost of 50 against a
    // balance of 20 shows 30.
    const double balance = app().hostPlayer() ? app().hostPlayer()->lumocash : 0;
    costText.setText(toText(cost - balance));
    costText.setX(kShortX);
    skin.text("numTxt").setText("");
  }
}

void SkywheelShopDoubleConfirmPanel::onClickTarget(const std::string& name) {
  auto panels = m_fatherPanels.lock();
  if (!panels || !m_model) return;
  if (name == "skywheelshopConfirmBtn") {
    click();
    // Blocks a second request while one is under way; either callback opens the way again.
    if (!std::exchange(buyEnabled_, false)) return;
    // A copy, so the success message names the amount requested even if goToStep changes rolls_ in
    // the meantime.
    const int rolls = rolls_;
    m_model->requestBuySkyWheelLotteryTimes(rolls,
                                            weak(this,
                                                 [this, rolls] {
                                                   // The reply may find the panel torn down. Then it
                                                   // shows no message and switches no panel.
                                                   buyEnabled_ = true;
                                                   if (tornDown()) return;
                                                   app().showAlert("您成功购买了" + std::to_string(rolls) + "次机会。");
                                                   if (auto layer = m_fatherPanels.lock()) layer->showOneAgainPanel();
                                                 }),
                                            weak(this, [this] {
                                              buyEnabled_ = true;
                                              if (!tornDown()) app().showAlert(kFailed);
                                            }));
  } else if (name == "skywheelRechargeBtn") {
    click();
    IFarmApplication& game = app();
    // The shop module is loaded on demand, before the shop is asked to show.
    if (!game.getModule(Consts::MODULE_SHOP)) game.loadModule(Consts::MODULE_SHOP);
    game.showShop("-1");
    panels->closeCurrentPanel();
  } else if (name == "skywheelshopCancelBtn") {
    click();
    panels->showPayPanel();
  }
}

}  // namespace tillora
