// The area on top of the bag bar, right of the operation's name. It holds the seed tabs, or the growth status of a
// planted plot or a fish, or nothing. What it holds stands on its origin.
#pragma once

#include <string>
#include <vector>

#include "runtime/gpu/Sprite.h"

namespace tillora {

class BagStatusInfoPanel;
class TabButtonGround;

class SeedTab final : public gpu::Sprite {
 public:
  // No labels take the tabs away.
  void setTabArr(const std::vector<std::string>& labels);
  bool hasTab() const { return static_cast<bool>(tabs_); }
  // Of the last tabs that it built.
  int tabLength() const { return tabLength_; }
  // -1 without tabs.
  int selectedIndex() const;
  void setSelectedIndex(int index);

  // Replaces the status panel; only a planted plot or a fish gets one.
  void setData(const Ref<Object>& record);
  bool showProgress() const { return static_cast<bool>(status_); }
  void updateProgress(const Ref<Object>& record);

 private:
  Ref<TabButtonGround> tabs_;
  Ref<BagStatusInfoPanel> status_;
  int tabLength_ = 0;
};

}  // namespace tillora
