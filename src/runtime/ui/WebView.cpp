/*
 * Draws a sheet of paper with a notice, the address and a button, and reports on an address
 * without fetching it. loadUrl() stores and shows the address at once, and finishLoading() checks
 * it a turn later and raises the events. The button reads the stored address when it is clicked,
 * so it follows the latest loadUrl().
 */
#include "runtime/ui/WebView.h"

#include "runtime/core/Loop.h"
#include "runtime/device/Device.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/TextField.h"
#include "runtime/net/Http.h"

namespace tillora {
namespace {

constexpr uint32_t kPaper = 0xfdf4dc, kInk = 0x5a3a1a, kFadedInk = 0x94744c;
constexpr uint32_t kButtonTop = 0x9bd84a, kButtonBottom = 0x4f9e22, kButtonEdge = 0x2f6212;
constexpr double kMargin = 40, kLineHeight = 72;
constexpr double kButtonWidth = 300, kButtonHeight = 68, kButtonCorner = 32;

Ref<TextField> centredText(std::string_view text, double size, uint32_t color, const Rect& box) {
  const auto field = make<TextField>(TextFormat{.size = size, .color = color, .align = TextAlign::Center}, text);
  field->setWordWrap(true);
  field->setShrinkToFit(true);
  field->setVerticalAlign(VerticalAlign::Center);
  field->setPosition(box.topLeft());
  field->setSize(box.width, box.height);
  return field;
}

// A query, a fragment or a user name in front of the host can carry the player's session.
std::string shownAddress(const Url& url) {
  // Without a host nothing is shown. Port 0 stands for an address that names none, so it is left
  // out.
  if (url.host.empty()) return {};
  return url.scheme + "://" + url.host + (url.port != 0 ? ":" + std::to_string(url.port) : "") + url.path;
}

}  // namespace

WebView::WebView(const Rect& viewPort) : viewPort_(viewPort) {}

void WebView::init() {
  Sprite::init();
  setName("webPage");
  setPosition(viewPort_.topLeft());
  graphics().beginFill(kPaper).drawRect(0, 0, viewPort_.width, viewPort_.height).endFill();

  const auto lineAbove = [this](int lines) {
    // In a view 640 high, lineAbove(2) starts at 176 and lineAbove(1) at 248, which ends at the
    // middle, 320. The button starts 20 below that.
    return Rect(kMargin, viewPort_.height / 2 - lines * kLineHeight, viewPort_.width - 2 * kMargin, kLineHeight);
  };
  addChild(centredText("请在浏览器中查看此网页", 34, kInk, lineAbove(2)));
  address_ = addChild(centredText("", 24, kFadedInk, lineAbove(1)));
  addBrowserButton();
  // Keeps a press on the page from bubbling to whatever the view was added to.
  addEventListener(MouseEvent::MOUSE_DOWN, this, [](Event& press) { press.stopPropagation(); });
}

void WebView::addBrowserButton() {
  const auto button = addChild(make<Sprite>());
  button->setName("openInBrowserBtn");
  button->setPosition((viewPort_.width - kButtonWidth) / 2, viewPort_.height / 2 + kMargin / 2);
  button->setUseHandCursor(true);
  // The label takes no mouse events of its own, so the whole button acts as one target.
  button->setMouseChildren(false);
  button->graphics()
      .lineStyle(3, kButtonEdge)
      .beginGradientFill({0, 0}, {0, kButtonHeight}, {{0, kButtonTop}, {1, kButtonBottom}})
      .drawRoundRect(0, 0, kButtonWidth, kButtonHeight, kButtonCorner)
      .endFill();
  button->addChild(centredText("在浏览器中打开", 28, 0xffffff, {0, 0, kButtonWidth, kButtonHeight}))
      ->setOutline(2, kButtonEdge);
  // Opens the full address, with the parts that the label leaves out.
  button->addEventListener(MouseEvent::CLICK, this, [this] { device().openUrl(location_); });
}

void WebView::loadUrl(std::string url) {
  location_ = std::move(url);
  address_->setText(shownAddress(Url::parse(location_)));
  // Waiting a turn lets the caller add its listeners after loadUrl().
  loop().post(weak(this, &WebView::finishLoading));
}

void WebView::finishLoading() {
  const Url url = Url::parse(location_);
  // Event::COMPLETE therefore means only that the address has passed these checks, not that a page
  // has arrived.
  if ((url.scheme != "http" && url.scheme != "https") || url.host.empty() || !device().networkReachable()) {
    dispatch(Event::ERROR, location_);
    return;
  }
  dispatch(LOCATION_CHANGING, location_);
  dispatch(Event::COMPLETE, location_);
}

}  // namespace tillora
