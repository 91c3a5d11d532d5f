/*
 * Keeps a list of targets with their tips and shows the tip of a tapped one in a single shared
 * clip on the stage. Registering adds both an entry and a listener; a tap is matched to its entry
 * through the event's current target. The stage's own release listener hides the clip, so showing
 * has to come after that listener or keep the release from reaching it. initContainer() supplies
 * the stage that showTips() needs.
 */
#include "game/modules/common/ToolTips.h"

#include "game/app/Consts.h"
#include "game/mobile/StageInstance.h"
#include "runtime/core/Run.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kPadding = 20;
constexpr double kScreenMargin = 10;

// On a screen 960 long at scale 1, a length of 200 stays at 700, since it ends at 900. At 900 it
// would end at 1100, so it moves to 750, which leaves the margin of 10.
double keepOnScreen(double position, double length, double screenLength) {
  if (position + length <= screenLength) return position;
  return screenLength - length - kScreenMargin * Consts::GLINT_SCREEN_SCALE;
}

}  // namespace

ToolTips& ToolTips::instance() { return perRun<ToolTips>(); }

void ToolTips::initContainer(Stage& stage) {
  stage_ = &stage;
  entries_.clear();
  stage.addEventListener(MouseEvent::MOUSE_UP, this, &ToolTips::hideTips);
}

void ToolTips::registerTarget(const Ref<DisplayObject>& target, std::string tip, std::string group) {
  // Targets are held weakly, so entries of vanished ones are swept out here, or the list would
  // grow with every window opened.
  std::erase_if(entries_, [](const Entry& entry) { return !entry.target; });
  entries_.push_back({std::move(group), target, std::move(tip)});
  if (target->tree() == Tree::Gpu) {
    target->addEventListener(TouchEvent::TOUCH, this, &ToolTips::onTouch);
  } else {
    target->addEventListener(MouseEvent::MOUSE_UP, this, &ToolTips::onRelease);
  }
}

std::vector<ToolTips::Entry>::iterator ToolTips::firstEntryOf(const Ref<DisplayObject>& target) {
  // An entry whose target is gone yields null, so without the first test a null argument would
  // match it.
  return std::ranges::find_if(entries_, [&](const Entry& entry) { return target && target == entry.target.get(); });
}

void ToolTips::unregister(const Ref<DisplayObject>& target) {
  const auto entry = firstEntryOf(target);
  if (entry == entries_.end()) return;
  entries_.erase(entry);
  target->removeEventListeners(this);
}

void ToolTips::clearGroup(std::string_view group) {
  std::erase_if(entries_, [&](const Entry& entry) {
    if (entry.group != group) return false;
    // Entries of vanished targets go as well, with no listener to remove.
    if (entry.target) entry.target->removeEventListeners(this);
    return true;
  });
}

void ToolTips::showTipOf(const Event& tap) {
  const auto entry = firstEntryOf(tap.currentTarget().as<DisplayObject>());
  if (entry != entries_.end()) showTips(entry->tip);
}

// The release must not go on to the stage, where it would hide the tip again.
void ToolTips::onRelease(Event& release) {
  showTipOf(release);
  release.stopPropagation();
}

// The stage has heard this release already.
void ToolTips::onTouch(TouchEvent& touch) {
  if (touch.ended()) showTipOf(touch);
}

void ToolTips::showTips(std::string_view tip) {
  if (!skin_) {
    skin_ = art::clip("ToolTipsUI");
    // Keeps the bubble, which opens at the finger, from catching taps itself.
    skin_->setTouchable(false);
  }
  TextField& message = skin_->text("msgT");
  message.setAutoSize(AutoSize::Left);
  message.setHtmlText(tip);
  // Measured only after the markup is set, because the background takes its size from the text. A
  // text 101.6 wide gives 121.
  const Point size(std::trunc(message.textWidth() + kPadding), std::trunc(message.textHeight() + kPadding));
  skin_->child("tbgMc").setSize(size.x, size.y);

  skin_->setScale(Consts::GLINT_SCREEN_SCALE);
  skin_->setPosition(keepOnScreen(stage_->pointer().x, size.x, StageInstance::width),
                     keepOnScreen(stage_->pointer().y, size.y, StageInstance::height));
  skin_->setVisible(true);
  stage_->addChild(skin_);
}

void ToolTips::hideTips() {
  // The clip is kept for the next tip. Before the first tip there is none.
  if (skin_) skin_->setVisible(false);
}

}  // namespace tillora
