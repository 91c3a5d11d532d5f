/*
 * Manages three independent pieces over one plot: bubble, spinner and tip. They are children of
 * the shared container, not of this object, and take their places from the soil's top centre, so
 * each has its own remove method and destory() has to call them all. Request states enter through
 * playAnim(), which may clear the bubble through setBubble() and delays the spinner with a timer.
 * The spinnerWanted_ flag decides whether that timer still has an effect when it fires.
 */
#include "game/modules/mainscene/farmland/BubbleRenderer.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/app/Consts.h"
#include "game/configs/CropConfig.h"
#include "game/configs/FishConfig.h"
#include "game/gpu/GlintFactory.h"
#include "game/modules/mainscene/farmland/LandEnums.h"
#include "game/modules/mainscene/farmland/SLoading_RC.h"
#include "game/modules/mainscene/farmland/SoilRender.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/services/texture/TextureConsts.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kSpinnerDelay = 1000;
constexpr double kTipTime = 3000;

constexpr std::pair<std::string_view, std::string_view> kPictures[] = {
    {LandBubbleEnum::DIG, TextureConsts::BUBBLEHOE},        {LandBubbleEnum::HARVEST, TextureConsts::BUBBLEHAND},
    {LandBubbleEnum::PEST, TextureConsts::BUBBLEPESTICIDE}, {LandBubbleEnum::WATER, TextureConsts::BUBBLEWATER},
    {LandBubbleEnum::WEED, TextureConsts::BUBBLEHOOK},      {LandBubbleEnum::PLANT, TextureConsts::BUBBLEPLANT},
};

// An empty result means that the kind has no picture, which setBubble() takes as a request to
// remove something.
std::string_view pictureOf(std::string_view kind) {
  for (const auto& [listed, picture] : kPictures) {
    if (listed == kind) return picture;
  }
  return {};
}

}  // namespace

BubbleRenderer::BubbleRenderer(Container& container, Ref<SoilRender> soil)
    : container_(&container), soil_(std::move(soil)) {}

void BubbleRenderer::setBubble(std::string_view kind) {
  const std::string_view picture = pictureOf(kind);
  // One call removes one thing: with both a bubble and a spinner up, the first call takes the
  // bubble and the second the spinner.
  if (picture.empty()) return bubble_ ? removeBubble() : removeSpinner();

  removeBubble();
  // Remembered even after the bubble is gone, because reset() decides by the last kind that had a
  // picture.
  lastKind_ = kind;
  bubble_ = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(picture));
  if (!bubble_) return;
  bubble_->setName(fmt::format("bubble{}.{}", index, kind));
  bubble_->addEventListener(TouchEvent::TOUCH, this, [this](TouchEvent& touch) {
    if (touch.ended()) touchRendererHandler();
  });
  placeBubble();
}

// Bubbles that are lower on the screen lie over higher ones.
void BubbleRenderer::placeBubble() {
  bubble_->setPivot(0, 0);
  // With the pivot at the corner, this centres the bubble's bottom edge on the soil's top centre.
  // A bubble of 40 by 50 over the point (100, 200) is placed at (80, 150).
  bubble_->setPosition(soil_->topCenter() - Point(bubble_->width() / 2, bubble_->height()));
  const auto others = container_->children();
  // The bubble goes in just before the first child with a greater y. Among children at 100, 150
  // and 200, a new one at 150 gets index 2, after its equal; if none is greater it goes on top.
  const auto lower = std::ranges::find_if(others, [this](const auto& other) { return other->y() > bubble_->y(); });
  container_->addChildAt(bubble_, int(lower - others.begin()));
}

void BubbleRenderer::playAnim(std::string_view kind) {
  // Cleared for every kind, so a timer that is still pending after FERTILIZE or ERROR finds the
  // flag down and shows nothing.
  spinnerWanted_ = false;
  if (kind == LandAnimEnum::NONE) {
    removeSpinner();
    clearTimer(spinnerTimer_);
  } else if (kind == LandAnimEnum::FERTILIZE) {
    removeSpinner();
  } else if (kind == LandAnimEnum::ERROR) {
    removeSpinner();
    removeBubble();
  } else {
    // NONE has no picture, so this removes the bubble if there is one and otherwise a spinner from
    // an earlier request.
    setBubble(LandBubbleEnum::NONE);
    spinnerWanted_ = true;
    spinnerTimer_ = setTimeout(this, kSpinnerDelay, &BubbleRenderer::showSpinner);
  }
}

