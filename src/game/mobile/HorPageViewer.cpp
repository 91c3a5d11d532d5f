/*
 * Slides a wide picture behind a clip one page wide, so a page shows when the picture's x is minus
 * its index times the page width. A press opens a drag, a frame listener moves the picture, and
 * the release picks a page and tweens to it. drag_ is set only from press to release.
 */
#include "game/mobile/HorPageViewer.h"

#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr double kOverscroll = 1.0 / 3;  // Of a page.
constexpr double kFlickTime = 300;
constexpr double kFlickDistance = 50;
constexpr double kLongestSlideSeconds = 0.5;

}  // namespace

HorPageViewer::HorPageViewer(Ref<Bitmap> picture, int pageCount, bool transparent)
    : picture_(std::move(picture)),
      pageCount_(std::max(pageCount, 1)),
      page_(0, 0, std::ceil(picture_->width() / pageCount_), std::ceil(picture_->height())) {
  graphics().beginFill(kBackgroundColor, transparent ? 0 : 1).drawRect(0, 0, page_.width, page_.height).endFill();
  setClipRect(page_);
  addChild(picture_);
  addEventListener(MouseEvent::MOUSE_DOWN, this, &HorPageViewer::onPress);
  addEventListener(MouseEvent::MOUSE_UP, this, &HorPageViewer::onRelease);
  addEventListener(MouseEvent::MOUSE_OUT, this, &HorPageViewer::onRelease);
}

void HorPageViewer::dispose() {
  killTweensOf(picture_);
  if (picture_->bitmapData()) picture_->bitmapData()->dispose();
  removeFromParent();
  Sprite::dispose();
}

void HorPageViewer::onPress(MouseEvent& press) {
  if (drag_) return;  // A drag under way belongs to the press that began it.
  press.stopPropagation();
  if (completeArea_ && completeArea_->contains(press.positionIn(*picture_))) return dispatch(Event::COMPLETE);
  // A slide still running would compete with the drag for the picture's x.
  killTweensOf(picture_);
  drag_ = Drag{press.position.x, loop().now(), press.position.x - picture_->x()};
  addEventListener(Event::ENTER_FRAME, this, &HorPageViewer::followPointer);
}

// Past either limit the pointer offset changes, so the picture follows at once when the finger
// turns back. With three pages of 300, x stays between 100 and -700.
void HorPageViewer::followPointer() {
  const double pointerX = stage().pointer().x, overscroll = page_.width * kOverscroll;
  const double leftmost = page_.width - overscroll - picture_->width();
  picture_->setX(std::max(leftmost, std::min(overscroll, pointerX - drag_->pointerOffset)));
  drag_->pointerOffset = pointerX - picture_->x();
}

// Both the release and the pointer leaving end here. Taking drag_ out first makes the second of
// them do nothing.
void HorPageViewer::onRelease(MouseEvent& release) {
  const std::optional<Drag> drag = std::exchange(drag_, std::nullopt);
  if (!drag) return;
  removeEventListener(Event::ENTER_FRAME, this, &HorPageViewer::followPointer);
  const double travel = release.position.x - drag->pressX;
  if (loop().now() - drag->pressTime < kFlickTime && std::abs(travel) > kFlickDistance) return flick(travel < 0);
  // At x = -400 with pages of 300, 1.33 rounds to page 1 and the picture goes to -300.
  const double nearest = std::clamp(roundHalfUp(-picture_->x() / page_.width), 0.0, pageCount_ - 1.0);
  slideTo(-nearest * page_.width);
}

// From position 1.2 a forward flick goes to page 2 and a backward one to page 1. Beyond either end
// the picture bounces a third of a page out and back.
void HorPageViewer::flick(bool forward) {
  const double lastPage = pageCount_ - 1;
  const double position = std::clamp(-picture_->x() / page_.width, 0.0, lastPage);
  const double page = forward ? std::floor(position) + 1 : std::ceil(position) - 1;
  if (page < 0) {
    slideTo(page_.width * kOverscroll, 0);
  } else if (page > lastPage) {
    slideTo(-(lastPage + kOverscroll) * page_.width, -lastPage * page_.width);
  } else {
    slideTo(-page * page_.width);
  }
}

void HorPageViewer::slideTo(double offset, std::optional<double> thenTo) {
  // A quarter of a page takes 0.25 s; half a page or more takes 0.5 s.
  const double seconds = std::min(kLongestSlideSeconds, std::abs(offset - picture_->x()) / page_.width);
  Tween& slide = tween(picture_, seconds).x(offset);
  if (thenTo) slide.onComplete(weak(this, [this, back = *thenTo] { slideTo(back); }));
}

}  // namespace tillora
