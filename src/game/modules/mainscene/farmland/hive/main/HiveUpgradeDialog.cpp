/*
 * Lays out the price of an upgrade around the dialog's vertical middle line and reports
 * "upHiveLevel" when the button is used; the coupons held are not compared with the price here.
 */
#include "game/modules/mainscene/farmland/hive/main/HiveUpgradeDialog.h"

#include "game/modules/mainscene/farmland/hive/viewParts/HiveWidgets.h"
#include "game/services/texture/TextureConsts.h"
#include "runtime/core/Numbers.h"

namespace tillora {
namespace {

constexpr uint32_t kOrangeRed = 0xe8501a;
constexpr double kPriceMiddle = 202;
constexpr double kButtonHeight = 80;
constexpr double kButtonMargin = 40;

}  // namespace

void HiveUpgradeDialog::initialize() {
  GltDialogBase::initialize();
  const double left = 0.1 * dialogWidth_, width = 0.8 * dialogWidth_, middle = dialogWidth_ / 2;
  addChild(hive::label("升级蜂巢可增加你的蜜蜂数量，\n从而获得更多的蜜蜂。", 30, {left, 36, width, 88}))
      ->setAlign(TextAlign::Left);

  const auto costs = addChild(hive::label("本次升级需要消耗点券:", 30, {left, 124, width, 46}));
  costs->setAlign(TextAlign::Left);
  costs->setTextColor(kOrangeRed);

  // The box ends at the middle line and its text is right-aligned, so a price of any length grows
  // to the left while the icon stays 6 to the right of the line. Its height of 68 centres it on
  // kPriceMiddle.
  const auto price = addChild(hive::label(toText(coupon_), 46, {left, kPriceMiddle - 34, middle - left, 68}));
  price->setAlign(TextAlign::Right);
  price->setTextColor(kOrangeRed);
  const auto icon = addChild(hive::image(TextureConsts::COUPONICON));
  icon->setPosition(middle + 6, kPriceMiddle - icon->height() / 2);

  const auto button = addChild(hive::greenButton("确定升级", 320, kButtonHeight, 46));
  // The button is placed by its centre: 40 of margin plus half of 80 puts that 80 above the bottom
  // edge.
  button->setPosition(middle, dialogHeight_ - kButtonMargin - kButtonHeight / 2);
  hive::report(*this, *button, "upHiveLevel");
}

}  // namespace tillora
