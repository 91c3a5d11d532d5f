/*
 * Draws prices onto two sizes of the green button. Both classes let the base build the button in
 * addtoStage and then lay their labels around its centre, which is the origin.
 */
#include "game/modules/mainscene/farmland/hive/viewParts/HiveBuyButton.h"

#include "game/modules/mainscene/farmland/hive/viewParts/HiveWidgets.h"
#include "game/services/texture/TextureConsts.h"
#include "runtime/core/Numbers.h"

namespace tillora {
namespace {

constexpr double kLift = 3;  // The button's face is a little above its middle.
constexpr uint32_t kRed = 0xff2a1a;

}  // namespace

HiveBuyButton::HiveBuyButton(int price) : SystemBuyButton(TextureConsts::GREENBTNBG, 320, 80), price_(price) {}

void HiveBuyButton::addtoStage(Event& event) {
  SystemBuyButton::addtoStage(event);
  // The base call has to come first, since the icon it provides is scaled, centred and then
  // measured here.
  icon_->setScale(0.8);
  icon_->setPosition(-icon_->width() / 2, -icon_->height() / 2);
  // Each label fills one side of the icon, less 8 at the button's edge. With a width of 320 and an
  // icon 40 wide, a side is 132: the labels span -152 to -20 and 20 to 152.
  const double side = (btnWidth_ - icon_->width()) / 2 - 8;
  const double top = -btnHeight_ / 2 - kLift;
  addChild(hive::outlinedLabel("消耗", 42, {icon_->x() - side, top, side, btnHeight_}));
  addChild(hive::outlinedLabel(toText(price_), 42, {icon_->bounds().right(), top, side, btnHeight_}));
}

HiveBuyPollenButton::HiveBuyPollenButton(int price, int oldPrice)
    : SystemBuyButton(TextureConsts::GREENBTNBG, 200, 64), price_(price), oldPrice_(oldPrice) {}

void HiveBuyPollenButton::addtoStage(Event& event) {
  SystemBuyButton::addtoStage(event);
  // Alone, the price spans -23 to 17 and so is centred kLift above the middle. With an old price
  // above it, it moves down to -12.
  Rect price(-10, -20 - kLift, 90, 40);
  if (oldPrice_ != 0) {
    const Rect old(price.x, -33, price.width, 30);
    addChild(hive::label("x" + toText(oldPrice_), 20, old));
    const auto line = addChild(make<gpu::Quad>(48, 2, kRed));
    line->centerPivot();
    line->setPosition(old.center());
    price.y = -12;
  }
  addChild(hive::outlinedLabel("x" + toText(price_), 26, price));
}

}  // namespace tillora
