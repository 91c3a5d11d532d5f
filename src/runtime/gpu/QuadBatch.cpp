/*
 * Keeps a list of quads and paints them in the order they were added, so later ones cover earlier
 * ones. Each entry holds its texture until the list is cleared.
 */
#include "runtime/gpu/QuadBatch.h"

#include <algorithm>

#include "runtime/graphics/Painter.h"

namespace tillora::gpu {

void QuadBatch::addTexture(Ref<Texture> texture, const Matrix& transform, double alpha, uint32_t tint) {
  if (!texture) return;
  quads_.push_back({std::move(texture), transform, std::clamp(alpha, 0.0, 1.0), tint});
}

void QuadBatch::reset() { quads_.clear(); }

void QuadBatch::dispose() {
  reset();
  DisplayObject::dispose();
}

Rect QuadBatch::contentBounds() const {
  std::optional<Rect> all;
  for (const Entry& quad : quads_) {
    const Rect area = quad.transform.apply(Rect(0, 0, quad.texture->width(), quad.texture->height()));
    // The first area starts the union, so the origin is not drawn into the bounds of a lone quad
    // far from it.
    all = all ? all->united(area) : area;
  }
  return all.value_or(Rect());
}

void QuadBatch::paintContent(Painter& painter, const PaintState& state) {
  PaintState own = state;
  for (const Entry& quad : quads_) {
    Surface* surface = quad.texture->surface();
    if (!surface || quad.alpha <= 0) continue;
    own.matrix = quad.transform.then(state.matrix);
    // Worked out from the batch's state each time, so nothing builds up between quads: 0.5 in a
    // batch of 0.5 gives 0.25.
    own.alpha = state.alpha * static_cast<float>(quad.alpha);
    painter.drawSurface(own, *surface, quad.texture->pixelRect(),
                        Rect(0, 0, quad.texture->width(), quad.texture->height()), quad.tint);
  }
}

}  // namespace tillora::gpu
