/*
 * Draws a handbook row and settles the claim of its reward. Drawing works out from the entry
 * whether the three items are lit and sets the button's text and state to match. A tap sends the
 * row's id to the model; the answer's reward is then booked into the mine's home data or the
 * farm's account, the entry is marked as claimed and the owning panel is told. The entry outlives
 * the row's present use, so the claim is kept on it and the button merely follows.
 */
#include "game/modules/mainscene/mine/scrolls/HandbookRows.h"

#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollHosts.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Xml.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

constexpr uint32_t kInk = EmbedFont::normalColor;
constexpr uint32_t kMissing = 0xc0302a;
constexpr Point kBackgroundCentre{0, 60};
constexpr Point kBackgroundSize{550, 112};
constexpr double kFrameStep = 100;
// The frames start at -245, -145 and -45, each 80 wide, so the last ends at 35 and leaves the
// prize texts, from 52 on, clear.
constexpr double kFirstFrame = -245;
constexpr double kFrameTop = 10;
constexpr double kFrameZoom = 0.8;
constexpr double kFrame = 80;
constexpr double kItemZoom = 0.64;
constexpr Point kPrizeTitle{52, 14};
constexpr Point kPrizeText{52, 38};
constexpr Point kClaimCentre{206, 86};
constexpr double kClaimZoom = 0.8;

// The mine's own currencies among the rewards: gems, hearts and alchemist stones.
constexpr int kMineCurrency = 110;
constexpr int kGems = 1;
constexpr int kHearts = 5;
// An id, valid under type 110; the 6 of kGold below is a type. The two never compete, since they
// are compared with different fields.
constexpr int kAlchemistStones = 6;
constexpr int kGold = 6;
constexpr int kCoupons = 39;

// Used by both draw and onClaim, so the row's id is read the same way whichever form the
// configuration has.
Value handbookRow(const Value& entry) {
  if (const Xml* element = entry.unbox<Xml>()) return element->attributes();
  return entry;
}

}  // namespace

HandbookPanelScrollItemRenderer::HandbookPanelScrollItemRenderer(Weak<DisplayObject> parent, IFarmApplication& app,
                                                                 Ref<MineModel> mineModel)
    : MineScrollItemRenderer(ROW_HEIGHT), parent_(std::move(parent)), app_(app), mineModel_(std::move(mineModel)) {}

void HandbookPanelScrollItemRenderer::draw(const Value& item) {
  const Value row = handbookRow(item["cfg"]);
  setName("handbookRow" + row["id"].textOr());
  addPanel("mine.mineView.handbookPanelBg", kBackgroundCentre, kBackgroundSize);
  bool allLit = true;
  for (int i = 0; i < 3; ++i) {
    const double left = kFirstFrame + i * kFrameStep;
    const double middle = left + kFrame / 2;
    addImage("mine.mineView.handbookIconBg", {left, kFrameTop}, kFrameZoom);
    // The entry's and the configuration's fields count from one: frame 0 pairs `has1` with
    // `item1`.
    const bool lit = item["has" + toText(double(i + 1))].truthy();
    // One unlit item is enough to keep the whole row from being claimed.
    allLit = allLit && lit;
    const Xml config = MineCfg::getItemCfg(row["item" + toText(double(i + 1))].toInt());
    // The texture is looked up first, so an item whose picture is not available still gets its
    // frame and name.
    if (config && FarmAssetsManager::findBatchTexture(config.attribute("resName"))) {
      auto picture = addImage(config.attribute("resName"), {middle, kFrameTop + kFrame / 2}, kItemZoom, true);
      if (picture && !lit) StyleUtil::disable(picture);
    }
    if (config) addText(config.attribute("name"), {middle, kFrameTop + kFrame + 2}, 15, kInk, true, kFrameStep);
    // Stands outside the configuration checks, so an unlit item without configuration is still
    // marked as missing.
    if (!lit) {
      addText("未获得", {middle, kFrameTop + kFrame / 2 - 12}, 18, kMissing, true, kFrame)
          ->setFilter({GlowFilter{.color = 0xffffff, .blurX = 4, .blurY = 4, .strength = 10}});
    }
  }
  addText("本行全点亮奖励:", kPrizeTitle, 17, kInk, true);
  addText(row["prizeTxt"].textOr(), kPrizeText, 16, 0xc0500a, true);
  // Only a fully lit row reads as claimed; any other is offered, greyed, until its three items are found.
  const bool claimed = item["hasGet"].truthy();
  claimBtn_ = addButton(allLit && claimed ? "已领取" : "领取", kClaimCentre, kClaimZoom,
                        weak(this, [this](const Ref<MineCommonButton>&) { onClaim(); }));
  claimBtn_->setName("claimBtn");
  // Greyed in two cases: an item is still missing, or the reward has been taken.
  if (!allLit || claimed) StyleUtil::disable(claimBtn_);
}

