/*
 * Fills a receipt clip with the goods and the amount received, then shows it as a pop-up that
 * closes by itself. Both the timer set in show() and a tap beside the panel end in close().
 */
#include "game/modules/business/warehouse/window/SellTipPanel.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/utils/Utils.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kShowTime = 2000;

}  // namespace

SellTipPanel::SellTipPanel(IFarmApplication& app, std::string_view goods, int64_t gold, int64_t coupons) : app_(app) {
  setScale(Consts::GLINT_SCREEN_SCALE_V);
  const auto& receipt = addChild(art::clip("SellTipPanel"))->child<Container>("receipt");
  const bool paidInCoupons = coupons > 0;
  receipt.text("itemNameTF").setText(goods);
  receipt.text("itemNumTF").setText(std::to_string(paidInCoupons ? coupons : gold));
  receipt.child("icoGold").setVisible(!paidInCoupons);
  receipt.child("icoCoupon").setVisible(paidInCoupons);
}

void SellTipPanel::show() {
  app_.popUpWin(this, Utils::createNatModal, {}, weak(this, &SellTipPanel::close), false);
  setTimeout(this, kShowTime, &SellTipPanel::close);
}

void SellTipPanel::close() {
  // The timer still fires after a tap has closed the panel; the flag lets the first call through
  // and turns the second into nothing.
  if (!std::exchange(closing_, true)) app_.removePopUpWin(this, {}, false);
}

}  // namespace tillora
