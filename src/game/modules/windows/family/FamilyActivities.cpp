// What a member does for contribution: the day's tasks, the money tree shaken once a day, and the family shop paid
// in contribution. Also the item pictures that the shop shows.
#include <algorithm>
#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/modules/common/DynamicNativeIcon.h"
#include "game/modules/windows/family/FamilyModuleCtrlr.h"
#include "game/modules/windows/family/FamilyUi.h"
#include "game/utils/StyleUtil.h"
#include "game/utils/TimeUtils.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora {
namespace {

constexpr int kTreePageSize = 5;
constexpr int kShopSlots = 8;
constexpr int kTaskRows = 2;
// The group under which the shop's tooltips are registered, so that onBuildShopItems can drop them
// together before it makes new icons.
constexpr char kShopTips[] = "family.shop.items";
// Whole local hours, both included: the tree can be shaken from 11:00 until 23:59.
constexpr int kShakeFrom = 11;
constexpr int kShakeUntil = 23;
// The item pictures are drawn at this many pixels to the unit.
constexpr double kIconDensity = 2;

// The number of exchanges shown as the day's limit. Levels 1 to 6 index the table, so level 4
// gives 12; a level outside that range gets 20, the same as level 6.
int exchangeLimit(int64_t shopLevel) {
  static constexpr int kLimits[] = {3, 5, 8, 12, 16, 20};
  return shopLevel >= 1 && shopLevel <= 6 ? kLimits[shopLevel - 1] : 20;
}

// What a task of a given star level pays. The first two amounts are credited on claiming; the last
// two only serve to work out texts on the task page.
struct TaskReward {
  int contribution = 0;
  int fund = 0;
  // The part of the family's member limit that is shown as the number of claims.
  double claimShare = 0;
  // Multiplied by the jc of the family level's row.
  int fundCapTimes = 0;
};

// Null for a star level outside 1 to 3, so callers must test it. The table is static, so the
// pointer stays valid.
const TaskReward* taskReward(int64_t stars) {
  static constexpr TaskReward kRewards[] = {{30, 30, 0.2, 2}, {50, 50, 0.4, 3}, {80, 80, 0.6, 5}};
  return stars >= 1 && stars <= 3 ? &kRewards[stars - 1] : nullptr;
}

}  // namespace

// Guards the code that draws on a page. An answer can arrive after the player has moved to another
// page or view, and the children looked up there belong to one frame of the panel. Here frame 2
// holds the tasks, 4 the money tree and 5 the shop.
bool FamilyModuleCtrlr::mainPageIs(int page) const {
  return _mainPanel && _mainView == _mainPanel && _mainPanel->currentFrame() == page;
}

// Nothing is answered while another view is in front of the main panel. The contribution is the
// player's own and comes from the home data; the funds are the family's.
std::optional<FamilyModuleCtrlr::Holdings> FamilyModuleCtrlr::shownHoldings() const {
  if (!_mainPanel || _mainView != _mainPanel) return std::nullopt;
  return Holdings{.family = family::num(_familyData, "family_id"),
                  .contribution = family::num(_homeData, "contribution"),
                  .funds = family::num(_familyData, "coin")};
}

// Keeps the total, the day's and the week's counter in step. Each is held at 0 separately, so an
// amount of -50 takes a total of 200 to 150 but a day's 30 to 0.
void FamilyModuleCtrlr::addContribution(int64_t amount) {
  for (const char* field : {"contribution", "day_contribution", "week_contribution"}) {
    _homeData.set(field, std::max<int64_t>(family::num(_homeData, field) + amount, 0));
  }
}

// ---- Item pictures.

