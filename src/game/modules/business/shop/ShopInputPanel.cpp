/*
 * Supplies the base dialog with a skin that fits the currency, and with the OK button's text as
 * its price field.
 */
#include "game/modules/business/shop/ShopInputPanel.h"

#include "game/utils/EmbedFont.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {

Ref<MovieClip> ShopInputPanel::setSkin() { return art::clip(buyType_ == GOLD ? "BuyPanel" : "CouponBuyPanel"); }

Ref<TextField> ShopInputPanel::getPriceTF() { return &panel_->text("okBtn/saceTF"); }

void ShopInputPanel::setRedTip(bool value) {
  // Starts from the present format, so that settings other than font, size and colour are kept.
  TextFormat format = priceTF_->format();
  format.font = EmbedFont::fontName;
  format.size = 51;
  format.color = value ? 0xff0000 : 0xffffff;
  priceTF_->setFormat(format);
  priceTF_->setOutline(3, value ? 0xffffff : 0x24500c);
}

}  // namespace tillora
