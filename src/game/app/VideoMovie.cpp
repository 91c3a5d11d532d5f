/*
 * Shows a still picture on white, fading it in and out, then reports the end. Reaching the stage
 * starts it: begin() requests the decoding, show() builds the fade and finish() raises STOP. A
 * failed decode goes straight to finish(), so listeners hear STOP either way.
 */
#include "game/app/VideoMovie.h"

#include "game/mobile/MobileScreenUtil.h"
#include "game/mobile/MobileSystemUtil.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/File.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr double kFadeInSeconds = 1.5;
constexpr double kFadeOutSeconds = 2;

}  // namespace

void VideoMovie::init() {
  Sprite::init();
  setName("studioLogo");
  addEventListener(Event::ADDED_TO_STAGE, this, &VideoMovie::begin);
}

void VideoMovie::begin() {
  removeEventListener(Event::ADDED_TO_STAGE, this, &VideoMovie::begin);
  dispatch(NOT_SUPPORTED);

  const File picture(MobileSystemUtil::isLargeScene() ? "res/images/Kivra_x.jpg" : "res/images/Kivra.jpg");
  BitmapData::decodeAsync(picture.read().value_or(""), strong(this, &VideoMovie::show));
}

void VideoMovie::show(const Ref<BitmapData>& picture) {
  if (!picture) return finish();
  const Rect screen = MobileScreenUtil::getScreenRectInLandScape(stage());
  graphics().beginFill(0xffffff).drawRect(0, 0, screen.width, screen.height);

  logo_ = addChild(make<Bitmap>(picture));
  // The larger ratio fills the screen; centring follows because it uses the scaled bounds.
  logo_->setScale(std::max(screen.height / picture->height(), screen.width / picture->width()));
  logo_->setPosition(screen.center() - logo_->bounds().center());
  logo_->setAlpha(0);

  auto fade = make<TweenSequence>();
  fade->append(logo_, kFadeInSeconds).alpha(1);
  fade->append(logo_, kFadeOutSeconds).alpha(0);
  fade->onComplete(strong(this, &VideoMovie::finish));
}

void VideoMovie::finish() {
  // Set before the dispatch, since a STOP listener may ask bComplete() at once.
  complete_ = true;
  dispatch(STOP);
}

void VideoMovie::destory() {
  // Null after a failed decode or an earlier call, so a repeated call does nothing.
  if (!logo_) return;
  logo_->bitmapData()->dispose();
  removeChild(std::exchange(logo_, nullptr));
}

}  // namespace tillora
