/*
 * Ties buttons to the moves of the box. A click adjusts the page number, runs the move and raises
 * CHANGE, while setMoveEnabled() answers the box by greying the button kept for that move.
 */
#include "game/widgets/NMXPage.h"

#include "game/utils/StyleUtil.h"
#include "runtime/display/InputEvents.h"

namespace tillora {

void NMXPage::init() {
  BrowseBox::init();
  addEventListener(Event::REMOVED_FROM_STAGE, this, &NMXPage::destory);
}

void NMXPage::initUI(Button prevIndexBtn, Button nextIndexBtn, Button prevPageBtn, Button nextPageBtn) {
  wire(Move::PrevIndex, prevIndexBtn, &BrowseBox::prevIndex, 0);
  wire(Move::NextIndex, nextIndexBtn, &BrowseBox::nextIndex, 0);
  wire(Move::PrevPage, prevPageBtn, &BrowseBox::prevPage, -1);
  wire(Move::NextPage, nextPageBtn, &BrowseBox::nextPage, +1);
}

void NMXPage::wire(Move move, Button button, void (BrowseBox::*action)(), int pages) {
  if (!button) return;
  buttons_[move] = button;
  StyleUtil::disable(button);
  // Wiring the same button again would otherwise make one click move twice.
  button->removeEventListeners(MouseEvent::CLICK, this);
  button->addEventListener(MouseEvent::CLICK, this, [this, action, pages] {
    currentPage_ += pages;
    (this->*action)();
    // The override of setMoveEnabled() does not raise CHANGE as the base's does, so a click raises
    // it here.
    dispatch(Event::CHANGE);
  });
}

void NMXPage::setMoveEnabled(Move move, bool enabled) {
  if (auto found = buttons_.find(move); found != buttons_.end()) StyleUtil::setEnabled(found->second, enabled);
}

void NMXPage::setCurrentPage(int page) {
  currentPage_ = std::max(1, page);
  // With 8 boxes a page, page 3 starts at entry 16.
  order(std::min(currentPage_ - 1, totalPage()) * pageSize());
}

void NMXPage::destory() {
  removeEventListener(Event::REMOVED_FROM_STAGE, this, &NMXPage::destory);
  // The map is emptied first, so a later setMoveEnabled() finds no button.
  for (const auto& [move, button] : std::exchange(buttons_, {})) button->removeEventListeners(this);
  clear();
}

}  // namespace tillora
