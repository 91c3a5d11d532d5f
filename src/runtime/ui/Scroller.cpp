#include "runtime/ui/Scroller.h"

#include <cmath>

#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"

namespace tillora::ui {
namespace {

// How far a finger may wander and still tap.
constexpr double kTapSlack = 12;
// How much of the finger's way the content follows beyond its ends.
constexpr double kElasticity = 0.33;
// A drag turns the page when it covers this share of it, or ends at this many units a second.
constexpr double kPageTurnShare = 0.2, kFlickSpeed = 300;
// A finger that has rested for this many milliseconds gives the content no speed.
constexpr double kRestTime = 100;
constexpr double kSpeedSampleTime = 10;
constexpr double kSnapSeconds = Scroller::kPageThrowSeconds, kGlideSeconds = 0.7;
// Rounding must not make a page of its own.
constexpr double kLengthTolerance = 0.01;

}  // namespace

Scroller::Scroller(Direction direction) : direction_(direction) {}
Scroller::~Scroller() = default;

void Scroller::init() {
  Control::init();
  viewport_ = addChild(make<gpu::Sprite>());
  content_ = viewport_->addChild(make<gpu::Sprite>());
  addEventListener(TouchEvent::TOUCH, this, &Scroller::onTouch);
}

void Scroller::dispose() {
  stopGliding();
  hold_.reset();
  Control::dispose();
}

void Scroller::setPadding(const Insets& padding) {
  padding_ = padding;
  invalidate();
}

void Scroller::setSnapToPages(bool snap) {
  snapToPages_ = snap;
  invalidate();
}

void Scroller::setScrollBar(Ref<ScrollBar> bar) {
  removeChild(std::exchange(scrollBar_, bar));
  if (bar) addChild(bar);
  invalidate();
}

void Scroller::setScrollBarMode(ScrollBarMode mode) {
  scrollBarMode_ = mode;
  updateScrollBar();
}

double Scroller::maxScrollPosition() const { return std::max(0.0, contentLength_ - pageLength_); }

int Scroller::pageCount() const {
  return pageLength_ > 0 ? std::max(1, toInt(std::ceil((contentLength_ - kLengthTolerance) / pageLength_))) : 1;
}

int Scroller::pageIndex() const {
  const double position = glide_ ? destination_ : position_;
  if (position >= maxScrollPosition()) return pageCount() - 1;
  return std::clamp(toInt(roundHalfUp(position / pageLength_)), 0, pageCount() - 1);
}

void Scroller::scrollToPosition(double position, double seconds) {
  validate();
  stopGliding();
  hold_.reset();
  destination_ = std::min(std::max(0.0, position), maxScrollPosition());
  if (seconds > 0 && destination_ != position_) {
    glide_ = &tween(content_, seconds)
                  .value(position_, destination_, weak(this, &Scroller::moveTo))
                  .onComplete(weak(this, &Scroller::comeToRest));
  } else {
    moveTo(destination_);
    comeToRest();
  }
}

void Scroller::scrollToPage(int page, double seconds) {
  validate();
  scrollToPosition(page * pageLength_, seconds);
}

bool Scroller::isScrolling() const { return glide_ || (hold_ && dragged_); }

void Scroller::rewind() {
  stopGliding();
  hold_.reset();
  position_ = 0;
  invalidate();
}

void Scroller::layOut() {
  const Point page(std::max(0.0, area().width - padding_.left - padding_.right),
                   std::max(0.0, area().height - padding_.top - padding_.bottom));
  viewport_->setPosition(padding_.left, padding_.top);
  viewport_->setClipRect(Rect(0, 0, page.x, page.y));
  pageLength_ = along(page);
  contentLength_ = layOutContent(page);
  if (glide_ && destination_ > maxScrollPosition()) stopGliding();
  moveTo(isScrolling() ? position_ : std::clamp(position_, 0.0, maxScrollPosition()));
}

void Scroller::onTouch(TouchEvent& touch) {
  const double finger = along(touch.positionIn(*this));
  if (touch.began()) {
    grab(finger);
  } else if (touch.ended()) {
    release();
  } else if (hold_) {
    drag(finger);
  }
}

void Scroller::grab(double finger) {
  validate();
  dragged_ = false;
  hold_ = Hold{.finger = finger};
  stage().addEventListener(MouseEvent::MOUSE_UP, this, &Scroller::onFingerLifted);
}

void Scroller::drag(double finger) {
  if (!dragged_) {
    if (std::abs(finger - hold_->finger) < kTapSlack || maxScrollPosition() == 0) return;
    hold_->position = position_;
    hold_->page = pageIndex();
    hold_->movedAt = loop().now();
    dragged_ = true;
    stopGliding();
  }
  const double wanted = hold_->position + hold_->finger - finger;
  const double inside = std::clamp(wanted, 0.0, maxScrollPosition());
  const double position = std::lerp(inside, wanted, kElasticity);
  // Several moves can come in one turn, so the speed is measured over a frame's time at least.
  hold_->distance += position - position_;
  if (const double milliseconds = loop().now() - hold_->movedAt; milliseconds >= kSpeedSampleTime) {
    hold_->velocity = std::exchange(hold_->distance, 0) / milliseconds * 1000;
    hold_->movedAt = loop().now();
  }
  moveTo(position);
}

// A child may keep the end of the touch to itself, and the content must come to rest all the same.
void Scroller::onFingerLifted() {
  stage().removeEventListener(MouseEvent::MOUSE_UP, this, &Scroller::onFingerLifted);
  if (dragged_) release();
}

void Scroller::release() {
  const std::optional<Hold> hold = std::exchange(hold_, std::nullopt);
  if (!hold || !dragged_) return;
  const double velocity = loop().now() - hold->movedAt < kRestTime ? hold->velocity : 0;
  if (!snapToPages_) {
    // Slowing down evenly, it covers half of what it would at full speed.
    scrollToPosition(position_ + velocity * kGlideSeconds / 2, velocity == 0 ? kSnapSeconds : kGlideSeconds);
    return;
  }
  const double moved = position_ - hold->position;
  const bool flicked = std::abs(velocity) >= kFlickSpeed;
  const bool meant = flicked ? velocity * moved > 0 : std::abs(moved) >= pageLength_ * kPageTurnShare;
  int page = pageIndex();
  if (page == hold->page && meant) page += moved > 0 ? 1 : -1;
  scrollToPage(page, kSnapSeconds);
}

void Scroller::stopGliding() {
  if (glide_) glide_->kill();
  glide_ = nullptr;
}

void Scroller::moveTo(double position) {
  const bool changed = std::exchange(position_, position) != position;
  content_->setPosition(direction_ == Direction::Horizontal ? Point(-position, 0) : Point(0, -position));
  onContentMoved();
  updateScrollBar();
  if (changed) dispatch(SCROLL);
}

void Scroller::comeToRest() {
  glide_ = nullptr;
  updateScrollBar();
  dispatch(SCROLL_COMPLETE);
}

// The mode works on the thumb, which leaves the bar's own visibility to whoever uses the scroller.
void Scroller::updateScrollBar() {
  if (!scrollBar_) return;
  scrollBar_->thumb()->setVisible(scrollBarMode_ == ScrollBarMode::Fixed ||
                                  (scrollBarMode_ == ScrollBarMode::Float && isScrolling()));
  const double length = std::max(contentLength_, pageLength_);
  if (length > 0) scrollBar_->show(direction_, area(), position_ / length, pageLength_ / length);
}

}  // namespace tillora::ui
