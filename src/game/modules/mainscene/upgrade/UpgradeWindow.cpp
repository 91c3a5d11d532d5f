/*
 * Leads the player from choosing a kind to confirming its price. init builds both panels, setUI
 * brings the conditions, and showPage makes the cells for the kinds on one page. choose checks the
 * condition and the player's means, then swaps the select panel for the confirm panel; confirm
 * checks the currency again and calls the condition's callback. selectedKind_ links these steps,
 * and the cells stay alive behind the confirm panel because they still hold the chosen way of
 * paying.
 */
#include "game/modules/mainscene/upgrade/UpgradeWindow.h"

#include <cmath>
#include <vector>

#include "game/app/IFarmApplication.h"
#include "game/configs/LandAddedValueConfig.h"
#include "game/control/VRToolProxy.h"
#include "game/modules/mainscene/upgrade/LandUpgradeCell.h"
#include "game/utils/StyleUtil.h"
#include "game/utils/TimeUtils.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

// The values are frame numbers of the confirm panel and of its icon, so their order must match the
// art.
enum ConfirmFrame { kPlainPrice = 1, kDoubledPrice, kMaterials };
enum IconFrame { kGoldIcon = 1, kCouponIcon, kDiamondIcon };

std::vector<int> kindsOnPage(int page) {
  if (page == 2) return {LandTypeEnum::NEWBLACK};
  return {LandTypeEnum::RED, LandTypeEnum::BLACK, LandTypeEnum::GOLDEN, LandTypeEnum::PURPLE, LandTypeEnum::BLUE};
}

void showBonus(const Container& page, const std::string& field, double percent) {
  if (auto text = page.find(field).as<TextField>()) text->setText("+" + toText(toInt(percent)) + "%");
}

bool lacksAny(const LandUpgradeCondition& condition, const std::vector<int>& itemIds) {
  return std::ranges::any_of(
      itemIds, [&](int itemId) { return VRToolProxy::registered()->getVRToolNum(itemId) < condition.needed(itemId); });
}

// The level picks which two crystals are checked: level 10 gives 1575 and 1576, level 15 gives
// 1577 and 1576, level 20 gives 1577 and 1578. Outside 0 to 24 the list is empty, and lacksAny
// then finds nothing lacking.
std::vector<int> crystalsAt(int level) {
  if (level < 0 || level > 24) return {};
  if (level <= 12) return {1575, 1576};
  return {1577, level <= 18 ? 1576 : 1578};
}

// 5400 seconds are 90 minutes, shown as 1 hour and 30 minutes; anything under 60 seconds gives the
// text for less than a minute.
std::string waitText(double seconds) {
  const int minutes = toInt(seconds / 60);
  return minutes == 0 ? "一分钟内" : TimeUtils::formatLen(minutes / 60) + ":" + TimeUtils::formatLen(minutes % 60);
}

}  // namespace

void UpgradeWindow::init() {
  Sprite::init();
  setName("upgradeWindow");
  selectPanel_ = addChild(art::clip("LandUpgradeSelectPanelUI"));
  selectPanel_->child("closeBtn").addEventListener(MouseEvent::CLICK, this, &UpgradeWindow::close);
  selectPanel_->child("leftBtn").addEventListener(MouseEvent::CLICK, this, [this] { showPage(1); });
  selectPanel_->child("rightBtn").addEventListener(MouseEvent::CLICK, this, [this] { showPage(2); });
  showPage(1);

  confirmPanel_ = art::clip("LandUpgradeConfirmPanelUI");
  confirmPanel_->child("confirmBtn").addEventListener(MouseEvent::CLICK, this, &UpgradeWindow::confirm);
  confirmPanel_->child("cancelBtn").addEventListener(MouseEvent::CLICK, this, [this] { dispatch(BACK_UP_MAIN_PANEL); });

  addEventListener(Event::ADDED_TO_STAGE, this, [this] { app_.showActivityEnter(false); });
  addEventListener(Event::REMOVED_FROM_STAGE, this, &UpgradeWindow::onRemoved);
}

void UpgradeWindow::setUI(Ref<LandUpgradeData> data) {
  data_ = std::move(data);
  fillPage();
}

void UpgradeWindow::showPage(int page) {
  StyleUtil::setEnabled(&selectPanel_->child("leftBtn"), page == 2);
  StyleUtil::setEnabled(&selectPanel_->child("rightBtn"), page == 1);
  // The old cells go before the frame changes, as they hold clips from the frame being left.
  disposeCells();

  MovieClip& cellView = selectPanel_->clip("cellView");
  cellView.gotoAndStop(page);
  for (int kind : kindsOnPage(page)) {
    cells_[kind] = make<LandUpgradeCell>(&cellView.clip("info" + toText(kind)), kind);
    cellView.child("lvUpBtn" + toText(kind)).addEventListener(MouseEvent::CLICK, this, [this, kind] { choose(kind); });
  }
  // The call from init comes before setUI, so there is nothing to fill in yet.
  if (data_) fillPage();
}

