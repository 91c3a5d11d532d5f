/*
 * Animates displays with zooms, moves, a press effect and endless loops, and remembers in Effects
 * what is under way. A zoom first completes the one before it and then runs through startZoom(),
 * which records the full scale so that a display shrunk to nothing can return. Loops go through
 * playLoop(), which builds a sequence once and from then on only resumes it; endLoop() forgets it,
 * so the next call builds anew.
 */
#include "game/utils/EffHelper.h"

#include "game/app/Consts.h"
#include "game/mobile/StageInstance.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"
#include "runtime/core/Timer.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

using Display = EffHelper::Display;

constexpr double kZoomSeconds = 0.25;
constexpr double kGpuZoomInSeconds = 0.5;
constexpr double kPressedScale = 0.9;
constexpr double kPressTime = 100;

// A display that is being zoomed, or has been shrunk to nothing.
struct Zoom {
  // Weak, so that the record does not keep a display alive. startZoom() clears out records whose
  // display has gone.
  Weak<DisplayObject> display;
  Point fullScale;
  Weak<Tween> tween;
};

// `pressed` and `loops` hold their displays strongly, until the press is over or the loop's entry
// is erased.
struct Effects {
  std::vector<Zoom> zooms;
  std::set<Ref<DisplayObject>> pressed;
  std::map<Ref<DisplayObject>, Ref<TweenSequence>> loops;
};

Effects& effects() { return perRun<Effects>(); }

// The pointer leads into the vector and is good only until startZoom() next changes it.
Zoom* findZoom(Display display) {
  for (Zoom& zoom : effects().zooms) {
    if (zoom.display.get() == display.get()) return &zoom;
  }
  return nullptr;
}

// The scale that the display is meant to have, which is not the one a zoom has left it with.
Point fullScaleOf(Display display) {
  const Point scale(display->scaleX(), display->scaleY());
  const Zoom* zoom = findZoom(display);
  // The remembered scale counts only at exactly (0, 0). A display of scale 1.5 that was zoomed out
  // comes back to 1.5, while any other scale it has now is taken as it stands.
  return zoom && scale == Point() ? zoom->fullScale : scale;
}

// Takes the display between two fractions of its full scale. `anchor`, a point of its own, stays at `place`.
Tween& startZoom(Display display, Point fullScale, double seconds, double from, double to, Point anchor, Point place) {
  auto apply = [display = display.get(), fullScale, anchor, place](double fraction) {
    display->setScale(fullScale.x * fraction, fullScale.y * fraction);
    // At position zero the matrix shows where scaling alone puts the anchor. For an unrotated
    // native display of full scale 1, anchor (50, 20) at fraction 0.5 lands on (25, 10), so a
    // place of (400, 300) gives position (375, 290).
    display->setPosition(0, 0);
    display->setPosition(place - display->matrix().apply(anchor));
  };
  // Sets the first state now, so that the display is not seen at its old scale before the tween's
  // first step.
  apply(from);
  Tween& zoom = tween(display, seconds).value(from, to, apply);
  // Leaves one record per display, the newest.
  std::erase_if(effects().zooms, [&](const Zoom& old) { return !old.display || old.display.get() == display.get(); });
  effects().zooms.push_back({display, fullScale, &zoom});
  return zoom;
}

// Native displays zoom about their centre, GPU displays about their pivot.
Point zoomAnchor(const DisplayObject& display) {
  return display.tree() == Tree::Native ? display.localBounds().center() : Point(display.pivotX(), display.pivotY());
}

// Plays the display's endless effect, which `build` fills if it has none yet.
void playLoop(Display display, const std::function<void(TweenSequence&)>& build) {
  if (!display) return;
  // Makes an empty entry for a new display, which the test below then fills.
  Ref<TweenSequence>& effect = effects().loops[display];
  if (!effect || effect->finished()) {
    effect = TweenSequence::endless();
    build(*effect);
  }
  // This also continues a loop that pauseEff() has halted.
  effect->resume();
  // Disposing a display has ended its effect.
  std::erase_if(effects().loops, [](const auto& entry) { return entry.second->finished(); });
}

