/*
 * Lays out one cell for each shell pack of the "buyBeike" configuration, with its amount and its
 * price, and a tip bar below them. The cells stay reachable through items; init itself attaches no
 * listener to their buy buttons.
 */
#include "game/modules/mainscene/sea/shell/SeaShellShop.h"

#include "game/configs/SeaConfig.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/modules/mainscene/sea/SeaButtons.h"
#include "game/modules/mainscene/sea/SeaText.h"
#include "game/modules/mainscene/sea/exchange/SeaExchangeView.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "runtime/core/Numbers.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

constexpr int kShellType = 90;
constexpr int kShellId = 2000;
constexpr double kCellWidth = 200;
constexpr double kCellHeight = 240;
// Distance from one cell's left edge to the next, which leaves a gap of 30 between cells.
constexpr double kPitch = 230;

}  // namespace

SeaShellShop::SeaShellShop(double w, double h, double scale) : SeaDialog("贝  壳", w, h, scale) {}

// Packs count from 1 and the configuration from 0. The range is not checked here, so k must stay
// within 1 to kPacks.
Value SeaShellShop::pack(int k) { return SeaConfig::seaConfs["buyBeike"][k - 1]; }

void SeaShellShop::init() {
  SeaDialog::init();
  setName("SeaShellShop");
  // Centres the row: three cells span 2 * 230 + 200 = 660, so a width of 760 would leave 50 on
  // either side.
  const double left = (maxWidth - (kPacks - 1) * kPitch - kCellWidth) / 2;
  for (int k = 1; k <= kPacks; ++k) {
    auto cell = addChild(make<BuyItemRenderer>(kCellWidth, kCellHeight));
    cell->setName("itemRenderer_" + std::to_string(k));
    cell->setPosition(left + (k - 1) * kPitch, 70);
    const Value entry = pack(k);
    cell->titleLabel->setText("贝壳");
    cell->numLabel->setText("x" + std::to_string(toInt(entry["num"].toNumber())));
    cell->buyBtn->button->label->setText("x" + std::to_string(toInt(entry["star"].toNumber())));
    cell->setIcon(kShellId, kShellType, 0, 40);
    cell->update();
    items[k - 1] = cell;
  }
  auto tipBar =
      addChild(GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("sea.tip.bg", TextureScale::One)));
  if (tipBar) {
    tipBar->setSize(649, 44);
    tipBar->setPosition((maxWidth - 649) / 2, maxHeight - 84);
    tipBar->setTouchable(false);
  }
  auto tip = addChild(sea::label(20, EmbedFont::normalColor, std::nullopt, "说明: 贝壳是重要的资源,多多益善!"));
  // The bar starts at maxHeight - 84 and is 44 high, so its middle, where the text is centred, is
  // at maxHeight - 62.
  tip->setPosition((maxWidth - 649) / 2 + 16, maxHeight - 62 - tip->height() / 2);
  // Comes last, so that the frame lies over the cells and the bar.
  bringFrameToFront();
}

}  // namespace tillora
