/*
 * Builds a paged list from data and an area that the constructor merely stores. createList() makes
 * the list, sizes and places it, gives it the data and, unless the mode is None, a bar, then has
 * it ask the subclass for tiles. The size getters use the same tile factory, so they work before
 * the list exists.
 */
#include "game/widgets/MobileScroller.h"

#include "runtime/core/Run.h"
#include "runtime/gpu/Image.h"

namespace tillora {

IFarmApplication* MobileScroller::app = nullptr;
const ResetEachRun kReset(MobileScroller::app);

MobileScroller::MobileScroller(Value data, double listWidth, double listHeight, double listX, double listY,
                               bool isHorizontal)
    : data_(std::move(data)),
      area_(listX, listY, listWidth, listHeight),
      direction_(isHorizontal ? ui::Direction::Horizontal : ui::Direction::Vertical) {}

void MobileScroller::createList(Callback<> createdCallback, ui::ScrollBarMode scrollerBarMode) {
  list_ = addChild(make<ui::List>(direction_));
  list_->setSize(area_.width, area_.height);
  list_->setPosition(area_.topLeft());
  list_->setDataProvider(make<ui::ListCollection>(data_));
  list_->setGap(listGap);
  list_->setSnapToPages(true);
  list_->setScrollBarMode(scrollerBarMode);
  if (scrollerBarMode != ui::ScrollBarMode::None) list_->setScrollBar(createScrollBar());
  // The list is a child of this scroller, so a strong handle in its factory would close a cycle
  // and keep both alive.
  list_->setItemRendererFactory([self = Weak(this)] { return self->listItemRendererFactory(); });
  list_->validate();
  notify(createdCallback);
}

Ref<ui::ScrollBar> MobileScroller::createScrollBar() {
  auto thumb = setBtnSkin();
  if (direction_ == ui::Direction::Horizontal) {
    // Just the thickness grows: at scale 2 the default 10 by 6 thumb becomes 10 by 12 here.
    thumb->setHeight(thumb->height() * scale);
  } else {
    thumb->setWidth(thumb->width() * scale);
  }
  auto bar = make<ui::ScrollBar>(thumb);
  bar->padding = scrollBarPadding_;
  return bar;
}

Ref<ui::ItemRenderer> MobileScroller::listItemRendererFactory() { throw std::logic_error("IListItemRender 未设置"); }

Ref<DisplayObject> MobileScroller::setBtnSkin() { return make<gpu::Quad>(10, 6, 0xFF0000); }

Rect MobileScroller::itemBounds() {
  // Each call builds a whole tile and disposes of it again, so keep the result instead of
  // measuring in a loop.
  auto tile = listItemRendererFactory();
  const Rect bounds = tile->bounds();
  tile->dispose();
  return bounds;
}

double MobileScroller::itemWidth() { return itemBounds().width; }

double MobileScroller::itemHeight() { return itemBounds().height; }

void MobileScroller::setPoint(double x, double y) {
  area_.x = x;
  area_.y = y;
  if (list_) list_->setPosition(x, y);
}

void MobileScroller::resetSelectedIndex() {
  if (list_) list_->setSelectedIndex(-1);
}

void MobileScroller::dispose() {
  // With the handle gone, a later setPoint() or resetSelectedIndex() does nothing to the list.
  list_ = nullptr;
  data_ = Value();
  removeChildren(true);
  gpu::Sprite::dispose();
}

}  // namespace tillora
