/*
 * Drives the controls through setters, taps, typed text and a simulated network state, then
 * compares what they show and which events they send. listen() adds the type of each event to
 * heard_, whichever dispatcher it came from, so one list checks number and order across sources.
 * The web view test adds the addresses given to the link opener to the same list.
 */
#include "runtime/core/Text.h"
#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/Image.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/PageIndicator.h"
#include "runtime/ui/ScrollText.h"
#include "runtime/ui/TextInput.h"
#include "runtime/ui/WebView.h"
#include "tests/support/RuntimeTest.h"

namespace tillora::ui {
namespace {

using testing::ElementsAre;

class ControlsTest : public RuntimeTest {
 protected:
  template <class T>
  Ref<T> show(Ref<T> control, double width, double height) {
    stage().gpuStage().addChild(control)->setSize(width, height);
    // Applies the new size right away, so a test can press or measure the control without first
    // advancing the loop.
    control->validate();
    return control;
  }
  void listen(EventDispatcher& source, std::initializer_list<EventType> types) {
    for (const EventType type : types) {
      source.addEventListener(type, owner(), [this](Event& event) { heard_.push_back(event.type); });
    }
  }

  std::vector<std::string> heard_;
};

TEST_F(ControlsTest, AButtonTriggersOnlyWhenReleasedOverIt) {
  const auto button = make<Button>();
  const auto down = make<gpu::Quad>(1, 1);
  button->setDefaultSkin(make<gpu::Quad>(1, 1));
  button->setDownSkin(down);
  listen(*show(button, 100, 50), {Button::TRIGGERED});

  stage().pointerDown({90, 40});
  EXPECT_TRUE(down->visible());
  // The skin was made 1 wide, so it must have been stretched to the button.
  EXPECT_EQ(down->width(), 100);
  // x = 150 lies beyond the button's width of 100: the press ends without a trigger. Of the two
  // taps that follow, only the one before disabling counts.
  stage().pointerUp({150, 40});
  EXPECT_FALSE(down->visible());
  stage().tap({90, 40});
  button->setEnabled(false);
  stage().tap({90, 40});
  EXPECT_THAT(heard_, ElementsAre("triggered"));
}

TEST_F(ControlsTest, AnInputReportsFocusAndEveryChange) {
  const auto input = show(make<TextInput>(), 160, 30);
  listen(*input, {TextField::FOCUS_IN, TextField::FOCUS_OUT, Event::CHANGE});
  // Also listens on the stage, so a CHANGE that bubbled up from the input would be heard twice.
  listen(stage().gpuStage(), {Event::CHANGE});
  // Setting the same text again is no change, so the two calls give one event.
  input->setText("白");
  input->setText("白");
  stage().tap({150, 15});
  stage().typeText("菜");
  stage().tap({150, 60});
  EXPECT_EQ(input->text(), "白菜");
  EXPECT_THAT(heard_, ElementsAre("change", "focusIn", "change", "focusOut"));
}

TEST_F(ControlsTest, LongTextScrollsAndNewTextStartsAtTheTop) {
  const auto text = show(make<ScrollText>(TextFormat{.size = 24}), 300, 100);
  text->setHtmlText(join(std::vector<std::string>(20, "<b>line</b>"), "<br/>"));
  text->scrollToPosition(200);
  EXPECT_EQ(text->scrollPosition(), 200);
  text->setText("short");
  // The scroll range is read after a turn of the loop, once the new text has been laid out.
  loop().advance(20);
  EXPECT_EQ(text->scrollPosition(), 0);
  EXPECT_EQ(text->maxScrollPosition(), 0);
}

TEST_F(ControlsTest, APageIndicatorMarksThePage) {
  const auto dots = make<PageIndicator>([](bool selected) { return make<gpu::Quad>(10, selected ? 20 : 10); }, 5);
  dots->setPageCount(3);
  dots->setSelectedIndex(1);
  // Symbols are 10 wide with a gap of 5, so they start at 0, 15 and 30. The shorter ones are
  // centred on the tall one: (20 - 10) / 2 = 5.
  EXPECT_EQ(dots->getChildAt(1)->bounds(), Rect(15, 0, 10, 20));
  EXPECT_EQ(dots->getChildAt(2)->bounds(), Rect(30, 5, 10, 10));
}

// Only the selected symbol is tall, so its place in the row tells which run of pages shows.
TEST_F(ControlsTest, ALongPageIndicatorShowsTheRunAroundThePage) {
  const auto dots = make<PageIndicator>([](bool selected) { return make<gpu::Quad>(10, selected ? 20 : 10); }, 5);
  dots->setMostSymbols(4);
  dots->setPageCount(10);
  struct Case {
    int selected, firstShown;
  };
  // The order of the cases matters, since the run moves only as far as it must to keep the page's
  // neighbours in view. Page 3 shifts it from 0 to 1; page 9 stops at 10 - 4 = 6; going back to 6
  // needs page 5, so the run starts there.
  for (const auto [selected, firstShown] : {Case{0, 0}, Case{2, 0}, Case{3, 1}, Case{9, 6}, Case{6, 5}, Case{0, 0}}) {
    dots->setSelectedIndex(selected);
    EXPECT_EQ(dots->firstShownPage(), firstShown) << selected;
    ASSERT_EQ(dots->numChildren(), 4);
    EXPECT_EQ(dots->getChildAt(selected - firstShown)->height(), 20) << selected;
  }
  dots->setPageCount(2);
  EXPECT_EQ(dots->numChildren(), 2);
  EXPECT_EQ(dots->firstShownPage(), 0);
}

TEST_F(ControlsTest, TheWebViewHidesTheQueryAndHandsTheAddressOn) {
  const auto page = stage().addChild(make<WebView>(Rect(0, 80, 1280, 640)));
  listen(*page, {WebView::LOCATION_CHANGING, Event::COMPLETE, Event::ERROR});
  // Replaces the opener, so the address is recorded and no browser starts.
  device().linkOpener = [this](const std::string& url) { heard_.push_back(url); };
  page->loadUrl("https://help.test/faq?key=secret");
  loop().settle();
  std::vector<std::string> captions;
  for (const auto& child : page->children()) captions.push_back(child->caption());
  EXPECT_THAT(captions, testing::Contains("https://help.test/faq"));

  stage().tap(page->child("openInBrowserBtn").getBounds(nullptr).center());
  page->loadUrl("file:///etc/passwd");
  loop().settle();
  device().setNetworkReachable(false);
  page->loadUrl("https://help.test/faq");
  loop().settle();
  // The opener gets the full address, query included. The refused file address and the load
  // without a network each give an error alone, with no locationChanging before it.
  EXPECT_THAT(heard_,
              ElementsAre("locationChanging", "complete", "https://help.test/faq?key=secret", "error", "error"));
}

}  // namespace
}  // namespace tillora::ui
