/*
 * Draws a price on a green slab that begins at the middle of the icon and lies behind it.
 */
#include "game/modules/business/shop/CashBuyButton.h"

#include "game/modules/business/BusinessLayout.h"
#include "game/modules/common/Widgets.h"

namespace tillora {

CashBuyButton::CashBuyButton(double offsetX, double offsetY, bool newerLook) : newerLook_(newerLook) {
  setTouchable(false);
  const auto icon = addChild(business::image("RMBIcon", 0.8));
  const auto slab =
      addChildAt(business::nineSlice("GreenBtnBG", newerLook ? Rect(0, 0, 0.7 * 134, 40) : Rect(0, 0, 130, 42)), 0);
  slab->setPosition(icon->width() / 2, (icon->height() - slab->height()) / 2);

  // The label's room runs from the icon's right edge to the slab's, before the offsets shift it.
  const Rect room(icon->width() + offsetX, offsetY, slab->bounds().right() - icon->width(), icon->height());
  label_ = addChild(widgets::whiteLabel("", business::scaled(22), room));
  setRmbValue(0);
}

// A price of 6 reads "6元", or just "6" in the newer look.
void CashBuyButton::setRmbValue(uint32_t yuan) { label_->setText(std::to_string(yuan) + (newerLook_ ? "" : "元")); }

}  // namespace tillora
