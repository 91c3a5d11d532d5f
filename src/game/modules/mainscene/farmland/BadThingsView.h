// The layers for a crop's weeds and pests. Nothing puts a picture into them: a plot shows both by its bubble.
#pragma once

#include <optional>
#include <vector>

#include "runtime/gpu/Sprite.h"

namespace tillora {

class BatchTexture;

class BadThingsView final : public gpu::Sprite {
 public:
  explicit BadThingsView(Ref<BatchTexture> atlas) : atlas_(std::move(atlas)) {}

  // Takes away the weed pictures beyond that many.
  void setWeedNum(int n);
  void setPestNum(int /*n*/) {}
  // Without positions, the pest pictures go.
  void updatePestPositionArray(std::optional<std::vector<Point>> positions);
  void clear();
  void destroy();
  void dispose() override;

 private:
  Ref<BatchTexture> atlas_;
  Ref<gpu::Sprite> weedLayer_;
  Ref<gpu::Sprite> pestLayer_;
  std::vector<Point> pestPositions_ = {{0, 10}, {45, 20}, {120, 10}};
};

}  // namespace tillora
