/*
 * Spins an image while play() has it on the shared animation clock.
 */
#include "game/modules/mainscene/farmland/SLoading_RC.h"

#include "game/gpu/SingleTexture.h"
#include "runtime/gpu/AnimationClock.h"

namespace tillora {

SLoading_RC::SLoading_RC(const Ref<SingleTexture>& texture) : Image(texture->texture()) {
  setName("spinner");
  // With the pivot in the middle, the rotation turns the picture in place.
  centerPivot();
  setScale(texture->scaleX(), texture->scaleY());
}

void SLoading_RC::play() { gpu::animationClock().add(this); }

void SLoading_RC::stop() { gpu::animationClock().remove(this); }

void SLoading_RC::dispose() {
  // Leaves the clock first, so that it does not advance a disposed image.
  stop();
  Image::dispose();
}

}  // namespace tillora
