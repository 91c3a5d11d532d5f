// A list item that can hand over its images, for the list to draw in one batch.
#pragma once

#include <vector>

#include "runtime/core/Object.h"

namespace tillora {

namespace gpu {
class Image;
}

class IBatchGlintScrollItem {
 public:
  virtual ~IBatchGlintScrollItem() = default;
  virtual std::vector<Ref<gpu::Image>> getBatchImages() const = 0;
};

}  // namespace tillora
