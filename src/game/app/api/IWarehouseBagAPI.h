// What the warehouse and the bag offer to other features.
#pragma once

#include <string>

#include "game/control/IModule.h"

namespace tillora {

class IWarehouseBagAPI : public virtual IFarmModuleAPI {
 public:
  virtual void openView() = 0;
  // Opens the bag bar for a plot, the pond or a pond fish.
  virtual void openBag(const Ref<Object>& target, bool autoSelect) = 0;
  virtual void closeBag() = 0;
  // From the opening of the bag until it begins to close.
  virtual bool bagShowFlag() const { return false; }
  // `itemType` is one of Consts::WAREHUSE_*. A negative `num` takes away; a `subType` of -1 means none.
  virtual void addWarehouseItem(const std::string& itemType, int itemID, int num, int subType) = 0;
  virtual void resetWarhouseBag() = 0;
};

}  // namespace tillora
