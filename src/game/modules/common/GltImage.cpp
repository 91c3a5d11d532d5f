/*
 * Sets the pivot before the scale, so that it is worked out from the image's unscaled size.
 */
#include "game/modules/common/GltImage.h"

#include "game/modules/common/Widgets.h"

namespace tillora {

GltImage::GltImage(Ref<gpu::Texture> texture, double scale, std::string_view align) : Image(std::move(texture)) {
  if (align == "center") setPivot(widgets::wholeHalf(width()), widgets::wholeHalf(height()));
  setScale(scale);
}

}  // namespace tillora
