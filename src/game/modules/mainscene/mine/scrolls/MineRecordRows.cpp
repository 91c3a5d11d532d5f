/*
 * Draws the lines of the leaderboard and the fee log and the shelves of the older warehouse grid,
 * and answers their buttons. Buttons read the row's entry when tapped, not when drawn. A visit
 * stores the entry in the model as the other player's data, asks the model for that mine and, once
 * called back, closes the panel and switches the scene. A sale finds its tile through the number
 * in the button's name and opens the sale panel for that item. Fee lines are plain text without a
 * button.
 */
#include "game/modules/mainscene/mine/scrolls/MineRecordRows.h"
#include "game/modules/mainscene/mine/kit/MineLabels.h"
#include "game/modules/mainscene/mine/warehouse/WarehousePanels.h"

#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/base/GlintMainViewBase.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Date.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

constexpr uint32_t kInk = EmbedFont::normalColor;
constexpr uint32_t kNumberColour = 0x8a4a08;

// A leaderboard line.
constexpr int kRankedNameLength = 7;
// Size and top are shared with the fee line below, so a change here moves both kinds of row.
constexpr double kLineSize = 20;
constexpr double kLineTop = 4;
constexpr Point kRankPlace{-210, kLineTop};
constexpr double kRankWidth = 60;
constexpr Point kNamePlace{-170, kLineTop};
constexpr Point kGemPlace{40, 16};
constexpr Point kScorePlace{62, kLineTop};
constexpr Point kVisitCentre{182, 16};  // The whole button within the list and its frame, 490 wide.
constexpr double kVisitZoom = 0.7;

// A fee line.
constexpr int kVisitorNameLength = 6;
constexpr Point kFeeNumberPlace{-210, kLineTop};
constexpr double kFeeNumberWidth = 36;
constexpr Point kFeePlace{-186, kLineTop + 2};
constexpr double kFeeSize = 17;

// A warehouse shelf.
constexpr double kTileLeft = -300;
// Tiles start at -300, -150, 0 and 150; with a width of 130 that leaves gaps of 20 and ends the
// shelf at 280.
constexpr double kTileStep = 150;
constexpr double kTileTop = 6;
constexpr double kTileWidth = 130;
constexpr double kTileHeight = 140;
constexpr double kItemZoom = 1.1;
constexpr double kSaleZoom = 0.8;

std::string number(double value) { return toText(value); }

}  // namespace

// ---- The leaderboard.

LeaderboardScrollItemRenderer::LeaderboardScrollItemRenderer(Weak<MineView> mineView, IFarmApplication& app,
                                                             Ref<MineModel> mineModel)
    : MineScrollItemRenderer(ROW_HEIGHT), mineView_(std::move(mineView)), app_(app), mineModel_(std::move(mineModel)) {}

void LeaderboardScrollItemRenderer::draw(const Value& item) {
  setName("rankRow" + number(item["rank"].toNumber()));
  addText(number(item["rank"].toNumber()) + ".", kRankPlace, kLineSize, kNumberColour, true, kRankWidth);
  // Long names are cut to the ranked length, so that they stay clear of the gem and score to their
  // right.
  addText(cutName(item["name"].textOr(), kRankedNameLength), kNamePlace, kLineSize, kInk, true);
  addImage("mine.mineView.diamondIcon", kGemPlace, 0.7, true);
  addText("x" + item["score"].textOr("0"), kScorePlace, kLineSize, kInk, true);
  auto visit =
      addButton("进入", kVisitCentre, kVisitZoom, weak(this, [this](const Ref<MineCommonButton>&) { onVisit(); }));
  visit->setName("visitBtn");
  // The player's own line keeps its button, but greyed, as there is no other mine to go to.
  // Without a host player no line counts as own.
  const bool own = app_.hostPlayer() && item["uin"].toUint() == mineModel_->hostUin();
  if (own) StyleUtil::disable(visit);
}

// The order matters: the entry is completed and stored in the model before the request, so it is
// in place when the callback switches the scene.
void LeaderboardScrollItemRenderer::onVisit() {
  const Value entry = data();
  if (!entry.isMap()) return;
  // The leaderboard gives the name as `name`; the copy adds it under `userName`, the key that fee
  // records use too.
  entry.set("userName", entry["name"]);
  mineModel_->_othersUserData = entry;
  // The callback holds weak references to panel and scene and does not touch the row, so it still
  // works after the row is gone and keeps neither of them alive.
  const Weak<DisplayObject> panel(owningPanel());
  const Weak<MineView> scene = mineView_;
  mineModel_->gotoOthersMine(entry["uin"].toUint(), [panel, scene] {
    // Panel and scene are checked separately: if the panel has already closed, the scene still
    // switches.
    if (const Ref<DisplayObject> shown = panel.lock()) shown->dispatch(GlintMainViewBase::CLOSE_PANEL);
    if (const Ref<MineView> shownScene = scene.lock()) shownScene->gotoOthers();
  });
}

