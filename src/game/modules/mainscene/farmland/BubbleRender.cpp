/*
 * Shows one named atlas picture and, if asked, bobs it on an endless two-step tween. The picture
 * and its timeline live from setBubble() to clearBubble(), which has to come first if the picture
 * is to be fetched anew.
 */
#include "game/modules/mainscene/farmland/BubbleRender.h"

#include "game/app/Consts.h"
#include "game/gpu/BatchTexture.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/TextureLoader.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr double kHalfBobSeconds = 0.75;
constexpr double kBobHeight = 30;

}  // namespace

BubbleRender::BubbleRender(Ref<TextureLoader> textureLoader, std::string name)
    : textureLoader_(std::move(textureLoader)), pictureName_(std::move(name)) {}

void BubbleRender::setBubble(bool jump) {
  if (picture_ || !textureLoader_ || !textureLoader_->mainTexture()) return;
  picture_ = GlintFactory::newImage(textureLoader_->mainTexture()->getTexture(pictureName_));
  if (!picture_) return;
  addChild(picture_)->setX(picture_->width() / 4);
  if (!jump) return;
  timeline_ = TweenSequence::endless();
  // Up for 0.75 seconds and down for as long makes a cycle of 1.5 seconds. At screen scale 2 the
  // picture rises by 60.
  timeline_->append(picture_, kHalfBobSeconds).y(-kBobHeight * Consts::GLINT_SCREEN_SCALE).ease(Ease::QuadOut);
  timeline_->append(picture_, kHalfBobSeconds).y(0).ease(Ease::QuadIn);
}

void BubbleRender::clearBubble() {
  // The timeline repeats without end, so it has to be killed or it would go on moving the removed
  // picture.
  if (const auto timeline = std::exchange(timeline_, nullptr)) timeline->kill();
  removeChild(std::exchange(picture_, nullptr));
}

}  // namespace tillora
