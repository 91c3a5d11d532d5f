// Text labels of the mine's GPU windows, and names cut to fit them.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/Object.h"

namespace tillora {

class GlintImageTextField;

// A label at (`x`, `y`) in the screen's scale, `size` points high in `color`; it takes no touches, so that a tap on it
// reaches the button or row under it.
Ref<GlintImageTextField> mineLabel(double x, double y, double size, uint32_t color);

// A name of more than `count` UTF-16 units shows its first `count` and "..".
std::string cutName(const std::string& name, int count);

}  // namespace tillora