// ---- The fee log.

WoodenBoxScrollItemRenderer::WoodenBoxScrollItemRenderer() : MineScrollItemRenderer(ROW_HEIGHT) {}

std::string WoodenBoxScrollItemRenderer::feeText(const Value& fee) {
  // `t` is in seconds and Date::at takes milliseconds: 1700000000.6 is floored to 1700000000 and
  // becomes 1700000000000.
  const Date when = Date::at(std::floor(fee["t"].toNumber()) * 1000);
  const Xml item = MineCfg::getItemCfg(fee["id"].toInt());
  // Numbers are not padded, so five past nine reads "9时5分". An item unknown to the configuration
  // leaves the line ending after "个".
  return number(when.month) + "月" + number(when.day) + "日" + number(when.hours) + "时" + number(when.minutes) +
         "分，" + cutName(fee["userName"].textOr(), kVisitorNameLength) + "留下开采费：" +
         number(fee["num"].toNumber()) + "个" + (item ? item.attribute("name") : std::string());
}

void WoodenBoxScrollItemRenderer::draw(const Value& item) {
  // `i` is the line's number as carried by the entry, not the row's own index.
  addText(number(item["i"].toNumber()) + ".", kFeeNumberPlace, kLineSize, kNumberColour, true, kFeeNumberWidth);
  addText(feeText(item), kFeePlace, kFeeSize, kInk);
}

// ---- The older warehouse grid.

WarehousePanelScrollItemRenderer::WarehousePanelScrollItemRenderer(Weak<DisplayObject> panel, IFarmApplication& app,
                                                                   Ref<MineModel> mineModel)
    : MineScrollItemRenderer(ROW_HEIGHT), panel_(std::move(panel)), app_(app), mineModel_(std::move(mineModel)) {}

// An entry that is not a list draws nothing, and a list longer than four shows its first four.
void WarehousePanelScrollItemRenderer::draw(const Value& item) {
  if (!item.isList()) return;
  setName("shelf" + number(index() + 1));
  for (int k = 0; k < 4 && k < static_cast<int>(item.size()); ++k) drawTile(k, item[k]);
}

// `k` is the tile's place on the shelf, from zero: tile 2 starts at -300 + 2 * 150 = 0 and has its
// middle at 65.
void WarehousePanelScrollItemRenderer::drawTile(int k, const Value& entry) {
  const double left = kTileLeft + k * kTileStep;
  const double middle = left + kTileWidth / 2;
  addImage("mine.mineView.warehouseItem", {left, kTileTop});
  // An item without configuration goes without picture and name, but still shows its count and
  // sell button.
  if (const Xml config = MineCfg::getItemCfg(entry["id"].toInt())) {
    // A missing texture costs just the picture; the name below is drawn all the same.
    if (FarmAssetsManager::findBatchTexture(config.attribute("resName"))) {
      addImage(config.attribute("resName"), {middle, kTileTop + kTileHeight / 3 + 6}, kItemZoom, true);
    }
    addText(config.attribute("name"), {middle, kTileTop + 6}, 18, kInk, true, kTileWidth);
  }
  addText("x" + number(entry["num"].toNumber()), {middle, kTileTop + kTileHeight - 44}, 18, kNumberColour, true,
          kTileWidth);
  // The four buttons share one handler, so the name carries the tile's number: "saleBtn2" belongs
  // to the third tile.
  addButton("出售", {middle, kTileTop + kTileHeight + 20}, kSaleZoom,
            weak(this, &WarehousePanelScrollItemRenderer::onSale))
      ->setName("saleBtn" + number(k));
}

void WarehousePanelScrollItemRenderer::onSale(const Ref<MineCommonButton>& button) {
  // Undoes the naming in drawTile; prefix and zero-based number must stay the same in both.
  const int k = parseInt(std::string_view(button->name()).substr(std::string_view("saleBtn").size()));
  // Taken from the row's present data, so the sale panel opens with the count the entry holds now.
  const Value entry = data()[k];
  if (!entry.isMap()) return;
  showSalePanel(app_, mineModel_, panel_, entry["id"].toInt(), entry["num"].toInt());
}

}  // namespace tillora
