// What the farm's view tells and asks its controller.
#pragma once

#include <cstdint>

#include "runtime/core/Object.h"

namespace tillora {

class FarmLand;

class IFarmlandViewDelegate {
 public:
  virtual ~IFarmlandViewDelegate() = default;

  // A tap on a plot or its bubble, with the place of the plot's origin on the stage.
  virtual void viewClickLandAt(int index, int stageX, int stageY) = 0;
  // The crop pictures of a full redraw are there.
  virtual void showView() = 0;
  virtual void viewClickReclaim() = 0;
  virtual void viewClickDog() = 0;
  // The two buttons of a plot's panel. `cashValue` is the price in star diamonds.
  virtual void clearCrop(int index) = 0;
  virtual void speedMature(const Ref<FarmLand>& land, uint32_t cashValue) = 0;
  // Whether the bag bar is open.
  virtual bool getBagShowFlag() const = 0;
};

}  // namespace tillora
