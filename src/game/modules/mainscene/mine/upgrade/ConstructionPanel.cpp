/*
 * Runs the purchase and spending flow shared by the windows for opening a pit and raising a
 * capacity. On init and after a purchase, refresh() takes the needed counts from the subclass and
 * redraws the window from the counts held in the mine model. A tap leads either to buy(), which
 * asks for confirmation before the model sends the purchase, or to act(), which checks all three
 * slots and hands over to the subclass's sendAction(). The success callbacks then bring the local
 * item counts and home data in line with the spending, using the needs and table row left by the
 * last refresh().
 */
#include "game/modules/mainscene/mine/upgrade/ConstructionPanel.h"

#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr int kSmallPrice = 15;
constexpr int kLargePrice = 30;
// Length of the pit list at which onUnlocked() unlocks course 10.
constexpr int kAllPits = 6;

}  // namespace

// Only stores the names; the art is built in init(), because refresh() calls pure virtual methods
// that cannot be reached while the base is being constructed.
ConstructionPanel::ConstructionPanel(IFarmApplication& app, Ref<MineModel> mineModel, std::string clip,
                                     std::string buyPrefix, std::string actionButton, std::array<Slot, 3> slots)
    : app_(app),
      mineModel_(std::move(mineModel)),
      slots_(slots),
      clip_(std::move(clip)),
      buyPrefix_(std::move(buyPrefix)),
      actionButton_(std::move(actionButton)) {}

void ConstructionPanel::init() {
  MineViewBase::init();
  // The window is drawn inside "ui", whose buttons keep a scale of 1 for the press.
  skin_ = Ref<MovieClip>(&addChild(art::clip(clip_))->clip("ui"));
  initBtn(&skin_->child("closeBtn"));
  initBtn(&skin_->child(actionButton_));
  // Art names count from 1 while slots_ and needs_ count from 0, so buy button 1 belongs to slot
  // 0.
  for (int slot = 1; slot <= 3; ++slot) initBtn(&skin_->child(buyPrefix_ + toText(slot)));
  // onClosing() is virtual, so this registration also reaches the overrides in the capacity
  // windows.
  addEventListener(CLOSE_PANEL, this, &ConstructionPanel::onClosing);
  refresh();
}

void ConstructionPanel::onClosing() { app_.dispatch(MineView::UPDATE_TIPS); }

// Without a host player this is false, and the full price applies.
bool ConstructionPanel::isVip() const { return app_.hostPlayer() && app_.hostPlayer()->m_vip_s == 1; }

// A surplus counts as nothing missing, so the price never goes below zero. The multiplication
// comes before the integer division: 3 missing at 15 make 45, and a VIP pays 45 * 4 / 5 = 36.
int ConstructionPanel::priceOf(int slot) const {
  const size_t i = static_cast<size_t>(slot);
  const int missing = std::max(0, needs_[i] - mineModel_->getItemNum(slots_[i].item));
  const int full = missing * slots_[i].price;
  return isVip() ? full * 4 / 5 : full;
}

void ConstructionPanel::refresh() {
  // counts() has to run before actionText(), since CapacityPanel::counts() loads the row whose
  // capacity the caption shows.
  needs_ = counts();
  bool full = false;
  const std::string caption = actionText(full);
  for (int slot = 0; slot < 3; ++slot) {
    const size_t i = static_cast<size_t>(slot);
    const int held = mineModel_->getItemNum(slots_[i].item);
    const std::string n = toText(slot + 1);
    skin_->text("num" + n).setText(toText(held) + "/" + toText(needs_[i]));
    auto& button = skin_->child(buyPrefix_ + n);
    const bool complete = held >= needs_[i];
    skin_->text(buyPrefix_ + n + "/price").setText(complete ? "" : toText(priceOf(slot)));
    skin_->child("check" + n).setVisible(complete);
    // A slot can be bought only while it is incomplete and the level can still rise. With 5 held
    // of 7 at 15 apiece, the text is "5/7", the price 30 (24 for a VIP) and the button enabled.
    StyleUtil::setEnabled(&button, !complete && !full);
  }
  if (!caption.empty()) skin_->text(actionButton_ + "/text").setText(caption);
  StyleUtil::setEnabled(&skin_->child(actionButton_), !full);
}

std::string ConstructionPanel::confirmText(int /*slot*/, int price) const {
  return "您确定要花费" + toText(price) + "星钻购买么？";
}

