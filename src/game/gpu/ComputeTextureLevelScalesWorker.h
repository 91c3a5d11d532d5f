// Finds, for each atlas size in turn, the largest scale in hundredths at which a set of pictures fits into it.
// It completes within start(), which throws TextureError when the pictures do not fit the first size unscaled.
#pragma once

#include <vector>

#include "game/mobile/SimpleWork.h"
#include "runtime/core/Geometry.h"

namespace tillora {

class ComputeTextureLevelScalesWorker final : public SimpleWork {
 public:
  ComputeTextureLevelScalesWorker(std::vector<Point> rects, std::vector<Point> texture_level);

  void start() override;
  const std::vector<double>& scales() const { return scales_; }

 private:
  std::vector<Point> rects_;
  std::vector<Point> levels_;
  std::vector<double> scales_;
};

}  // namespace tillora
