/*
 * Applies a confirmed hire to the client's own copy of the home data. One function decides which
 * single currency a type costs, and the booking switches on that answer to take the payment, then
 * builds the miner's record, appends it and unlocks the cards that depend on its stars and on the
 * new head count. The countdown text stands apart and touches no state.
 */
#include "game/modules/mainscene/mine/shop/MineHire.h"

#include <array>

#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/dreamaren/DreamyArenaModel.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cfg/MinerCfgVO.h"
#include "runtime/core/Numbers.h"

namespace tillora::minehire {

// The order of the checks decides, and prices are not added up: a type with zuan 50 and a 3 costs
// 50 star diamonds and no coupons.
Price chargedPrice(const MinerCfgVO& type) {
  if (type.baoshi > 0) return {Currency::Gems, type.baoshi};
  if (type.zuan > 0) return {Currency::StarDiamonds, type.zuan};
  if (type.a > 0) return {Currency::RedCoupons, type.a};
  if (type.b > 0) return {Currency::GreenCoupons, type.b};
  return {};
}

void bookHire(IFarmApplication& app, MineModel& model, const MinerCfgVO& type, int tokens) {
  const MineHomeData& home = model._homeData;
  switch (chargedPrice(type).currency) {
    case Currency::Gems:
      home.set("baoshi", home.baoshi() - type.baoshi);
      app.dispatch(MineView::REFRESH_DIAMOND);
      break;
    case Currency::StarDiamonds:
      home.set("daibi", home.daibi() - tokens);
      // Both parts add up to the price: for zuan 100 and 30 tokens, 30 tokens and 70 diamonds go.
      // In the other currencies `tokens` has no effect.
      app.updateHostAccount(0, 0, -(type.zuan - tokens), 0);
      break;
    case Currency::RedCoupons: home.set("piece_a", home.piece_a() - type.a); break;
    case Currency::GreenCoupons: home.set("piece_b", home.piece_b() - type.b); break;
    case Currency::None: break;
  }
  Value miner = Value::map({{"id", type.id},
                            {"star", type.star},
                            {"max_load", type.loadMin},
                            {"pk", type.pkMin},
                            {"power", type.powerMin},
                            {"rate", type.treasureMin},
                            {"v", type.eficiencyMin},
                            {"f_index", 1}});
  for (const char* zero : {"b_t", "f_uin", "out_id", "output", "s_output", "limit", "ex_max_load", "ex_pk", "ex_f_rate",
                           "ex_power", "ex_rate", "ex_v", "ex1", "ex2", "ex3", "ex4", "ex5"}) {
    miner.set(zero, 0);
  }
  // The hire's answer carries no miner; the server's new miner is at full health, as the game counts it.
  miner.set("blood", DreamyArenaModel::getInstance().maxBloodOf(MinerRecord(miner)));
  // Home data without a miner list gets an empty one first, so the push below has a list to go to.
  if (!home.has("miner")) home.set("miner", Value::list());
  home.miner().push(miner);
  // Must follow the push, as the count includes the new miner: the fifth hire is the one that
  // opens card 7.
  unlockHireCourses(model, type.star);
}

void unlockHireCourses(MineModel& model, int star) {
  static constexpr std::array<std::pair<int, int>, 3> kByStar{{{3, 11}, {4, 18}, {5, 23}}};
  static constexpr std::array<std::pair<int, int>, 3> kByCount{{{5, 7}, {12, 16}, {20, 25}}};
  for (const auto& [stars, card] : kByStar) {
    // Stars must match exactly, so a 5-star miner opens card 23 but not 11 or 18.
    if (star == stars) model.unlockCourse(card);
  }
  const int count = static_cast<int>(model._homeData.miner().size());
  for (const auto& [least, card] : kByCount) {
    // The count is a threshold, so every card already reached is requested again on later hires;
    // 12 miners ask for 7 and 16.
    if (count >= least) model.unlockCourse(card);
  }
}

std::string countdownText(int64_t seconds) {
  const auto two = [](int64_t n) { return (n < 10 ? "0" : "") + toText(double(n)); };
  // Each part is padded to two digits, and longer hours keep all of theirs: 3661 gives 01:01:01,
  // and the full wait of 259200 gives 72:00:00.
  return two(seconds / 3600) + ":" + two(seconds % 3600 / 60) + ":" + two(seconds % 60) + "后免费";
}

}  // namespace tillora::minehire