void ConstructionPanel::onTouchEnd(const Ref<DisplayObject>& touched) {
  // Its buttons hold named parts; each acts as a whole.
  const Ref<DisplayObject> button = wiredButton(touched);
  const std::string name = button->name();
  if (name == actionButton_) return act();
  // The digit after the prefix becomes a slot index, so "buyBtn_2" gives slot 1.
  if (name.starts_with(buyPrefix_)) buy(Value(name.substr(buyPrefix_.size())).toInt() - 1);
}

void ConstructionPanel::buy(int slot) {
  if (slot < 0 || slot > 2) return;
  const int price = priceOf(slot);
  if (app_.hostPlayerCash() < price) {
    app_.showAlert("您的星钻不足");
    return;
  }
  app_.showZuanUseConfirmDialog(confirmText(slot, price), strong(this, [this, slot] {
                                  const size_t i = static_cast<size_t>(slot);
                                  // Worked out again on confirmation, because the held count may
                                  // have changed while the dialog was open; if nothing is missing
                                  // any more, no request is sent.
                                  const int missing = needs_[i] - mineModel_->getItemNum(slots_[i].item);
                                  if (missing <= 0) return;
                                  // Kept for the callback, since priceOf() drops to 0 once
                                  // onBought() has filled the slot.
                                  const int charged = priceOf(slot);
                                  mineModel_->buyItem(slots_[i].item, missing,
                                                      strong(this, [this, slot, charged] { onBought(slot, charged); }));
                                }));
}

void ConstructionPanel::onBought(int slot, int price) {
  app_.showAlert("购买成功");
  app_.updateHostAccount(0, 0, -price);
  const size_t i = static_cast<size_t>(slot);
  // The purchase covers the whole shortfall, so the held count becomes exactly the need, and the
  // refresh then marks the slot complete.
  mineModel_->setItemNum(slots_[i].item, needs_[i]);
  refresh();
}

// One short slot stops the action before any request goes out. The items are deducted locally only
// in the success callbacks.
void ConstructionPanel::act() {
  for (size_t i = 0; i < 3; ++i) {
    if (mineModel_->getItemNum(slots_[i].item) < needs_[i]) {
      app_.showAlert("道具不足");
      return;
    }
  }
  sendAction();
}

// ---- Opening a pit.

UnlockPosPanel::UnlockPosPanel(IFarmApplication& app, Ref<MineModel> mineModel, Weak<MineView> mineView, int pit)
    : ConstructionPanel(app, std::move(mineModel), "unlockPosPanel", "buyBtn_", "unlockBtn",
                        {Slot{101, kSmallPrice}, Slot{102, kSmallPrice}, Slot{104, kLargePrice}}),
      mineView_(std::move(mineView)),
      pit_(pit) {}

std::string UnlockPosPanel::actionText(bool& full) const {
  full = false;
  return {};
}

void UnlockPosPanel::sendAction() { mineModel_->unlockPos(pit_, strong(this, &UnlockPosPanel::onUnlocked)); }

void UnlockPosPanel::onUnlocked() {
  app_.showAlert("解锁成功");
  // Spends the needs shown in the window: 7, 7 and 8 pieces.
  for (size_t i = 0; i < 3; ++i) mineModel_->updateItemNum(slots_[i].item, -needs_[i]);
  closePanel();
  const MineHomeData& home = mineModel_->_homeData;
  // The home data may have no pit list yet, and the new pit needs one to be appended to.
  if (!home.has("pitlist")) home.set("pitlist", Value::list());
  home.pitlist().push(Value::map({{"id", pit_}, {"b_t", 0}, {"out_id", 0}, {"power", 0}, {"uin", 0}, {"v", 0}}));
  // The mine view is held weakly and may be gone by the time the answer arrives; the home data is
  // updated either way.
  if (const Ref<MineView> view = mineView_.lock()) {
    view->refreshPitInfo();
    view->refreshPitSerial();
  }
  FarmAssetsManager::playSound("upgrade");
  if (static_cast<int>(mineModel_->_homeData.pitlist().size()) == kAllPits) mineModel_->unlockCourse(10);
}

// ---- Capacities.

CapacityPanel::CapacityPanel(Callback<> onRaised, IFarmApplication& app, Ref<MineModel> mineModel, std::string clip,
                             int thirdItem)
    : ConstructionPanel(app, std::move(mineModel), std::move(clip), "buyBtn", "upgradeBtn",
                        {Slot{101, kSmallPrice}, Slot{102, kSmallPrice}, Slot{thirdItem, kLargePrice}}),
      onRaised_(std::move(onRaised)) {}

