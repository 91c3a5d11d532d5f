/*
 * Plays a timeline by placing the children of one frame at a time. A change of frame, whether from
 * the clock in advance(), a call or a frame's own action, goes through enterFrame(), which places
 * the children and then runs the frame's actions and script. Those may go to another frame, so
 * enterFrame() can run inside itself. The entries of placed_ point into the timeline, and the next
 * frame is compared with them to decide which children stay.
 */
#include "runtime/display/MovieClip.h"

#include "runtime/core/Diagnostics.h"
#include "runtime/core/Loop.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Movie.h"
#include "runtime/movie/MovieFile.h"

namespace tillora {
namespace {

// Frames whose actions send each other round in a circle are given up on after this many jumps.
constexpr int kMostJumps = 16;
// One tick counts for at most this much, so at 24 frames a second a long stall is made up by about
// six frames.
constexpr double kLongestCatchUpSeconds = 0.25;

}  // namespace

struct MovieClip::Placed {
  const MoviePlacement* placement;
  Ref<DisplayObject> object;
};

MovieClip::MovieClip() = default;

// `timeline` is kept as a bare pointer, so it has to outlive the clip.
MovieClip::MovieClip(Ref<Movie> movie, const MovieSprite& timeline) : movie_(std::move(movie)), timeline_(&timeline) {}

MovieClip::~MovieClip() = default;

void MovieClip::init() {
  Sprite::init();
  if (timeline_ && timeline_->scale9Grid) {
    const MovieRect& grid = *timeline_->scale9Grid;
    setScale9Grid(Rect(grid.x, grid.y, grid.width, grid.height));
  }
  gotoAndPlay(1);
}

int MovieClip::totalFrames() const { return timeline_ ? static_cast<int>(timeline_->frames.size()) : 1; }

std::string MovieClip::currentLabel() const {
  for (int frame = currentFrame_; timeline_ && frame >= 1; --frame) {
    if (const std::string& label = timeline_->frames[frame - 1].label; !label.empty()) return label;
  }
  return {};
}

int MovieClip::frameOfLabel(std::string_view label) const {
  for (int frame = 1; timeline_ && frame <= totalFrames(); ++frame) {
    if (timeline_->frames[frame - 1].label == label) return frame;
  }
  return 0;
}

// For an unknown label this is the current frame, which enterFrame() ignores: gotoAndStop() then
// stops where it is, and gotoAndPlay() plays on from there.
int MovieClip::requireLabel(std::string_view label) const {
  if (const int frame = frameOfLabel(label)) return frame;
  reportProblem(Problem::MissingArt, fmt::format("\"{}\" has no frame \"{}\"", name(), label));
  return currentFrame_;
}

// A clip of one frame never listens to the loop. Starting afresh drops leftover time, so the
// current frame gets its full length.
void MovieClip::play() {
  if (totalFrames() == 1 || std::exchange(playing_, true)) return;
  unplayedSeconds_ = 0;
  loop().addEventListener(Loop::ANIMATE, this, &MovieClip::advance);
}

void MovieClip::stop() {
  if (std::exchange(playing_, false)) loop().removeEventListener(Loop::ANIMATE, this, &MovieClip::advance);
}

void MovieClip::gotoAndPlay(int frame) {
  // Playing starts before the frame is entered, so that a stop action on that frame has the last
  // word.
  play();
  enterFrame(frame);
}

void MovieClip::gotoAndPlay(std::string_view label) { gotoAndPlay(requireLabel(label)); }

void MovieClip::gotoAndStop(int frame) {
  stop();
  enterFrame(frame);
}

void MovieClip::gotoAndStop(std::string_view label) { gotoAndStop(requireLabel(label)); }

void MovieClip::addFrameScript(int frame, Callback<> script) { scripts_[frame] = std::move(script); }

void MovieClip::advance(Event& tick) {
  const double frameSeconds = 1.0 / std::clamp<double>(movie_->file().frameRate, 1, 120);
  unplayedSeconds_ += std::min(tick.data.toNumber(), kLongestCatchUpSeconds);
  // An action or script may stop the clip midway, so playing_ is read again for each frame. The
  // tolerance keeps rounding from delaying a frame by a tick.
  while (playing_ && unplayedSeconds_ >= frameSeconds - 1e-9) {
    unplayedSeconds_ -= frameSeconds;
    enterFrame(currentFrame_ % totalFrames() + 1);
  }
}

void MovieClip::enterFrame(int frame) {
  frame = std::clamp(frame, 1, totalFrames());
  // Going to the frame it is already on runs nothing. currentFrame_ starts at 0, so the first call
  // for frame 1 gets through.
  if (std::exchange(currentFrame_, frame) == frame) return;
  if (timeline_) placeChildren(timeline_->frames[frame - 1]);
  // Past the limit the children are still placed; only the actions and the script are left out.
  if (jumps_ >= kMostJumps) return;
  ++jumps_;
  runActions();
  --jumps_;
}

void MovieClip::placeChildren(const MovieFrame& frame) {
  std::vector<Placed> before = std::exchange(placed_, {});
  std::vector<Ref<DisplayObject>> fresh;
  for (const MoviePlacement& placement : frame.placements) {
    // An object that is kept is moved out of its old entry, so a second placement with the same
    // depth and symbol gets another one.
    const auto kept = std::find_if(before.begin(), before.end(), [&](const Placed& old) {
      return old.object && old.placement->depth == placement.depth && old.placement->symbol == placement.symbol;
    });
    const MoviePlacement* old = kept == before.end() ? nullptr : kept->placement;
    auto object = old ? std::move(kept->object) : fresh.emplace_back(movie_->instantiate(placement.symbol));
    // What the game has changed on a child stays, unless the timeline changes it too.
    const MovieMatrix& m = placement.matrix;
    if (!old || old->matrix != m) object->setMatrix({m.a, m.b, m.c, m.d, m.tx, m.ty});
    if (!old || old->alpha != placement.alpha) object->setAlpha(placement.alpha);
    if (!old || old->visible != placement.visible) object->setVisible(placement.visible);
    if (!old || old->name != placement.name) object->setName(placement.name);
    if (auto clip = object.as<MovieClip>()) clip->scenery_ = placement.name.empty();
    placed_.push_back({&placement, std::move(object)});
  }
  applyMasks();

  // The loops walk a copy, because a nested change of frame would replace placed_ under them.
  const std::vector<Placed> placed = placed_;
  for (const Placed& old : before) removeChild(old.object);
  // A new child goes just above the timeline's child below it, and so behind whatever the game has added.
  int index = 0;
  // With A from the timeline and G from the game as [A, G], a new B above A goes in at 1, giving
  // [A, B, G].
  for (const Placed& entry : placed) {
    if (std::find(fresh.begin(), fresh.end(), entry.object) != fresh.end()) addChildAt(entry.object, index);
    index = std::max(index, getChildIndex(entry.object) + 1);
  }
}

void MovieClip::applyMasks() {
  const Placed* mask = nullptr;
  for (const Placed& entry : placed_) {
    // A mask at depth 2 with a clipDepth of 5 covers the later entries up to depth 5; one at depth
    // 6 has its mask taken off.
    if (entry.placement->clipDepth) {
      mask = &entry;
    } else if (mask) {
      entry.object->setMask(entry.placement->depth <= *mask->placement->clipDepth ? mask->object : nullptr);
    }
  }
}

void MovieClip::runActions() {
  // An action may jump elsewhere, but the rest of this frame's actions and its script still run,
  // after those of the frame jumped to.
  const int frame = currentFrame_;
  if (timeline_) {
    for (const MovieAction& action : timeline_->frames[frame - 1].actions) {
      switch (action.kind) {
        case MovieAction::Kind::Stop: stop(); break;
        case MovieAction::Kind::GotoAndPlay: gotoAndPlay(static_cast<int>(action.frame)); break;
        case MovieAction::Kind::GotoAndStop: gotoAndStop(static_cast<int>(action.frame)); break;
        case MovieAction::Kind::RaiseEvent: dispatch(action.event, {}, true); break;
      }
    }
  }
  if (const auto script = scripts_.find(frame); script != scripts_.end()) {
    guarded("frame script", [&] { notify(script->second); });
  }
}

bool MovieClip::isTouchTarget() const {
  return !scenery_ || hasEventListener(MouseEvent::CLICK) || hasEventListener(MouseEvent::MOUSE_DOWN);
}

void MovieClip::dispose() {
  stop();
  scripts_.clear();
  Sprite::dispose();
}

}  // namespace tillora
