/*
 * Changes numbers over time, mostly properties of a display object. The building methods append
 * tracks, each with a setter and its points, and return the tween for chaining. `play` adds up the
 * time, `begin` reads the starting values when the delay is over, and `show` turns time into an
 * eased ratio and calls every live track's setter. A track without points is switched off, which
 * is how a newer tween takes a property over.
 */
#include "runtime/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/tween/Animator.h"

namespace tillora {
namespace {

// Frame times that should add up to a tween's duration may fall short of it by rounding.
constexpr double kTimeTolerance = 1e-7;

// Works on its own copy, replacing neighbours by points between them until one is left: {0, 10, 0}
// at 0.5 becomes {5, 5}, then 5.
double alongBezier(std::vector<double> points, double ratio) {
  for (size_t count = points.size() - 1; count > 0; --count) {
    for (size_t i = 0; i < count; ++i) points[i] = std::lerp(points[i], points[i + 1], ratio);
  }
  return points.front();
}

// A Catmull-Rom spline, which spends the same time between any two points.
double throughPoints(const std::vector<double>& points, double ratio) {
  const int last = static_cast<int>(points.size()) - 1;
  // With four points there are three legs, so a ratio of 0.5 lies halfway along leg 1. The clamp
  // keeps ratio 1 on the last leg and lets an ease that overshoots run on beyond the ends.
  const int leg = std::clamp(toInt(std::floor(ratio * last)), 0, last - 1);
  const auto at = [&](int offset) { return points[std::clamp(leg + offset, 0, last)]; };
  // Each leg is a cubic curve whose inner points follow the slope between the neighbours on either
  // side; at the ends the missing neighbour is the end point itself.
  return alongBezier({at(0), at(0) + (at(1) - at(-1)) / 6, at(1) - (at(2) - at(0)) / 6, at(1)}, ratio * last - leg);
}

// A setter of one scale that keeps the middle of the object in place.
Callback<double> aboutCenter(DisplayObject& object, void (DisplayObject::*setScale)(double)) {
  return [&object, setScale, center = std::optional<Point>()](double scale) mutable {
    // Measured at the first call and then kept, so the tween turns on one fixed local point.
    if (!center) center = object.localBounds().center();
    const Point before = object.matrix().apply(*center);
    (object.*setScale)(scale);
    object.setPosition(object.position() + before - object.matrix().apply(*center));
  };
}

}  // namespace

// One number that the tween changes.
struct Tween::Track {
  std::string name;
  std::function<double()> readStart;  // Empty once the start is known.
  Callback<double> set;
  std::vector<double> points;  // The start, any control points, and the end.
  bool through = false;

