/*
 * Draws the remote-mine hub and runs its searches. `onDistantMineview` stores the hub record in
 * the model, and `refresh` redraws all labels and both lists from that record, so a successful
 * search changes the record first and then refreshes. The widgets that `refresh` writes to are
 * created in `init`, which therefore has to run before any answer is drawn. A chosen option only
 * changes the label until `search` decides between a free and a paid request. The mode of the map
 * pieces is a flag in the model, not in the panel.
 */
#include "game/modules/mainscene/mine/remote/RemoteMinesPanel.h"

#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/model/PlayerData.h"
#include "game/modules/common/GltBmdClip.h"
#include "game/modules/common/GltDarwUtil.h"
#include "game/modules/mainscene/mine/MineCommonButton.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/kit/MineLabels.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollItemRenderer.h"
#include "game/modules/mainscene/mine/scrolls/MineScrolls.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/gpu/Image.h"
#include "runtime/ui/List.h"
#include "runtime/ui/ListCollection.h"

namespace tillora {
namespace {

constexpr double kEnlarge = 1.1;
constexpr double kWidth = 720;
constexpr double kHeight = 470;
constexpr double kModeScale = 0.8;
constexpr double kTitleRise = 26;
constexpr int kFirstPiece = 1300;
constexpr int kLastPiece = 1319;
constexpr uint32_t kInk = 0x591806;
constexpr uint32_t kLight = 0xfff4d6;
constexpr char kCoinTip[] = "财宝币在财宝活动中使用。";

// Option 1 prices by the row of level 0, the others by their own level.
int limitLevel(int option) { return option == 1 ? 0 : option; }

Ref<GltBmdClip> artClip(std::string_view symbol, double scale, bool playing) {
  auto clip = make<GltBmdClip>(GltDarwUtil::parseRC(art::clip(symbol)), 24, false, scale);
  if (playing) clip->play();
  return clip;
}

}  // namespace

RemoteMinesPanel::RemoteMinesPanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel)
    : mineView_(std::move(mineView)), app_(app), mineModel_(std::move(mineModel)) {}