void UpgradeWindow::fillPage() {
  const MovieClip& cellView = selectPanel_->clip("cellView");
  for (const auto& [kind, cell] : cells_) {
    const auto bonus = LandAddedValueConfig::getConfigByType(LandTypeEnum::getLandTypeStr(kind));
    showBonus(cellView, "out" + toText(kind), bonus.out);
    showBonus(cellView, "time" + toText(kind), bonus.time);
    showBonus(cellView, "exp" + toText(kind), bonus.exp);
    cell->setInfo(data_->condition(kind));
  }
}

void UpgradeWindow::disposeCells() {
  for (const auto& [kind, cell] : std::exchange(cells_, {})) cell->dispose();
}

// Only one panel is a child at this point, as choose swaps them, so each is removed by its own
// reference.
void UpgradeWindow::onRemoved() {
  disposeCells();
  selectPanel_->removeFromParent(true);
  confirmPanel_->removeFromParent(true);
  app_.showActivityEnter(true);
}

void UpgradeWindow::choose(int kind) {
  const auto condition = data_->condition(kind);
  if (!condition || !condition->canBeUpgraded()) return;
  // Set before shortage, payType and fillConfirmPage run, since they all read the kind from here.
  selectedKind_ = kind;
  if (const auto lack = shortage(*condition); !lack.empty()) return app_.showAlert(std::string(lack));

  fillConfirmPage(*condition);
  // Puts the two centres on each other: with the select panel centred at (400, 300) and the
  // confirm panel's own centre at (150, 100), the position becomes (250, 200). It comes after
  // fillConfirmPage, which picks the frame to be measured.
  confirmPanel_->setPosition(selectPanel_->bounds().center() - confirmPanel_->localBounds().center());
  removeChild(selectPanel_);
  addChild(confirmPanel_);
}

// Blue and new black land offer no choice. For the others cells_ must still hold the selected
// kind, or at() throws; this is why the cells outlive the select panel's removal from view.
UpgradePayType UpgradeWindow::payType() const {
  const bool hasChoice = isPaidInGold(selectedKind_) || selectedKind_ == LandTypeEnum::PURPLE;
  return hasChoice ? cells_.at(selectedKind_)->payType() : UpgradePayType::OwnCurrency;
}

// Reports the first lack only, currency or essences before the rest.
std::string_view UpgradeWindow::shortage(const LandUpgradeCondition& condition) const {
  if (selectedKind_ == LandTypeEnum::BLUE) {
    if (app_.hostCoupon() < condition.coupon) return "您的点券不足。";
    return lacksAny(condition, {274, 275, 276}) ? "您的营养液不足。" : "";
  }
  if (selectedKind_ == LandTypeEnum::NEWBLACK) {
    if (lacksAny(condition, {2173, 2174})) return "您的精华不足。";
    return lacksAny(condition, crystalsAt(condition.level)) ? "您的晶石不足。" : "";
  }
  return currencyShortage(condition);
}

std::string_view UpgradeWindow::currencyShortage(const LandUpgradeCondition& condition) const {
  // Blue land's coupons are compared in shortage, at the time of choosing.
  if (selectedKind_ == LandTypeEnum::BLUE) return {};
  if (payType() == UpgradePayType::Diamonds) return app_.hostPlayerCash() < condition.zuan ? "您的星钻不足。" : "";
  if (selectedKind_ == LandTypeEnum::PURPLE) return app_.hostCoupon() < condition.coupon ? "您的点券不足。" : "";
  return app_.hostPlayerMoney() < condition.money ? "您的金币不足。" : "";
}

void UpgradeWindow::fillConfirmPage(const LandUpgradeCondition& condition) {
  if (selectedKind_ == LandTypeEnum::BLUE || selectedKind_ == LandTypeEnum::NEWBLACK) {
    return confirmPanel_->gotoAndStop(kMaterials);
  }

  const auto [icon, price] = payType() == UpgradePayType::Diamonds   ? std::pair(kDiamondIcon, condition.zuan)
                             : selectedKind_ == LandTypeEnum::PURPLE ? std::pair(kCouponIcon, condition.coupon)
                                                                     : std::pair(kGoldIcon, condition.money);
  const double doubledFor = condition.cd - app_.serverTime();
  // Only a gold price can be doubled. If `cd` is NaN, the comparison is false and the plain frame
  // is shown. The price itself is not multiplied here; doubling changes the frame and adds the
  // waiting time.
  const bool doubled = icon == kGoldIcon && doubledFor > 0;
  confirmPanel_->gotoAndStop(doubled ? kDoubledPrice : kPlainPrice);
  confirmPanel_->clip("icon").gotoAndStop(icon);
  confirmPanel_->text("moneyTxt").setText(toText(price));
  if (doubled) {
    confirmPanel_->text("cdTxt").setText("24小时内连续升级同类土地，所需金币翻倍\n" + waitText(doubledFor) +
                                         "后恢复原价");
  }
}

// Reached from the confirm panel, which choose shows only after finding a condition, so the
// condition is used without a null test.
void UpgradeWindow::confirm() {
  const auto condition = data_->condition(selectedKind_);
  if (condition->confirmCallback) {
    if (const auto lack = currencyShortage(*condition); !lack.empty()) {
      app_.showAlert(std::string(lack));
    } else {
      // Runs before close(), because payType reads a cell and the cells are disposed of once the
      // window leaves the stage.
      condition->confirmCallback(selectedKind_, payType(), condition->place);
    }
  }
  close();
}

}  // namespace tillora
