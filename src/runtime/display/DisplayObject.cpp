/*
 * Keeps an object's place, scale and rotation as separate numbers and builds a matrix from them
 * when asked, so measuring, touching and painting agree. Painting goes from paint(), which settles
 * transform, alpha and blend mode, through paintFiltered() when there are filters, a clip
 * rectangle or a mask, to the subclass's paintContent(). Joining the stage is one walk down the
 * tree, announceOnStage(). Leaving takes two: announceLeaving() raises the events while onStage_
 * is still set, and setOffStage() then clears the flags.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Container.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/graphics/Canvas.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

void assignFinite(double& field, double value) {
  if (std::isfinite(value)) field = value;
}

}  // namespace

// Gives back the mask's use count. A mask that outlives this object would otherwise stay undrawn
// and deaf to touches.
DisplayObject::~DisplayObject() { setMask(nullptr); }

void DisplayObject::setPosition(double x, double y) {
  assignFinite(position_.x, x);
  assignFinite(position_.y, y);
}

void DisplayObject::setScale(double x, double y) {
  assignFinite(scale_.x, x);
  assignFinite(scale_.y, y);
}

void DisplayObject::setPivot(double x, double y) {
  assignFinite(pivot_.x, x);
  assignFinite(pivot_.y, y);
}

void DisplayObject::centerPivot() { pivot_ = localBounds().center(); }

void DisplayObject::setRotation(double radians) {
  assignFinite(rotation_, radians);
  // Worked out from the stored rotation_, not the argument, so a rejected number leaves the angle
  // and turn_ in step.
  turn_ = Point(std::cos(rotation_), std::sin(rotation_));
}

double DisplayObject::rotationDegrees() const { return radiansToDegrees(rotation_); }

void DisplayObject::setRotationDegrees(double degrees) { setRotation(degreesToRadians(degrees)); }

void DisplayObject::setAlpha(double alpha) { assignFinite(alpha_, std::clamp(alpha, 0.0, 1.0)); }

Matrix DisplayObject::matrix() const {
  // Scales, turns, then shifts so that the pivot lands on the position. With position (100, 50),
  // pivot (10, 0) and scale 2, tx is 100 - 20 = 80, and the point (10, 0) goes to 80 + 20 = 100.
  const double a = scale_.x * turn_.x, b = scale_.x * turn_.y, c = -scale_.y * turn_.y, d = scale_.y * turn_.x;
  return {a, b, c, d, position_.x - pivot_.x * a - pivot_.y * c, position_.y - pivot_.x * b - pivot_.y * d};
}

void DisplayObject::setMatrix(const Matrix& m) {
  pivot_ = {};
  setPosition(m.tx, m.ty);
  if (m.b == 0 && m.c == 0) {
    setRotation(0);
    setScale(m.a, m.d);
  } else {
    setRotation(std::atan2(m.b, m.a));
    // hypot() is never negative, so the determinant's sign tells of a mirrored matrix, and the y
    // scale carries it.
    setScale(std::hypot(m.a, m.b), std::copysign(std::hypot(m.c, m.d), m.determinant()));
  }
}

Matrix DisplayObject::globalMatrix() const { return parent_ ? matrix().then(parent_->globalMatrix()) : matrix(); }

// Keeps the sign, so a mirrored object stays mirrored: 50 wide at scale -1, set to 100, gives -2.
// With no width to divide by, the quotient is not finite and setScale() ignores it.
void DisplayObject::setWidth(double width) { setScaleX(std::copysign(1, scale_.x) * width / localBounds().width); }

void DisplayObject::setHeight(double height) { setScaleY(std::copysign(1, scale_.y) * height / localBounds().height); }

void DisplayObject::setSize(double width, double height) {
  setWidth(width);
  setHeight(height);
}

Rect DisplayObject::boundsUnder(const Matrix& matrix) const { return matrix.apply(contentBounds()); }

Rect DisplayObject::getBounds(const DisplayObject* space) const {
  // Going up only as far as needed keeps the answer right inside something that is scaled to nothing.
  Matrix up;
  const DisplayObject* object = this;
  for (; object && object != space; object = object->parent_) up = up.then(object->matrix());
  // When `space` is an ancestor, or nullptr and the climb passed the root, `up` is already the
  // answer. Otherwise the inverse leads from the root down into `space`.
  return boundsUnder(object == space ? up : up.then(space->globalMatrix().inverted()));
}

Point DisplayObject::localToGlobal(Point point) const { return globalMatrix().apply(point); }

Point DisplayObject::globalToLocal(Point point) const { return globalMatrix().inverted().apply(point); }

void DisplayObject::setFilters(Filters filters) {
  filters_ = std::move(filters);
  onFiltersChanged();
}

void DisplayObject::setMask(Ref<DisplayObject> mask) {
  if (mask_) --mask_->maskUses_;
  mask_ = std::move(mask);
  if (mask_) ++mask_->maskUses_;
}

std::optional<Rect> DisplayObject::visibleArea() const {
  if (!mask_) return clipRect_;
  // A mask beside this object, or one without a parent, is measured in the parent's space, and the
  // inverse brings it inside. For an object at x = 30, a mask from 40 to 60 covers 10 to 30.
  const Rect masked = mask_->parent_ == parent_ || !mask_->parent_ ? matrix().inverted().apply(mask_->bounds())
                                                                   : mask_->getBounds(this);
  return clipRect_ ? clipRect_->intersection(masked) : masked;
}

bool DisplayObject::admitsTouch(Point point) const {
  if (!visible_ || (!touchable_ && !inert_) || maskUses_ > 0) return false;
  const auto area = visibleArea();
  return !area || area->contains(point);
}

DisplayObject* DisplayObject::hitTest(Point point) {
  return (mouseEnabled_ || inert_) && admitsTouch(point) && contentBounds().contains(point) ? this : nullptr;
}

double DisplayObject::shownAlpha() const { return parent_ ? parent_->shownAlpha() * alpha_ : alpha_; }

bool DisplayObject::isWithin(const DisplayObject* ancestor) const {
  return this == ancestor || (parent_ && parent_->isWithin(ancestor));
}

void DisplayObject::removeFromParent(bool andDispose) {
  if (parent_) parent_->removeChild(this);
  if (andDispose) dispose();
}

void DisplayObject::dispose() {
  disposed_ = true;
  removeAllEventListeners();
  killEndlessTweensOf(this);
  userData = Value();
}

EventDispatcher* DisplayObject::eventParent() const { return parent_; }

void DisplayObject::onListenerAdded(EventType type) {
  if (type == Event::ENTER_FRAME) loop().addEventListener(Event::ENTER_FRAME, this, &DisplayObject::relayFrame);
}

void DisplayObject::relayFrame(Event& frame) {
  if (hasEventListener(Event::ENTER_FRAME)) {
    dispatch(Event::ENTER_FRAME, frame.data);
  } else {
    // The loop is let go lazily, on the first frame that finds no listener left.
    loop().removeEventListener(Event::ENTER_FRAME, this, &DisplayObject::relayFrame);
  }
}

// The three walks below bear with handlers that add and remove objects meanwhile; each object is told once.
void DisplayObject::announceOnStage() {
  if (onStage_ || !parent_ || !parent_->onStage_) return;
  onStage_ = true;
  dispatch(Event::ADDED_TO_STAGE);
  for (const auto& child : children()) child->announceOnStage();
}

void DisplayObject::announceLeaving() {
  // The flag is set before the event goes out, so a handler that removes this object again does
  // not have it announced twice.
  if (!onStage_ || std::exchange(leavingStage_, true)) return;
  dispatch(Event::REMOVED_FROM_STAGE);
  for (const auto& child : children()) {
    // children() is a copy, and a handler may have moved this child elsewhere since.
    if (child->parent_ == this) child->announceLeaving();
  }
}

void DisplayObject::setOffStage() {
  if (!onStage_) return;
  onStage_ = leavingStage_ = false;
  for (const auto& child : children()) child->setOffStage();
  onLeftStage();
}

void DisplayObject::drawInto(BitmapData& target, const Matrix& matrix, bool smooth) {
  Canvas canvas(target.editSurface(), smooth);
  paintFiltered(canvas, {.matrix = matrix});
}

void DisplayObject::paint(Painter& painter, const PaintState& state) {
  // A scale of 0 also leaves a matrix without an inverse, which visibleArea() would need for a
  // mask.
  if (!visible_ || alpha_ == 0 || scale_.x == 0 || scale_.y == 0 || maskUses_ > 0) return;
  PaintState own = state;
  own.matrix = matrix().then(state.matrix);
  own.alpha *= static_cast<float>(alpha_);
  if (blendMode_ != BlendMode::Inherit) own.blend = blendMode_;
  if (filters_.empty() && !clipRect_ && !mask_) {
    paintContent(painter, own);
  } else {
    paintFiltered(painter, own);
  }
}

void DisplayObject::paintFiltered(Painter& painter, PaintState state) {
  if (const auto area = visibleArea()) {
    const Rect clip = state.matrix.apply(*area);
    state.clip = state.clip ? state.clip->intersection(clip) : clip;
    if (state.clip->isEmpty()) return;
  }
  std::optional<ColorMatrixFilter> colors;
  bool hasHalo = false;
  for (const Filter& filter : filters_) {
    if (const auto* matrix = std::get_if<ColorMatrixFilter>(&filter)) {
      colors = colors ? colors->then(*matrix) : *matrix;
    } else {
      hasHalo = true;
    }
  }
  if (colors) {
    if (state.colors) colors = colors->then(*state.colors);
    // This points at the local `colors`, so the state is good only until this call returns. The
    // object's own filters act first, then those handed down.
    state.colors = &*colors;
  }
  if (hasHalo && !paintsOwnHalo()) {
    painter.drawWithHalo(state, localBounds(), filters_,
                         [this](Painter& inner, const PaintState& placed) { paintContent(inner, placed); });
  } else {
    paintContent(painter, state);
  }
}

}  // namespace tillora
