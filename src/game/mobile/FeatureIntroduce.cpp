/*
 * Shows a backdrop with an IntroduceView above it, one introduction at a time per run. The view
 * loads the picture, puts it in a HorPageViewer and raises COMPLETE when that viewer does or when
 * loading fails. Introduction::finish() then removes view and backdrop and calls back.
 */
#include "game/mobile/FeatureIntroduce.h"

#include "game/mobile/HorPageViewer.h"
#include "game/mobile/ScreenAdaptiveUtil.h"
#include "game/services/resource/LoadManager.h"
#include "runtime/core/Run.h"
#include "runtime/display/Bitmap.h"

namespace tillora {
namespace {

constexpr char kPicture[] = "feturce_introduce.jpg";
constexpr Rect kDesignPage{0, 0, 1136, 640};

// Loads the picture and fits its viewer to the screen. Raises Event::COMPLETE when either is done with.
class IntroduceView final : public Sprite {
 public:
  IntroduceView(const Rect& screen, int pageCount, const Rect& completeArea)
      : screen_(screen), pageCount_(pageCount), completeArea_(completeArea) {}

  void load() {
    loader_->addEventListener(LoaderEvent::COMPLETE, this, &IntroduceView::onLoaded);
    loader_->addEventListener(LoaderEvent::ERROR, this, &IntroduceView::onFailed);
    loader_->add(kPicture);
    loader_->start();
  }

 private:
  void onLoaded(LoaderEvent& loaded) {
    resource_ = loaded.item;
    viewer_ = addChild(make<HorPageViewer>(resource_->bitmap(), pageCount_, false));
    viewer_->setScale(ScreenAdaptiveUtil::getRectScale(kDesignPage, screen_).minScale);
    // Width and height are read after the scale has been set. A viewer 1000 wide on a screen 1136
    // wide goes to x = 68.
    viewer_->setPosition((screen_.width - viewer_->width()) * 0.5, (screen_.height - viewer_->height()) * 0.5);
    viewer_->setCompleteArea(completeArea_);
    viewer_->addEventListener(Event::COMPLETE, this, &IntroduceView::onViewed);
  }

  void onViewed() {
    // The viewer was made from the resource's bitmap, so it goes before the resource.
    viewer_->dispose();
    resource_->destroy();
    dispatch(Event::COMPLETE);
  }

  void onFailed() {
    loader_->removeEventListeners(this);
    loader_->stop();
    // A failure ends the introduction in the same way as a press, so the caller's callback still
    // runs.
    dispatch(Event::COMPLETE);
  }

  Rect screen_;
  int pageCount_;
  Rect completeArea_;
  Ref<LoadManager> loader_ = make<LoadManager>();
  Ref<Resource> resource_;
  Ref<HorPageViewer> viewer_;
};

class Introduction final : public Object {
 public:
  // A call while an introduction is showing keeps the backdrop, replaces the view and swaps the
  // callback; the earlier callback is not called.
  void show(Container& container, Callback<> onComplete, int pageCount, const Rect& completeArea) {
    const Rect screen = ScreenAdaptiveUtil::ACTUAL_SCREEN_RECT();
    if (!backdrop_) {
      backdrop_ = make<Shape>();
      backdrop_->graphics()
          .beginFill(HorPageViewer::kBackgroundColor)
          .drawRect(0, 0, screen.width, screen.height)
          .endFill();
    }
    // Added before the view, so that it lies underneath.
    if (!backdrop_->parent()) container.addChild(backdrop_);
    onComplete_ = std::move(onComplete);
    if (view_) view_->removeFromParent(true);
    view_ = container.addChild(make<IntroduceView>(screen, pageCount, completeArea));
    view_->setName("feature");
    view_->addEventListener(Event::COMPLETE, this, &Introduction::finish);
    view_->load();
  }

 private:
  void finish() {
    std::exchange(view_, nullptr)->removeFromParent(true);
    std::exchange(backdrop_, nullptr)->removeFromParent(true);
    // The members are cleared by the time the callback runs, so it can start another introduction.
    notify(std::exchange(onComplete_, nullptr));
  }

  Ref<Shape> backdrop_;
  Ref<IntroduceView> view_;
  Callback<> onComplete_;
};

}  // namespace

void FeatureIntroduce::show(const Ref<Container>& container, Callback<> completeFn, int page, const Rect& btnArea) {
  perRun<Introduction>().show(*container, std::move(completeFn), page, btnArea);
}

}  // namespace tillora
