// A row or column of equally large tabs, at first with none selected. It raises Event::CHANGE, with the index as data,
// when another tab becomes the selected one.
#pragma once

#include <vector>

#include "game/gpu/TabButton.h"

namespace tillora {

class TabButtonGround : public gpu::Sprite {
 public:
  explicit TabButtonGround(std::vector<Ref<TabButton>> tabs, bool horizontal = true, double scale = 1, double hGap = 0,
                           double vGap = 0);

  // -1 for none. Setting a negative index clears the selection silently; one too large selects the last tab.
  int selectedIndex() const { return selected_ ? selected_->index : -1; }
  void setSelectedIndex(int index);
  const Ref<TabButton>& selectedTab() const { return selected_; }

  void dispose() override;

 private:
  void onTabTapped(Event& tap);
  void select(const Ref<TabButton>& tab);

  std::vector<Ref<TabButton>> tabs_;
  Ref<TabButton> selected_;
};

}  // namespace tillora
