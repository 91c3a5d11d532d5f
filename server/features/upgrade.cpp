// Upgrading land, one plot and one kind at a time. Without `op` or `confirm` a request only asks for the terms.
#include <algorithm>

#include "server/Farm.h"
#include "server/Feature.h"

namespace tillora::server {
namespace {

constexpr int kTooFewPlots = -30121;
constexpr int kLimitReached = -11;

// The codes by which the game tells why a kind is not to be had.
struct Kind {
  Land land;
  const char* formName;
  int allDone;
  int nothingToUpgrade;
  int levelTooLow;
  int cannotAfford;
};

constexpr Kind kRed = {Land::Red, "red", -30120, -10, -30123, -30122};
constexpr Kind kBlack = {Land::Black, "black", -30126, -30342, -30344, -30343};
constexpr Kind kGold = {Land::Gold, "gold", -30127, -30347, -30123, -30122};
constexpr Kind kPurple = {Land::Purple, "zj", -12, -10, -30123, ecode::kCannotAfford};
// The game checks the materials of these two by itself.
constexpr Kind kBlue = {Land::Blue, "blue", -12, -10, -30123, 0};
constexpr Kind kNewBlack = {Land::NewBlack, "newblack", -12, -10, -30123, 0};

struct Material {
  const char* field;
  int id;
};

std::vector<Material> materialsFor(Land land, int place) {
  if (land == Land::Blue) return {{"red", 274}, {"huang", 275}, {"bai", 276}};
  if (land != Land::NewBlack) return {};
  constexpr Material kRedCrystal{"red", 1575}, kBlueCrystal{"lan", 1576}, kGreenCrystal{"lv", 1577},
      kYellowCrystal{"huang", 1578};
  return {{"sanse", 2173},
          {"qicai", 2174},
          place < 12 ? kRedCrystal : kGreenCrystal,
          place < 18 ? kBlueCrystal : kYellowCrystal};
}

// The next upgrade to one kind: it goes to the first plot that is poorer.
class Offer {
 public:
  Offer(const Player& player, const Kind& kind)
      : player_(player),
        kind_(kind),
        farm_(player),
        rules_(addon().child("landUpgradeRules").child(landName(kind.land)).attributes()) {
    const auto poorer = std::ranges::find_if(farm_.plots(), [&](const Plot& plot) { return plot.land < kind.land; });
    place_ = int(poorer - farm_.plots().begin());
  }

  Value terms() const {
    // For new black land the game reads `level` as the plot's number, which picks the crystals.
    const bool numberAsLevel = kind_.land == Land::NewBlack && obstacle() != kind_.levelTooLow;
    const Value answer = Value::map({{"place", place_},
                                     {"level", numberAsLevel ? place_ + 1 : rising("level")},
                                     {"money", rising("money")},
                                     {"coupon", rising("coupon")},
                                     {"qd", diamonds()}});
    for (const Material& material : materialsFor(kind_.land, place_))
      answer.set(material.field, rules_["materials"].toInt());
    const bool affordable =
        player_.balance(Currency::Gold) >= rising("money") && player_.balance(Currency::Coupons) >= rising("coupon");
    return answer.set("ecode", obstacle() ? obstacle() : affordable ? 0 : kind_.cannotAfford);
  }

  Value accept(int place, bool withDiamonds) {
    if (obstacle() != 0) throw Refusal("升级条件不足", obstacle());
    if (place != place_) throw Refusal("土地已经变了，请重新打开升级窗口。");
    pay(withDiamonds);
    Plot& plot = farm_.plot(place_);
    plot.land = kind_.land;
    farm_.ripen(plot);
    farm_.save();
    return ok({{"place", place_}, {"output", plot.output}, {"leavings", plot.left}, {"min", plot.stealFloor()}});
  }

 private:
  const Xml& addon() const { return player_.world().catalog.addon(); }
  int rising(const std::string& rule) const { return rules_[rule].toInt() + place_ * rules_[rule + "Step"].toInt(); }

  // 0 for the kinds that diamonds do not buy.
  int diamonds() const {
    const auto prices = numberList(addon().child("landLevelUpPayCfg").child(landName(kind_.land)).attribute("zuan"));
    return int(prices[std::min<size_t>(place_, prices.size() - 1)]);
  }

  // The code of what stands in the way, the price apart; 0 when nothing does.
  int obstacle() const {
    const int plots = int(farm_.plots().size());
    if (plots < rules_["plots"].toInt()) return kTooFewPlots;
    if (place_ == plots) return kind_.allDone;
    if (rules_.has("most") && place_ >= rules_["most"].toInt()) return kLimitReached;
    if (int(farm_.plots()[place_].land) + 1 != int(kind_.land)) return kind_.nothingToUpgrade;
    return player_.level() < rising("level") ? kind_.levelTooLow : 0;
  }

  void pay(bool withDiamonds) const {
    if (withDiamonds && diamonds() > 0) return player_.spend(Currency::Diamonds, diamonds());
    player_.spend(Currency::Gold, rising("money"));
    player_.spend(Currency::Coupons, rising("coupon"));
    for (const Material& material : materialsFor(kind_.land, place_)) {
      player_.take(Shelf::VirtualItems, material.id, rules_["materials"].toInt());
    }
  }

  Player player_;
  Kind kind_;
  Farm farm_;
  Value rules_;
  int place_ = 0;
};

template <const Kind& kind>
Value upgrade(Call& call) {
  Offer offer(call.player(), kind);
  if (!call.has("op") && !call.has("confirm")) return offer.terms();
  return offer.accept(call.integer("place"), call.text("op", "") == "2");
}

Value upgradeWithDiamonds(Call& call) {
  for (const Kind& kind : {kRed, kBlack, kGold}) {
    if (call.text("land") == kind.formName) return Offer(call.player(), kind).accept(call.integer("place"), true);
  }
  throw Refusal("参数错误：land", ecode::kMalformed);
}

const Feature kFeature({
    .name = "upgrade",
    .routes =
        {
            {"/cgi-bin/cgi_farm_upgrade", upgrade<kRed>},
            {"/cgi-bin/cgi_farm_upgrade_black", upgrade<kBlack>},
            {"/cgi-bin/cgi_farm_upgrade_gold_land", upgrade<kGold>},
            {"/cgi-bin/cgi_farm_upgrade_zi", upgrade<kPurple>},
            {"/cgi-bin/cgi_farm_upgrade_lan", upgrade<kBlue>},
            {"/cgi-bin/cgi_farm_upgrade_newblack", upgrade<kNewBlack>},
            {"/cgi-bin/cgi_farm_ios_mature?type=4", upgradeWithDiamonds},
        },
});

}  // namespace
}  // namespace tillora::server
