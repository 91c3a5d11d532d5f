// A feature's controller that has a step for every frame.
#pragma once

#include "runtime/core/Event.h"

namespace tillora {

class IController : public EventDispatcher {
 public:
  virtual void destory() = 0;
  // `elapsed` is in milliseconds.
  virtual void onGameLoop(int elapsed) = 0;
};

}  // namespace tillora
