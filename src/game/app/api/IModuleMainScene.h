// What the main scene offers to other features.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/control/IModule.h"

namespace tillora {

class FarmLand;
class PoolFish;

class IModuleMainScene : public virtual IFarmModuleAPI {
 public:
  // The plots of the farm that is shown; nothing while there is no farmland.
  virtual std::optional<std::vector<Ref<FarmLand>>> getAllLands() const = 0;
  // Gives the plot `status["place"]` a new kind of land, and whatever other fields `status` has.
  virtual void updateFarmlandAt(const Value& status, int landType) = 0;
  virtual void upgradeLand() = 0;
  // Applies an item of the bag, by its Consts::ITEM_TYPE_*, to a plot or a pond fish.
  virtual void farmItemOpreate(int id, int type, const Ref<Object>& target) = 0;
  // Digs up a plot or scrapes a pond fish.
  virtual void scarifyAndScrape(const Ref<Object>& target) = 0;
  virtual void operate_speedMatrue(const Ref<FarmLand>& farmland, const Ref<PoolFish>& poolfish, int costCash) = 0;
  // Putting weeds and pests on a friend's farm.
  virtual bool canDoBad() const = 0;
  virtual void doBad() = 0;
  virtual void showHive(const Value& data) = 0;

  // `type` is "crop" for the plots, "fish" for the pond, and anything else for both.
  virtual void removeStatusInfo(std::string_view type) = 0;
  virtual void resetSelected(std::string_view type) = 0;

  // `align` is one of Consts::MAIN_ALIGN_*.
  virtual void alignMainSceneAt(std::string_view align) = 0;
  virtual void moveToPoint(double moveX, double moveY) = 0;
  virtual void lockMainLayer(bool lock) = 0;
  virtual void freeze(bool isfullScreen) = 0;
  virtual void unfreeze() = 0;
};

}  // namespace tillora