// Reads the row's entry at the time of the tap and hands that same entry to onClaimed, because
// data() may return another one when the answer arrives.
void HandbookPanelScrollItemRenderer::onClaim() {
  const Value item = data();
  if (!item.isMap() || item["hasGet"].truthy()) return;
  mineModel_->handbookComplete(handbookRow(item["cfg"])["id"].toInt(),
                               strong(this, [this, item](const Value& answer) { onClaimed(item, answer); }));
}

void HandbookPanelScrollItemRenderer::onClaimed(const Value& item, const Value& answer) {
  app_.showAlert("领取成功");
  creditReward(app_, *mineModel_, answer["pkg"]);
  item.set("hasGet", true);
  // The row may show another line by now; its data carries the claim either way.
  if (data() == item && claimBtn_) {
    claimBtn_->setText("已领取");
    StyleUtil::disable(claimBtn_);
  }
  const Ref<DisplayObject> parent = parent_.lock();
  // Comes last, when the reward is booked and `hasGet` is set, so the panel finds both up to date.
  // A panel that has closed, or is no IHandbookPanel, is simply not told.
  if (auto* handbook = parent ? dynamic_cast<IHandbookPanel*>(parent.get()) : nullptr) handbook->completebook();
}

// Needs no row, just the model and the application. Later entries of `pkg` are not booked; a `pkg`
// that is no list, or whose first entry is no map, changes nothing.
void HandbookPanelScrollItemRenderer::creditReward(IFarmApplication& app, MineModel& model, const Value& pkg) {
  const Value reward = pkg.isList() ? pkg[0] : Value();
  if (!reward.isMap()) return;
  const int type = reward["type"].toInt(), id = reward["id"].toInt(), num = reward["num"].toInt();
  MineHomeData& home = model._homeData;
  // Type and id decide together: type 110, id 1, num 5 adds 5 to `baoshi`, and the event then has
  // its listeners redraw. The count is set before the event goes out.
  if (type == kMineCurrency && id == kGems) {
    home.set("baoshi", home.baoshi() + num);
    app.dispatch(MineView::REFRESH_DIAMOND);
  } else if (type == kMineCurrency && id == kHearts) {
    home.set("love", home.love() + num);
    app.dispatch(MineView::REFRESH_HEART);
  } else if (type == kMineCurrency && id == kAlchemistStones) {
    home.set("ljs", home.ljs() + num);
  } else if (type == kGold) {
    app.updateHostAccount(num);
  } else if (type == kCoupons) {
    // Same call as for gold, but the amount goes in fourth place; the zeros leave the other
    // amounts alone.
    app.updateHostAccount(0, 0, 0, num);
  } else if (type == 20 || type == 30) {
    // The amount goes in second place, and zero or less makes no call.
    if (num > 0) app.updateHostAccount(0, num);
  } else {
    // Also reached by type 110 with an id other than the three above. Neither id nor amount is
    // passed on.
    app.updataWarehouse();
  }
}

}  // namespace tillora
