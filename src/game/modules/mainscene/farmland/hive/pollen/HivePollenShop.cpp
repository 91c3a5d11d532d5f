#include "game/modules/mainscene/farmland/hive/pollen/HivePollenShop.h"

#include "game/modules/mainscene/farmland/hive/viewParts/HiveWidgets.h"
#include "game/services/texture/TextureConsts.h"

namespace tillora {

// Builds the cards from the stored offers. The ids 1, 2 and 3 pass 1, 3 and 5 to the cluster,
// whatever number of pollen the offer holds.
void HivePollenShop::initialize() {
  HiveCardsDialog::initialize();
  const auto flowers = [](int id) { return hive::cluster(TextureConsts::FLOWERICON, 2 * id - 1); };
  showOffers(offers_, kEvent, flowers, "使用花粉喂食蜜蜂，可以清除蜜蜂休息时间。");
}

}  // namespace tillora
