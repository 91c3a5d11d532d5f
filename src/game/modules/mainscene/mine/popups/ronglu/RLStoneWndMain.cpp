/*
 * Runs a smelt from choosing ores to collecting ingots through a chain of pop-ups. The furnace
 * window owns the choice, a list with one entry per unit; the ore cells and the count chooser look
 * the window up by its key to read or extend it, and each change redraws gauge, fee and counts.
 * Starting sends the choice, and on success the home record is updated before the running-smelt
 * window replaces the furnace. That window counts down to the end time, collects, and opens a new
 * furnace window. A furnace level-up redraws the furnace window if it is still open.
 */
#include "game/modules/mainscene/mine/popups/ronglu/RLStoneWndMain.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/modules/common/DynamicNativeIcon.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/popups/alert/MineAlert.h"
#include "game/services/server/RequestRefs.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/TimeUtils.h"
#include "game/widgets/NMXPage.h"
#include "game/widgets/NumberChooser.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr int kColumns = 7;
constexpr int kCellWidth = 85;
constexpr int kCellHeight = 100;
constexpr int kIconSize = 48;
// The price in the level-up window takes kShort when the player's cash is below it and kEnough
// otherwise.
constexpr uint32_t kShort = 0xFF0000;
constexpr uint32_t kEnough = 0xFBCB64;

// Null when no furnace window is open, when the pop-up under the key is of another type, or when
// its view is gone. Callers must test the result; the cells and the chooser then count nothing as
// chosen.
Ref<RLStoneWndMain> furnaceWindow() {
  const Ref<NativeFarmPopUp> popup = FarmPopUpManager::getPopUp(RLStoneWndMain::KEY);
  auto* window = dynamic_cast<RLStoneWndMain*>(popup.get());
  return window && window->view() ? Ref<RLStoneWndMain>(window) : Ref<RLStoneWndMain>();
}

// A name the skin lacks is skipped, so such a button simply has no handler. All the names share
// one handler, which tells them apart through nameOf.
template <class Owner>
void wire(Owner* owner, Sprite& view, std::initializer_list<const char*> names, void (Owner::*handler)(Event&)) {
  for (const char* name : names) {
    const Ref<DisplayObject> button = view.getChildByName(name);
    if (!button) continue;
    owner->addButtonMode(*button);
    button->addEventListener(MouseEvent::CLICK, owner, handler);
  }
}

// Reads currentTarget, the button that carries the listener, so a click landing on something
// inside the button still yields the button's own name.
std::string nameOf(const Event& click) { return click.currentTarget().template as<DisplayObject>()->name(); }

}  // namespace

// ---- The furnace window.

RLStoneWndMain::RLStoneWndMain(IFarmApplication& app, Ref<MineModel> mineModel)
    : NativeFarmPopUp(art::clip("WndRongLu")), app_(app), mineModel_(std::move(mineModel)) {}

// A unit takes 120 minutes at level 1 and 10 minutes less per further level: 5 units at level 3
// take 100 * 5 * 60 = 30000 seconds. The braces widen the first factor, so the whole product is
// computed in 64 bits.
int64_t RLStoneWndMain::smeltSeconds(int level, int units) { return int64_t{120 - (level - 1) * 10} * units * 60; }

// One gem per started 240 seconds: 30000 seconds cost 125, 30001 cost 126, and 0 seconds cost
// nothing, so an empty choice shows a fee of 0.
int RLStoneWndMain::gemFee(int64_t seconds) { return static_cast<int>((seconds + 239) / 240); }

// Adding 599 rounds up: 600 seconds cost 1 and 601 cost 2. The lower bound matters when the time
// has run out between the last tick and the click, where remaining is 0 or negative.
int RLStoneWndMain::finishPrice(int64_t remaining) { return std::max(1, static_cast<int>((remaining + 599) / 600)); }

