// The figures on a goods card, in two columns. Each line is named after what it tells.
#pragma once

#include "runtime/gpu/Sprite.h"

namespace tillora {

class ShopCrop;
class ShopFish;

class ShopCropDetails final : public gpu::Sprite {
 public:
  explicit ShopCropDetails(const ShopCrop& seed);
};

class ShopFishDetails final : public gpu::Sprite {
 public:
  explicit ShopFishDetails(const ShopFish& fry);
};

}  // namespace tillora
