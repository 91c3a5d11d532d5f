/*
 * Lays out the exchange window and keeps its cells in step with the model. Opening it builds one
 * cell for each offer in the model's list, then shrinks and centres the grid as a whole. After
 * that two model events drive it: a refresh refills the same cells in place and shows the next
 * price, and an exchange disables the button of the offer taken. A cell's texts are set first and
 * its update called afterwards, because the positions depend on the sizes of the labels.
 */
#include "game/modules/mainscene/sea/exchange/SeaExchangeView.h"

#include <cmath>
#include <numbers>

#include "game/gpu/GlintFactory.h"
#include "game/modules/common/DynamicIcon.h"
#include "game/modules/mainscene/sea/SeaButtons.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/SeaText.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/GameMathUtil.h"
#include "game/utils/StyleUtil.h"
#include "game/utils/Utils.h"
#include "runtime/core/Numbers.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

constexpr uint32_t kWhite = 0xffffff;
constexpr int kStarDiamonds = 42;
constexpr int kColumns = 5;
constexpr double kCellWidth = 128;
constexpr double kCellHeight = 120;
constexpr double kCellScale = 0.64;
constexpr double kColumnGap = 30;
constexpr double kRowGap = 22;
// A row is the cell, the scaled gap and buy button hanging below it, and the space to the next
// row: 120 + 38.4 + 6.4 + 22 = 186.8.
constexpr double kRowPitch = kCellHeight + 60 * kCellScale + 10 * kCellScale + kRowGap;
constexpr Rect kGrid(40, 64, 780, 360);

}  // namespace

// ---- A shop cell.

BuyItemRenderer::BuyItemRenderer(double itemWidth, double itemHeight, double scale, double subScale)
    : itemWidth_(itemWidth), itemHeight_(itemHeight), scale_(scale), subScale_(subScale) {}

void BuyItemRenderer::init() {
  gpu::Sprite::init();
  // The stored size is unscaled, and the drawn size is always this product.
  const double w = itemWidth_ * scale_, h = itemHeight_ * scale_;
  background =
      addChild(GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("white.BG", TextureScale::One)));
  if (background) {
    // One unit wider on each side than the cell, hence the x of -1.
    background->setSize(w + 2, h);
    background->setPosition(-1, 0);
    background->setTouchable(false);
  }
  frontBackground = addChild(sea::clipImage("SeaShopItemBG", 0, subScale_));
  frontBackground->setScale(w / frontBackground->width() * 0.96);
  frontBackground->setPosition((w - frontBackground->width()) / 2, h - frontBackground->height() - 2);
  iconImg = addChild(make<DynamicIcon>(nullptr, 74 * scale_));
  iconImg->setName("iconImg");
  titleLabel = addChild(sea::label(28 * scale_, kWhite, 0x1a4a6e));
  numLabel = addChild(sea::label(32 * scale_, kWhite, 0x1a4a6e));
  buyBtn = addChild(make<BuyButton>("GreenBtnBG", itemWidth_, 60, "x0", 32, scale_));
  buyBtn->setName("buyBtn");
}

// The picture is fitted and centred in the callback, since its size is known only once it has
// loaded. The square's side is the cell's width, so a cell 128 wide centres it at (64, 64) before
// the offsets.
void BuyItemRenderer::setIcon(int itemId, int itemType, double offsetX, double offsetY) {
  iconImg->update({.id = itemId, .type = itemType}, false, weak(this, [this, offsetX, offsetY] {
                    sea::fitTo(*iconImg, 74 * scale_);
                    const double w = itemWidth_ * scale_;
                    sea::centerAt(*iconImg, {w / 2 + offsetX, w / 2 + offsetY});
                  }));
}

void BuyItemRenderer::update() {
  const double w = itemWidth_ * scale_, h = itemHeight_ * scale_;
  sea::centerAt(*titleLabel, {w / 2, 10 * scale_ + titleLabel->height() / 2});
  numLabel->setPosition(w - numLabel->width() - 6 * scale_, h - numLabel->height() - 4 * scale_);
  buyBtn->update();
  // The button is placed by its centre, so half its height is added to the gap below the cell;
  // kRowPitch leaves room for it.
  buyBtn->setPosition(w / 2, h + 10 * scale_ + buyBtn->button->buttonHeight / 2);
}

void BuyItemRenderer::dispose() {
  removeChildren(true);
  gpu::Sprite::dispose();
}

// Takes the size as drawn and divides the scale out, because the base multiplies it in again: 128
// at 0.64 is kept as 200 and drawn as 128.
ExchangeItemRenderer::ExchangeItemRenderer(double itemWidth, double itemHeight, double scale)
    : BuyItemRenderer(itemWidth / scale, itemHeight / scale, scale, 1.28) {}

void ExchangeItemRenderer::init() {
  BuyItemRenderer::init();
  const double w = itemWidth_ * scale_, h = itemHeight_ * scale_;
  frontBackground->setScaleY(frontBackground->scaleY() * 0.7);
  // Squashing the panel moves its lower edge, so it is set again to 2 above the cell's bottom.
  frontBackground->setY(h - frontBackground->height() - 2);
  newLabel = addChild(GlintFactory::newImage(FarmAssetsManager::getBatchTexture("sea.New.Label", TextureScale::One)));
  if (newLabel) {
    newLabel->setTouchable(false);
    newLabel->setScale(scale_);
    newLabel->setRotation(std::numbers::pi / 4);
    newLabel->setPosition(w - newLabel->height() * 0.9, -newLabel->height() * 0.3);
  }
}