// Builds the widgets without any hub data; the option lines, counts and list rows stay unfilled
// until `refresh`. The order of `addChild` decides what lies on top.
void RemoteMinesPanel::init() {
  GlintMainViewBase::init();
  setName("RemoteMinesPanel");
  setScale(kEnlarge);
  const double s = _scale;
  background_ = addChild(artClip("RemoteMinesBg", s, true));
  // The title plate stands above the board's edge.
  background_->setPosition(0, -kTitleRise * s);

  const Ref<MineView> scene = mineView_.lock();
  // A pair of pieces stands right of its list's middle, so that list reaches under the mine list, which lies above
  // it and keeps its touches.
  pieces_ = addChild(make<RemoteMinesFragmentScroll>(Ref<DisplayObject>(this), scene, app_, mineModel_, Value::list(),
                                                     350 * s, 270 * s, 307 * s, 128 * s));
  pieces_->createList();
  mines_ = addChild(make<RemoteMinesPanelScroll>(Ref<DisplayObject>(this), scene, app_, mineModel_, Value::list(),
                                                 332 * s, 280 * s, 29 * s, 128 * s));
  mines_->createList();

  auto close = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("mine.mineView.RemoteMinesClose"));
  if (close) {
    close->setTouchable(true);
    initImg(close, (kWidth - 16) * s, 18 * s, true);
    initBtn(close, "closeBtn");
  }
  auto info = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("mine.mineView.RemoteMinesInfo"));
  if (info) {
    info->setTouchable(true);
    initImg(info, 50 * s, 34 * s, true);
    initBtn(info, "infoBtn");
  }

  optionLabel_ = addChild(mineLabel(40, 82, 20, kLight));
  auto arrow = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("mine.mineView.RemoteMinesXl"));
  if (arrow) {
    arrow->setTouchable(true);
    initImg(arrow, 252 * s, 94 * s, true);
    initBtn(arrow, "optionBtn");
  }
  auto searchBtn = artClip("RemoteMinesYewlloBtn", s, true);
  searchBtn->setPosition(276 * s, 72 * s);
  addChild(searchBtn);
  initBtn(searchBtn, "yewlloBtn");

  coins_ = addChild(mineLabel(476, 82, 20, kInk));
  auto coinTip = artClip("remoteMinesOptionClick", s, false);
  coinTip->setPosition(388 * s, 76 * s);
  // Over the coin label alone.
  coinTip->setScaleX(coinTip->scaleX() * 0.5);
  addChild(coinTip);
  app_.registerToolTips(coinTip, kCoinTip, TIP_GROUP);
  teams_ = addChild(mineLabel(606, 82, 20, kInk));

  combineBtn_ =
      addChild(make<MineCommonButton>("合成宝图", weak(this, [this](const Ref<MineCommonButton>&) { toggleMode(); })));
  upgradeBtn_ =
      addChild(make<MineCommonButton>("升级宝图", weak(this, [this](const Ref<MineCommonButton>&) { toggleMode(); })));
  combineBtn_->setName("combineMapBtn");
  upgradeBtn_->setName("upgradeMapBtn");
  // Both buttons share one place, because `refresh` shows just one of them at a time.
  for (const Ref<MineCommonButton>& button : {combineBtn_, upgradeBtn_}) {
    button->setScale(kModeScale);
    button->setPosition(600 * s, 424 * s);
  }

  // The option list drops over the mine list, so it comes last.
  optionList_ = addChild(artClip("remoteMinesOptionBg", s, false));
  optionList_->setPosition(30 * s, 110 * s);
  optionList_->setVisible(false);
  // `n` counts from 0 while options count from 1, so area "optionClickBtn2" stands for option 3.
  // Its click area starts at 6 + 2 * 40 = 86 and its text at 14 + 2 * 40 = 94; the two steps of 40
  // must stay equal or taps will miss their lines.
  for (int n = 0; n < OPTIONS; ++n) {
    auto area = artClip("remoteMinesOptionClick", s, false);
    area->setPosition(4 * s, (6 + n * 40) * s);
    optionList_->addChild(area);
    initBtn(area, "optionClickBtn" + toText(n));
    optionLines_[static_cast<size_t>(n)] = optionList_->addChild(mineLabel(14, 14 + n * 40, 19, kInk));
  }
  addEventListener(CLOSE_PANEL, this, &RemoteMinesPanel::onClosing);
}

// Measured from constants and not from the children, so opening the option list does not change
// the size. The box runs from 26 above the origin, for the title plate, down to 470, which makes
// it 496 high before scaling.
Rect RemoteMinesPanel::boundsUnder(const Matrix& matrix) const {
  return matrix.apply(Rect{0, -kTitleRise * _scale, kWidth * _scale, (kHeight + kTitleRise) * _scale});
}

// The coin tip is registered under this panel's group in the application, so it has to be
// withdrawn when the panel closes.
void RemoteMinesPanel::onClosing() { app_.clearGroupToolTips(TIP_GROUP); }

// Without a host player this is false, which gives the plain free limits and three teams.
bool RemoteMinesPanel::isVip() const { return app_.hostPlayer() && app_.hostPlayer()->m_vip_s == 1; }

int RemoteMinesPanel::freeSearches(int option) const {
  const Xml row = MineCfg::getDreamMineSearchLimit(limitLevel(option));
  return row.value("free_limit").toInt() + (isVip() ? row.value("vip_limit").toInt() : 0);
}

int RemoteMinesPanel::price(int option) const {
  return MineCfg::getDreamMineSearchLimit(limitLevel(option)).value("cash").toInt();
}

