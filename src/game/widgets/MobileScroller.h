// The base of the scrolling item lists of the GPU tree: tiles that snap to pages, with a bar that shows the position.
// A subclass says what a tile is, and may skin the bar.
#pragma once

#include "runtime/gpu/Sprite.h"
#include "runtime/ui/List.h"

namespace tillora {

class IFarmApplication;

class MobileScroller : public gpu::Sprite {
 public:
  // `data` is a list with one item for each tile. Nothing is built until createList().
  MobileScroller(Value data, double listWidth, double listHeight, double listX = 0, double listY = 0,
                 bool isHorizontal = true);

  void createList(Callback<> createdCallback = {}, ui::ScrollBarMode scrollerBarMode = ui::ScrollBarMode::Fixed);
  const Ref<ui::List>& list() const { return list_; }

  // The size of one tile.
  double itemWidth();
  double itemHeight();
  void setPoint(double x, double y);
  void resetSelectedIndex();
  void dispose() override;

  // For the subclasses; the application sets it as it starts.
  static IFarmApplication* app;

  // Both are read by createList(). The scale is that of the bar's thickness.
  double listGap = 0;
  double scale = 1;

 protected:
  // Throws unless overridden.
  virtual Ref<ui::ItemRenderer> listItemRendererFactory();
  // The bar's thumb.
  virtual Ref<DisplayObject> setBtnSkin();

  // Keeps the bar from the list's edges. It may be set until setBtnSkin() returns.
  ui::Insets scrollBarPadding_;

 private:
  Ref<ui::ScrollBar> createScrollBar();
  Rect itemBounds();

  Value data_;
  Rect area_;
  ui::Direction direction_;
  Ref<ui::List> list_;
};

}  // namespace tillora
