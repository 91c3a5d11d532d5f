// The daily gift: a round of seven prizes, one for each day on which the player comes for it. The game knows nothing of
// it; its screen and flow are the activity in data/addon/activities.xml.
#include <fmt/core.h>

#include "runtime/core/Codecs.h"
#include "runtime/core/Date.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "server/Feature.h"

namespace tillora::server {
namespace {

constexpr char kClaimedToday[] = "dailyGift";
constexpr char kClaimsKey[] = "dailyGift.claims";
constexpr char kHomeTimeKey[] = "dailyGift.homeTime";

struct Gift {
  const char* name;
  int amount;
  int type;
  int id = 0;
  const char* currency = "none";  // The frame that shows it on a card, and its field in the answer.
};

constexpr Gift kGifts[] = {
    {"金币", 800, item_type::kGold, 0, "gold"},
    {"普通化肥", 2, item_type::kFertiliser, 1},
    {"胡萝卜种子", 5, item_type::kSeed, 2},
    {"点券", 10, item_type::kCoupons, 0, "coupons"},
    {"高速化肥", 2, item_type::kFertiliser, 2},
    {"金币", 3000, item_type::kGold, 0, "gold"},
    {"星钻", 10, item_type::kDiamonds, 0, "diamonds"},
};
constexpr int kDays = std::size(kGifts);

std::string caption(const Gift& gift) { return fmt::format("{} ×{}", gift.name, gift.amount); }

// The property settings of the seven cards. `today` counts from 0.
std::string cardSettings(int today, bool claimed) {
  std::vector<std::string> settings;
  for (int day = 0; day < kDays; ++day) {
    const Gift& gift = kGifts[day];
    const char* state = day > today ? "coming" : day < today || claimed ? "claimed" : "today";
    settings.push_back(fmt::format("day{0}.gotoAndStop={1}&day{0}.prizeTF.text={2}&day{0}.money.gotoAndStop={3}",
                                   day + 1, state, caption(gift), gift.currency));
    if (gift.id != 0) settings.push_back(fmt::format("day{}.icon.addIcon={}_{}_100", day + 1, gift.type, gift.id));
  }
  return join(settings, "&");
}

int64_t secondsToMidnight(int64_t now) {
  const Date today = Date::at(double(now) * 1000);
  return toInt64(Date{today.year, today.month, today.day + 1}.time() / 1000) - now;
}

Value state(Call& call) {
  const int claimed = call.player().countToday(kClaimedToday);
  const int today = (call.player().record(kClaimsKey).toInt() - claimed) % kDays;
  const int64_t left = secondsToMidnight(call.world.now);
  return ok({{"claimed", claimed},
             {"frame", claimed + 1},
             {"cards", cardSettings(today, claimed > 0)},
             {"left", left},
             {"clock", fmt::format("{:02}:{:02}:{:02}", left / kHour, left % kHour / kMinute, left % kMinute)}});
}

// The key covers the time of the last home data, not the form's `farmTime`.
void checkAppKey(const Call& call) {
  const std::string pk = call.world.catalog.addon().child("ConfigurableActivities").attribute("pk");
  const std::string homeTime = call.player().record(kHomeTimeKey).toText();
  if (call.text("appkey") != md5Hex(fmt::format("{}{}{}", homeTime, pk, call.player().uin()))) {
    throw Refusal("农场数据已过期，请重新进入农场后再领取。");
  }
}

Value claim(Call& call) {
  checkAppKey(call);
  const Player& player = call.player();
  if (player.addToday(kClaimedToday, 1, 1) == 0) throw Refusal("今天的礼物已经领过了，明天再来吧。");
  const int claims = player.record(kClaimsKey).toInt();
  player.setRecord(kClaimsKey, claims + 1);

  const Gift& gift = kGifts[claims % kDays];
  player.grant(gift.type, gift.id, gift.amount);
  const Value prize = Value::map({{"gold", 0}, {"coupons", 0}, {"diamonds", 0}});
  if (prize.has(gift.currency)) prize.set(gift.currency, gift.amount);
  prize.set("message", "领取成功，获得" + caption(gift));
  return state(call).set("prize", prize);
}

void noteHomeTime(Call& call, const Player&, const Value&) { call.player().setRecord(kHomeTimeKey, call.world.now); }

const Feature kFeature({
    .name = "dailyGift",
    .routes = {{"/cgi-bin/cgi_farm_daily_gift?act=index", state}, {"/cgi-bin/cgi_farm_daily_gift?act=claim", claim}},
    .homeData = noteHomeTime,
});

}  // namespace
}  // namespace tillora::server
