// Text labels of the mine's GPU windows.
#pragma once

#include <cstdint>

#include "runtime/core/Object.h"

namespace tillora {

class GlintImageTextField;

// A label at (`x`, `y`) in the screen's scale, `size` points high in `color`; it takes no touches, so that a tap on it
// reaches the button or row under it.
Ref<GlintImageTextField> mineLabel(double x, double y, double size, uint32_t color);

}  // namespace tillora
