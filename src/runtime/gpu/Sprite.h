// The GPU tree's container. Everything is batched as it is drawn, so there is nothing to flatten.
#pragma once

#include "runtime/display/Container.h"
#include "runtime/display/InputEvents.h"

namespace tillora::gpu {

class Sprite : public Container {
 public:
  Tree tree() const override { return Tree::Gpu; }
};

}  // namespace tillora::gpu
