// The mine as the rest of the game reaches it: the host's mine currencies, warehouse room, the miner quota, a reload of
// the home data and the mine's windows by name. It serves the mine of the latest entry; before the first entry the
// getters answer 0 or false and the rest does nothing.
#pragma once

#include <string>

#include "runtime/core/Object.h"

namespace tillora {

class MineModel;
class MineView;

class IMineAPI : public Object {
 public:
  // At each entry into the mine.
  virtual void initMineAPI(const Ref<MineView>& scene, const Ref<MineModel>& model) = 0;
  // "friends", "worker", "warehouse", "breakEgg", "recruitment", "handbook", "progress", "mineInfo", "mineCar" or
  // "selectWorker"; any other name opens nothing.
  virtual void openMineSubWindow(const std::string& name, const std::string& text = {}) = 0;
  // Patches the home data after the server has applied a change; neither count goes below 0.
  virtual void updateHostInfo(int baoshiDelta, int loveDelta) = 0;
  // Only a positive delta counts.
  virtual void updateHostKD(int kdDelta) = 0;
  virtual int getHostLove() const = 0;
  virtual int getHostBaoShi() const = 0;
  // Capacity less the items held; below 0 when overfull.
  virtual int getWarehouseEmptyGrid() const = 0;
  virtual bool hasWorkerEmptyGrid() const = 0;
  // Reloads the home data; nothing is redrawn.
  virtual void updateWarehouse() = 0;
  virtual Ref<MineModel> getMineModel() const = 0;
  // Empty once the scene has gone.
  virtual Ref<MineView> getMineView() const = 0;
};

}  // namespace tillora
