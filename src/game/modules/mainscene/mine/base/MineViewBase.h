// The base of the mine's native windows. It scales the window for the screen, makes its buttons shrink while they are
// pressed and act when they are let go, and asks to be closed by raising CLOSE_PANEL: the window never removes itself,
// whoever opened it does.
#pragma once

#include <vector>

#include "runtime/core/Event.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class MouseEvent;

class MineViewBase : public Sprite {
 public:
  static constexpr EventType CLOSE_PANEL = "closePanel";

  void closePanel();

 protected:
  MineViewBase();
  void init() override;

  // A press shrinks the object; its release, or the pointer leaving it, acts: "closeBtn" closes, anything else hands
  // the object under the pointer to onTouchEnd(): the button, or a named part of it. One press flag serves the whole
  // window, so only the first of a release and a leave counts.
  void initBtn(const Ref<DisplayObject>& button);
  // The wired button that holds `touched`, for a window that acts on the button whichever of its parts was touched;
  // `touched` itself when no button holds it.
  Ref<DisplayObject> wiredButton(const Ref<DisplayObject>& touched) const;
  virtual void onInitToStage() {}
  virtual void onTouchEnd(const Ref<DisplayObject>& /*button*/) {}
  virtual void touchBeginHandler(MouseEvent& press);
  virtual void touchEndHandler(MouseEvent& release);
  // Runs once, when the window leaves the stage: listeners and timers are let go here.
  virtual void destory() {}

  double _scale = 1;
  bool _isBtnDown = false;

 private:
  void onAddedToStage();
  void onRemovedFromStage();

  std::vector<Weak<DisplayObject>> buttons_;
};

}  // namespace tillora
