/*
 * Supplies the base shop controller with what is particular to pollen: its kind, its two event
 * names, its offers and its purchase dialog.
 */
#include "game/modules/mainscene/farmland/hive/pollen/HivePollenController.h"

#include "game/modules/mainscene/farmland/hive/pollen/HivePollenShop.h"

namespace tillora {

HivePollenController::HivePollenController()
    : HiveShopController(HiveModel::kPollen, HivePollenShop::kEvent, HiveBuyPollenDialog::kEvent) {}

// Does nothing while a shop exists, so repeated calls do not stack windows. The offers are read at
// the moment of opening.
void HivePollenController::showPollenShop() {
  if (!shop_.exists()) showDialog(shop_, make<HivePollenShop>(offers(), kShopWidth, kShopHeight, "花 粉"));
}

Ref<DisplayObject> HivePollenController::createBuyDialog(const HiveOffer& offer) const {
  return make<HiveBuyPollenDialog>(kDialogWidth, kDialogHeight, offer.num, offer.newPrice);
}

}  // namespace tillora