// Says whether there was a loop, on which removeEff() and clearTween() base the rest of their
// work.
bool endLoop(Display display) {
  auto entry = effects().loops.extract(display);
  if (entry) entry.mapped()->kill();
  return !entry.empty();
}

}  // namespace

void EffHelper::DisplayZoomIn(Display display, Callback<> onEffComplete, double px, double py, bool playSound,
                              double offsetX, double offsetY) {
  if (playSound) FarmAssetsManager::playSound(Consts::SOUND_OPEN_MENU);
  // Has to come before fullScaleOf(). In the middle of a zoom the scale is a fraction, and it
  // would be taken for the full one.
  finishZoom(display);
  // -1 stands for the middle of the stage on that axis, and the offsets are added either way: a
  // width of 800 with offsetX 10 gives 410.
  const Point center((px == -1 ? StageInstance::width / 2 : px) + offsetX,
                     (py == -1 ? StageInstance::height / 2 : py) + offsetY);
  const bool native = display->tree() == Tree::Native;
  if (!native) {
    // The middle of what it draws, which need not begin at its origin (a title plate may stand above it).
    const Rect size = display->localBounds();
    display->setPivot(std::floor(size.x + size.width / 2), std::floor(size.y + size.height / 2));
  }
  startZoom(display, fullScaleOf(display), native ? kZoomSeconds : kGpuZoomInSeconds, 0, 1, zoomAnchor(*display),
            center)
      .ease(Ease::BackOut)
      .onComplete(std::move(onEffComplete));
}

void EffHelper::DisplayZoomOut(Display display, Callback<> complete, bool playSound) {
  if (playSound) FarmAssetsManager::playSound(Consts::SOUND_CLICK);
  finishZoom(display);
  // A display already shrunk runs from 0 to 0. Nothing is seen, but `complete` still comes after
  // the usual time.
  const double from = display->scaleX() == 0 ? 0 : 1;
  const Point anchor = zoomAnchor(*display);
  // The place is where the anchor stands now, so the display shrinks on the spot.
  startZoom(display, fullScaleOf(display), kZoomSeconds, from, 0, anchor, display->matrix().apply(anchor))
      .ease(Ease::BackIn)
      .onComplete(std::move(complete));
}

void EffHelper::finishZoom(Display display) {
  const Zoom* zoom = findZoom(display);
  // Takes the running zoom to its end state instead of halting it halfway.
  if (auto running = zoom ? zoom->tween.lock() : nullptr; running && !running->finished()) running->complete();
}

void EffHelper::moveToPoint(Display display, double time, std::optional<Point> start, Point target, bool isOutEff,
                            Callback<> onEffComplete) {
  if (!display) return;
  // Without a start the display moves from where it is.
  if (start) display->setPosition(*start);
  FarmAssetsManager::playSound(isOutEff ? Consts::SOUND_OPEN_MENU : Consts::SOUND_CLICK);
  tween(display, time)
      .position(target)
      .ease(isOutEff ? Ease::ExpoOut : Ease::BackOut)
      .onComplete(std::move(onEffComplete));
}

void EffHelper::clickDisplayEff(Display display) {
  // A second press during the first is ignored. Otherwise the shrunken scale would be saved as the
  // one to restore, and the display would stay small.
  if (!display || !effects().pressed.insert(display).second) return;
  // The scale is captured here, before the shrinking below. The timer also holds the display, so
  // it still exists when the scale is put back.
  setTimeout(kPressTime, [display, scale = display->scaleX()] {
    display->setScale(scale);
    effects().pressed.erase(display);
  });
  display->setScale(kPressedScale * display->scaleY());
}

