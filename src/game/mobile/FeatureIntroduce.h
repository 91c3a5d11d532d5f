// A full-screen introduction: one wide picture from the application folder, swiped through page by page.
#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"

namespace tillora {

class Container;

class FeatureIntroduce {
 public:
  // It ends, calling `completeFn`, when `btnArea` of the picture is pressed or the picture cannot be loaded.
  static void show(const Ref<Container>& container, Callback<> completeFn, int page, const Rect& btnArea);
};

}  // namespace tillora
