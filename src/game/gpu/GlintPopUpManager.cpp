/*
 * Keeps pop-ups on one shared layer and, on request, announces their opening and closing. A
 * repeated show or remove of the same view returns early, so it raises no second event.
 */
#include "game/gpu/GlintPopUpManager.h"

#include "runtime/core/Run.h"
#include "runtime/display/Stage.h"

namespace tillora {

Ref<gpu::Sprite> GlintPopUpManager::layer;

namespace {

bool hidingBelow = false;
const ResetEachRun kReset(GlintPopUpManager::layer, hidingBelow);

}  // namespace

void GlintPopUpManager::show(const Ref<DisplayObject>& view, bool changeNativeViewStatus) {
  if (layer->contains(view)) return;
  if (changeNativeViewStatus) stage().gpuStage().dispatch(VIEW_STATUS_CHANGE, "open");
  layer->addChild(view);
}

void GlintPopUpManager::remove(const Ref<DisplayObject>& view, bool changeNativeViewStatus) {
  if (!layer->contains(view)) return;
  if (changeNativeViewStatus) stage().gpuStage().dispatch(VIEW_STATUS_CHANGE, "close");
  layer->removeChild(view);
}

void GlintPopUpManager::hideBelow(bool hide) {
  if (std::exchange(hidingBelow, hide) == hide || !layer->parent()) return;
  for (const auto& sibling : layer->parent()->children()) {
    // Children run from back to front, so stopping at the layer leaves it and whatever lies above
    // it as they are.
    if (sibling == layer) break;
    sibling->setVisible(!hide);
  }
}

}  // namespace tillora
