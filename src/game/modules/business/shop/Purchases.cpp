/*
 * Checks the level before a purchase, and puts delivered fry into the pond after it.
 */
#include "game/modules/business/shop/Purchases.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/pool/PoolFish.h"
#include "game/services/texture/FarmAssetsManager.h"

namespace tillora::purchases {

bool checkLevel(IFarmApplication& app, int levelNeeded) {
  if (levelNeeded <= app.hostPlayer()->lv()) return true;
  app.showAlert("您的等级不足");
  FarmAssetsManager::playSound(Consts::SOUND_NOT_DO);
  return false;
}

int stockPond(IFarmApplication& app, const Value& plantfish) {
  double exp = 0;
  // Each record becomes one fish, and the experience is credited once after the loop: 3 records of
  // 5 give 15. An empty list credits nothing and answers 0.
  for (const Value& record : plantfish.values()) {
    app.farmItemOpreate(record["fid"].toInt(), Consts::ITEM_TYPE_FISH, make<PoolFish>(record));
    exp += record["exp"].toInt();
  }
  if (exp > 0) app.updateHostAccount(0, exp);
  return static_cast<int>(plantfish.size());
}

}  // namespace tillora::purchases
