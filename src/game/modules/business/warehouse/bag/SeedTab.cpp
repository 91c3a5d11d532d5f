/*
 * Shows one of two things on top of the bag bar: a row of sub-tabs, or a growth panel for a
 * planted plot or a fish. Putting up tabs first takes the growth panel away, whereas setData
 * leaves the tabs alone, so a caller that wants the panel by itself clears the tabs with an empty
 * list. Later progress goes into the panel that setData built.
 */
#include "game/modules/business/warehouse/bag/SeedTab.h"

#include "game/gpu/TabButtonGround.h"
#include "game/modules/business/warehouse/bag/BagTarget.h"
#include "game/modules/business/warehouse/bag/OperatePanel.h"
#include "game/services/texture/TextureConsts.h"
#include "game/utils/EmbedFont.h"

namespace tillora {
namespace {

constexpr int kTabFontSize = 18;
constexpr double kTabOverlap = 2;  // Behind the bar's edge.
constexpr Point kStatusPosition(6, -44);

}  // namespace

void SeedTab::setTabArr(const std::vector<std::string>& labels) {
  removeChild(std::exchange(tabs_, nullptr), true);
  if (labels.empty()) return;
  setData(nullptr);

  std::vector<Ref<TabButton>> buttons;
  for (const std::string& label : labels) {
    const auto& button = buttons.emplace_back(TabButton::createTab(TextureConsts::BAG_SUBTAB, label));
    button->setName(label);
    button->setFontName(EmbedFont::fontName);
    button->setFontSize(kTabFontSize);
    button->setFontColor(EmbedFont::normalColor);
  }
  tabLength_ = static_cast<int>(buttons.size());
  tabs_ = addChild(make<TabButtonGround>(std::move(buttons)));
  // The row hangs upward from the origin and reaches 2 below it: a row 40 high gets y = -38.
  tabs_->setY(kTabOverlap - tabs_->height());
}

int SeedTab::selectedIndex() const { return tabs_ ? tabs_->selectedIndex() : -1; }

void SeedTab::setSelectedIndex(int index) {
  if (tabs_) tabs_->setSelectedIndex(index);
}

void SeedTab::setData(const Ref<Object>& record) {
  removeChild(std::exchange(status_, nullptr), true);
  const BagTarget kind = bagTargetOf(record);
  if (kind != BagTarget::PlantedPlot && kind != BagTarget::Fish) return;
  status_ = addChild(make<BagStatusInfoPanel>());
  status_->setPosition(kStatusPosition);
  status_->setData(record);
}

// Refills the existing panel instead of rebuilding it; without a panel this does nothing.
void SeedTab::updateProgress(const Ref<Object>& record) {
  if (status_) status_->setData(record);
}

}  // namespace tillora
