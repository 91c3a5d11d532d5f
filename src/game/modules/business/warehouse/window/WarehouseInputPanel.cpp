/*
 * Dresses the shared quantity dialog in the SellPanel clip, tells it which text field takes the
 * price, and switches the gold and coupon icons separately.
 */
#include "game/modules/business/warehouse/window/WarehouseInputPanel.h"

#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {

void WarehouseInputPanel::showIcon(bool gold, bool coupon) {
  panel_->child("icoGold").setVisible(gold);
  panel_->child("icoCoupon").setVisible(coupon);
}

Ref<MovieClip> WarehouseInputPanel::setSkin() { return art::clip("SellPanel"); }
Ref<TextField> WarehouseInputPanel::getPriceTF() { return &panel_->text("saceTF"); }

}  // namespace tillora
