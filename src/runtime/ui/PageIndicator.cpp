#include "runtime/ui/PageIndicator.h"

#include <algorithm>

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

void PageIndicator::setMostSymbols(int most) {
  if (std::exchange(mostSymbols_, std::max(0, most)) != most) rebuild();
}

// The run moves no further than it must to keep a symbol on either side of the page shown, but for the first and last.
void PageIndicator::rebuild() {
  removeChildren(true);
  const int shown = mostSymbols_ > 0 ? std::min(pageCount_, mostSymbols_) : pageCount_;
  const int margin = shown >= 3 ? 1 : 0;
  firstShown_ = std::max(selectedIndex_ - shown + 1 + margin, std::min(firstShown_, selectedIndex_ - margin));
  firstShown_ = std::max(0, std::min(firstShown_, pageCount_ - shown));
  double tallest = 0;
  for (int page = firstShown_; page < firstShown_ + shown; ++page) {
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
