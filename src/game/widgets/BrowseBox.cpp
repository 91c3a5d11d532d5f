/*
 * Pages through a list by building item views for the visible grid only. initData stores the data,
 * the factory and the layout, so it must run before refresh. Both go through order, which fixes
 * the start, replaces the items, enables or disables the moves and dispatches CHANGE. Items are
 * rebuilt each time, not reused.
 */
#include "game/widgets/BrowseBox.h"

namespace tillora {
namespace {

Ref<DisplayObject> viewOf(const Ref<Object>& item) {
  auto holder = item.as<BrowseItem>();
  return holder ? holder->view() : item.as<DisplayObject>();
}

}  // namespace

void BrowseBox::initData(Value dataArr, ItemFactory classType, int row, int col, int boxWidth, int boxHeight,
                         ItemCallback initCallback, int boxRowSpace, int boxColSpace, bool isorder) {
  data_ = std::move(dataArr);
  makeItem_ = std::move(classType);
  fillItem_ = std::move(initCallback);
  rows_ = std::max(1, row);
  // At least 1, because addItem divides by it.
  columns_ = std::max(1, col);
  step_ = Point(boxColSpace + boxWidth, boxRowSpace + boxHeight);
  laterOnTop_ = isorder;
  order(0);
}

void BrowseBox::refresh(Value data) {
  data_ = std::move(data);
  order(start_);
  // Comes after order, which may have moved start_. With 4 to a page, a start of 8 is page 3.
  currentPage_ = start_ / pageSize() + 1;
}

void BrowseBox::order(int start) {
  // A start at or past the end falls back to the last full page: 10 entries, 4 to a page and a
  // start of 12 give 6. A list shorter than a page would go negative, so it starts at 0.
  start_ = std::max(0, start >= entryCount() ? entryCount() - pageSize() : start);
  clear();
  for (int place = 0; place < pageSize() && start_ + place < entryCount(); ++place) {
    addItem(place, data_[start_ + place]);
  }

  for (Move back : {Move::PrevIndex, Move::PrevPage, Move::CoverFirst}) setMoveEnabled(back, start_ > 0);
  for (Move onward : {Move::NextIndex, Move::NextPage, Move::CoverEnd}) {
    setMoveEnabled(onward, start_ + pageSize() < entryCount());
  }
  dispatch(Event::CHANGE);
}

void BrowseBox::addItem(int place, const Value& entry) {
  auto item = makeItem_();
  // Adding at index 0 puts each later item beneath the earlier ones.
  auto view = addChildAt(viewOf(item), laterOnTop_ ? numChildren() : 0);
  const int column = place % columns_, row = place / columns_;
  view->setPosition(column * step_.x, row * step_.y);
  notify(fillItem_, item, entry);
  items_.push_back(item);
}

void BrowseBox::clear() {
  // Empties items_ before the loop, so a nested call to clear finds nothing to destroy twice.
  for (const auto& item : std::exchange(items_, {})) {
    removeChild(viewOf(item));
    if (auto holder = item.as<BrowseItem>()) holder->destory();
  }
}

}  // namespace tillora
