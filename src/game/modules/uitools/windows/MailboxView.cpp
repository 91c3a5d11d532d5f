/*
 * Builds the mailbox window from a background, a scrolling text, a tab bar and a close button, and
 * passes taps on as events without acting on them. All positions are design units, as the
 * controller scales the whole window.
 */
#include "game/modules/uitools/windows/MailboxView.h"

#include "game/app/Consts.h"
#include "game/gpu/TabButtonGround.h"
#include "game/modules/common/Widgets.h"
#include "game/modules/uitools/windows/ScrollingText.h"
#include "runtime/ui/Button.h"

namespace tillora {
namespace {

constexpr Rect kTextArea(46, 140, 560, 270);
constexpr Point kTabPlace(44, 75);
constexpr Point kCloseOffset(-48, 12);  // From the top right corner.

}  // namespace

void MailboxView::init() {
  gpu::Sprite::init();
  setName("MailboxView");
  const auto background = addChild(widgets::picture("MailboxBGBmdClass"));
  // Must exist before setText is called, which uses it without a test.
  text_ = addChild(createScrollingText(kTextArea));
  addTabBar();
  addCloseButton(background->width());
}

void MailboxView::addTabBar() {
  const auto tab = TabButton::createTab("mail.NewsTab");
  const auto bar = addChild(make<TabButtonGround>(std::vector{tab}));
  bar->setPosition(kTabPlace);
  // Selected before the listener below is added, so this first selection raises no event from the
  // window.
  bar->setSelectedIndex(0);
  // The bar itself says nothing about a tap on the tab that is selected already.
  tab->addEventListener(Event::CHANGE, this, [this, index = tab->index] { dispatch(Event::CHANGE, index); });
}

void MailboxView::addCloseButton(double right) {
  const auto button = addChild(make<ui::Button>());
  button->setName("closeBtn");
  button->setDefaultSkin(widgets::icon("CloseBtn"));
  // Cancels the scale that the controller puts on the window: at a screen scale of 2, the button's
  // 0.5 makes 1 overall.
  button->setScale(1 / Consts::GLINT_SCREEN_SCALE);
  // With a background 650 wide, the button stands at (602, 12).
  button->setPosition(Point(right, 0) + kCloseOffset);
  button->addEventListener(ui::Button::TRIGGERED, this, [this] { dispatch(Event::CLOSE); });
}

}  // namespace tillora