// Scales the filled share to the gauge and cuts off the fraction: 5 of 20 units give 35 of 140. A
// limit of 0 skips the division, and the clamp keeps the height at 1 or more even with nothing
// chosen.
int RLStoneWndMain::gaugeHeight(int units, int limit) {
  const int height = limit > 0 ? static_cast<int>(GAUGE_HEIGHT * static_cast<double>(units) / limit) : 0;
  return std::clamp(height, 1, GAUGE_HEIGHT);
}

// The map merges repeated ids and sorts them, so the order of choosing does not show: 7, 5, 7
// becomes "5_1|7_2".
std::string RLStoneWndMain::stonesText(const std::vector<int>& itemIds) {
  std::map<int, int> counts;
  for (const int id : itemIds) ++counts[id];
  std::vector<std::string> parts;
  for (const auto& [id, count] : counts) parts.push_back(toText(id) + "_" + toText(count));
  return join(parts, "|");
}

void RLStoneWndMain::onInit() {
  NativeFarmPopUp::onInit();
  Sprite& skin = *view();
  const std::vector<int> ores = candidates();
  skin.child("noTipsT").setVisible(ores.empty());
  Value entries = Value::list();
  for (const int id : ores) entries.push(id);
  grid_ = make<NMXPage>();
  skin.child<Container>("listMc").addChild(grid_);
  grid_->initUI({}, {}, &skin.child("leftBtn"), &skin.child("rightBtn"));
  // The cell factory captures the application pointer and a model reference instead of this, so it
  // does not depend on the window object.
  IFarmApplication* app = &app_;
  const Ref<MineModel> model = mineModel_;
  grid_->initData(
      entries, [app, model] { return Ref<Object>(make<RLStoneListCell>(*app, model)); }, 1, kColumns, kCellWidth,
      kCellHeight,
      [](const Ref<Object>& item, const Value& entry) {
        if (auto* cell = dynamic_cast<RLStoneListCell*>(item.get())) cell->setItem(entry.toInt());
      });
  wire(this, skin, {"btnRLian", "btnQuicklyRL", "btnRule", "btnLvUp"}, &RLStoneWndMain::onClick);
  onUpdateRLLevel();
  // Comes after the grid is filled because it also redraws the count on each cell.
  onUpdateRLInfo();
}

// An ore qualifies only with a stock above 0 and a smelting value above 0. The descending sort
// also fixes the order in which fillAll uses the ores up.
std::vector<int> RLStoneWndMain::candidates() const {
  std::vector<int> ids;
  for (const Value& entry : mineModel_->_homeData.rep().values()) {
    const int id = entry["id"].toInt();
    if (entry["num"].toInt() > 0 && MineCfg::getRLValue(id) > 0) ids.push_back(id);
  }
  std::ranges::sort(ids, std::greater<>());
  return ids;
}

// Counts entries equal to the item: with 7, 5, 7 chosen, item 7 gives 2.
int RLStoneWndMain::chosenOf(int item) const { return static_cast<int>(std::ranges::count(itemIds_, item)); }

// All or nothing: with a limit of 20 and 18 units chosen, adding 3 is refused whole, while adding
// 2 fits. Only the furnace limit is tested, so callers keep the count within the stock, as
// RLStoneUsePanel does through its maximum. A negative count inserts nothing.
void RLStoneWndMain::addRlTempItem(int item, int count) {
  const int limit = mineModel_->getRLMaxStoneNum();
  if (static_cast<int>(itemIds_.size()) + count > limit) {
    return app_.showAlert("每次最多熔炼" + toText(limit) + "个矿石哦。");
  }
  itemIds_.insert(itemIds_.end(), static_cast<size_t>(std::max(0, count)), item);
  onUpdateRLInfo();
}

int RLStoneWndMain::getRLValue() const {
  int value = 0;
  for (const int id : itemIds_) value += MineCfg::getRLValue(id);
  return value;
}

// Depends on the current furnace level as well as on the choice, so a level-up while ores are
// chosen changes both the time and the fee derived from it.
int64_t RLStoneWndMain::getRLNeedTime() const {
  return smeltSeconds(mineModel_->getRLNowLevel(), static_cast<int>(itemIds_.size()));
}

