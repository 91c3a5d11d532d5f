/*
 * Fills lists with numbered cards and checks which card ends up where after scrolling, dragging,
 * selecting and editing the collection. show() uses the numbers from 0 as data, so an item equals
 * its starting index. made_ counts the cards built, which shows whether they are reused, and
 * selections_ keeps the selected item at each CHANGE. Layout follows on the loop, which is why
 * changes are followed by a short advance() before positions are read.
 */
#include "runtime/ui/List.h"

#include "runtime/display/Stage.h"
#include "runtime/gpu/Image.h"
#include "tests/support/RuntimeTest.h"

namespace tillora::ui {
namespace {

using testing::ElementsAre;

// 200 by 100. Its top left corner keeps the end of a touch to itself, as a button on a card does.
class Card final : public ItemRenderer {
 public:
  explicit Card(int& made) { ++made; }

 private:
  void init() override {
    ItemRenderer::init();
    setSize(200, 100);
    addChild(make<gpu::Quad>(20, 20))->addEventListener(TouchEvent::TOUCH, this, [](TouchEvent& touch) {
      // Only the end is held back; the start and the moves still bubble, so the list sees a drag
      // begin without seeing it finish.
      if (touch.ended()) touch.stopPropagation();
    });
  }
};

class ListTest : public RuntimeTest {
 protected:
  void show(Direction direction, Point size, int items, bool snap = true) {
    const Value numbers = Value::list();
    for (int i = 0; i < items; ++i) numbers.push(i);
    list_ = stage().gpuStage().addChild(make<List>(direction));
    list_->setSize(size.x, size.y);
    list_->setSnapToPages(snap);
    list_->setItemRendererFactory([this] { return make<Card>(made_); });
    list_->setDataProvider(make<ListCollection>(numbers));
    // Added after the data, so selections_ holds nothing from the setup.
    list_->addEventListener(Event::CHANGE, owner(), [this] { selections_.push_back(list_->selectedItem()); });
    loop().advance(20);
  }

  // Moves in five even steps and lifts without a pause, so distance over milliseconds is also the
  // speed at release. The last advance() leaves time for the list to come to rest.
  void drag(Point from, Point to, double milliseconds) {
    constexpr int kSteps = 5;
    stage().pointerDown(from);
    for (int step = 1; step <= kSteps; ++step) {
      loop().advance(milliseconds / kSteps);
      stage().pointerMove(from + (to - from) * (1.0 * step / kSteps));
    }
    stage().pointerUp(to);
    loop().advance(1000);
  }

  // Gives an empty Value where no card lies under the point.
  Value itemAt(Point point) {
    const auto card = Ref(stage().objectAt(point)).as<Card>();
    return card ? card->data() : Value();
  }

