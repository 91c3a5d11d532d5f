// Something that moves on the farm only to be looked at.
#pragma once

#include <string>

#include "runtime/gpu/Sprite.h"

namespace tillora {

class IDynamicEffect : public gpu::Sprite {
 public:
  virtual void show() = 0;
  // Stops it. With `clear` it also lets go of what it is made from, and cannot be shown again.
  virtual void startdown(bool clear = false) = 0;
  virtual std::string effName() const = 0;
};

}  // namespace tillora
