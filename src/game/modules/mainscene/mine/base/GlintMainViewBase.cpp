/*
 * Lays out a window's pictures and turns touches on its wired buttons into a close request or a
 * call to the subclass. The background and close button helpers multiply nominal units by _scale,
 * while initImg() takes its position as already scaled. A press stores the button's scale in
 * pressed_, and the release takes that entry out again.
 */
#include "game/modules/mainscene/mine/base/GlintMainViewBase.h"

#include <algorithm>

#include "game/app/Consts.h"
#include "game/gpu/GlintFactory.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/display/InputEvents.h"

namespace tillora {
namespace {

constexpr double kPressedFactor = 0.9;
// The close button's middle, from the top right corner.
constexpr double kCloseInset = 20;
constexpr double kCloseTop = 14;

}  // namespace

GlintMainViewBase::GlintMainViewBase() : _scale(Consts::GLINT_SCREEN_SCALE) {}

void GlintMainViewBase::initImg(const Ref<DisplayObject>& image, double x, double y, bool centred) {
  if (!image) return;
  if (centred) image->centerPivot();
  image->setPosition(x, y);
  addChild(image);
}

// Only names and wires the button; putting it on the window is left to initImg() or the caller.
void GlintMainViewBase::initBtn(const Ref<DisplayObject>& button, std::string_view name) {
  if (!button) return;
  button->setName(name);
  button->addEventListener(TouchEvent::TOUCH, this, &GlintMainViewBase::onButtonTouch);
}

void GlintMainViewBase::initBackground(double width, double height, double x, double y) {
  if (auto back = GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("mine.mineView.panelBg"))) {
    back->setSize(width * _scale, height * _scale);
    initImg(back, x * _scale, y * _scale);
  }
}

// For a window 600 wide at a screen scale of 1.5, the middle is at (580, 14) nominal and (870, 21)
// on screen.
void GlintMainViewBase::initCloseButton(double width) { initCloseButtonAt(width - kCloseInset, kCloseTop); }

void GlintMainViewBase::initCloseButtonAt(double x, double y) {
  if (auto close = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("mine.mineView.closeBt"))) {
    close->setTouchable(true);
    initImg(close, x * _scale, y * _scale, true);
    initBtn(close, "closeBtn");
  }
}

void GlintMainViewBase::onButtonTouch(TouchEvent& touch) {
  const Ref<DisplayObject> button = touch.currentTarget().as<DisplayObject>();
  if (touch.began()) {
    // Recorded before the shrink: a button at 0.8 goes to 0.72 and returns to exactly 0.8. The
    // weak reference lets a button go away while it is pressed.
    pressed_.emplace_back(button, button->scaleX());
    button->setScale(button->scaleX() * kPressedFactor);
  } else if (touch.ended()) {
    button->setScale(releasedScale(*button));
    if (button->name() == "closeBtn") {
      dispatch(CLOSE_PANEL);
    } else {
      onTouchEnd(button);
    }
  }
}

// The scale it had before the press, so that a release restores it exactly; without a press, the scale grown back.
double GlintMainViewBase::releasedScale(const DisplayObject& button) {
  const auto press = std::ranges::find_if(pressed_, [&](const auto& each) { return each.first.get() == &button; });
  if (press == pressed_.end()) return button.scaleX() / kPressedFactor;
  const double scale = press->second;
  pressed_.erase(press);
  return scale;
}

}  // namespace tillora
