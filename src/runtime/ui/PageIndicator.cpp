#include "runtime/ui/PageIndicator.h"

namespace tillora::ui {

PageIndicator::PageIndicator(SymbolFactory factory, double gap) : factory_(std::move(factory)), gap_(gap) {
  setTouchable(false);
}

void PageIndicator::setPageCount(int count) {
  if (std::exchange(pageCount_, count) != count) rebuild();
}

void PageIndicator::setSelectedIndex(int index) {
  if (std::exchange(selectedIndex_, index) != index) rebuild();
}

void PageIndicator::rebuild() {
  removeChildren(true);
  double tallest = 0;
  for (int page = 0; page < pageCount_; ++page) {
    tallest = std::max(tallest, addChild(factory_(page == selectedIndex_))->height());
  }
  double left = 0;
  for (const auto& symbol : childList()) {
    const Rect bounds = symbol->bounds();
    symbol->setPosition(symbol->position() + Point(left, (tallest - bounds.height) / 2) - bounds.topLeft());
    left += bounds.width + gap_;
  }
}

}  // namespace tillora::ui
