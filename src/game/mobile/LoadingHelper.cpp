/*
 * Keeps one spinner, one bar and one text, each made on first use, and a separate list of spinners
 * that belong to containers. Showing again reuses and moves what is already there. Hiding drops
 * the bar and the text, so the next show builds new ones, but keeps the global spinner. Showing
 * can turn touches on the GPU stage off, and only hideLoading turns them on again.
 */
#include "game/mobile/LoadingHelper.h"

#include "game/control/IApplication.h"
#include "game/mobile/ScreenAdaptiveUtil.h"
#include "game/mobile/Spinner.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr std::string_view kMaskName = "loadingMask";
constexpr double kMaskAlpha = 0x55 / 255.0;
constexpr double kCentered = -1;

Point screenCenter() { return ScreenAdaptiveUtil::ACTUAL_SCREEN_RECT().center(); }

void setGpuStageTouchable(bool touchable) { stage().gpuStage().setTouchable(touchable); }

template <class View>
void removeAndForget(Ref<View>& view) {
  // The member is emptied before the view is removed, so it no longer points at a view that is
  // going away. A null member is left alone.
  if (auto shown = std::exchange(view, nullptr)) shown->removeFromParent(true);
}

}  // namespace

LoadingHelper::LoadingHelper(IApplication* app, std::string embedFont, std::string liteLoading,
                             const std::string& /*movieLoading*/, std::string loadingBarUI)
    : app_(app),
      embedFont_(std::move(embedFont)),
      spinnerArt_(std::move(liteLoading)),
      barArt_(std::move(loadingBarUI)),
      scale_(ScreenAdaptiveUtil::SCALE_COMPARED_TO_IPAD().maxScale) {}

Ref<Container> LoadingHelper::loadingLayer() const { return &app_->appStage()->child<Container>("loadingLayer"); }

// Each axis is judged alone, and 0 or less means the centre. Passing false for `lock` does not
// undo an earlier lock.
void LoadingHelper::showLoading(double x, double y, bool lock) {
  if (!spinner_) {
    spinner_ = make<Spinner>(spinnerArt_, scale_);
    spinner_->setName("globalLoaing");
  }
  if (lock) setGpuStageTouchable(false);
  spinner_->setPosition(x > 0 ? x - spinner_->width() * 0.5 * scale_ : screenCenter().x,
                        y > 0 ? y - spinner_->height() * 0.5 * scale_ : screenCenter().y);
  loadingLayer()->addChild(spinner_)->start();
}

// The parent is chosen anew on each call, so a progress update that leaves out the container moves
// the bar back to the loading layer.
void LoadingHelper::showLoadingBar(double p, double x, double y, Ref<Container> container) {
  if (!bar_) {
    bar_ = art::clip(barArt_);
    bar_->setName("loadingBar");
    bar_->setScale(scale_);
  }
  (container ? container : loadingLayer())->addChild(bar_);
  bar_->setPosition(x == kCentered ? screenCenter().x : x, y == kCentered ? screenCenter().y : y);
  // One frame stands for two percent: 60 shows frame 30.
  bar_->gotoAndStop(toInt(p / 2));
}

void LoadingHelper::showLoadingText(const std::string& msg, double size, uint32_t color, const Filters& filter,
                                    double px, double py, bool mask) {
  if (!text_) text_ = make<TextField>();
  text_->setText(msg);
  text_->setFormat({.font = embedFont_, .size = size, .color = color});
  text_->setFilters(filter);
  text_->setAutoSize(AutoSize::Center);
  text_->setScale(scale_);
  // Text, format and scale have to be set by now, because centring reads the resulting width and
  // height.
  text_->setPosition(px == kCentered ? screenCenter().x - text_->width() / 2 : px,
                     py == kCentered ? screenCenter().y - text_->height() / 2 : py);
  if (mask) setGpuStageTouchable(false);
  loadingLayer()->addChild(text_);
}

void LoadingHelper::hideLoading(std::string_view type) {
  if (type == "all") {
    // The members keep their objects here, so the next show adds the same ones again.
    loadingLayer()->removeChildren();
  } else if (type == "loadingText") {
    removeAndForget(text_);
  } else if (type == "loadingBar") {
    removeAndForget(bar_);
  } else {
    if (spinner_) spinner_->stop();
    removeAndForget(text_);
    removeAndForget(bar_);
  }
  // Locks are not counted: one hide, of whatever type, ends them all.
  setGpuStageTouchable(true);
}

void LoadingHelper::showContainerLoading(const Ref<Container>& container, double x, double y,
                                         std::optional<Rect> maskRect) {
  // Entries do not keep their container alive, so those whose container has gone are dropped here.
  std::erase_if(containerSpinners_, [](const ContainerSpinner& entry) { return !entry.container; });
  // A second call for the same container changes neither the position nor the mask.
  if (findSpinner(container) != containerSpinners_.end()) return;
  if (maskRect) {
    // Added before the spinner, so that the spinner is drawn above it.
    auto mask = container->addChild(make<Sprite>());
    mask->setName(kMaskName);
    mask->graphics()
        .beginFill(0, kMaskAlpha)
        .drawRect(maskRect->x, maskRect->y, maskRect->width, maskRect->height)
        .endFill();
  }
  auto spinner = container->addChild(make<Spinner>(spinnerArt_, scale_));
  spinner->setTouchable(false);
  spinner->setPosition(x, y);
  spinner->start();
  containerSpinners_.push_back({container, spinner});
}

void LoadingHelper::hideContainerLoading(const Ref<Container>& container) {
  const auto entry = findSpinner(container);
  // An entry whose container has gone compares as null, so a null argument could match it; hence
  // the separate test.
  if (!container || entry == containerSpinners_.end()) return;
  // Held here because the erase destroys the entry and its reference.
  const Ref<Spinner> spinner = entry->spinner;
  containerSpinners_.erase(entry);
  spinner->stop();
  spinner->removeFromParent();
  container->removeChild(container->getChildByName(kMaskName), true);
}

std::vector<LoadingHelper::ContainerSpinner>::iterator LoadingHelper::findSpinner(const Ref<Container>& container) {
  return std::ranges::find(containerSpinners_, container.get(),
                           [](const ContainerSpinner& entry) { return entry.container.get(); });
}

}  // namespace tillora
