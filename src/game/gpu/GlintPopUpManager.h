// The topmost layer of the GPU tree. Native views are drawn above even that, so a pop-up can ask them to step aside:
// with `changeNativeViewStatus` the GPU stage raises VIEW_STATUS_CHANGE, with "open" or "close" as data.
#pragma once

#include "runtime/gpu/Sprite.h"

namespace tillora {

class GlintPopUpManager {
 public:
  static constexpr EventType VIEW_STATUS_CHANGE = "glintViewStatusChange";
  // Set when the GPU display starts.
  static Ref<gpu::Sprite> layer;

  static void show(const Ref<DisplayObject>& view, bool changeNativeViewStatus = false);
  // Does not dispose the view.
  static void remove(const Ref<DisplayObject>& view, bool changeNativeViewStatus = false);
  // Hides or shows all layers under this one.
  static void hideBelow(bool hide);
};

}  // namespace tillora
