/*
 * Wraps a clip that holds a picture box, an input and a button: setData fills the box once the
 * bytes are decoded, and a click on the button raises COMMIT.
 */
#include "game/modules/login/PicDataPanel.h"

#include "runtime/display/Art.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora {

PicDataPanel::PicDataPanel() : skin_(addChild(art::clip("PicCodeViewUI"))) {
  skin_->child("submitBtn").addEventListener(MouseEvent::CLICK, this, [this] {
    dispatch(COMMIT, skin_->text("piccode").text());
  });
}

void PicDataPanel::setData(Bytes picture) {
  constexpr double kPictureScale = 1.8;
  // Decoding ends later, so the callback is weak and does nothing if the panel has gone by then.
  BitmapData::decodeAsync(std::move(picture), weak(this, [this](const Ref<BitmapData>& pixels) {
                            if (pixels)
                              skin_->child<Container>("picBox").addChild(make<Bitmap>(pixels))->setScale(kPictureScale);
                          }));
}

TextField& PicDataPanel::tipTF() const { return skin_->text("tipTF"); }

}  // namespace tillora