Ref<DisplayObject> FamilyModuleCtrlr::createItemIcon(int type, int id, double size) {
  // Frame 0 means that the clip of item pictures has none for this item, so a native icon is made
  // instead, with type 111 asked for as 99. The size applies to that icon alone; a picture from
  // the clip keeps the clip's own size.
  const int frame = family::itemIconFrame(type, id);
  if (frame == 0) return make<DynamicNativeIcon>(type == 111 ? 99 : type, id, size);
  const std::string key = std::to_string(type) + "_" + std::to_string(id);
  // The reference points into the cache, so filling it below stores the picture for later calls
  // with the same type and id. The clip is loaded and drawn just once for each key.
  Ref<BitmapData>& picture = _bmpDataDict[key];
  if (!picture) {
    const Ref<MovieClip> icons = getViewContent("ui.familyModule.ItemIcons");
    icons->gotoAndStop(frame);
    const Rect bounds = icons->localBounds();
    // Rounded up so that no edge is cut off, and at least one pixel for a frame without extent. A
    // width of 22.3 units becomes 44.6 and then 45 pixels.
    picture = make<BitmapData>(std::max(1, static_cast<int>(std::ceil(bounds.width * kIconDensity))),
                               std::max(1, static_cast<int>(std::ceil(bounds.height * kIconDensity))));
    // The shift comes before the scaling because the bounds are in the clip's own units. It brings
    // their top left corner to the bitmap's origin; without it, whatever lies at negative
    // coordinates would be lost.
    icons->drawInto(*picture,
                    Matrix::translation(-bounds.x, -bounds.y).then(Matrix::scaling(kIconDensity, kIconDensity)));
  }
  auto holder = make<Sprite>();
  // A copy goes on the display list, so that disposing of an icon leaves the cached picture alone.
  auto copy = holder->addChild(make<Bitmap>(picture->clone(), /*smoothing=*/true));
  // Brings the picture back to its size in units while keeping the finer pixels.
  copy->setScale(1 / kIconDensity);
  // Centres the picture on the holder's origin: 90 pixels are 45 units, so it starts at -22.5.
  copy->setPosition({-picture->width() / kIconDensity / 2, -picture->height() / kIconDensity / 2});
  return holder;
}

// ---- The money tree.

void FamilyModuleCtrlr::onViewClickMoneyTree(const std::string& name) {
  if (name == "btnEnterMoneyTree") {
    requestTreeQuery();
  } else if (name == "btnShakeTree") {
    request("shaketree", {{"shake_type", "exchange"}}, &FamilyModuleCtrlr::onRespShakeTree);
  } else if ((name == "btnTreeLess" || name == "btnTreeNext") && mainPageIs(4)) {
    // The step may lead past either end; onUpdateTreeRankList then stores the page that initPage
    // says it has shown.
    _mTreeRankNowPage += name == "btnTreeNext" ? 1 : -1;
    onUpdateTreeRankList();
  } else if (name == "btnBackToActivity" && _mainPanel) {
    closeTimer();
    _mainPanel->gotoAndStop(3);
  }
}

// Sent on entering the tree page and again after a shake, when the server's figures replace those
// reckoned here.
void FamilyModuleCtrlr::requestTreeQuery() {
  request("shaketree", {{"shake_type", "query"}}, &FamilyModuleCtrlr::onRespTreeQuery);
}

void FamilyModuleCtrlr::onRespTreeQuery(const RequestResultEvent& answer) {
  // The data is taken even if the panel has gone; just the drawing depends on it.
  _mTreeData = answer.data;
  _mTreeRankList = Value::list();
  const Value ranking = answer["lucky_rank"];
  if (ranking.isList()) {
    for (const Value& pair : ranking.values()) {
      if (!pair.isList() || pair.size() < 2) continue;
      // The rank is counted from the entries kept, not from the position in the answer, so a
      // malformed pair leaves no gap: if the third is dropped, the fourth gets rank 3.
      _mTreeRankList.push(
          Value::map({{"rank", static_cast<int>(_mTreeRankList.size()) + 1}, {"uin", pair[0]}, {"num", pair[1]}}));
    }
  }
  if (!_mainPanel) return;
  closeTimer();
  // The frame has to change first, because onUpdateMoneyTreeUI returns at once unless page 4 is
  // showing.
  _mainPanel->gotoAndStop(4);
  onUpdateMoneyTreeUI();
}