int RLStoneWndMain::getRLNeedBs() const { return gemFee(getRLNeedTime()); }

void RLStoneWndMain::onUpdateRLLevel() {
  if (view()) view()->text("rlLvT").setText("熔炉等级：" + toText(mineModel_->getRLNowLevel()));
}

void RLStoneWndMain::onUpdateRLInfo() {
  if (!view()) return;
  Sprite& skin = *view();
  const int limit = mineModel_->getRLMaxStoneNum();
  const int units = static_cast<int>(itemIds_.size());
  skin.text("zjT").setText(toText(units) + "/" + toText(limit));
  skin.text("bsT").setText(toText(getRLNeedBs()));
  skin.text("kdT").setText("x" + toText(getRLValue()));
  const int height = gaugeHeight(units, limit);
  DisplayObject& gauge = skin.child("ronglu/lightMc/maskMc");
  gauge.setHeight(height);
  // Height and position move together so that the mask's lower edge stays at 140: a height of 35
  // is placed at 105, and the light rises from the bottom.
  gauge.setY(GAUGE_HEIGHT - height);
  if (!grid_) return;
  for (const Ref<Object>& item : grid_->getItems()) {
    if (auto* cell = dynamic_cast<RLStoneListCell*>(item.get())) cell->drawCount();
  }
}

// With a limit of 20, a stock of 15 of item 9 and 10 of item 7 gives 15 and 5. Whatever was chosen
// by hand before is dropped.
void RLStoneWndMain::fillAll() {
  const int limit = mineModel_->getRLMaxStoneNum();
  itemIds_.clear();
  for (const int id : candidates()) {
    for (int n = mineModel_->getItemNum(id); n > 0 && static_cast<int>(itemIds_.size()) < limit; --n) {
      itemIds_.push_back(id);
    }
  }
  onUpdateRLInfo();
}

void RLStoneWndMain::onClick(Event& click) {
  const std::string name = nameOf(click);
  if (name == "btnRLian") return start();
  if (name == "btnRule") return FarmPopUpManager::showNativePopup(make<RLRulePanel>(), RLRulePanel::KEY);
  if (name == "btnLvUp") {
    if (mineModel_->getRLNowLevel() >= MineCfg::getRLMaxLevel()) return app_.showAlert("熔炉已达最高等级。");
    return FarmPopUpManager::showNativePopup(make<RLLevelUpPanel>(app_, mineModel_), RLLevelUpPanel::KEY);
  }
  if (name == "btnQuicklyRL") {
    auto alert = make<MineAlert>();
    alert->setMsg("确定一键熔炼稀有矿石？（自动选择熔炼值最大的矿石依次熔炼，最大数量为" +
                  toText(mineModel_->getRLMaxStoneNum()) + "个)");
    alert->setOKCallback(weak(this, &RLStoneWndMain::fillAll));
    FarmPopUpManager::showNativePopup(alert, MineAlert::KEY);
  }
}

void RLStoneWndMain::start() {
  // One request at a time: the flag holds off further clicks until the result or the error
  // callback clears it.
  if (starting_) return;
  if (itemIds_.empty()) return app_.showAlert("请选择您要熔炼的矿石。");
  if (mineModel_->_homeData.baoshi() < getRLNeedBs()) return app_.showAlert("您的宝石不足。");
  // What is deducted is what was sent, whatever the choice becomes before the answer.
  const std::vector<int> sent = itemIds_;
  // Taken before sending, like the ore list, because a level-up during the wait would otherwise
  // alter the time of a smelt already requested.
  const int64_t seconds = getRLNeedTime();
  starting_ = true;
  app_.request(RequestRefs::CMD_MINE_ACT, {}, {{"act", "rl"}, {"s", stonesText(sent)}},
               strong(this,
                      [this, sent, seconds](const RequestResultEvent& answer) {
                        // Cleared before the answer is judged, so after a refusal the window stays
                        // open with its choice intact and can start again. An answer without an
                        // ecode counts as a refusal.
                        starting_ = false;
                        if (answer.data.has("ecode") && answer.ecode() == 0) onStarted(answer.data, sent, seconds);
                      }),
               strong(this, [this](const RequestErrorEvent&) { starting_ = false; }));
}