void EffHelper::addBrightenEffect(Display display) {
  // One pulse takes 2 seconds: 0.8 up to half brightness and 1.2 back. The filter replaces any
  // others the display had.
  playLoop(display, [&](TweenSequence& pulse) {
    auto brighten = [display = display.get()](double amount) {
      ColorFilter filter;
      filter.setBrightness(amount);
      display->setFilters({filter});
    };
    brighten(0);
    pulse.append(display, 0.8).value(0, 0.5, brighten).ease(Ease::Linear);
    pulse.append(display, 1.2).value(0.5, 0, brighten).ease(Ease::Linear);
  });
}

void EffHelper::breathGlowEffect(Display display, uint32_t color) {
  playLoop(display, [&](TweenSequence& pulse) {
    auto glow = [display = display.get(), color](double blur) {
      display->setFilters({GlowFilter{.color = color, .blurX = blur, .blurY = blur, .strength = 5}});
    };
    // Starts at the blur on which each round ends, so that the loop repeats without a jump.
    glow(6);
    pulse.append(display, 0.5).value(6, 1, glow).ease(Ease::Linear);
    pulse.append(display, 0.5).value(1, 6, glow).ease(Ease::Linear);
  });
}

void EffHelper::swapRation(Display display, double degrees, double time) {
  playLoop(display, [&](TweenSequence& swing) {
    // The resting angle is read once, when the loop is built. With rest 0 and 10 degrees it swings
    // between about 0.175 and -0.175 radians. A later call with other values only resumes this
    // swing.
    const double rest = display->rotation(), reach = degreesToRadians(degrees);
    display->setRotation(rest + reach);
    swing.append(display, time).rotation(rest - reach);
    swing.append(display, time).rotation(rest + reach);
  });
}

void EffHelper::swapY(Display display, double amount, double time) {
  playLoop(display, [&](TweenSequence& bob) {
    const double rest = display->y();
    // Begins at one end of the path, where each round also ends: y 100 with amount 5 goes 105, 95,
    // 105.
    display->setY(rest + amount);
    bob.append(display, time).y(rest - amount);
    bob.append(display, time).y(rest + amount);
  });
}

void EffHelper::jump(Display display, double time, double offset) {
  playLoop(display, [&](TweenSequence& hop) {
    // Unlike swapY(), this begins at rest: y 100 with offset -20 goes to 80 and back. Both targets
    // are read now, before anything moves.
    hop.append(display, time).y(display->y() + offset).ease(Ease::QuadIn);
    hop.append(display, time).y(display->y()).ease(Ease::QuadOut);
  });
}

void EffHelper::scaleBreath(Display display) {
  playLoop(display, [&](TweenSequence& breath) {
    // Relative to the scale at building time: 1.5 shrinks to 1.2 and returns.
    breath.append(display, 0.7).scaleX(0.8 * display->scaleX()).scaleY(0.8 * display->scaleY());
    breath.append(display, 0.7).scaleX(display->scaleX()).scaleY(display->scaleY());
  });
}

void EffHelper::pauseEff(Display display) {
  // The entry stays in the map, so the next call of the same effect goes on from here.
  if (auto found = effects().loops.find(display); found != effects().loops.end()) found->second->pause();
}

void EffHelper::removeEff(Display display) {
  // For a display with a loop this ends its other tweens too. It is left as the effect had it,
  // filters included.
  if (endLoop(display)) killTweensOf(display);
}

void EffHelper::clearTween(Display display) {
  // Takes off the filters but lets other tweens run on. Without a loop, the filters stay.
  if (endLoop(display)) display->setFilters({});
}

void EffHelper::clearTweens() {
  // The map is emptied first and the loop runs over what was taken out, so changes to the map
  // meanwhile cannot disturb it.
  for (const auto& [display, effect] : std::exchange(effects().loops, {})) {
    display->setFilters({});
    killTweensOf(display);
  }
}

}  // namespace tillora
