// Makes display objects bob up and down together, on one timeline that stands still while there are none. A member
// that leaves keeps the displacement it has.
#pragma once

#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"

namespace tillora {

class DisplayObject;
class TweenSequence;

// Objects that keep their own positions and share a displacement.
class DisplayObjectCombination final : public Object {
 public:
  double x() const { return offset_.x; }
  double y() const { return offset_.y; }
  void setX(double x) { moveTo({x, offset_.y}); }
  void setY(double y) { moveTo({offset_.x, y}); }

  void add(const Ref<DisplayObject>& object);
  void remove(const Ref<DisplayObject>& object);
  bool contains(const Ref<DisplayObject>& object) const;
  bool empty() const { return members_.empty(); }

 private:
  void moveTo(Point offset);

  Point offset_;
  std::vector<Ref<DisplayObject>> members_;
};

class JumpingBubbleManager final : public Object {
 public:
  // Ends the timeline.
  ~JumpingBubbleManager() override;

  // With `scale` the object pops in first, and joins a second later.
  void registerObject(const Ref<DisplayObject>& object, bool scale = true);
  // Also stops every tween of the object.
  void remove(const Ref<DisplayObject>& object);
  bool contains(const Ref<DisplayObject>& object) const;

 private:
  void join(const Ref<DisplayObject>& object);
  void startTimeline();

  Ref<DisplayObjectCombination> group_;
  Ref<TweenSequence> timeline_;
};

}  // namespace tillora
