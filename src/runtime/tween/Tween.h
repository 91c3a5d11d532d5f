// Changes properties over time. A tween begins at the next frame, reads its starting values then (after any delay),
// and keeps its target alive until it ends.
//
//   tween(icon, 0.3).y(top).alpha(0).ease(Ease::BackIn).onComplete(strong(this, &Bubble::onGone));
//   bob_ = TweenSequence::endless();
//   bob_->append(icon, 0.5).y(-8);
//   bob_->append(icon, 0.5).y(0);
//
// When a tween begins, it takes over from any other running tween of its target the properties that both change.
// One that is left without any is killed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"

namespace tillora {

class DisplayObject;

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, ExpoIn, ExpoOut, BackIn, BackOut, ElasticOut, BounceOut };

// How far along a change is when `ratio` of its time has passed.
double applyEase(Ease ease, double ratio);

// What tweens and sequences have in common.
class Animation : public Object {
 public:
  void pause();
  void resume();
  bool paused() const;
  // Stops where it is, without calling back.
  void kill();
  // Jumps to the end and calls back.
  void complete();
  // Plays again from the beginning, also after it has ended; but its callbacks went when it did.
  void restart();
  bool finished() const;
  void setTimeScale(double factor);

 protected:
  // What play() answers while there is more to come.
  static constexpr double kStillPlaying = -1;

  Animation();
  void init() override;

  // Lets time pass, and answers how much of it was left over at the end.
  virtual double play(double seconds) = 0;
  virtual void rewind() = 0;
  virtual void jumpToEnd() = 0;
  virtual bool isEndless() const = 0;
  // Callbacks often hold the object that holds the animation.
  virtual void dropCallbacks() { onComplete_ = nullptr; }

  void addTarget(Ref<Object> target);
  bool hasTarget(const Object* target) const;
  // Changes whenever it is killed, completed or restarted, which any callback may do.
  int generation() const { return generation_; }

  Callback<> onComplete_;

 private:
  friend class Animator;
  friend class TweenSequence;

  void advance(double seconds);
  void finish();

  std::vector<Weak<Object>> targets_;
  std::vector<Ref<Object>> heldTargets_;  // Only while it plays, so that a target can keep its own tween.
  double timeScale_ = 1;
  int generation_ = 0;
  bool paused_ = false;
  bool finished_ = false;
  bool listed_ = false;
};

class Tween final : public Animation {
 public:
  Tween(Ref<Object> target, double seconds);
  ~Tween() override;

  // The end values, for a target that is a display object.
  Tween& x(double value);
  Tween& y(double value);
  Tween& position(Point point) { return x(point.x).y(point.y); }
  Tween& scaleX(double value);
  Tween& scaleY(double value);
  Tween& scale(double value) { return scaleX(value).scaleY(value); }
  // Also moves the target, so that the middle of its bounds stays in place.
  Tween& scaleAboutCenter(double value);
  Tween& alpha(double value);
  Tween& rotation(double radians);
  Tween& rotationDegrees(double degrees);
  // Moves along the Bézier curve from where the target is over these control points to the last of them.
  Tween& bezier(std::vector<Point> points);
  // Moves along a smooth curve through these points.
  Tween& bezierThrough(std::vector<Point> points);
  // Any other number of any target.
  Tween& property(std::string name, std::function<double()> get, Callback<double> set, double value);
  Tween& value(double from, double to, Callback<double> set);

  // Makes the values given so far the starting ones, at once, and the present ones the end.
  Tween& from();
  // QuadOut unless said otherwise.
  Tween& ease(Ease ease);
  Tween& delay(double seconds);
  // Plays `count` more times, or for ever with -1; with `yoyo` every other time backwards.
  Tween& repeat(int count, bool yoyo = false);
  Tween& onStart(Callback<> callback);
  Tween& onUpdate(Callback<> callback);
  Tween& onComplete(Callback<> callback);

  // Keeps how far along it is.
  void setDuration(double seconds);

 private:
  friend class TweenSequence;
  struct Track;

  double play(double seconds) override;
  void rewind() override;
  void jumpToEnd() override;
  bool isEndless() const override { return repeat_ < 0; }
  void dropCallbacks() override;

  DisplayObject& display() const;
  Tween& displayProperty(const char* name, double (DisplayObject::*get)() const, void (DisplayObject::*set)(double),
                         double value);
  Tween& path(const std::vector<Point>& points, bool through);
  void begin();
  void yieldTo(const Tween& newer);
  void show(double passes);

  Weak<Object> target_;
  std::vector<Track> tracks_;
  double duration_;
  double delay_ = 0;
  double elapsed_ = 0;  // The delay included.
  int repeat_ = 0;
  bool yoyo_ = false;
  bool started_ = false;
  Ease ease_ = Ease::QuadOut;
  Callback<> onStart_;
  Callback<> onUpdate_;
};

// Tweens one after another. It begins at the next frame.
class TweenSequence final : public Animation {
 public:
  static Ref<TweenSequence> endless();
  // Plays `repeat` more times, or for ever with -1.
  explicit TweenSequence(int repeat = 0);

  Tween& append(Ref<Object> target, double seconds);
  void onComplete(Callback<> callback);

 private:
  double play(double seconds) override;
  void rewind() override;
  void jumpToEnd() override;
  bool isEndless() const override { return repeat_ < 0; }
  void dropCallbacks() override;
  void rewindSteps();

  std::vector<Ref<Tween>> steps_;
  size_t current_ = 0;
  int repeat_;
  int repeated_ = 0;
};

// The reference is good until the end of the turn; to keep the tween, write Ref(&tween(...)).
Tween& tween(Ref<Object> target, double seconds);

// Also kills the sequences in which the target has a step. An empty Ref is ignored.
void killTweensOf(const Ref<Object>& target, bool complete = false);
void killEndlessTweensOf(const Object* target);
bool isTweening(const Ref<Object>& target);

}  // namespace tillora