// The end time is the server time at the answer plus the seconds fixed at sending. The gems are
// overwritten with the total from the answer, while the stock drops by 1 per entry sent. All this
// comes before RLInWorkerPanel opens, since its onInit reads kd_num.
void RLStoneWndMain::onStarted(const Value& answer, const std::vector<int>& sent, int64_t seconds) {
  const MineHomeData& home = mineModel_->_homeData;
  home.set("kd_t", static_cast<int64_t>(app_.serverTime()) + seconds);
  home.set("kd_num", answer["kd_num"].toInt());
  home.set("baoshi", answer["baoshi"].toInt());
  for (const int id : sent) mineModel_->updateItemNum(id, -1);
  app_.dispatch(MineView::REFRESH_DIAMOND);
  FarmPopUpManager::closePopUp(this);
  // Members are still read here, so this object has to outlive the closePopUp call above.
  FarmPopUpManager::showNativePopup(make<RLInWorkerPanel>(app_, mineModel_), RLInWorkerPanel::KEY);
}

// ---- An ore cell.

RLStoneListCell::RLStoneListCell(IFarmApplication& app, Ref<MineModel> mineModel)
    : app_(app), mineModel_(std::move(mineModel)) {}

void RLStoneListCell::init() {
  Sprite::init();
  skin_ = addChild(art::clip("CellRongLuStone"));
  addEventListener(MouseEvent::CLICK, this, &RLStoneListCell::onTap);
}

void RLStoneListCell::setItem(int itemId) {
  itemId_ = itemId;
  auto& holder = skin_->child<Container>("iconMc");
  // A cell can be given another item later; without emptying the holder the new icon would be
  // added beside the old one.
  holder.removeChildren(true);
  holder.addChild(make<DynamicNativeIcon>(99, itemId, kIconSize));
  const Xml cfg = MineCfg::getItemCfg(itemId);
  skin_->text("nameT").setText(cfg ? cfg.attribute("name") : std::string());
  skin_->text("rzT").setText("x" + toText(MineCfg::getRLValue(itemId)));
  drawCount();
}

// Shows what is left to choose: 12 in stock with 5 chosen reads "x7". The model's stock itself
// falls only once a smelt has started, hence the subtraction here.
void RLStoneListCell::drawCount() {
  const Ref<RLStoneWndMain> window = furnaceWindow();
  const int chosen = window ? window->chosenOf(itemId_) : 0;
  skin_->text("numT").setText("x" + toText(std::max(0, mineModel_->getItemNum(itemId_) - chosen)));
}

void RLStoneListCell::onTap() {
  const Ref<RLStoneWndMain> window = furnaceWindow();
  if (!window || itemId_ <= 0) return;
  // Passes the full stock, not the remainder on the cell, because the chooser subtracts the chosen
  // units itself.
  FarmPopUpManager::showNativePopup(
      make<RLStoneUsePanel>(itemId_, mineModel_->getItemNum(itemId_), mineModel_->getRLMaxStoneNum()),
      RLStoneUsePanel::KEY);
}

// ---- The count chooser.

RLStoneUsePanel::RLStoneUsePanel(int itemId, int owned, int limit)
    : NativeFarmPopUp(art::clip("WndRLStoneUse")), itemId_(itemId), owned_(owned), limit_(limit) {}

