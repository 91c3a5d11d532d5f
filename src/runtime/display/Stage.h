// The screen: the root of the native tree, the holder of the GPU tree, and the place where input comes in.
#pragma once

#include <string_view>
#include <vector>

#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class TextField;

class Stage final : public Sprite {
 public:
  // Raised before the screen turns, with the orientation to come as data ("default" and "upsideDown" are upright).
  // Preventing the default keeps it as it is. A desktop window never turns.
  static constexpr EventType ORIENTATION_CHANGING = "orientationChanging";

  Stage();
  ~Stage() override;

  // 1280 by 720 unless set before the game starts.
  double stageWidth() const { return screen_.width; }
  double stageHeight() const { return screen_.height; }
  const Rect& screenRect() const { return screen_; }
  void setScreenSize(int width, int height) { screen_ = Rect(0, 0, width, height); }

  // The top of the GPU tree. It takes the touches that nothing in it takes; setTouchable(false) stops them all.
  Container& gpuStage() { return *gpuStage_; }
  // While stopped, the GPU tree stays on screen, but takes no new touch and its animation clock stands still.
  bool gpuRunning() const { return gpuRunning_; }
  void setGpuRunning(bool running) { gpuRunning_ = running; }

  // The input field that takes the keys, if any.
  Ref<TextField> focus() const;
  void setFocus(const Ref<TextField>& field);

  // Where the finger is or last was.
  Point pointer() const { return pointer_; }
  // What a touch at this point would land on: a native object, else a GPU object, else nullptr.
  DisplayObject* objectAt(Point point);

  // Input, from the window or a test. The native tree hears each step before the GPU tree does.
  void pointerDown(Point point);
  void pointerMove(Point point);
  void pointerUp(Point point);
  void tap(Point point);
  void zoom(TouchPhase phase, Point center, double scale = 1);
  // Raises KeyboardEvent::KEY_DOWN on the focus or the stage, then on the device, and edits the focused field.
  void pressKey(int keyCode);
  void typeText(std::string_view text);

  // Draws both trees.
  void paintScreen(Painter& painter, const PaintState& state);

 private:
  void init() override;
  DisplayObject& nativeTargetAt(Point point);
  void hover(const Ref<DisplayObject>& target);
  void beginTouch();
  void sendTouch(TouchPhase phase, Point previous);

  Rect screen_{0, 0, 1280, 720};
  Ref<Container> gpuStage_;
  bool gpuRunning_ = true;
  Weak<TextField> focus_;
  Point pointer_;
  Point touchStart_;
  bool pointerIsDown_ = false;
  Weak<DisplayObject> pressed_;
  Weak<DisplayObject> hovered_;
  std::vector<Weak<DisplayObject>> touched_;  // The GPU target and its ancestors, as they were when the touch began.
};

Stage& stage();

}  // namespace tillora
