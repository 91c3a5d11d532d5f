/*
 * Reads the recharge settings of the add-on document in two ways. initCashIsOpen() copies the
 * switches and speed-up prices into statics, so it has to run again after Addon::setXml() brings a
 * new document. isInRechargeValue() and getCashConfig() keep no copy and search Addon::xml() at
 * each call.
 */
#include "game/configs/CashConfig.h"

#include <map>

#include "game/configs/Addon.h"
#include "game/configs/ConfigSection.h"
#include "game/mobile/MobileSystemUtil.h"
#include "runtime/core/Run.h"
#include "runtime/core/Text.h"

namespace tillora {

bool CashConfig::cash_ios_open = false;
bool CashConfig::cash_and_open = false;
bool CashConfig::cash_and_fix_coin = false;
int CashConfig::cash_and_style = 0;
int CashConfig::cash_ios_style = 1;
std::string CashConfig::cash_ios_desc;
std::string CashConfig::cash_and_desc;

namespace {

constexpr std::string_view kSection = "cashConfigNew";

// The entries pair up by index, but the lists come from separate attributes and their lengths are
// not compared.
struct SpeedUpPrices {
  std::vector<std::string> times;
  std::vector<std::string> values;
};

// This platform's, by what is sped up.
std::map<std::string_view, SpeedUpPrices> speedUpPrices = {{"crop", {}}, {"fish", {}}};

const ResetEachRun kReset(CashConfig::cash_ios_open, CashConfig::cash_and_open, CashConfig::cash_and_fix_coin,
                          CashConfig::cash_and_style, CashConfig::cash_ios_style, CashConfig::cash_ios_desc,
                          CashConfig::cash_and_desc, speedUpPrices);

SpeedUpPrices readPrices(const Xml& costs) {
  const bool ios = MobileSystemUtil::isIOS();
  return {split(costs.attribute(ios ? "ios_times" : "and_times"), ","),
          split(costs.attribute(ios ? "ios_values" : "and_values"), ",")};
}

Ref<CashInfo> readPackage(const Xml& cash) {
  auto package = make<CashInfo>();
  package->id = intAttribute(cash, "id");
  package->name = cash.attribute("name");
  package->rmbValue = intAttribute(cash, "rmb");
  package->starValue = intAttribute(cash, "star");
  package->addValue = intAttribute(cash, "add");
  package->rebatesValue = cash.attribute("rebates");
  package->countValue = intAttribute(cash, "count");
  return package;
}

}  // namespace

void CashConfig::initCashIsOpen() {
  const Xml section = expectSection(Addon::xml(), kSection);
  if (!section) return;
  // Just the exact text "1" turns a switch on; an absent attribute turns it off.
  cash_ios_open = section.attribute("ios_open") == "1";
  cash_and_open = section.attribute("and_open") == "1";
  cash_and_fix_coin = section.attribute("and_fix_coin") == "1";
  cash_and_style = intAttribute(section, "and_style");
  // A section without ios_style sets this to 0, not back to its initial 1.
  cash_ios_style = intAttribute(section, "ios_style");
  cash_ios_desc = section.attribute("ios_desc");
  cash_and_desc = section.attribute("and_desc");
  speedUpPrices["crop"] = readPrices(section.child("cropCost"));
  speedUpPrices["fish"] = readPrices(section.child("fishCost"));
}

int CashConfig::isInRechargeValue(int p_value) {
  // Whatever is not Android takes the iOS attributes here, while getCashConfig() and readPrices()
  // test for iOS and otherwise take the Android ones.
  const bool android = MobileSystemUtil::isAndroid();
  for (const Xml& price : Addon::xml().child(kSection).children()) {
    // Compared as text, so 10 matches "10" but not "010". The first match wins.
    if (price.attribute(android ? "and_star" : "ios_star") == std::to_string(p_value)) {
      return intAttribute(price, android ? "and_rmb" : "ios_rmb");
    }
  }
  return 1;
}

std::vector<Ref<CashInfo>> CashConfig::getCashConfig() {
  const Xml platform = Addon::xml().child(kSection).child(MobileSystemUtil::isIOS() ? "ios" : "and");
  std::vector<Ref<CashInfo>> packages;
  // Builds new objects at each call, in document order, so changing a returned package does not
  // affect later calls.
  for (const Xml& cash : platform.children("cash")) packages.push_back(readPackage(cash));
  return packages;
}

std::optional<std::vector<std::string>> CashConfig::getCashTimes(std::string_view type) {
  // Tells an unknown type, which gives nullopt, from a known one without prices, which gives an
  // empty list. It also keeps at() from throwing.
  if (!speedUpPrices.contains(type)) return std::nullopt;
  return speedUpPrices.at(type).times;
}

std::optional<std::vector<std::string>> CashConfig::getCashValues(std::string_view type) {
  if (!speedUpPrices.contains(type)) return std::nullopt;
  return speedUpPrices.at(type).values;
}

}  // namespace tillora
