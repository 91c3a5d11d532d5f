/*
 * Lines up tabs and keeps at most one of them selected. Taps and setSelectedIndex meet in select,
 * which switches the old tab off, the new one on and then raises the event. It expects tabs that
 * do not switch by themselves, since such a tab would lose its mark when tapped while selected.
 */
#include "game/gpu/TabButtonGround.h"

#include "game/app/Consts.h"
#include "game/services/texture/FarmAssetsManager.h"

namespace tillora {

TabButtonGround::TabButtonGround(std::vector<Ref<TabButton>> tabs, bool horizontal, double scale, double hGap,
                                 double vGap)
    : tabs_(std::move(tabs)) {
  for (const auto& tab : tabs_) {
    tab->index = numChildren();
    tab->setPivot(0, 0);
    tab->setScale(scale);
    if (horizontal) {
      // The width already includes the scale, so only the gap is multiplied. At scale 0.5, tabs
      // 100 wide with a gap of 10 stand 55 apart.
      tab->setX((tab->width() + hGap * scale) * tab->index);
    } else {
      tab->setY((tab->height() + vGap * scale) * tab->index);
    }
    addChild(tab)->addEventListener(Event::CHANGE, this, &TabButtonGround::onTabTapped);
  }
}

void TabButtonGround::setSelectedIndex(int index) {
  if (index < 0) {
    for (const auto& tab : tabs_) tab->setSelected(false);
    selected_ = nullptr;
  } else if (!tabs_.empty()) {
    select(tabs_[std::min<size_t>(index, tabs_.size() - 1)]);
  }
}

void TabButtonGround::onTabTapped(Event& tap) {
  select(tap.target().as<TabButton>());
  // Sounds on a tap of the selected tab too, though select then raises no event.
  FarmAssetsManager::playSound(Consts::SOUND_SWITCH_MENU);
}

void TabButtonGround::select(const Ref<TabButton>& tab) {
  if (!tab || tab == selected_) return;
  if (selected_) selected_->setSelected(false);
  selected_ = tab;
  tab->setSelected(true);
  dispatch(Event::CHANGE, tab->index);
}

void TabButtonGround::dispose() {
  for (const auto& tab : std::exchange(tabs_, {})) tab->removeFromParent(true);
  selected_ = nullptr;
  gpu::Sprite::dispose();
}

}  // namespace tillora