void FamilyModuleCtrlr::onUpdateMoneyTreeUI() {
  if (!mainPageIs(4)) return;
  MovieClip& page = *_mainPanel;
  const int64_t level = family::num(_mTreeData, "tree_lv");
  // The shakes counted in shake_num are added to the stored experience. At level 3 with 720 stored
  // and 30 shakes the text reads 750/1500.
  const int64_t experience = family::num(_mTreeData, "tree_exp") + family::num(_mTreeData, "shake_num");
  const int64_t needed = 500 * level;
  family::setText(page, "lvT", "等级：" + std::to_string(level));
  family::setText(page, "expT", std::to_string(experience) + "/" + std::to_string(needed));
  if (const Ref<MovieClip> bar = family::clipAt(page, "treeExpBar")) {
    // The bar's first frame is empty and its last full.
    const double share = needed > 0 ? std::clamp(static_cast<double>(experience) / needed, 0.0, 1.0) : 0;
    // Half of the experience on a bar of 101 frames gives 1 + 50, frame 51. Experience beyond the
    // need stops at the last frame, and level 0, which needs nothing, stays on the first.
    bar->gotoAndStop(1 + static_cast<int>(std::floor(share * (bar->totalFrames() - 1))));
  }
  family::setText(page, "zjT", family::show(_mTreeData["max_hongbao"]));
  family::setText(page, "gsT", family::show(_mTreeData["max_hongbaoNum"]));
  family::setText(page, "numT",
                  "今日签到人数：" + std::to_string(family::num(_mTreeData, "shake_num")) + "/" +
                      std::to_string(getMyFamilyMemberMax()));
  const double serverNow = now();
  // A shake on the server's present day locks the button whatever the hour. Otherwise the hour
  // alone decides, and no tip is shown.
  if (TimeUtils::checkIsSameDay(static_cast<double>(family::num(_mTreeData, "shake_ts")), serverNow)) {
    family::setEnabled(page, "btnShakeTree", false);
    family::setText(page, "tipsT", "今天已经摇过了");
  } else {
    const int hour = family::localHour(serverNow);
    family::setText(page, "tipsT", "");
    family::setEnabled(page, "btnShakeTree", hour >= kShakeFrom && hour <= kShakeUntil);
  }
  family::setFrame(page, "treeAni", 1);
  onUpdateTreeRankList();
}

void FamilyModuleCtrlr::onUpdateTreeRankList() {
  if (!mainPageIs(4)) return;
  // A row without an entry is blanked, since the last page may be shorter than the one shown
  // before it.
  const PageFiller filler = [this](int row, MovieClip& page, const Value& entry) {
    const std::string item = "listItem" + std::to_string(row) + "/";
    family::setFrame(page, item + "bg", row % 2 == 0 ? 1 : 2);
    const bool filled = entry.isMap();
    family::setText(page, item + "rankT", filled ? family::show(entry["rank"]) : "");
    family::setText(page, item + "nameT", filled ? displayName(entry["uin"]) : "");
    family::setText(page, item + "numT", filled ? family::show(entry["num"]) : "");
  };
  // The page that was really shown is kept, so the next step and the request for names below start
  // from a valid number.
  _mTreeRankNowPage =
      initPage(*_mainPanel, _mTreeRankList, kTreePageSize, _mTreeRankNowPage, filler, "btnTreeLess", "btnTreeNext", "")
          .shown;
  checkNeedRequestPageNick(_mTreeRankList, "uin", _mTreeRankNowPage, kTreePageSize);
}

// Applies the result locally at once, but holds the message back in _treeTip until the animation
// is over. The amount won counts twice: with 20 won, the family's funds and the player's
// contribution both rise by 20.
void FamilyModuleCtrlr::onRespShakeTree(const RequestResultEvent& answer) {
  _mTreeData.set("shake_num", answer["shake_num"]);
  _mTreeData.set("shake_ts", answer["shake_ts"]);
  _homeData.set("shake_ts", answer["shake_ts"]);
  const int64_t won = family::num(answer.data, "hongbao");
  _treeTip = "个人资金+" + std::to_string(won) + "\n家族资金+" + std::to_string(won) + "\n";
  _familyData.set("coin", family::num(_familyData, "coin") + won);
  addContribution(won);
  // Rewinds the animation, which onCheckMoneyTreeAnimationComplete then moves on by one frame a
  // call.
  if (_mainPanel) family::setFrame(*_mainPanel, "treeAni", 1);
  _loopType = 101;
  startFrameLoop();
}

// True once the last frame is reached. A missing clip also counts as finished, so the loop ends
// when the player has left the page during the animation.
bool FamilyModuleCtrlr::onCheckMoneyTreeAnimationComplete() {
  const Ref<MovieClip> animation = _mainView ? family::clipAt(*_mainView, "treeAni") : nullptr;
  if (!animation || animation->currentFrame() >= animation->totalFrames()) return true;
  animation->nextFrame();
  return false;
}

void FamilyModuleCtrlr::onMoneyTreeAnimationCompleteHandler() {
  // The loop is closed before the page is checked; otherwise it would go on after the player had
  // left the tree.
  closeFrameLoop();
  if (!mainPageIs(4)) return;
  app_.showAlert(_treeTip);
  onUpdateMoneyTreeUI();
  requestTreeQuery();
}

// ---- The shop.