  Ref<List> list_;
  int made_ = 0;
  Value::List selections_;
};

TEST_F(ListTest, FillsCentredPagesRowByRowAndReusesItsTiles) {
  show(Direction::Horizontal, {650, 200}, 100);
  // 650 by 200 holds 3 by 2 cards, so 100 items need 17 pages. The spare 50 is split into margins
  // of 25; card 4 is second in the second row, at 25 + 200.
  EXPECT_EQ(list_->pageCount(), 17);
  EXPECT_EQ(made_, 6);
  EXPECT_EQ(list_->rendererAt(4)->localToGlobal({}), Point(225, 100));

  list_->scrollToDisplayIndex(99, 2);
  // The page index names the target while the two-second scroll has yet to run.
  EXPECT_EQ(list_->pageIndex(), 16);
  loop().advance(2000);
  // The last page holds 96 to 99, so 99 stands alone in its second row.
  EXPECT_EQ(itemAt({100, 150}), 99);
  EXPECT_EQ(itemAt({300, 150}), Value());
  EXPECT_LE(made_, 8);
}

TEST_F(ListTest, ATapTogglesTheSelectionAndADragDoesNot) {
  show(Direction::Horizontal, {600, 100}, 9);
  stage().tap({300, 50});
  stage().tap({300, 50});
  // 40 is a drag and selects nothing; the 5 of the next line still counts as a tap and selects
  // item 2.
  drag({390, 50}, {350, 50}, 1000);
  drag({500, 50}, {505, 50}, 100);
  EXPECT_TRUE(list_->rendererAt(2)->selected());
  list_->setSelectedIndex(-1);
  list_->setSelectedIndex(-1);
  EXPECT_THAT(selections_, ElementsAre(1, Value(), 2, Value()));
}

TEST_F(ListTest, SnapsToThePageThatTheFingerMeant) {
  struct Case {
    const char* what;
    double from, to, milliseconds;
    int page;
  };
  // Each case starts on the page the one before it ended on. Moving 50 in a second falls back,
  // while the same 50 in 60 ms turns the page; the slow drag of 200 turns it by distance. The last
  // begins on the card's corner.
  const Case cases[] = {{"a short slow drag", 500, 450, 1000, 0},
                        {"a short flick", 500, 450, 60, 1},
                        {"a long slow drag", 500, 300, 2000, 2},
                        {"a drag beyond the end", 590, 30, 100, 2},
                        {"a drag whose end a child keeps", 10, 200, 2000, 1}};
  show(Direction::Horizontal, {600, 100}, 9);
  for (const auto& [what, from, to, milliseconds, page] : cases) {
    drag({from, 10}, {to, 10}, milliseconds);
    EXPECT_EQ(list_->scrollPosition(), page * 600) << what;
    EXPECT_FALSE(list_->isScrolling()) << what;
  }
}

TEST_F(ListTest, WithoutPagesItGlidesAndMovesItsThumb) {
  show(Direction::Vertical, {200, 250}, 10, false);
  list_->setScrollBar(make<ScrollBar>(make<gpu::Quad>(6, 10)));
  list_->scrollToDisplayIndex(3);
  // Scrolls no further than needed: card 3 ends at 400, and 400 - 250 = 150. The drag adds 100, so
  // anything above 250 is glide.
  EXPECT_EQ(list_->scrollPosition(), 150);
  drag({100, 200}, {100, 100}, 200);
  EXPECT_GT(list_->scrollPosition(), 300);

  list_->scrollToPosition(1e9);
  // The content is 1000 high, so the position stops at 750 and the thumb is 250 * 250 / 1000 =
  // 62.5 long, resting at the bottom.
  EXPECT_EQ(list_->scrollBar()->thumb()->getBounds(nullptr), Rect(194, 187.5, 6, 62.5));
  EXPECT_EQ(itemAt({100, 240}), 9);
}

TEST_F(ListTest, FollowsItsCollection) {
  show(Direction::Horizontal, {600, 100}, 4);
  ListCollection& items = *list_->dataProvider();
  list_->setSelectedIndex(2);
  list_->scrollToPage(1);
  // The items become new, 2, 3, which is one page, so the list has to leave page 1. The selection
  // follows item 2 to its new index without a CHANGE.
  items.addItemAt("new", 0);
  items.removeItemAt(1);
  items.removeItemAt(1);
  loop().advance(20);
  items.setItemAt("last", 2);
  EXPECT_THAT((Value::List{itemAt({100, 50}), itemAt({300, 50}), itemAt({500, 50})}), ElementsAre("new", 2, "last"));
  EXPECT_EQ(list_->selectedItem(), 2);

  items.removeAll();
  loop().advance(20);
  EXPECT_EQ(itemAt({100, 50}), Value());
  EXPECT_THAT(selections_, ElementsAre(2, Value()));
}

TEST_F(ListTest, CanBeDisposedByItsOwnSelection) {
  show(Direction::Horizontal, {600, 100}, 9);
  const Weak<List> weak = list_;
  list_->scrollToPage(1, 5);
  // Drops the last reference held by the test while the list is still sending its event and a
  // scroll is running. The listener from show() reads list_, so it has to run before this one.
  list_->addEventListener(Event::CHANGE, owner(), [this] { std::exchange(list_, nullptr)->removeFromParent(true); });
  stage().tap({300, 50});
  loop().advance(100);
  EXPECT_FALSE(weak);
}

// A row 30 high that claims no width and draws across the centre line.
class Row final : public ItemRenderer {
 private:
  void init() override {
    ItemRenderer::init();
    setSize(0, 30);
    addChild(make<gpu::Quad>(80, 30))->setPosition(-40, 0);
  }
};

TEST_F(ListTest, RowsWithoutAWidthStackOnTheCentreLineInPagesOfWholeRows) {
  const Value numbers = Value::list();
  for (int i = 0; i < 7; ++i) numbers.push(i);
  list_ = stage().gpuStage().addChild(make<List>(Direction::Vertical));
  list_->setSize(200, 100);
  list_->setSnapToPages(true);
  list_->setItemRendererFactory([] { return make<Row>(); });
  // Starts empty, so the row height can only be learned once items arrive.
  list_->setDataProvider(make<ListCollection>(Value::list()));
  loop().advance(20);
  EXPECT_EQ(list_->rendererAt(0), nullptr);
  for (const Value& number : numbers.values()) list_->dataProvider()->addItem(number);
  loop().advance(20);
  // Three whole rows a page; the rest of the page stays empty.
  EXPECT_EQ(list_->pageCount(), 3);
  EXPECT_EQ(list_->rendererAt(1)->position(), Point(100, 30));
  EXPECT_EQ(list_->rendererAt(3), nullptr);
  list_->scrollToDisplayIndex(3);
  loop().advance(20);
  // The second page starts at the full page height of 100, not at 90 where the third row ends.
  EXPECT_EQ(list_->rendererAt(3)->position(), Point(100, 100));
  EXPECT_EQ(list_->rendererAt(3)->data(), 3);
}

}  // namespace
}  // namespace tillora::ui