  double valueAt(double ratio) const {
    if (points.size() == 2) return std::lerp(points[0], points[1], ratio);
    return through ? throughPoints(points, ratio) : alongBezier(points, ratio);
  }
};

Tween::Tween(Ref<Object> target, double seconds) : target_(target), duration_(std::max(0.0, seconds)) {
  addTarget(std::move(target));
}

Tween::~Tween() = default;

Tween& Tween::x(double value) { return displayProperty("x", &DisplayObject::x, &DisplayObject::setX, value); }
Tween& Tween::y(double value) { return displayProperty("y", &DisplayObject::y, &DisplayObject::setY, value); }

Tween& Tween::scaleX(double value) {
  return displayProperty("scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX, value);
}

Tween& Tween::scaleY(double value) {
  return displayProperty("scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY, value);
}

Tween& Tween::scaleAboutCenter(double value) {
  // Only the setter is replaced. The name stays "scaleX", so this and a plain `scaleX` tween still
  // replace each other.
  scaleX(value).tracks_.back().set = aboutCenter(display(), &DisplayObject::setScaleX);
  scaleY(value).tracks_.back().set = aboutCenter(display(), &DisplayObject::setScaleY);
  return *this;
}

Tween& Tween::alpha(double value) {
  return displayProperty("alpha", &DisplayObject::alpha, &DisplayObject::setAlpha, value);
}

Tween& Tween::rotation(double radians) {
  return displayProperty("rotation", &DisplayObject::rotation, &DisplayObject::setRotation, radians);
}

Tween& Tween::rotationDegrees(double degrees) { return rotation(degreesToRadians(degrees)); }

Tween& Tween::bezier(std::vector<Point> points) { return path(points, false); }
Tween& Tween::bezierThrough(std::vector<Point> points) { return path(points, true); }

Tween& Tween::property(std::string name, std::function<double()> get, Callback<double> set, double value) {
  // The 0 only holds the start's place until `readStart` is called.
  tracks_.push_back({std::move(name), std::move(get), std::move(set), {0, value}});
  return *this;
}

Tween& Tween::value(double from, double to, Callback<double> set) {
  tracks_.push_back({.set = std::move(set), .points = {from, to}});
  return *this;
}

// Swaps the way's ends and shows the new start at once: for an object at 50, x(200) then runs from
// 200 to 50. It affects only the tracks added before it.
Tween& Tween::from() {
  for (Track& track : tracks_) {
    if (track.readStart) track.points.front() = std::exchange(track.readStart, nullptr)();
    std::ranges::reverse(track.points);
  }
  // A loop of its own, because a setter may move what another track has yet to read.
  for (const Track& track : tracks_) track.set(track.points.front());
  return *this;
}

Tween& Tween::ease(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::delay(double seconds) {
  delay_ = std::max(0.0, seconds);
  return *this;
}

Tween& Tween::repeat(int count, bool yoyo) {
  // Counts the passes after the first: 2 makes three passes.
  repeat_ = count;
  yoyo_ = yoyo;
  return *this;
}

Tween& Tween::onStart(Callback<> callback) {
  onStart_ = std::move(callback);
  return *this;
}

Tween& Tween::onUpdate(Callback<> callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

Tween& Tween::onComplete(Callback<> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

void Tween::setDuration(double seconds) {
  seconds = std::max(0.0, seconds);
  // Keeps the progress: with a delay of 1, 3 elapsed and a duration of 4, it is halfway, so a new
  // duration of 10 puts it at 6.
  if (elapsed_ > delay_ && duration_ > 0) elapsed_ = delay_ + (elapsed_ - delay_) / duration_ * seconds;
  duration_ = seconds;
}

double Tween::play(double seconds) {
  elapsed_ += seconds;
  if (elapsed_ + kTimeTolerance < delay_) return kStillPlaying;
  const int playing = generation();
  if (!started_) begin();
  // `begin` runs the start callback, which may have killed or restarted this tween; then nothing
  // more is shown.
  if (playing != generation()) return kStillPlaying;

  const double passes = isEndless() ? kInfinity : repeat_ + 1.0;
  // A duration of 0 is kept out of the product, as 0 times infinity is NaN. Such a tween ends as
  // soon as its delay is over, so the division below never meets a 0.
  const double leftOver = elapsed_ - delay_ - (duration_ > 0 ? duration_ * passes : 0);
  if (leftOver + kTimeTolerance < 0) {
    show(std::max(0.0, elapsed_ - delay_) / duration_);
    return kStillPlaying;
  }
  jumpToEnd();
  return std::max(0.0, leftOver);
}

// The starts already read are kept, but the next `begin` takes over properties and notifies again.
void Tween::rewind() {
  elapsed_ = 0;
  started_ = false;
}

void Tween::jumpToEnd() {
  if (!started_) begin();
  // An endless tween is left at the end of one pass. With yoyo and an odd repeat count, the end is
  // the starting value.
  show(std::max(repeat_, 0) + 1.0);
}

void Tween::dropCallbacks() {
  Animation::dropCallbacks();
  onStart_ = onUpdate_ = nullptr;
}

DisplayObject& Tween::display() const {
  auto* object = dynamic_cast<DisplayObject*>(target_.get());
  if (!object) throw std::logic_error("the tween's target is no display object");
  return *object;
}

Tween& Tween::displayProperty(const char* name, double (DisplayObject::*get)() const,
                              void (DisplayObject::*set)(double), double value) {
  return property(name, std::bind_front(get, &display()), std::bind_front(set, &display()), value);
}

Tween& Tween::path(const std::vector<Point>& points, bool through) {
  if (points.empty()) return *this;
  const auto bend = [&](Track& track, double Point::*axis) {
    track.through = through;
    // Drops the end that `x(0)` put in and keeps the start's place, so the curve leads from the
    // start through or towards the given points.
    track.points.resize(1);
    for (const Point& point : points) track.points.push_back(point.*axis);
  };
  bend(x(0).tracks_.back(), &Point::x);
  bend(y(0).tracks_.back(), &Point::y);
  return *this;
}

// The starting values are read once, so that every repeat and restart covers the same way.
void Tween::begin() {
  started_ = true;
  for (const auto& animation : perRun<Animator>().animationsOf(target_.get())) {
    // Tweens still in their delay are spared; they take the property over when they begin
    // themselves.
    if (const auto older = animation.as<Tween>(); older && older.get() != this && older->started_)
      older->yieldTo(*this);
  }
  for (Track& track : tracks_) {
    if (track.readStart) track.points.front() = std::exchange(track.readStart, nullptr)();
  }
  notify(onStart_);
}

// Tracks are switched off rather than erased, because one of their setters may be running.
void Tween::yieldTo(const Tween& newer) {
  for (Track& track : tracks_) {
    if (!track.name.empty() && std::ranges::count(newer.tracks_, track.name, &Track::name) > 0) track.points.clear();
  }
  // Killed without its completion callback once nothing is left to change. A tween that never had
  // tracks, and so only keeps time, goes on.
  if (!tracks_.empty() && std::ranges::all_of(tracks_, [](const Track& track) { return track.points.empty(); })) kill();
}

// A whole number of passes shows the end of the last of them.
void Tween::show(double passes) {
  // 1.5 passes are halfway through pass 1, and exactly 2 are the end of pass 1, not the start of
  // pass 2. Odd passes run backwards with yoyo.
  const double pass = std::max(0.0, std::ceil(passes) - 1);
  const bool backwards = yoyo_ && std::fmod(pass, 2) == 1;
  const double ratio = applyEase(ease_, backwards ? 1 - (passes - pass) : passes - pass);
  for (const Track& track : tracks_) {
    if (!track.points.empty()) track.set(track.valueAt(ratio));
  }
  notify(onUpdate_);
}

// The reference stays good after the temporary Ref is gone because the Animator's list holds the
// tween until it ends.
Tween& tween(Ref<Object> target, double seconds) { return *make<Tween>(std::move(target), seconds); }

}  // namespace tillora
