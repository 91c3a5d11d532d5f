/*
 * Trims, moves and removes pictures in two layers, one for weeds and one for pests. The weed layer
 * is made on first use, and the methods put up with a layer that is not there.
 */
#include "game/modules/mainscene/farmland/BadThingsView.h"

#include <algorithm>

namespace tillora {
namespace {

constexpr int kMostPictures = 3;

}  // namespace

void BadThingsView::setWeedNum(int n) {
  if (!weedLayer_) weedLayer_ = addChild(make<gpu::Sprite>());
  // The last pictures go first. A count of 5 is held to 3 and a negative one to 0.
  while (weedLayer_->numChildren() > std::clamp(n, 0, kMostPictures)) {
    weedLayer_->removeChildAt(weedLayer_->numChildren() - 1, true);
  }
}

void BadThingsView::updatePestPositionArray(std::optional<std::vector<Point>> positions) {
  // Positions are kept even without a pest layer. An empty list differs from none: it leaves the
  // pictures where they are.
  pestPositions_ = positions.value_or(std::vector<Point>());
  if (!pestLayer_) return;
  if (!positions) return pestLayer_->removeChildren(true);
  for (int i = 0; i < std::min<int>(pestLayer_->numChildren(), pestPositions_.size()); ++i) {
    pestLayer_->getChildAt(i)->setPosition(pestPositions_[i]);
  }
}

void BadThingsView::clear() {
  for (const auto& layer : {weedLayer_, pestLayer_}) {
    if (layer) layer->removeChildren(true);
  }
}

void BadThingsView::destroy() {
  removeChildren(true);
  // Dropping the references lets setWeedNum make a new layer later, whereas clear() keeps the
  // layers.
  weedLayer_ = pestLayer_ = nullptr;
}

void BadThingsView::dispose() {
  destroy();
  atlas_ = nullptr;
  gpu::Sprite::dispose();
}

}  // namespace tillora
