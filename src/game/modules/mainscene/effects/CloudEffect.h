// Three clouds that drift up and to the left over the farm, and come in again at the screen's far side.
#pragma once

#include <vector>

#include "game/modules/mainscene/effects/IDynamicEffect.h"

namespace tillora {

class CloudEffect final : public IDynamicEffect {
 public:
  CloudEffect(std::string effectName, double screenScale);

  void show() override;
  void startdown(bool = false) override {}
  std::string effName() const override { return effectName_; }
  void advanceTime(double seconds);
  void dispose() override;

 private:
  struct Cloud {
    Ref<DisplayObject> picture;
    double step;  // Along both axes.
  };

  // Takes one of `cells`, places of a 5 by 5 grid over the screen, out of the list.
  void placeOnOneOf(DisplayObject& cloud, std::vector<int>& cells) const;
  void drift();

  std::string effectName_;
  double screenScale_;
  std::vector<Cloud> clouds_;
  double sinceLastStep_ = 0;
};

}  // namespace tillora