void RLStoneUsePanel::onInit() {
  NativeFarmPopUp::onInit();
  Sprite& skin = *view();
  const Xml cfg = MineCfg::getItemCfg(itemId_);
  skin.text("nameT").setText(cfg.attribute("name"));
  skin.text("tipsT").setText("熔炼总个数不能超过" + toText(limit_) + "个");
  const Ref<RLStoneWndMain> window = furnaceWindow();
  const int chosen = window ? static_cast<int>(window->getRLItemIds().size()) : 0;
  const int mine = window ? window->chosenOf(itemId_) : 0;
  // The smaller of the unchosen stock and the free furnace room. With 12 owned, 5 of them chosen,
  // a limit of 20 and 18 units chosen in all, it is min(7, 2) = 2.
  maximum_ = std::min(owned_ - mine, limit_ - chosen);
  chooser_ = make<NumberChooser>();
  chooser_->initUI(&skin.child("btnLeft"), &skin.child("btnRight"), &skin.text("numT"));
  for (const char* name : {"btnLeft", "btnRight"}) addButtonMode(skin.child(name));
  chooser_->setValue(1);
  // The chooser keeps a range of 1 to 1 even when nothing can be added; maximum_ stays at 0 or
  // below then, and onOK tells the two cases apart by it.
  chooser_->setMax(std::max(1, maximum_));
  chooser_->setMin(1);
  addButtonMode(skin.child("btnOK"));
  skin.child("btnOK").addEventListener(MouseEvent::CLICK, this, &RLStoneUsePanel::onOK);
}

void RLStoneUsePanel::onOK() {
  const int value = chooser_->getValue();
  if (value <= maximum_) {
    if (const Ref<RLStoneWndMain> window = furnaceWindow()) window->addRlTempItem(itemId_, value);
  }
  onCloseHandler();
}

// ---- The running smelt.

RLInWorkerPanel::RLInWorkerPanel(IFarmApplication& app, Ref<MineModel> mineModel)
    : NativeFarmPopUp(art::clip("WndInRongLian")), app_(app), mineModel_(std::move(mineModel)) {}

void RLInWorkerPanel::onInit() {
  NativeFarmPopUp::onInit();
  Sprite& skin = *view();
  skin.text("kdT").setText("x" + toText(mineModel_->_homeData.num("kd_num")));
  wire(this, skin, {"btnZuan", "btnGet", "btnRule"}, &RLInWorkerPanel::onClick);
  skin.child<Container>("btnZuan").setMouseChildren(false);
  // Started before the first tick, so that a smelt already finished finds the timer set and stops
  // it at once.
  timer_ = setInterval(this, 1000, &RLInWorkerPanel::tick);
  tick();
}

// Stops the countdown first, so no tick is left running for a closed window.
void RLInWorkerPanel::destory() {
  clearTimer(timer_);
  NativeFarmPopUp::destory();
}

void RLInWorkerPanel::tick() {
  if (!view()) return clearTimer(timer_);
  Sprite& skin = *view();
  // Worked out anew from the end time on each tick, not counted down, so a late or missed tick
  // causes no drift.
  const int64_t remaining = mineModel_->getRLEndtime() - static_cast<int64_t>(app_.serverTime());
  const bool running = remaining > 0;
  skin.child("btnZuan").setVisible(running);
  skin.child("btnGet").setVisible(!running);
  if (running) {
    skin.text("btnZuan/zuanT").setText("x" + toText(RLStoneWndMain::finishPrice(remaining)));
    skin.text("timeT").setText(TimeUtils::formatTimeByHour(static_cast<uint32_t>(remaining)));
    return;
  }
  skin.text("timeT").setText("");
  skin.child("timeIcon").setVisible(false);
  clearTimer(timer_);
}

void RLInWorkerPanel::onClick(Event& click) {
  const std::string name = nameOf(click);
  if (name == "btnRule") return FarmPopUpManager::showNativePopup(make<RLRulePanel>(), RLRulePanel::KEY);
  if (name == "btnGet") return collect(true);
  if (name != "btnZuan") return;
  // The price is computed at the click and may be lower than the one last drawn, as time has gone
  // on.
  const int64_t remaining = mineModel_->getRLEndtime() - static_cast<int64_t>(app_.serverTime());
  const int price = RLStoneWndMain::finishPrice(remaining);
  if (app_.hostPlayerCash() < price) return app_.showAlert("您的星钻不足。");
  app_.showZuanUseConfirmDialog("您确定要花费" + toText(price) + "星钻立即完成熔炼么？",
                                strong(this, [this] { collect(false); }));
}

