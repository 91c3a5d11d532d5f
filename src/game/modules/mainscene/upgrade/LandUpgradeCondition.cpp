/*
 * Turns the server's answer about one kind of land into a condition that the window can show.
 * setLandCondition reads the numbers, corrects the answer's code by what the host owns, lets judge
 * turn that code into a status and a text, and stores the result in the member that kSlots names
 * for the kind. condition() finds it again through the same table, so a kind must be listed there
 * to be offered.
 */
#include "game/modules/mainscene/upgrade/LandUpgradeCondition.h"

#include "game/configs/LandAddedValueConfig.h"

namespace tillora {
namespace {

using Condition = LandUpgradeCondition;

constexpr int kNothingToUpgrade = -10;
constexpr int kLimitReached = -11;
constexpr int kCannotPay = -101;
constexpr int kNewBlackClosed = -201;
constexpr int kShortOfGold = -30122;
constexpr int kShortOfGoldForBlack = -30343;
constexpr int kShortOfCoupons = -130122;

struct Material {
  int itemId;
  int Condition::*amount;
  std::string_view answerField;
};

// The field names repeat: "red" fills both vt274 and vt1575, and "huang" both vt275 and vt1578. An
// answer with red = 3 therefore sets two amounts to 3, and only the item ids asked for by kind
// tell which one counts.
constexpr Material kMaterials[] = {
    {274, &Condition::vt274, "red"},     {275, &Condition::vt275, "huang"},   {276, &Condition::vt276, "bai"},
    {2173, &Condition::vt2173, "sanse"}, {2174, &Condition::vt2174, "qicai"}, {1575, &Condition::vt1575, "red"},
    {1576, &Condition::vt1576, "lan"},   {1577, &Condition::vt1577, "lv"},    {1578, &Condition::vt1578, "huang"},
};

struct Slot {
  int type;
  Ref<Condition> LandUpgradeData::*condition;
};

constexpr Slot kSlots[] = {
    {LandTypeEnum::RED, &LandUpgradeData::redCondition},
    {LandTypeEnum::BLACK, &LandUpgradeData::blackCondition},
    {LandTypeEnum::GOLDEN, &LandUpgradeData::goldCondition},
    {LandTypeEnum::PURPLE, &LandUpgradeData::zjCondition},
    {LandTypeEnum::BLUE, &LandUpgradeData::blueCondition},
    {LandTypeEnum::NEWBLACK, &LandUpgradeData::newblackCondition},
};

const Slot* slotOf(int type) {
  const auto* slot = std::ranges::find(kSlots, type, &Slot::type);
  return slot == std::end(kSlots) ? nullptr : slot;
}

struct Verdict {
  std::string_view status;
  std::string text;
};

// `place` must be read before `zuan`, because the diamond price of purple land is looked up by
// plot in the local config. The other kinds take it from the answer's "qd".
Ref<Condition> readCondition(int type, const Value& answer) {
  auto condition = make<Condition>();
  condition->text = answer["direction"].textOr();
  condition->money = answer["money"].toInt();
  condition->coupon = answer["coupon"].toInt();
  condition->level = answer["level"].toInt();
  condition->place = answer["place"].toInt();
  condition->zuan = type == LandTypeEnum::PURPLE ? LandAddedValueConfig::getPurpleZuanPrice(condition->place, type)
                                                 : answer["qd"].toInt();
  for (const Material& material : kMaterials) (*condition).*material.amount = answer[material.answerField].toInt();
  condition->cd = answer["cd"].toNumber();
  return condition;
}

std::string needsLand(const std::string& name) { return "需要可升级的" + name + "土地"; }

std::string missingLandText(int type) {
  if (type == LandTypeEnum::PURPLE) return "需要可升级的金土地";
  if (type == LandTypeEnum::BLUE) return "需要可升级的紫晶土地";
  if (type == LandTypeEnum::NEWBLACK) return "需要可升级的蓝晶土地";
  return "升级条件不足";
}

// A code without a case, 0 among them, ends as CAN_BE_UPGRADED with the server's own text, so a
// new refusal needs a case here to block the upgrade.
Verdict judge(int code, int type, const Condition& condition, bool enoughDiamonds) {
  switch (code) {
    case kNothingToUpgrade: return {Condition::PRE_TYPE_NOT_FOUND, missingLandText(type)};
    case kLimitReached:
      if (type != LandTypeEnum::NEWBLACK) return {Condition::MONEY_LIMIT, "升级条件不足"};
      // With this code `place` is shown as the highest number of plots, not as a plot.
      return {Condition::LAN_15_COMPLETE, "目前最多只能升级" + std::to_string(condition.place) + "块蓝晶土地"};
    case -12:
    case -30120:
    case -30126:
    case -30127: return {Condition::ALL_LANDS_COMPLETE, "所有土地已升级完"};
    case -30121: return {Condition::NOT_ENOUGH_18, "需要开垦够18块土地"};
    case -30342: return {Condition::PRE_TYPE_NOT_FOUND, needsLand("红")};
    case -30347: return {Condition::PRE_TYPE_NOT_FOUND, needsLand("黑")};
    case kShortOfGold:
    case kShortOfGoldForBlack:
      // Enough diamonds lift the refusal, since gold land can be paid for either way.
      if (enoughDiamonds) break;
      return {Condition::MONEY_LIMIT, "金币或星钻不足"};
    // No look at the diamonds is needed for the code that setLandCondition puts in, as it does so
    // only when they fall short too.
    case kShortOfCoupons: return {Condition::MONEY_LIMIT, "点券或星钻不足"};
    case kCannotPay: return {Condition::MONEY_LIMIT, "条件不足"};
    case -30123:
    case -30344: return {Condition::LV_LIMIT, "等级不足"};
  }
  return {Condition::CAN_BE_UPGRADED, condition.text};
}

}  // namespace

// An unknown item gives 0, which reads as nothing needed.
int LandUpgradeCondition::needed(int itemId) const {
  const auto* material = std::ranges::find(kMaterials, itemId, &Material::itemId);
  return material == std::end(kMaterials) ? 0 : this->*material->amount;
}

void LandUpgradeData::setLandCondition(double hostMoney, double hostCoupon, double hostCash, int type,
                                       const Value& data, UpgradeCallback confirmCallback) {
  auto condition = readCondition(type, data);
  const bool enoughDiamonds = hostCash >= condition->zuan;

  int code = data["ecode"].toInt();
  // Gold alone does not decide. With a price of 5000 gold or 20 diamonds, a host with 3000 gold
  // and 25 diamonds keeps code 0, while one with 3000 and 10 gets kShortOfGold.
  if (code == 0 && hostMoney < condition->money && !enoughDiamonds) code = kShortOfGold;
  // For purple land the general refusal is decided anew from the balances: enough coupons or
  // enough diamonds turn it into 0.
  if (code == kCannotPay && type == LandTypeEnum::PURPLE) {
    code = hostCoupon < condition->coupon && !enoughDiamonds ? kShortOfCoupons : 0;
  }

  const Verdict verdict = judge(code, type, *condition, enoughDiamonds);
  condition->typeStatus = verdict.status;
  condition->text = verdict.text;
  condition->confirmCallback = std::move(confirmCallback);
  if (const Slot* slot = slotOf(type)) this->*slot->condition = condition;
  // Must follow the store above, which would otherwise put the condition back.
  if (code == kNewBlackClosed) newblackCondition = nullptr;
}

// Null both for a kind without a slot and for one whose condition was not set.
Ref<LandUpgradeCondition> LandUpgradeData::condition(int type) const {
  const Slot* slot = slotOf(type);
  return slot ? this->*slot->condition : nullptr;
}

bool isPaidInGold(int landType) {
  return landType == LandTypeEnum::RED || landType == LandTypeEnum::BLACK || landType == LandTypeEnum::GOLDEN;
}

}  // namespace tillora
