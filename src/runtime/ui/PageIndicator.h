// A row of symbols, one for each page, that marks the page shown. It takes no touches. A row that may show only so many
// symbols shows a run of them that holds the page shown, so that a long list costs no more than a short one.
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
  // 0, the default, for no limit.
  int mostSymbols() const { return mostSymbols_; }
  void setMostSymbols(int most);
  // The page of the first symbol.
  int firstShownPage() const { return firstShown_; }

 private:
  void rebuild();

  SymbolFactory factory_;
  double gap_;
  int pageCount_ = 0;
  int selectedIndex_ = 0;
  int mostSymbols_ = 0;
  int firstShown_ = 0;
};

}  // namespace tillora::ui