// Besides returning the counts, this stores the row in row_ for actionText() and onRaised(), hence
// the cast in a const method. At level 4 of 10 it loads row 5; at level 10 it stays on row 10, so
// there are still counts to show.
std::array<int, 3> CapacityPanel::counts() const {
  const int level = currentLevel();
  const Xml inForce = row(level < highestLevel() ? level + 1 : level);
  const_cast<CapacityPanel*>(this)->row_ = inForce;
  return {inForce.value("item1Num").toInt(), inForce.value("item2Num").toInt(), inForce.value("item3Num").toInt()};
}

std::string CapacityPanel::actionText(bool& full) const {
  full = currentLevel() >= highestLevel();
  return full ? "已满级" : "增加容量到" + row_.attribute("capacity");
}

// row_ still describes the level just reached. Its capacity goes into the home data before the
// opener is notified, so a redraw there reads the new value.
void CapacityPanel::onRaised(std::string_view field, const std::array<int, 3>& courses) {
  app_.showAlert("升级成功");
  for (size_t i = 0; i < 3; ++i) mineModel_->updateItemNum(slots_[i].item, -needs_[i]);
  mineModel_->_homeData.set(field, row_.value("capacity").toInt());
  notify(onRaised_);
  closePanel();
  FarmAssetsManager::playSound("upgrade");
  const int level = row_.value("lv").toInt();
  for (size_t i = 0; i < courses.size(); ++i) {
    // The thresholds are levels 5, 10 and 15. Reaching level 10 unlocks courses[0] and courses[1];
    // lower thresholds are repeated on later raises as well.
    if (level >= static_cast<int>(5 * (i + 1))) mineModel_->unlockCourse(courses[i]);
  }
}

UpgradeWarehousePanel::UpgradeWarehousePanel(Callback<> refreshCapacity, IFarmApplication& app,
                                             Ref<MineModel> mineModel)
    : CapacityPanel(std::move(refreshCapacity), app, std::move(mineModel), "upgradeWarehousePanel", 103) {}

// No level is stored: it is looked up from the capacity in max_rep, the same field onRaised()
// writes, so a raise moves the level along with it.
int UpgradeWarehousePanel::currentLevel() const { return MineCfg::getWarehouseLv(mineModel_->_homeData.max_rep()); }
int UpgradeWarehousePanel::highestLevel() const { return MineCfg::getWarehouseMaxLv(); }
Xml UpgradeWarehousePanel::row(int level) const { return MineCfg::getWarehouseUpgradeCfgByLv(level); }

std::string UpgradeWarehousePanel::confirmText(int slot, int price) const {
  if (!isVip()) return ConstructionPanel::confirmText(slot, price);
  return "VIP特权，您确定要花费" + toText(price) + "星钻购买么？";
}

void UpgradeWarehousePanel::sendAction() {
  mineModel_->upgradeWarehouse(strong(this, [this] { onRaised("max_rep", {13, 19, 21}); }));
}

// The base call keeps the tips update, and the warehouse event follows it on every close, whether
// or not a raise took place.
void UpgradeWarehousePanel::onClosing() {
  ConstructionPanel::onClosing();
  app_.dispatch(MineView::UPGRADE_WAREHOUSE);
}

UpgradeWoodenBoxPanel::UpgradeWoodenBoxPanel(Callback<> onRefresh, IFarmApplication& app, Ref<MineModel> mineModel)
    : CapacityPanel(std::move(onRefresh), app, std::move(mineModel), "upgradeWoodenBoxPanel", 105) {}

// As with the warehouse, the level follows from the capacity, here max_bag.
int UpgradeWoodenBoxPanel::currentLevel() const { return MineCfg::getWoodenboxLv(mineModel_->_homeData.max_bag()); }
int UpgradeWoodenBoxPanel::highestLevel() const { return MineCfg::getWoodenboxMaxLv(); }
Xml UpgradeWoodenBoxPanel::row(int level) const { return MineCfg::getWoodenboxUpgradeCfgByLv(level); }

std::string UpgradeWoodenBoxPanel::confirmText(int slot, int price) const {
  if (!isVip()) return ConstructionPanel::confirmText(slot, price);
  static constexpr const char* kVip[] = {"VIP特惠，您确定要花费", "VIP特权，,您确定要花费", "VIP特权，您确定要花费"};
  // Each slot has its own VIP wording; the clamp keeps the index inside the three texts.
  return kVip[std::clamp(slot, 0, 2)] + toText(price) + "星钻购买么？";
}

void UpgradeWoodenBoxPanel::sendAction() {
  mineModel_->upgradeWoodenbox(strong(this, [this] { onRaised("max_bag", {14, 20, 22}); }));
}

void UpgradeWoodenBoxPanel::onClosing() {
  ConstructionPanel::onClosing();
  app_.dispatch(MineView::UPGRADE_MINECAR);
}

}  // namespace tillora