// The hub counts searches already made, so the limit itself is the first paid one: with 3 free
// searches, a count of 2 is still free and a count of 3 is paid. Options 3 and 4 have no free
// searches, whatever their table rows hold.
bool RemoteMinesPanel::isPaid(int option) const {
  const RemoteMineHub& hub = mineModel_->_remoteMinesList;
  if (option == 1) return hub.allMineSearch() >= freeSearches(1);
  if (option == 2) return hub.up2lvSearch() >= freeSearches(2);
  return true;
}

// While free searches are left the line shows how many, for example 3 - 1 = 2, and otherwise the
// price.
std::string RemoteMinesPanel::optionLine(int option) const {
  const RemoteMineHub& hub = mineModel_->_remoteMinesList;
  const std::string cost = toText(price(option)) + "星钻";
  if (option == 1) {
    const int free = freeSearches(1);
    if (hub.allMineSearch() < free) return "搜索矿山免费:" + toText(free - hub.allMineSearch()) + "次";
    return "搜索矿山" + cost;
  }
  // The free searches of option 2 are everybody's, not only a VIP's: its line says so whenever they are left.
  if (option == 2) {
    const int free = freeSearches(2);
    if (hub.up2lvSearch() < free) return "搜索2级免费:" + toText(free - hub.up2lvSearch()) + "次";
    return "搜索2级以上" + cost;
  }
  return "搜索" + toText(option) + "级以上" + cost;
}

// Differs from `optionLine` in one case: option 1 without free searches is worded by level here,
// like the other options.
std::string RemoteMinesPanel::chosenLine(int option) const {
  const RemoteMineHub& hub = mineModel_->_remoteMinesList;
  if (option == 1 && hub.allMineSearch() < freeSearches(1)) {
    return "搜索矿山免费:" + toText(freeSearches(1) - hub.allMineSearch()) + "次";
  }
  if (option == 2 && hub.up2lvSearch() < freeSearches(2)) {
    return "搜索2级免费:" + toText(freeSearches(2) - hub.up2lvSearch()) + "次";
  }
  return "搜索" + toText(option) + "级以上" + toText(price(option)) + "星钻";
}

void RemoteMinesPanel::onDistantMineview(const Value& record) {
  mineModel_->_remoteMinesList = RemoteMineHub(record);
  refresh();
}

// Safe to repeat, as both lists are emptied before they are filled again.
void RemoteMinesPanel::refresh() {
  const RemoteMineHub& hub = mineModel_->_remoteMinesList;
  const bool upgrading = mineModel_->UpgradeMapflag;
  // Each button names the mode it switches to, so the upgrade button shows while the pieces are in
  // combining mode.
  upgradeBtn_->setVisible(!upgrading);
  combineBtn_->setVisible(upgrading);
  for (int n = 1; n <= OPTIONS; ++n) optionLines_[static_cast<size_t>(n - 1)]->setText(optionLine(n));
  // Falls back to the option of the last successful search, or to 1 before there was one. A choice
  // that was not searched is dropped: picking option 3 and then switching the mode shows option 1
  // again.
  chosen_ = lastFound_ > 0 ? lastFound_ : 1;
  optionLabel_->setText(optionLine(chosen_));
  // A record without a coin count shows question marks, so that an unknown balance is not taken
  // for 0.
  coins_->setText(hub.has("cb_coin") ? toText(hub.cb_coin()) : "？？？");
  teams_->setText(toText(hub.dispatchNum()) + (isVip() ? "/4" : "/3"));

  const Ref<ui::ListCollection>& mines = mines_->list()->dataProvider();
  mines->removeAll();
  for (const Value& entry : hub.common_list().values()) mines->addItem(entry);
  // The player's own mine is not part of `common_list`. It is appended last, with the same keys as
  // the other entries, and only when its opening time is not 0.
  if (hub.self_cpTime() != 0) {
    const std::string host = app_.hostPlayer() ? app_.hostPlayer()->uin : "0";
    mines->addItem(
        Value::map({{"uin", Value(host).toUint()}, {"cpTime", hub.self_cpTime()}, {"mineId", hub.self_mine()}}));
  }

  const Ref<ui::ListCollection>& pieces = pieces_->list()->dataProvider();
  pieces->removeAll();
  // Two pieces share a list row. Entries outside 1300 to 1319 and those with none left are skipped
  // before pairing, so they leave no gaps: five owned pieces give rows of 2, 2 and 1.
  Value row = Value::list();
  for (const Value& entry : mineModel_->_homeData.rep().values()) {
    const int id = entry["id"].toInt();
    if (id < kFirstPiece || id > kLastPiece || entry["num"].toInt() <= 0) continue;
    row.push(entry);
    if (row.size() == 2) {
      pieces->addItem(row);
      row = Value::list();
    }
  }
  // An odd piece is still waiting here and gets a row of its own.
  if (row.size() > 0) pieces->addItem(row);
}

