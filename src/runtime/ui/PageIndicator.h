// A row of symbols, one for each page, that marks the page shown. It takes no touches.
#pragma once

#include <functional>

#include "runtime/gpu/Sprite.h"

namespace tillora::ui {

class PageIndicator final : public gpu::Sprite {
 public:
  using SymbolFactory = std::function<Ref<DisplayObject>(bool selected)>;

  explicit PageIndicator(SymbolFactory factory, double gap = 0);

  int pageCount() const { return pageCount_; }
  void setPageCount(int count);
  int selectedIndex() const { return selectedIndex_; }
  void setSelectedIndex(int index);

 private:
  void rebuild();

  SymbolFactory factory_;
  double gap_;
  int pageCount_ = 0;
  int selectedIndex_ = 0;
};

}  // namespace tillora::ui