void FamilyModuleCtrlr::onViewClickShop(const std::string& name) {
  // Slots count from 1 and the list from 0. A purchase the contribution cannot cover is stopped
  // here, before a request is sent.
  if (name == "main_tab4") {
    request("shop", {{"shop_type", "query"}}, &FamilyModuleCtrlr::onRespShopQuery);
  } else if (name == "btnShopRefresh") {
    if (family::num(_homeData, "contribution") < shopRefreshCost()) return app_.showAlert("您的个人贡献不足。");
    request("shop", {{"shop_type", "refresh"}}, &FamilyModuleCtrlr::onRespShopRefresh);
  } else if (const int slot = family::rowAfter(name, "btnShopBuy");
             slot >= 1 && slot <= static_cast<int>(_shopItems.size())) {
    const Value item = _shopItems[slot - 1];
    if (family::num(_homeData, "contribution") < family::num(item, "price")) {
      return app_.showAlert("您的个人贡献不足。");
    }
    // Sends the item's index in the server's list rather than the slot. The two differ once
    // takeShopRecord has skipped an entry: with the second of three gifts dropped, slot 2 sends 3.
    request("shop", {{"draw_id", family::num(item, "index")}, {"shop_type", "exchange"}},
            &FamilyModuleCtrlr::onRespShopExchange);
  }
}

// Every refresh raises the price of the next by 10: the first costs 10, and after two it is 30.
int FamilyModuleCtrlr::shopRefreshCost() const {
  return static_cast<int>((family::num(_shopData, "refresh_time") + 1) * 10);
}

// Replaces the whole shop state. If the answer has no list of gifts, the item list is left empty
// and the slots show their locks.
void FamilyModuleCtrlr::takeShopRecord(const Value& answer) {
  _shopData = Value::map({{"refresh_time", answer["refresh_time"]}, {"daily_shop_draw", answer["daily_shop_draw"]}});
  _shopItems = Value::list();
  const Value gifts = answer["gifts"];
  const Value prices = answer["conf"];
  if (!gifts.isList()) return;
  for (size_t position = 0; position < gifts.size(); ++position) {
    if (!gifts[position].isMap()) {
      Debugger::log("A family shop item is no record");
      continue;
    }
    // Index and price are written to a clone, so the answer itself stays as it came.
    const Value item = gifts[position].clone();
    item.set("index", static_cast<int>(position) + 1);
    // Prices come in a list of their own, matched by position in the answer, which is why the raw
    // position is used. family::num reads a field by name, hence the small map around the bare
    // price.
    item.set("price", prices.isList() ? family::num(Value::map({{"p", prices[position]}}), "p") : 0);
    _shopItems.push(item);
  }
}

void FamilyModuleCtrlr::onRespShopQuery(const RequestResultEvent& answer) {
  takeShopRecord(answer.data);
  if (!mainPageIs(5)) return;
  onBuildShopItems();
  onUpdateShopUI();
}

void FamilyModuleCtrlr::onRespShopRefresh(const RequestResultEvent& answer) {
  // Must be reckoned before takeShopRecord, which overwrites refresh_time. With one refresh behind
  // him the player pays 20; read afterwards, a count of 2 would give 30.
  const int cost = shopRefreshCost();
  _homeData.set("contribution", std::max<int64_t>(family::num(_homeData, "contribution") - cost, 0));
  takeShopRecord(answer.data);
  if (mainPageIs(5)) {
    onBuildShopItems();
    onUpdateShopUI();
  }
  app_.showAlert("刷新成功。");
}

void FamilyModuleCtrlr::onRespShopExchange(const RequestResultEvent& answer) {
  // The request's own parameter tells which item was bought, so the right price is taken off
  // whatever else has been clicked since.
  const int64_t drawn = family::num(answer.postParam, "draw_id");
  for (const Value& item : _shopItems.values()) {
    if (family::num(item, "index") != drawn) continue;
    _homeData.set("contribution",
                  std::max<int64_t>(family::num(_homeData, "contribution") - family::num(item, "price"), 0));
    break;
  }
  // The offer itself does not change with a purchase, so just the two counters are taken over and
  // the icons need no rebuilding below.
  _shopData.set("refresh_time", answer["refresh_time"]);
  _shopData.set("daily_shop_draw", answer["daily_shop_draw"]);
  const std::string goods = analysisPkg(answer["pkg"]);
  app_.updataWarehouse();
  app_.showAlert("兑换成功，你获得了" + goods + "。");
  if (mainPageIs(5)) onUpdateShopUI();
}