// True comes from the collect button of a finished smelt, false from the confirmed early finish
// for star diamonds.
void RLInWorkerPanel::collect(bool free) {
  mineModel_->fetchRongLianKd(free, strong(this, &RLInWorkerPanel::onCollected));
}

void RLInWorkerPanel::onCollected() {
  FarmAssetsManager::playSound("collect");
  app_.dispatch(MineView::REFRESH_KD);
  // A new window starts with an empty choice and builds its grid from the current warehouse.
  FarmPopUpManager::showNativePopup(make<RLStoneWndMain>(app_, mineModel_), RLStoneWndMain::KEY);
  FarmPopUpManager::closePopUp(this);
}

// ---- The level-up window.

RLLevelUpPanel::RLLevelUpPanel(IFarmApplication& app, Ref<MineModel> mineModel)
    : NativeFarmPopUp(art::clip("WndRLLvUp")), app_(app), mineModel_(std::move(mineModel)) {}

void RLLevelUpPanel::onInit() {
  NativeFarmPopUp::onInit();
  Sprite& skin = *view();
  // RLStoneWndMain opens this window only below the top level, so the values read for level + 1
  // belong to an existing level.
  const int level = mineModel_->getRLNowLevel();
  skin.text("nowLvT").setText(toText(level) + "级");
  skin.text("nextLvT").setText(toText(level + 1) + "级");
  skin.text("nowLimitT").setText(toText(MineCfg::getRLMaxStones(level)));
  skin.text("nextLimitT").setText(toText(MineCfg::getRLMaxStones(level + 1)));
  skin.text("nowLostT").setText(toText(MineCfg::getRLLevelUpLostRate(level)) + "%");
  skin.text("nextLostT").setText(toText(MineCfg::getRLLevelUpLostRate(level + 1)) + "%");
  const int price = MineCfg::getRLLevelUpNeedZuan(level + 1);
  TextField& zuan = skin.text("btnLevelUp/zuanT");
  zuan.setText("x" + toText(price));
  zuan.setTextColor(app_.hostPlayerCash() < price ? kShort : kEnough);
  skin.child<Container>("btnLevelUp").setMouseChildren(false);
  addButtonMode(skin.child("btnLevelUp"));
  skin.child("btnLevelUp").addEventListener(MouseEvent::CLICK, this, &RLLevelUpPanel::onLevelUp);
}

// Level and cash are read again, as either may have changed since the window was drawn. The
// request goes out only from the confirmation's callback.
void RLLevelUpPanel::onLevelUp() {
  const int price = MineCfg::getRLLevelUpNeedZuan(mineModel_->getRLNowLevel() + 1);
  if (app_.hostPlayerCash() < price) return app_.showAlert("您的星钻不足。");
  app_.showZuanUseConfirmDialog("您确定要花费" + toText(price) + "星钻立即升级熔炉么？", strong(this, [this] {
                                  mineModel_->reqLevelUpRL(strong(this, &RLLevelUpPanel::onLevelled));
                                }));
}

void RLLevelUpPanel::onLevelled() {
  FarmAssetsManager::playSound("upgrade");
  // The level sets the unit limit, the time and so the fee, which is why both redraws are needed.
  if (const Ref<RLStoneWndMain> window = furnaceWindow()) {
    window->onUpdateRLLevel();
    window->onUpdateRLInfo();
  }
  onCloseHandler();
}

// ---- The rules.

RLRulePanel::RLRulePanel() : NativeFarmPopUp(art::clip("WndRLRule")) {}

}  // namespace tillora
