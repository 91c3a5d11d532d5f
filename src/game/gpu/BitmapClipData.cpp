/*
 * Gives bounds-checked access to a clip's frames and frees their pictures together.
 */
#include "game/gpu/BitmapClipData.h"

namespace tillora {

const BitmapFrame& BitmapClipData::getFrame(int i) const {
  if (i < 0 || i >= totalFrames()) throw std::invalid_argument("index越界!");
  return frames_[i];
}

// The frames stay listed, so totalFrames() does not change.
void BitmapClipData::dispose() {
  for (const BitmapFrame& frame : frames_) frame.dispose();
}

}  // namespace tillora
