// Moves the farm under the player's finger: dragging, pinching, and the swipe that slides it away and visits a friend.
// A copy of the background is kept at whichever side of the farm would otherwise show a gap.
#pragma once

#include <string_view>

#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"

namespace tillora {

class Container;
class DisplayObject;
class IFarmApplication;
class PlayerData;
class Timer;
class TouchEvent;
class ZoomEvent;

class SceneScroller final : public Object {
 public:
  // `scene` is what moves; `backgroundCopy` is its child and gives it its size. `viewPort` is the point of the scene at
  // the top left corner of the home view.
  SceneScroller(IFarmApplication& app, Ref<Container> scene, Ref<DisplayObject> backgroundCopy, Point viewPort);

  // Hears true at every touch, and false when the scene has been left alone for a while.
  Callback<bool> onBubblesVisible;
  // The farm has slid away, and a friend's is about to be loaded.
  Callback<> onLeavingFarm;

  // Slides to the edges that `align` names (Consts::MAIN_ALIGN_*), and stays there at the next release of a finger.
  void alignAt(std::string_view align);
  // Slides down by `dy`, or up as far as the bottom edge allows.
  void moveBy(double dy);

  bool zoomAllowed() const { return allowScaleStage_; }
  void setZoomAllowed(bool allowed) { allowScaleStage_ = allowed; }

  void dispose();

 private:
  // To the right lies the way to the next friend, to the left the way to the one before.
  enum class Slide { Left = -1, None = 0, Right = 1 };

  void init() override;

  double scale() const;
  double scaledWidth() const;
  // The positions at which the scene's edges meet the screen's.
  static constexpr double horMax = 0;
  static constexpr double verticalMax = 0;
  double horMin() const;
  double verticalMin() const;
  Point homePosition() const;
  void setYWithinBounds(double y);
  void alignBackgroundCopy();

  void onTouchMainScene(TouchEvent& touch);
  // Shows the bubbles, and hides them again when the scene has been left alone for a while.
  void startupHideBubble();
  void drag(Point step);
  void release(const TouchEvent& touch);
  void horScroll(Slide direction);
  void visit(const Ref<PlayerData>& player);

  void zoomStage(ZoomEvent& pinch);
  void zoomHandler(Point center, double factor);
  void endZoom();

  IFarmApplication& app_;
  Ref<Container> scene_;
  Ref<DisplayObject> backgroundCopy_;
  Point viewPort_;
  Point sceneSize_;
  double minScale_ = 1;
  bool allowScaleStage_ = true;

  bool draging_ = false;
  Point start_;
  double startTime_ = 0;
  bool ignoreEndTouch_ = false;
  Ref<Timer> hideBubbleTimeId_;
};

}  // namespace tillora
