// A grid of the native tree that shows one page of a list of entries, and moves by an entry or by a page. It raises
// Event::CHANGE whenever it has been redrawn.
#pragma once

#include <functional>
#include <vector>

#include "runtime/display/Sprite.h"

namespace tillora {

// An item that is no display object itself, but has one.
class BrowseItem : public EventDispatcher {
 public:
  virtual Ref<DisplayObject> view() const = 0;
  virtual void destory() = 0;
};

class BrowseBox : public Sprite {
 public:
  // Makes a DisplayObject or a BrowseItem.
  using ItemFactory = std::function<Ref<Object>()>;
  // Fills a fresh item with its entry. The box keeps it, so bind it with weak().
  using ItemCallback = Callback<const Ref<Object>&, const Value&>;
  enum class Move { PrevIndex, PrevPage, CoverFirst, NextIndex, NextPage, CoverEnd };

  // Shows the first page. Without `isorder`, each item lies under the one before it.
  void initData(Value dataArr, ItemFactory classType, int row, int col, int boxWidth, int boxHeight,
                ItemCallback initCallback, int boxRowSpace = 5, int boxColSpace = 5, bool isorder = true);
  // Replaces the entries and stays at the same place.
  void refresh(Value data);

  // Shows the page that begins at that entry; for one beyond the end, the last full page.
  void order(int start);
  void prevIndex() { order(start_ - 1); }
  void nextIndex() { order(start_ + 1); }
  void prevPage() { order(start_ - pageSize()); }
  void nextPage() { order(start_ + pageSize()); }
  void coverFirst() { order(0); }
  void coverEnd() { order(entryCount() / pageSize() * pageSize()); }
  // Goes back to the start without redrawing.
  void resetPage() { start_ = 0; }

  // At least 1.
  int totalPage() const { return std::max(1, (entryCount() + pageSize() - 1) / pageSize()); }
  const std::vector<Ref<Object>>& getItems() const { return items_; }
  void clear();

 protected:
  // Hears after every redraw whether each move is possible.
  virtual void setMoveEnabled(Move, bool /*enabled*/) { dispatch(Event::CHANGE); }
  int pageSize() const { return rows_ * columns_; }

  int currentPage_ = 1;

 private:
  int entryCount() const { return static_cast<int>(data_.size()); }
  void addItem(int place, const Value& entry);

  Value data_;
  ItemFactory makeItem_;
  ItemCallback fillItem_;
  int rows_ = 1;
  int columns_ = 1;
  Point step_;  // From one box to the next.
  bool laterOnTop_ = true;
  int start_ = 0;
  std::vector<Ref<Object>> items_;
};

}  // namespace tillora