// Only selects; nothing is requested until the search button is tapped.
void RemoteMinesPanel::chooseOption(int option) {
  if (option < 1 || option > OPTIONS) return;
  chosen_ = option;
  optionList_->setVisible(false);
  optionLabel_->setText(chosenLine(option));
}

void RemoteMinesPanel::onTouchEnd(const Ref<DisplayObject>& button) {
  std::string name = button->name();
  // A tap may land on an unnamed inner part, in which case the parent's name decides.
  if (name.empty() && button->parent()) name = button->parent()->name();
  if (name == "optionBtn") {
    optionList_->setVisible(!optionList_->visible());
  } else if (name.starts_with("optionClickBtn")) {
    // 14 is the length of "optionClickBtn"; the digit after it counts from 0, so "optionClickBtn3"
    // chooses option 4.
    chooseOption(Value(name.substr(14)).toInt() + 1);
  } else if (name == "yewlloBtn") {
    search();
  } else if (name == "infoBtn") {
    openRules();
  }
}

// Option and cost are fixed here and captured, so the amount confirmed in the dialog is the amount
// charged, even if another option is chosen before the answer comes.
void RemoteMinesPanel::search() {
  const int option = chosen_;
  const bool paid = isPaid(option);
  const int cost = paid ? price(option) : 0;
  if (paid && app_.hostPlayerCash() < cost) {
    app_.showAlert("星钻不足");
    return;
  }
  auto send = [this, option, cost] {
    cost_ = cost;
    mineModel_->getSearchview(
        option, strong(this, [this, cost](int type, const Value& answer) { onSearched(type, answer, cost); }));
  };
  // A free search goes out at once; a paid one is sent only from the confirmation.
  if (!paid) return send();
  app_.showZuanUseConfirmDialog("您确定要花费" + toText(cost) + "星钻搜索吗？", strong(this, send));
}

// The charge and the counters are applied only after mines were found. An empty or malformed list
// leaves the old mines, the cash and the free searches as they were.
void RemoteMinesPanel::onSearched(int option, const Value& answer, int cost) {
  cost_ = 0;
  const Value found = answer["member_list"];
  if (!found.isList() || found.size() == 0) {
    app_.showAlert("没有搜索到任何矿山，本次操作不消耗星钻或免费次数！");
    return;
  }
  if (cost > 0) app_.updateHostAccount(0, 0, -cost);
  // A reference into the model, so these changes last beyond this call and `refresh` reads them.
  RemoteMineHub& hub = mineModel_->_remoteMinesList;
  hub.set("common_list", found);
  // Set before `refresh`, which would otherwise put the label back to the earlier option.
  lastFound_ = option;
  // Paid searches are counted too; going past the limit does no harm, since `isPaid` only compares
  // with it.
  if (option == 1) hub.set("allMineSearch", hub.allMineSearch() + 1);
  if (option == 2) hub.set("up2lvSearch", hub.up2lvSearch() + 1);
  refresh();
}

void RemoteMinesPanel::toggleMode() {
  mineModel_->UpgradeMapflag = !mineModel_->UpgradeMapflag;
  refresh();
}

void RemoteMinesPanel::openRules() { showMinePopup(app_, make<RemoteMinesRulePanel>(5, app_)); }
}  // namespace tillora
