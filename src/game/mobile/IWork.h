// A unit of asynchronous work. After each start() it raises either Event::COMPLETE or Event::ERROR, possibly before
// start() returns.
#pragma once

#include "runtime/core/Event.h"

namespace tillora {

class IWork : public EventDispatcher {
 public:
  virtual void start() = 0;
  // Releases what the unit holds.
  virtual void dispose() = 0;
};

}  // namespace tillora