void BubbleRenderer::showSpinner() {
  if (!spinnerWanted_) return;
  if (!spinner_) {
    spinner_ = make<SLoading_RC>(FarmAssetsManager::getBatchTexture(TextureConsts::LOADINGBMD));
    spinner_->setScale(spinner_->scaleY() / 2);
    spinner_->setTouchable(false);
  }
  spinner_->setPosition(soil_->topCenter());
  container_->addChild(spinner_)->play();
}

void BubbleRenderer::playStatusBubble(const PlantedCrop& land) {
  playAnim(LandAnimEnum::NONE);
  const auto status = CropConfig::getFarmStatusInfo(land);
  if (!status) return;
  const auto clip = art::clip("StatusBubbleUI");
  // For a withered crop the time from the configuration is replaced by zero.
  clip->text("timeTxt").setText(status->desc == "作物已经枯萎" ? "00:00" : status->timeText);
  clip->text("nameTxt").setText(status->name + status->harvest.textOr());
  showTip(clip);
}

void BubbleRenderer::playStatusBubble(const StockedFish& fish) {
  playAnim(LandAnimEnum::NONE);
  const auto status = FishConfig::getFishStatusInfo(fish);
  if (!status) return;
  const auto clip = art::clip("StatusBubbleUI");
  clip->text("timeTxt").setText(status->timeText);
  clip->text("descTxt").setText(status->desc);
  clip->text("nameTxt").setText(status->name);
  DisplayObject& fill = clip->child("progressBar/content");
  // The stored offset runs from minus the full width at percent 0 to zero at percent 1: a fill 200
  // wide at 0.25 gives -150.
  fill.userData = Value::map({{"xt", fill.width() * (status->percent - 1)}});
  showTip(clip);
}

void BubbleRenderer::showTip(const Ref<MovieClip>& clip) {
  // A tip that is already up stays, and the new clip is dropped.
  if (tip_) return;
  const auto picture = GlintFactory::newDisplay(clip, "statusBubbleUI", Consts::GLINT_SCREEN_SCALE);
  const Rect bounds = picture->localBounds();
  picture->setScale(1);
  // The pivot is at the middle of the bottom edge, so the tip stands on the soil's top centre.
  picture->setPivot(bounds.width / 2, bounds.height);
  picture->setPosition(soil_->topCenter());
  tip_ = container_->addChild(picture);
  setTimeout(this, kTipTime, &BubbleRenderer::removeTip);
}

void BubbleRenderer::reset() {
  // Clearing lastKind_ below makes a second call do nothing until another harvest bubble has been
  // set.
  if (lastKind_ != LandBubbleEnum::HARVEST) return;
  removeBubble();
  removeTip();
  removeSpinner();
  lastKind_.clear();
}

void BubbleRenderer::destory() {
  // Timers go first, so that neither showSpinner() nor removeTip() can run once the pieces are
  // gone.
  stopTimers(this);
  removeBubble();
  removeTip();
  removeSpinner();
  dispose();
}

void BubbleRenderer::removeBubble() {
  if (const auto bubble = std::exchange(bubble_, nullptr)) bubble->removeFromParent(true);
}

void BubbleRenderer::removeSpinner() {
  if (const auto spinner = std::exchange(spinner_, nullptr)) spinner->removeFromParent(true);
}

void BubbleRenderer::removeTip() {
  const auto tip = std::exchange(tip_, nullptr).as<GlintImage>();
  if (!tip) return;
  // The tip's texture is disposed together with the tip that shows it.
  if (tip->singTexture) tip->singTexture->dispose();
  tip->removeFromParent(true);
}

}  // namespace tillora
