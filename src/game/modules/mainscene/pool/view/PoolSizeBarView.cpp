/*
 * Draws the vector skin into a bitmap once per change, uploads it as a texture and lets that
 * picture bob. setCrtValue only stores the value and waits for the next frame, where redraw
 * replaces the old picture; hide both cancels a waiting redraw and frees the picture with its
 * texture.
 */
#include "game/modules/mainscene/pool/view/PoolSizeBarView.h"

#include "game/app/Consts.h"
#include "game/gpu/BitmapFrame.h"
#include "game/gpu/BmpRC.h"
#include "game/gpu/GlintFactory.h"
#include "game/modules/mainscene/farmland/JumpingBubbleManager.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {

PoolSizeBarView::PoolSizeBarView(int value, double artScale)
    : value_(value), artScale_(artScale), skin_(art::clip("PoolSizeBarUI")), bobbing_(make<JumpingBubbleManager>()) {
  setTouchable(false);
}

void PoolSizeBarView::setCrtValue(int value) {
  value_ = value;
  addEventListener(Event::ENTER_FRAME, this, &PoolSizeBarView::redraw);
}

void PoolSizeBarView::redraw() {
  // Also takes the frame listener off, so one setCrtValue leads to one redraw and not to one at
  // every frame.
  hide();
  if (value_ == Consts::FISH_MAX_SIZE) return;

  const double ratio = static_cast<double>(value_) / Consts::FISH_MAX_SIZE;
  DisplayObject& fill = skin_->child("content");
  // Slides the fill left under its mask: at a ratio of 0.25 it starts three quarters of its width
  // before the mask, and its last quarter shows.
  fill.setX(skin_->child("contentMask").x() - (1 - ratio) * fill.width());
  skin_->text("txt").setText(toText(value_) + "/" + toText(Consts::FISH_MAX_SIZE));

  const auto drawn = make<BmpRC>(skin_, artScale_);
  const auto texture = SingleTexture::fromBitmapdata(drawn->toBitmapFrames().front(), "poolSizeBarUI");
  texture->upload();
  drawn->destroy();
  picture_ = addChild(GlintFactory::newImage(texture));
  bobbing_->registerObject(picture_, false);
}

void PoolSizeBarView::hide() {
  removeEventListener(Event::ENTER_FRAME, this, &PoolSizeBarView::redraw);
  if (!picture_) return;
  // The texture is fetched while the picture is still at hand, and disposed only after the image
  // that draws it has gone.
  const Ref<SingleTexture> texture = picture_->singTexture;
  bobbing_->remove(picture_);
  removeChild(std::exchange(picture_, nullptr), true);
  texture->dispose();
}

void PoolSizeBarView::dispose() {
  hide();
  gpu::Sprite::dispose();
}

}  // namespace tillora
