// The callables by which the game's own code calls the methods of scripts. There is one for each object and method, so
// a listener that was added with it can be removed with it.
#pragma once

#include <string>

#include "runtime/core/Value.h"

namespace tillora {

class DY;

class ProxyFunc {
 public:
  // Keeps the object alive until releaseAll(). The callable never throws, and does nothing once the object has gone.
  static Value getAFunc(const Ref<DY>& it, const std::string& funcname);
  static void releaseAll();
};

}  // namespace tillora
