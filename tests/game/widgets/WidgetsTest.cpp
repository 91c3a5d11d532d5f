/*
 * Drives a pager, a number chooser and a scroller through taps on the stage, then compares what
 * they show with lists worked out by hand. Buttons come from addButton and are pressed by position
 * through tap, so a disabled button is tried the way a player would try it. Callbacks collect what
 * each widget reports, and the collecting lists are cleared or installed after set-up where its
 * own reports would get in the way.
 */
#include "game/widgets/MobileScroller.h"
#include "game/widgets/NMXPage.h"
#include "game/widgets/NumberChooser.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/gpu/Image.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;
using WidgetsTest = RuntimeTest;

// Each entry equals its own index, so a list of shown entries reads as a list of positions.
Value numbers(int count) {
  Value list = Value::list();
  for (int i = 0; i < count; ++i) list.push(i);
  return list;
}

// Each call places another, further to the right.
Ref<Sprite> addButton() {
  auto button = stage().addChild(make<Sprite>());
  // The count includes the button just added. Steps of 50 with a width of 40 leave gaps of 10, so
  // a tap on one centre cannot hit a neighbour.
  button->graphics().beginFill(0).drawRect(stage().numChildren() * 50, 600, 40, 40);
  return button;
}

void tap(const Ref<Sprite>& button) { stage().tap(button->bounds().center()); }

TEST_F(WidgetsTest, APageMovesByItemsAndPagesAndGreysOutWhatCannotBeDone) {
  auto page = stage().addChild(make<NMXPage>());
  auto next = addButton(), back = addButton(), forth = addButton();
  page->initUI(nullptr, next, back, forth);
  std::vector<int> shown;
  auto fill = [&](const Ref<Object>&, const Value& entry) { shown.push_back(entry.toInt()); };
  page->initData(
      numbers(8), [] { return make<Sprite>(); }, 2, 2, 100, 50, fill);
  // Item 3 sits in the second column and row: 100 + 5 and 50 + 5, with a gap of 5 between cells.
  EXPECT_EQ(page->getItems().at(3).as<Sprite>()->position(), Point(105, 55));
  EXPECT_EQ(page->totalPage(), 2);

  shown.clear();
  for (const auto& button : {back, next, forth, forth}) tap(button);
  // Back does nothing on the first page, next moves one item to 1 2 3 4, and forth moves four to 5
  // 6 7, leaving one place empty. The second forth has nowhere to go.
  EXPECT_THAT(shown, ElementsAre(1, 2, 3, 4, 5, 6, 7));
  EXPECT_EQ(page->currentPage(), 2);
  EXPECT_TRUE(back->filters().empty() && !forth->filters().empty());

  shown.clear();
  // Moves the start back from 5 to 4, so that the last four entries fill the page.
  page->coverEnd();
  EXPECT_THAT(shown, ElementsAre(4, 5, 6, 7));
  page->refresh(numbers(0));
  EXPECT_EQ(page->totalPage(), 1);
  EXPECT_EQ(page->currentPage(), 1);
  EXPECT_FALSE(back->mouseEnabled() || next->mouseEnabled());

  page->refresh(numbers(8));
  page->removeFromParent();
  // Once the page has left the stage, a tap on a button it was given must not fill it again.
  tap(next);
  EXPECT_EQ(page->numChildren(), 0);
}

TEST_F(WidgetsTest, AChosenNumberStaysWithinItsBounds) {
  auto less = addButton(), add = addButton();
  auto field = stage().addChild(make<TextField>());
  auto chooser = make<NumberChooser>();
  chooser->initUI(less, add, field);
  chooser->setTxtInput();
  chooser->setMax(3);
  chooser->setMin(1);
  std::vector<int> values;
  // Installed after the bounds are set, so the list holds just the changes made by tapping. Taps
  // at 1 or 3 that change nothing are not reported.
  chooser->setTextChangeFun([&] { values.push_back(chooser->getValue()); });

  for (const auto& button : {less, add, add, add, less}) tap(button);
  EXPECT_THAT(values, ElementsAre(2, 3, 2));
  // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits; it must count as too large and become
  // 3.
  for (auto [typed, kept] : {std::pair("4294967297", "3"), {"", "1"}}) {
    field->setText(typed);
    field->dispatch(Event::CHANGE);
    EXPECT_EQ(field->text(), kept);
  }
  // A minimum above the maximum of 3 wins, and leaves no room to move either way.
  chooser->setMin(5);
  EXPECT_EQ(chooser->getValue(), 5);
  EXPECT_FALSE(less->mouseEnabled() || add->mouseEnabled());
}

TEST_F(WidgetsTest, AScrollerPagesItsSubclassesTiles) {
  struct Strip final : MobileScroller {
    using MobileScroller::MobileScroller;
    // A subclass has to supply the tiles; the base class throws std::logic_error from createList,
    // as the last check shows.
    Ref<ui::ItemRenderer> listItemRendererFactory() override {
      auto tile = make<ui::ItemRenderer>();
      tile->setSize(100, 80);
      return tile;
    }
  };
  auto strip = stage().gpuStage().addChild(make<Strip>(numbers(7), 330, 100));
  strip->listGap = 10;
  strip->scale = 2;
  int pages = 0;
  strip->createList([&] { pages = strip->list()->pageCount(); });
  // Three tiles take 3 * 100 + 2 * 10 = 320 of the 330, so seven need three pages.
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(strip->itemWidth(), 100);
  EXPECT_EQ(strip->list()->scrollBar()->thumb()->height(), 12);

  stage().tap({160, 40});
  EXPECT_EQ(strip->list()->selectedIndex(), 1);
  strip->resetSelectedIndex();
  EXPECT_EQ(strip->list()->selectedIndex(), -1);
  EXPECT_THROW(make<MobileScroller>(numbers(1), 10, 10)->createList(), std::logic_error);
}

}  // namespace
}  // namespace tillora
