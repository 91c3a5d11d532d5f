/*
 * Drives a movie clip that shows what the next upgrade of one land type costs and whether it can
 * be done. setInfo picks the clip's frame first, then fills the text fields found there, and ends
 * by either offering the upgrade or naming the obstacle. The choice between two ways to pay lives
 * in a UIGroup, which payType reads back.
 */
#include "game/modules/mainscene/upgrade/LandUpgradeCell.h"

#include "game/configs/LandTypeEnum.h"
#include "game/control/VRToolProxy.h"
#include "game/modules/common/UIGroup.h"
#include "game/utils/StyleUtil.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

// These are frame numbers of the clip, counted from 1, so their order must match its timeline.
enum Frame { kGoldPrice = 1, kCouponPrice, kSolutions, kComplete, kNotOffered, kFirstPlots, kMiddlePlots, kLastPlots };
// Indexes in the order in which showAvailable adds the nodes.
enum PayNode { kDiamondsNode, kOwnCurrencyNode };

constexpr uint32_t kAvailableColor = 0x330033;
constexpr uint32_t kObstacleColor = 0xFF0000;

}  // namespace

LandUpgradeCell::LandUpgradeCell(Ref<MovieClip> clip, int landType) : clip_(std::move(clip)), landType_(landType) {}

void LandUpgradeCell::setInfo(const Ref<LandUpgradeCondition>& condition) {
  if (!condition) return clip_->gotoAndStop(kNotOffered);
  if (condition->typeStatus == LandUpgradeCondition::ALL_LANDS_COMPLETE) return clip_->gotoAndStop(kComplete);

  // Must run before the texts are set, since it changes the frame and with it the fields that find
  // can reach.
  showPrices(*condition);
  setText("labelT", "");
  if (auto label = clip_->find("labelT").as<TextField>()) {
    label->setTextColor(condition->canBeUpgraded() ? kAvailableColor : kObstacleColor);
  }
  condition->canBeUpgraded() ? showAvailable() : showObstacle(*condition);
}

void LandUpgradeCell::showPrices(const LandUpgradeCondition& condition) {
  if (landType_ == LandTypeEnum::NEWBLACK) return showNewBlackMaterials(condition);

  clip_->gotoAndStop(isPaidInGold(landType_)             ? kGoldPrice
                     : landType_ == LandTypeEnum::PURPLE ? kCouponPrice
                                                         : kSolutions);
  setText("moneyTxt", toText(condition.money));
  setText("couponTxt", toText(condition.coupon));
  setText("zuanTxt", toText(condition.zuan));
  if (landType_ == LandTypeEnum::BLUE) showMaterials(condition, {274, 275, 276});
}

void LandUpgradeCell::showNewBlackMaterials(const LandUpgradeCondition& condition) {
  // A plot outside 0 to 29 leaves the clip on its current frame. Inside, 0 to 11, 12 to 17 and 18
  // to 29 each have their own frame, so plot 14 shows kMiddlePlots.
  if (condition.place < 0 || condition.place >= 30) return;
  clip_->gotoAndStop(condition.place < 12 ? kFirstPlots : condition.place < 18 ? kMiddlePlots : kLastPlots);
  showMaterials(condition, {2173, 2174, 1575, 1576, 1577, 1578});  // Each frame has fields for two of the crystals.
}

void LandUpgradeCell::showMaterials(const LandUpgradeCondition& condition, std::initializer_list<int> itemIds) {
  for (int itemId : itemIds) {
    const int held = VRToolProxy::registered()->getVRToolNum(itemId);
    const int needed = condition.needed(itemId);
    // Holding 3 of 5 gives "3/5"; when no needed amount is known, it reads "3/？".
    setText("vt" + toText(itemId) + "Txt", toText(held) + (needed > 0 ? "/" + toText(needed) : "/？"));
  }
}

void LandUpgradeCell::showAvailable() {
  // Blue land is paid for in materials, so it gets no choice of payment.
  if (landType_ == LandTypeEnum::BLUE) return;
  const auto diamonds = clip_->find("p1"), ownCurrency = clip_->find("p2");
  if (diamonds && ownCurrency) {
    payChoice_ = make<UIGroup>();
    payChoice_->addNode(diamonds);
    payChoice_->addNode(ownCurrency);
    // Own currency is preselected, so diamonds are spent only after the player picks them.
    payChoice_->setSelectedIndex(kOwnCurrencyNode);
  }
  if (auto face = clip_->find("mcLvlUp")) StyleUtil::enabled(face);
}

void LandUpgradeCell::showObstacle(const LandUpgradeCondition& condition) {
  const bool hasPayChoice = isPaidInGold(landType_) || landType_ == LandTypeEnum::PURPLE;
  // When money is the obstacle the prices stay readable; any other obstacle replaces them with
  // dashes.
  if (hasPayChoice && condition.typeStatus != LandUpgradeCondition::MONEY_LIMIT) {
    for (auto field : {"couponTxt", "zuanTxt", "moneyTxt"}) setText(field, "--");
  }
  const bool levelTooLow = condition.typeStatus == LandUpgradeCondition::LV_LIMIT;
  // Only the level obstacle builds its own text, such as "升级需等级：28级" for level 28; the others
  // bring theirs in the condition.
  setText("labelT", levelTooLow ? "升级需等级：" + toText(condition.level) + "级" : condition.text);
  if (auto face = clip_->find("mcLvlUp")) StyleUtil::disable(face);
}

void LandUpgradeCell::setText(std::string_view field, std::string_view text) {
  const auto found = clip_->find(field).as<TextField>();
  // Frames differ in their fields, so a missing one is skipped; callers rely on this and pass
  // names that the current frame may lack.
  if (!found) return;
  found->setText(text);
  found->setTouchable(false);  // A price lies over the choice that it belongs to.
}

// Without a pay choice the answer is own currency.
UpgradePayType LandUpgradeCell::payType() const {
  return payChoice_ && payChoice_->selectedIndex() == kDiamondsNode ? UpgradePayType::Diamonds
                                                                    : UpgradePayType::OwnCurrency;
}

void LandUpgradeCell::dispose() {
  // The member is cleared before the group is destroyed, so a second dispose does not destroy it
  // twice.
  if (payChoice_) std::exchange(payChoice_, nullptr)->destory();
  clip_ = nullptr;
}

}  // namespace tillora
