// An image at a scale, positioned by its centre for the alignment "center" and by its top-left corner for any other.
#pragma once

#include <string_view>

#include "runtime/gpu/Image.h"

namespace tillora {

class GltImage final : public gpu::Image {
 public:
  explicit GltImage(Ref<gpu::Texture> texture, double scale = 1, std::string_view align = "center");
};

}  // namespace tillora
