/*
 * Shows the weekly ranking by mined value, with the player's own place under it and a prize table
 * behind a button. LeaderboardPanel::init() builds the window with an empty list and an unranked
 * player, then asks the model for the ranking; onRank() numbers the entries, fills the list and
 * picks out the player's entry. That order matters, as onRank() uses the list and both labels
 * without checking them. The prize table is a separate window that draws itself from the
 * configuration and needs the model just for its icons.
 */
#include "game/modules/mainscene/mine/leaderboard/LeaderboardPanels.h"

#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/mine/MineCommonButton.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/kit/MineLabels.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/scrolls/MineRecordRows.h"
#include "game/modules/mainscene/mine/scrolls/MineScrolls.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Date.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/ui/List.h"
#include "runtime/ui/ListCollection.h"

namespace tillora {
namespace {

constexpr double kWidth = 588;
constexpr double kHeight = 460;
constexpr double kListWidth = 490;
constexpr double kListHeight = 288;
constexpr double kListX = 49;
constexpr double kListY = 84;
// The list inside the frame: seven lines to a page, which stand in the frame's middle.
constexpr double kRowsWidth = 500;
constexpr double kRowsHeight = 240;
// Comes to 49 + (490 - 500) / 2 = 44, so the list reaches 5 beyond the frame on either side.
constexpr double kRowsX = kListX + (kListWidth - kRowsWidth) / 2;
constexpr double kRowsY = kListY + (kListHeight - 7 * LeaderboardScrollItemRenderer::ROW_HEIGHT) / 2;
constexpr int kOwnNameLength = 5;
constexpr int kPrizeIcon = 38;
constexpr char kUnranked[] = "未上榜";
constexpr uint32_t kInk = 0x591806;
constexpr uint32_t kFaint = 0x8a6a48;

}  // namespace

LeaderboardPanel::LeaderboardPanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel)
    : mineView_(std::move(mineView)), app_(app), mineModel_(std::move(mineModel)) {}

// The server's seconds become milliseconds for Date. Weekday 0 is the settlement day and has its
// own text, as the formula would say 7 days; weekday 1 gives 6 and weekday 6 gives 1.
std::string LeaderboardPanel::settlementTip(double serverSeconds) {
  const int weekday = Date::at(serverSeconds * 1000).weekday;
  if (weekday == 0) return "(今日结算)";
  return "(" + toText(7 - weekday) + "天后结算)";
}

std::string LeaderboardPanel::ownName(const std::string& name) { return cutName(name, kOwnNameLength); }

void LeaderboardPanel::init() {
  GlintMainViewBase::init();
  setName("LeaderboardPanel");
  const double s = _scale;
  initBackground(kWidth, kHeight);
  initImg(GlintFactory::newImage(FarmAssetsManager::getBatchTexture("mine.mineView.panelBgEx")), kWidth / 2 * s, 0,
          true);
  // A missing texture leaves out the frame, and the rest of the window is still built.
  if (auto frame = GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("mine.mineView.leaderboardBg"))) {
    frame->setSize(kListWidth * s, kListHeight * s);
    initImg(frame, kListX * s, kListY * s);
  }
  initCloseButton(kWidth);
  auto title = addChild(mineLabel(0, 0, 24, 0xffffff));
  title->setText("排行榜(前200名)");
  // Centred by its measured width, so the text has to be set before this line.
  title->setPosition((kWidth / 2) * s - title->width() / 2, -14 * s);
  addChild(mineLabel(110, 58, 18, kFaint))->setText("昵称");
  addChild(mineLabel(300, 58, 18, kFaint))->setText("本周采矿总价值");
  addChild(mineLabel(440, 58, 16, 0xc0392b))->setText(settlementTip(app_.serverTime()));

  const std::string hostName = app_.hostPlayer() ? app_.hostPlayer()->userName : std::string();
  addChild(mineLabel(60, 380, 17, kFaint))->setText("我的昵称");
  addChild(mineLabel(60, 402, 19, kInk))->setText(ownName(hostName));
  addChild(mineLabel(190, 380, 17, kFaint))->setText("排名");
  rank_ = addChild(mineLabel(190, 402, 19, kInk));
  // Stands until the answer arrives, and afterwards if the player is not in the ranking.
  rank_->setText(kUnranked);
  addChild(mineLabel(290, 380, 17, kFaint))->setText("价值");
  value_ = addChild(mineLabel(318, 402, 19, kInk));

  auto bonus =
      addChild(make<MineCommonButton>("查看奖励", weak(this, [this](const Ref<MineCommonButton>&) { showBonus(); })));
  bonus->setName("bonusBtn");
  bonus->setScale(0.8);
  bonus->setPosition(490 * s, 408 * s);

  // Starts with no rows; onRank() adds them through the list's data provider.
  list_ = addChild(make<LeaderboardScroll>(mineView_.lock(), app_, mineModel_, Value::list(), kRowsWidth * s,
                                           kRowsHeight * s, kRowsX * s, kRowsY * s));
  list_->createList();
  mineModel_->getRank(weak(this, &LeaderboardPanel::onRank));
}