// Draws icons, counts and locks, the part that changes with the offer. Prices and buttons are left
// to onUpdateShopUI, which can run again without making new icons.
void FamilyModuleCtrlr::onBuildShopItems() {
  if (!mainPageIs(5)) return;
  // The old tooltips are registered on the icons that are removed below, so they go first.
  app_.clearGroupToolTips(kShopTips);
  for (int slot = 1; slot <= kShopSlots; ++slot) {
    const Ref<MovieClip> cell = family::clipAt(*_mainPanel, "goodsItem" + std::to_string(slot));
    if (!cell) continue;
    const Ref<Container> holder = cell->find("iconContent").as<Container>();
    if (holder) holder->removeChildren(true);
    const bool filled = slot <= static_cast<int>(_shopItems.size());
    family::setVisible(*cell, "lockIcon", !filled);
    const Ref<DisplayObject> count = cell->find("numT");
    if (!filled || !holder) {
      family::setText(*cell, "numT", "");
      continue;
    }
    const Value item = _shopItems[slot - 1];
    const Ref<DisplayObject> icon =
        createItemIcon(static_cast<int>(family::num(item, "type")), static_cast<int>(family::num(item, "id")), 45);
    holder->addChild(icon);
    app_.registerToolTips(icon, item["name"].textOr(), kShopTips);
    family::setText(*cell, "numT", "x" + family::show(item["num"]));
    // Puts the count last among the cell's children, so that the icon cannot cover it.
    if (count) cell->setChildIndex(count, cell->numChildren() - 1);
  }
}

// Depends on the contribution and the counters, so it runs after a query, a refresh and an
// exchange alike. A button is enabled when the contribution at least equals the price.
void FamilyModuleCtrlr::onUpdateShopUI() {
  if (!mainPageIs(5)) return;
  MovieClip& page = *_mainPanel;
  const int64_t contribution = family::num(_homeData, "contribution");
  family::setText(page, "numT1", std::to_string(contribution));
  family::setText(page, "reT", "消耗" + std::to_string(shopRefreshCost()) + "点个人贡献");
  family::setText(page, "exchangeT",
                  std::to_string(family::num(_shopData, "daily_shop_draw")) + "/" +
                      std::to_string(exchangeLimit(family::num(_familyData, "shop_lv"))));
  for (int slot = 1; slot <= kShopSlots; ++slot) {
    const std::string button = "btnShopBuy" + std::to_string(slot);
    const bool filled = slot <= static_cast<int>(_shopItems.size());
    family::setVisible(page, button, filled);
    if (!filled) continue;
    const int64_t price = family::num(_shopItems[slot - 1], "price");
    family::setText(page, button + "/cT", std::to_string(price) + "贡献");
    family::setEnabled(page, button, contribution >= price);
  }
  // Names the next of two changes a day: noon while it is still morning, midnight from 12 o'clock
  // on.
  family::setText(page, "refreshtimeT", family::localHour(now()) >= 12 ? "24:00:00" : "12:00:00");
}

// ---- Tasks.

void FamilyModuleCtrlr::onViewClickFamilyTask(const std::string& name) {
  if (name == "main_tab2" || name == "btnGoto2") {
    // Hides the rows before asking, so that no earlier tasks stand there while the answer is
    // awaited.
    onResetTaskUI();
    request("task", {{"task_type", "query"}}, &FamilyModuleCtrlr::onRespTaskQuery);
  } else if (const int task = family::rowAfter(name, "btnTaskOK"); task >= 1 && task <= kTaskRows) {
    if (task > static_cast<int>(_taskList.size())) return;
    request("task", {{"draw_id", family::num(_taskList[task - 1], "index")}, {"task_type", "exchange"}},
            &FamilyModuleCtrlr::onRespTaskExchange);
  }
}

void FamilyModuleCtrlr::onResetTaskUI() {
  if (!mainPageIs(2)) return;
  for (int row = 1; row <= kTaskRows; ++row) {
    const std::string item = "taskItem" + std::to_string(row);
    family::setFrame(*_mainPanel, item + "/bg", row == 1 ? 2 : 1);
    family::setFrame(*_mainPanel, item + "/starMC", 1);
    family::setVisible(*_mainPanel, item, false);
    family::setVisible(*_mainPanel, "btnTaskOK" + std::to_string(row), false);
  }
}