void ExchangeItemRenderer::fill(const Farm_DataIFC::ExchangeItem& item) {
  if (newLabel) newLabel->setVisible(false);
  titleLabel->setText(GameMathUtil::getItemName(item.itemtype, item.itemid));
  numLabel->setText("x" + std::to_string(item.itemnum));
  // Any other payment type is shown with the shell icon.
  const bool cash = item.extype == kStarDiamonds;
  GlintFactory::setTexture(
      buyBtn->icon, FarmAssetsManager::getBatchTexture(cash ? "DiamondIcon" : "sea.ShellIcon", TextureScale::One));
  buyBtn->button->label->setText("x" + std::to_string(item.exnum));
  setIcon(item.itemid, item.itemtype);
  // A limit of 1 marks an offer as taken; any other value enables the button again, which is how a
  // refresh revives a cell that onExchanged disabled.
  StyleUtil::setEnabled(buyBtn, item.buylimit != 1);
  update();
}

// ---- The window.

SeaExchangeView::SeaExchangeView(double w, double h, double scale) : SeaDialog("兑  换", w, h, scale) {}

void SeaExchangeView::init() {
  SeaDialog::init();
  setName("SeaExchangeView");
  _model->addEventListener(SeaModel::REF_EXCHANGE, this, &SeaExchangeView::onRefreshed);
  _model->addEventListener(SeaModel::EXCHANGE_ITEM, this, &SeaExchangeView::onExchanged);

  itemLayer = addChild(make<gpu::Sprite>());
  const auto& items = _model->exchageItems;
  for (size_t i = 0; i < items.size(); ++i) {
    auto cell = itemLayer->addChild(make<ExchangeItemRenderer>(kCellWidth, kCellHeight, kCellScale));
    cell->setName("itemRenderer_" + std::to_string(i + 1));
    // Item index 7 falls in column 2 of row 1, at (316, 186.8).
    cell->setPosition((i % kColumns) * (kCellWidth + kColumnGap), (i / kColumns) * kRowPitch);
    cell->fill(items[i]);
    itemRenders.push_back(cell);
  }
  const int rows = toInt(std::ceil(items.size() / double(kColumns)));
  const double gridWidth = std::min<double>(items.size(), kColumns) * (kCellWidth + kColumnGap) - kColumnGap;
  // The last row and column carry no gap. Ten items make 760 by 351.6, which fits at full size and
  // lands at (50, 68.2); twelve make three rows, 538.4 high, and shrink to about 0.67.
  const double gridHeight = rows * kRowPitch - kRowGap;
  // More rows than the window holds are shrunk to fit.
  const double fit = gridHeight > kGrid.height ? kGrid.height / gridHeight : 1;
  itemLayer->setScale(fit);
  itemLayer->setPosition(kGrid.x + (kGrid.width - gridWidth * fit) / 2,
                         kGrid.y + (kGrid.height - gridHeight * fit) / 2);

  refTime = addChild(
      Utils::darwStrToImage("<font color='#591806'>刷新时间: </font><font color='#339900'>每日00:00</font>", 22, 2, 2));
  refTime->setScale(0.5);
  refTime->setTouchable(false);
  refTime->setPosition(44, maxHeight - 118);
  auto tipBar =
      addChild(GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("sea.tip.bg", TextureScale::One)));
  if (tipBar) {
    tipBar->setSize(540, 44);
    tipBar->setPosition(36, maxHeight - 80);
    tipBar->setTouchable(false);
  }
  auto tip =
      addChild(sea::label(20, EmbedFont::normalColor, std::nullopt, "说明: 使用贝壳兑换各种道具,每天固定时间刷新!"));
  // Centred on the bar behind it, which starts at maxHeight - 80 and is 44 high.
  tip->setPosition(52, maxHeight - 58 - tip->height() / 2);
  refBtn = addChild(make<RefButton>("OrangeBtnBG", 240, 70, "刷新", "x20", 30));
  refBtn->setName("refBtn");
  refBtn->setPosition(maxWidth - 160, maxHeight - 64);
  // Comes after the last addChild, so that the contents do not cover the frame.
  bringFrameToFront();
  showRefreshPrice();
}

void SeaExchangeView::showRefreshPrice() {
  const std::string price = std::to_string(refreshPrice(_model->refTimes));
  refBtn->button->label->setText("x" + price);
  refBtn->update();
  // The price replaces the name given in init, so code that looks the button up by name finds it
  // under the bare number, such as 60 after two refreshes.
  refBtn->setName(price);
}

void SeaExchangeView::onRefreshed() {
  // Cells are neither added nor removed here, so the grid keeps the layout worked out in init.
  for (size_t i = 0; i < itemRenders.size() && i < _model->exchageItems.size(); ++i)
    itemRenders[i]->fill(_model->exchageItems[i]);
  showRefreshPrice();
}

void SeaExchangeView::onExchanged() {
  // The model counts offers from 1: number 3 disables the cell at index 2, and a number outside
  // the grid is ignored.
  const int number = _model->curExchageID;
  if (number >= 1 && number <= std::ssize(itemRenders)) StyleUtil::disable(itemRenders[number - 1]->buyBtn);
}

void SeaExchangeView::dispose() {
  if (_model) _model->removeEventListeners(this);
  SeaDialog::dispose();
}

}  // namespace tillora
