/*
 * Turns raw pointer and key input into events for two trees. A press goes to the native tree first
 * and reaches the GPU tree through beginTouch() only if no listener stopped it. From then on
 * touched_ decides who hears of the touch, until pointerUp() clears it. Targets are held weakly
 * between calls, since listeners may remove them.
 */
#include "runtime/display/Stage.h"

#include "runtime/core/Run.h"
#include "runtime/device/Device.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/TextField.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {
namespace {

bool isDisabledButton(const Ref<DisplayObject>& object) {
  const auto button = object.as<SimpleButton>();
  return button && !button->enabled();
}

}  // namespace

Stage& stage() { return perRun<Stage>(); }

Stage::Stage() = default;

Stage::~Stage() = default;

void Stage::init() {
  Sprite::init();
  gpuStage_ = make<gpu::Sprite>();
  gpuStage_->setName("gpuStage");
  setName("stage");
  onStage_ = gpuStage_->onStage_ = true;
}

// A field that has left the stage no longer counts as focused, though focus_ may still point at
// it.
Ref<TextField> Stage::focus() const { return focus_ && focus_->isOnStage() ? focus_.lock() : nullptr; }

void Stage::setFocus(const Ref<TextField>& field) {
  const auto before = focus();
  if (before == field) return;
  // Set before the events go out, so that a listener asking for focus() gets the new field.
  focus_ = field;
  if (before) {
    before->setComposition("");
    before->dispatch(TextField::FOCUS_OUT, {}, true);
  }
  if (field) field->dispatch(TextField::FOCUS_IN, {}, true);
}

DisplayObject* Stage::objectAt(Point point) {
  if (DisplayObject* native = hitTest(point)) return native;
  return gpuRunning_ ? gpuStage_->hitTest(point) : nullptr;
}

DisplayObject& Stage::nativeTargetAt(Point point) {
  DisplayObject* hit = hitTest(point);
  return hit ? *hit : *this;
}

void Stage::hover(const Ref<DisplayObject>& target) {
  const auto before = hovered_.lock();
  if (before == target) return;
  hovered_ = target;
  if (before) before->dispatchEvent(MouseEvent(MouseEvent::MOUSE_OUT, pointer_));
  if (target) target->dispatchEvent(MouseEvent(MouseEvent::MOUSE_OVER, pointer_));
}

void Stage::pointerDown(Point point) {
  // A second press without a release first ends the earlier one where the pointer last was.
  if (pointerIsDown_) pointerUp(pointer_);
  pointer_ = touchStart_ = point;
  pointerIsDown_ = true;

  const auto field = Ref(objectAt(point)).as<TextField>();
  setFocus(field && field->isInput() ? field : nullptr);
  // focus() is asked again because a FOCUS_IN listener may have moved it.
  if (auto focused = focus()) focused->placeCaretAt(focused->globalToLocal(point));

  const Ref<DisplayObject> target = &nativeTargetAt(point);
  pressed_ = target;
  hover(target);
  MouseEvent down(MouseEvent::MOUSE_DOWN, point);
  target->dispatchEvent(down);
  if (!down.isPropagationStopped()) beginTouch();
}

void Stage::pointerMove(Point point) {
  const Point previous = std::exchange(pointer_, point);
  if (!pointerIsDown_ || previous == point) return;
  const Ref<DisplayObject> target = &nativeTargetAt(point);
  hover(target);
  target->dispatchEvent(MouseEvent(MouseEvent::MOUSE_MOVE, point));
  sendTouch(TouchPhase::Moved, previous);
}

void Stage::pointerUp(Point point) {
  if (!pointerIsDown_) return;
  // Taken before pointerMove() overwrites pointer_, so that the Ended touch still tells where the
  // finger came from.
  const Point previous = pointer_;
  pointerMove(point);
  pointerIsDown_ = false;

  const Ref<DisplayObject> target = &nativeTargetAt(point);
  target->dispatchEvent(MouseEvent(MouseEvent::MOUSE_UP, point));
  // Pressing one object and releasing on another is no click, nor is a press whose target has
  // since been destroyed.
  if (pressed_.lock() == target && !isDisabledButton(target))
    target->dispatchEvent(MouseEvent(MouseEvent::CLICK, point));
  hover(nullptr);
  sendTouch(TouchPhase::Ended, previous);
  touched_.clear();
}

void Stage::tap(Point point) {
  pointerDown(point);
  pointerUp(point);
}

void Stage::beginTouch() {
  if (!gpuRunning_ || !gpuStage_->touchable()) return;
  DisplayObject* hit = gpuStage_->hitTest(pointer_);
  // The ancestors are noted now, innermost first, because a target that is removed later no longer
  // leads to them.
  for (DisplayObject* object = hit ? hit : gpuStage_.get(); object; object = object->parent())
    touched_.push_back(object);
  sendTouch(TouchPhase::Began, pointer_);
}

// When the target has left the stage, the rest of its touch goes to the nearest ancestor that has not.
void Stage::sendTouch(TouchPhase phase, Point previous) {
  // gpuRunning_ is not asked here, so a touch that began before the GPU tree was stopped still
  // gets its moves and its end.
  for (const auto& candidate : touched_) {
    if (const auto object = candidate.lock(); object && object->isOnStage()) {
      object->dispatchEvent(TouchEvent(phase, pointer_, previous, touchStart_));
      return;
    }
  }
}

void Stage::zoom(TouchPhase phase, Point center, double scale) { dispatchEvent(ZoomEvent(phase, center, scale)); }

void Stage::pressKey(int keyCode) {
  const auto field = focus();
  KeyboardEvent down(KeyboardEvent::KEY_DOWN, keyCode);
  (field ? static_cast<DisplayObject&>(*field) : *this).dispatchEvent(down);
  // The device gets an event of its own; only preventing the first one keeps the field from being
  // edited. KEY_UP goes to the same field even if the focus has moved meanwhile.
  device().dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, keyCode));
  if (field && !down.isDefaultPrevented()) field->applyKey(keyCode);
  (field ? static_cast<DisplayObject&>(*field) : *this).dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_UP, keyCode));
}

void Stage::typeText(std::string_view text) {
  if (auto field = focus()) field->insertTyped(text);
}

void Stage::paintScreen(Painter& painter, const PaintState& state) {
  // Painted first, so the native tree lies on top, in keeping with objectAt(), which asks it
  // first.
  gpuStage_->paint(painter, state);
  paint(painter, state);
}

}  // namespace tillora
