/*
 * Paints a surface over an object's content bounds, either directly or through nine slices, and
 * draws nothing while there is no surface.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/graphics/NineSlice.h"
#include "runtime/graphics/Surface.h"

namespace tillora {

void Picture::paintContent(Painter& painter, const PaintState& state) {
  if (Surface* pixels = surface()) {
    painter.drawSurface(state, *pixels, Rect(0, 0, pixels->width(), pixels->height()), contentBounds(), 0xffffff,
                        smoothing_);
  }
}

void Picture::paintSliced(Painter& painter, const PaintState& state, const NineSlice& slices) {
  Surface* pixels = surface();
  // This path does not go through the usual paint(), so visibility and alpha are applied here: a
  // state at 0.8 and a picture at 0.5 give 0.4.
  if (!pixels || !visible()) return;
  PaintState faded = state;
  faded.alpha *= static_cast<float>(alpha());
  slices.paint(painter, faded, *pixels, Rect(0, 0, pixels->width(), pixels->height()), bounds());
}

Bitmap::Bitmap(Ref<BitmapData> data, bool smoothing) : data_(std::move(data)) { setSmoothing(smoothing); }

std::string Bitmap::caption() const { return Picture::caption() + (surface() ? surface()->caption : ""); }

}  // namespace tillora