// Entries that are no records are skipped, but the rest keep their position in the answer, counted
// from 1, as index. The claim sends that number back as draw_id.
void FamilyModuleCtrlr::onRespTaskQuery(const RequestResultEvent& answer) {
  _taskData = answer.data;
  _taskList = Value::list();
  const Value tasks = answer["task"];
  if (tasks.isList()) {
    for (size_t position = 0; position < tasks.size(); ++position) {
      if (!tasks[position].isMap()) continue;
      const Value task = tasks[position].clone();
      task.set("index", static_cast<int>(position) + 1);
      _taskList.push(task);
    }
  }
  if (mainPageIs(2)) onUpdateTaskUI();
}

// Fills as many rows as there are tasks, at most two. Rows beyond the list are not touched here;
// onResetTaskUI has hidden them.
void FamilyModuleCtrlr::onUpdateTaskUI() {
  if (!mainPageIs(2)) return;
  MovieClip& page = *_mainPanel;
  const unsigned members = getMyFamilyMemberMax();
  const family::FamilyRow* level = family::getFamilyConfig(static_cast<int>(family::num(_familyData, "lv")));
  if (!level) Debugger::log("The family level has no row of the family table");
  // A family level without a row makes the fund limit read 0 instead of stopping the page.
  const int jc = level ? level->jc : 0;
  for (int row = 1; row <= std::min<int>(kTaskRows, static_cast<int>(_taskList.size())); ++row) {
    const Value task = _taskList[row - 1];
    const std::string item = "taskItem" + std::to_string(row) + "/";
    const std::string button = "btnTaskOK" + std::to_string(row);
    const int64_t stars = family::num(task, "taskLv");
    const TaskReward* reward = taskReward(stars);
    // Leaves the text blank for an unknown star level. The argument is evaluated before the call,
    // so each caller has to test the reward as well.
    const auto derived = [&](auto value) { return reward ? std::to_string(value) : std::string(); };
    family::setVisible(page, "taskItem" + std::to_string(row), true);
    family::setFrame(page, item + "starMC", static_cast<int>(stars));
    family::setText(page, item + "contentT", task["taskName"].textOr());
    family::setText(page, item + "gxT", derived(reward ? reward->contribution : 0));
    family::setText(page, item + "zjT", derived(reward ? reward->fund : 0));
    family::setText(
        page, item + "jdT",
        std::to_string(family::num(task, "compeleted_num")) + "/" + std::to_string(family::num(task, "needNum")));
    // Claims so far against the number worked out from the member limit: 30 members and two stars
    // give 30 * 0.4, so 12.
    family::setText(page, item + "jdT1",
                    std::to_string(family::num(_taskData, "process" + std::to_string(row))) + "/" +
                        derived(reward ? static_cast<int>(std::floor(members * reward->claimShare)) : 0));
    // Two stars and a jc of 100 give 300.
    family::setText(page, item + "zjT1", derived(reward ? reward->fundCapTimes * jc : 0));
    family::setVisible(page, button, true);
    // A bit of 0 means the reward has not been claimed; its button appears once the task is done.
    // After the claim the button stays visible but disabled, with the label for claimed, and the
    // progress text is cleared.
    if (family::num(task, "bit") == 0) {
      family::setText(page, button + "/labelT", "领 取");
      const bool done = family::num(task, "compeleted_num") >= family::num(task, "needNum");
      family::setEnabled(page, button, done);
      family::setVisible(page, button, done);
    } else {
      family::setText(page, item + "jdT", "");
      family::setText(page, button + "/labelT", "已领取");
      family::setEnabled(page, button, false);
    }
  }
}

// Books the reward locally from the same table that the page shows, so the figures change without
// another query.
void FamilyModuleCtrlr::onRespTaskExchange(const RequestResultEvent& answer) {
  const int64_t drawn = family::num(answer.postParam, "draw_id");
  for (const Value& task : _taskList.values()) {
    if (family::num(task, "index") != drawn) continue;
    if (const TaskReward* reward = taskReward(family::num(task, "taskLv"))) {
      addContribution(reward->contribution);
      _familyData.set("coin", family::num(_familyData, "coin") + reward->fund);
    }
    task.set("bit", 1);
    const std::string process = "process" + std::to_string(drawn);
    _taskData.set(process, family::num(_taskData, process) + 1);
    break;
  }
  // Task 3 sets the bit of value 4. The check keeps the shift within range, and setting a bit that
  // is already set changes nothing.
  if (drawn >= 1 && drawn <= 31)
    _homeData.set("task_info", family::num(_homeData, "task_info") | (int64_t{1} << (drawn - 1)));
  app_.showAlert("领取成功。");
  if (mainPageIs(2)) onUpdateTaskUI();
}

}  // namespace tillora
