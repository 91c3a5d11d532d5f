// A scrolling list of tiles of one size, in rows that are centred across the page. Snapping to pages fills page after
// page, row by row; a horizontal list is always arranged that way. It raises Event::CHANGE when the selection changes.
//
//   auto list = addChild(make<ui::List>(ui::Direction::Horizontal));
//   list->setSize(852, 296);
//   list->setSnapToPages(true);
//   list->setItemRendererFactory([] { return make<GoodsCard>(); });
//   list->setDataProvider(make<ui::ListCollection>(goods));
#pragma once

#include <functional>
#include <vector>

#include "runtime/ui/ItemRenderer.h"
#include "runtime/ui/ListCollection.h"
#include "runtime/ui/Scroller.h"

namespace tillora::ui {

class List : public Scroller {
 public:
  using RendererFactory = std::function<Ref<ItemRenderer>()>;

  using Scroller::Scroller;

  const Ref<ListCollection>& dataProvider() const { return collection_; }
  // May be empty. Clears the selection and goes back to the start.
  void setDataProvider(Ref<ListCollection> collection);
  // The list keeps the factory, so it must not hold the list's owner strongly. The first renderer, once it has its
  // item, gives all tiles their size.
  void setItemRendererFactory(RendererFactory factory);
  double gap() const { return gap_; }
  void setGap(double gap);

  // -1 and undefined without a selection. An index outside the list clears it.
  int selectedIndex() const { return selectedIndex_; }
  void setSelectedIndex(int index);
  Value selectedItem() const;

  // Brings an item into view.
  void scrollToDisplayIndex(int index, double seconds = 0);
  // Empty when the item is out of view.
  Ref<ItemRenderer> rendererAt(int index) const;

  void dispose() override;

 private:
  struct Grid {
    Point step;  // From one tile to the next.
    double left = 0;
    int columns = 1;
    int rows = 1;  // Of one page; a list without pages counts each row as one.
    double pageLength = 0;

    int tilesPerPage() const { return columns * rows; }
  };

  double layOutContent(Point pageSize) override;
  void onContentMoved() override;

  int itemCount() const { return collection_ ? collection_->length() : 0; }
  bool isPaged() const { return snapToPages() || direction() == Direction::Horizontal; }
  Point tilePosition(int index) const;
  std::vector<int> indicesInView() const;
  Ref<ItemRenderer> bindSpareRenderer(int index);
  Ref<ItemRenderer> addRenderer();
  void bind(ItemRenderer& renderer, int index);
  void unbindFrom(int index);
  void showSelection();

  void onRendererTriggered(Event& event);
  void onItemAdded(Event& event);
  void onItemRemoved(Event& event);
  void onItemUpdated(Event& event);
  void onReset();

  Ref<ListCollection> collection_;
  RendererFactory factory_;
  std::vector<Ref<ItemRenderer>> renderers_;
  std::optional<Point> tileSize_;
  Grid grid_;
  double gap_ = 0;
  int selectedIndex_ = -1;
};

}  // namespace tillora::ui