Rect LeaderboardPanel::boundsUnder(const Matrix& matrix) const {
  return matrix.apply(Rect{0, 0, kWidth * _scale, kHeight * _scale});
}

void LeaderboardPanel::onRank(const Value& answer) {
  const Ref<ui::ListCollection>& rows = list_->list()->dataProvider();
  // Rows of an earlier answer go first, so a repeated request does not double the list.
  rows->removeAll();
  const std::string own = app_.hostPlayer() ? app_.hostPlayer()->uin : std::string();
  Value mine;
  int position = 0;
  for (const Value& entry : answer["rank"].values()) {
    // The rank is the entry's place in the answer, counted from 1, so the answer has to come
    // sorted. It is written before the entry is kept as `mine`, whose rank is read below.
    entry.set("rank", ++position);
    rows->addItem(entry);
    // The first entry with the player's id wins; once `mine` is a map, later ones are passed over.
    if (!mine.isMap() && entry["uin"].textOr() == own) mine = entry;
  }
  if (mine.isMap()) {
    rank_->setText(mine["rank"].textOr());
    value_->setText("x" + mine["score"].textOr("0"));
  } else {
    rank_->setText(kUnranked);
    // An unranked player has no score in the answer, so the harvest sum from the home data stands
    // in, or 0 when that is missing.
    value_->setText("x" + mineModel_->_homeData["sum_harvest"].textOr("0"));
  }
  // Made with the first answer and kept, so further answers do not stack icons. If the texture was
  // not there, the next answer tries again.
  if (!gemIcon_) {
    gemIcon_ = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("mine.mineView.diamondIcon"));
    if (gemIcon_) {
      gemIcon_->setScale(0.6);
      initImg(gemIcon_, 296 * _scale, 404 * _scale);
    }
  }
}

// showMinePopup() takes the table away on its close event; nothing has to run here afterwards.
void LeaderboardPanel::showBonus() { showMinePopup(app_, make<LeaderboardBonusPanel>(mineModel_)); }

// ---- The prize table.

void LeaderboardBonusPanel::init() {
  MineViewBase::init();
  setName("LeaderboardBonusPanel");
  skin_ = addChild(art::clip("leaderboardBonusPanel"));
  initBtn(&skin_->child("closeBtn"));
  // The cast is unchecked, so the art's "visual" has to be a container.
  auto& visual = static_cast<Container&>(skin_->child("visual"));
  // The art provides five rank rows of five prize places, named by row and place: "num2_3" is the
  // third count of row 2.
  for (int r = 1; r <= 5; ++r) {
    const Xml row = MineCfg::getLeaderboardBonue(r);
    const std::string n = toText(r);
    visual.text("rank" + n).setText(row.attribute("rankRange"));
    // Counts the filled places, not the places passed: prizes in places 1 and 3 put their icons at
    // slots 1 and 2.
    int slot = 0;
    for (int k = 1; k <= 5; ++k) {
      const std::string place = toText(k);
      TextField& count = visual.text("num" + n + "_" + place);
      const std::string type = row.attribute("type" + place);
      // An empty type means no prize. The count is blanked so that the art's own text does not
      // show, and no slot is used up.
      if (type.empty()) {
        count.setText("");
        continue;
      }
      count.setText("x" + row.attribute("num" + place));
      // A picture whose longer side is 76 is scaled by 38 / 76 = 0.5; one of 38 or less keeps its
      // size.
      const Ref<DisplayObject> icon =
          mineModel_->createItemIcon(Value(type).toInt(), row.value("id" + place).toInt(), kPrizeIcon);
      // The sheet's pictures keep their own size; a picture still loading is sized by its loader.
      if (const double side = std::max(icon->width(), icon->height()); side > kPrizeIcon)
        icon->setScale(kPrizeIcon / side);
      icon->setPosition(slotX(++slot), slotY(r));
      // Index 0 puts the icon beneath what "visual" already holds, so the count stays readable
      // over it.
      visual.addChildAt(icon, 0);
    }
  }
}

}  // namespace tillora
