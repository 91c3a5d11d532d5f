/*
 * Rasterises the held source at the stored scale on each update(), and destory() swaps the picture
 * for null before taking the bitmap off its parent.
 */
#include "game/gpu/BitmapIMG.h"

#include "game/gpu/Rasterize.h"

namespace tillora {

BitmapIMG::BitmapIMG(Ref<DisplayObject> source, double scale, bool show)
    : source_(source), sourceSize_(source->width(), source->height()), scale_(scale) {
  standInFor(*this, *source, scale);
  if (show) update();
}

void BitmapIMG::update() { replacePicture(*this, rasterize(*source_, scale_, scale_)); }

void BitmapIMG::destory() {
  replacePicture(*this, nullptr);
  removeFromParent();
}

}  // namespace tillora
