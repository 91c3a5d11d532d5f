/*
 * Builds two picture buttons side by side and leaves them public, so that the owner can reach them
 * directly.
 */
#include "game/modules/business/shop/ShopEnterView.h"

#include "game/gpu/Button.h"
#include "game/modules/business/BusinessLayout.h"

namespace tillora {
namespace {

constexpr double kGap = 110;

Ref<Button> entrance(const std::string& symbol) {
  const double scale = business::scaled(1);
  auto button =
      make<Button>(SingleTexture::fromTexture(business::embeddedImage(symbol)->texture(), symbol, 0, 0, scale, scale));
  button->setScaleWhenDown(0.96);
  return button;
}

}  // namespace

ShopEnterView::ShopEnterView() {
  payBtn = addChild(entrance("PayBmdClass"));
  shopBtn = addChild(entrance("ShopBmdClass"));
  // The first button's width is already in screen units, so only the gap is scaled.
  shopBtn->setX(payBtn->width() + business::scaled(kGap));
}

}  // namespace tillora
