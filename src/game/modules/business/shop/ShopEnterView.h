// The two large buttons of the shop's entry page: star diamonds on the left, seeds and fry on the right.
#pragma once

#include "runtime/gpu/Sprite.h"

namespace tillora {

class ShopEnterView final : public gpu::Sprite {
 public:
  ShopEnterView();

  Ref<DisplayObject> payBtn;
  Ref<DisplayObject> shopBtn;
};

}  // namespace tillora
