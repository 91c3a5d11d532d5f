// The soil of one plot, and the plot's tap target. Its picture follows the kind of land, dryness and fertiliser.
#pragma once

#include "game/gpu/EffectiveClickRender.h"

namespace tillora {

namespace gpu {
class Image;
}

class SoilRender final : public EffectiveClickRender {
 public:
  // The box that a soil's diamond fills, before the soil's own scale.
  static double soilTextureW();
  static double soilTextureH();
  static std::string pictureName(int landType, bool dry, bool fertilized);

  int landType() const { return landType_; }
  void setSoil(int landType);
  void setSoilDry(bool dry);
  void setSoilFertilized(bool fertilized);
  // Whether this is the plot that can be opened next.
  bool showReclaim() const { return showReclaim_; }
  void setRecliamPlate(bool show) { showReclaim_ = show; }

  // In its parent's space.
  Point center() const { return position() + Point(width() / 2, height() / 2); }
  Point topCenter() const { return position() + Point(width() / 2, 0); }
  // Only the diamond counts: the corners of its box belong to its neighbours.
  DisplayObject* hitTest(Point point) override;
  void destory() { removeFromParent(true); }

  int index = 0;
  int row = -1;
  int col = -1;

 private:
  void init() override;
  void draw();

  Ref<gpu::Image> picture_;
  int landType_ = 0;
  bool dry_ = false;
  bool fertilized_ = false;
  bool showReclaim_ = false;
};

}  // namespace tillora
