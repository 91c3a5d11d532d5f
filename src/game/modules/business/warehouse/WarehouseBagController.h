// Owns the stock, and the controllers of the two views on it: the warehouse window and the bag bar. It hands them the
// lists as they arrive, and tells the player when a request has gone wrong.
#pragma once

#include "game/modules/business/warehouse/WarehouseBagModel.h"
#include "game/modules/business/warehouse/bag/BagController.h"
#include "game/modules/business/warehouse/window/WarehouseController.h"

namespace tillora {

class WarehouseBagController final : public Object {
 public:
  explicit WarehouseBagController(IFarmApplication& app);

  WarehouseBagModel& model() const { return *model_; }
  WarehouseController& window() const { return *window_; }
  BagController& bag() const { return *bag_; }

  // Adds a signed count to the stock. A crop's seeds and products find their coupon category by themselves.
  void addWarehouseItem(const std::string& category, int id, int count, int itemType = -1);
  void destroy();

 private:
  void init() override;
  void onDataArrived(Event& event);
  void onRefused(Event& event);
  void onNetError(Event& event);

  IFarmApplication& app_;
  Ref<WarehouseBagModel> model_;
  Ref<WarehouseController> window_;
  Ref<BagController> bag_;
};

}  // namespace tillora
