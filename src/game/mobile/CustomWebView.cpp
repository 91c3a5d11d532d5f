/*
 * Stacks a dimmed backdrop, the caller's close button and the web page on the stage. The backdrop
 * holds a reference to the view, while the view holds stage and backdrop weakly, so backdrop and
 * view do not keep each other alive. A click on the button or a page error leads to close(), which
 * takes all three down and then calls back.
 */
#include "game/mobile/CustomWebView.h"

#include "game/mobile/MobileScreenUtil.h"
#include "runtime/display/Stage.h"
#include "runtime/ui/WebView.h"

namespace tillora {
namespace {

constexpr double kButtonShareOfWidth = 0.0625;

}  // namespace

Ref<CustomWebView> CustomWebView::show(std::string url, Ref<Stage> stage, Ref<DisplayObject> sb,
                                       Callback<> closeCallbackFun) {
  auto view = make<CustomWebView>(std::move(url), std::move(stage), std::move(sb), std::move(closeCallbackFun));
  view->show();
  return view;
}

CustomWebView::CustomWebView(std::string url, Ref<Stage> stage, Ref<DisplayObject> sb, Callback<> closeCallbackFun)
    : url_(std::move(url)), stage_(stage), closeButton_(std::move(sb)), onClose_(std::move(closeCallbackFun)) {
  // Tests the member `url_` because `url` has been moved from; `stage` was copied and can still be
  // tested.
  if (url_.empty() || !stage) throw std::invalid_argument("a web view needs an address and a stage");
}

void CustomWebView::show() {
  if (page_) return;
  const Rect screen = MobileScreenUtil::getScreenRectInLandScape(*stage_.lock());

  auto backdrop = stage_->addChild(make<Sprite>());
  backdrop->setName("webView");
  backdrop->graphics().beginFill(0, 0.5).drawRect(screen.x, screen.y, screen.width, screen.height).endFill();
  // Keeps presses on the backdrop from reaching the stage.
  backdrop->addEventListener(MouseEvent::MOUSE_DOWN, this, [](Event& press) { press.stopPropagation(); });
  backdrop->userData = Ref(this);  // The stage keeps the view through its backdrop.
  backdrop_ = backdrop;

  // On a screen 1136 wide the button is 71 square, and the page starts 71 below the top edge.
  const double side = screen.width * kButtonShareOfWidth;
  closeButton_->setSize(side, side);
  closeButton_->setX((screen.width - side) / 2);
  closeButton_->addEventListener(MouseEvent::CLICK, this, &CustomWebView::close);
  stage_->addChild(closeButton_);

  page_ = stage_->addChild(make<WebView>(Rect(screen.x, screen.y + side, screen.width, screen.height - side)));
  page_->addEventListener(Event::ERROR, this, &CustomWebView::close);
  page_->loadUrl(url_);
}

void CustomWebView::close() {
  std::exchange(page_, nullptr)->removeFromParent(true);
  // The button came from the caller and may be used again, so it must not keep this view's
  // listener.
  closeButton_->removeEventListeners(this);
  closeButton_->removeFromParent();
  if (auto backdrop = backdrop_.lock()) backdrop->removeFromParent(true);
  notify(onClose_);
}

}  // namespace tillora
