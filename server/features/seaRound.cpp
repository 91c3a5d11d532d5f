// A round of the sea game: its paid start and its signed report, which pays once.
#include <algorithm>

#include "runtime/core/Codecs.h"
#include "runtime/core/Json.h"
#include "server/Catalog.h"
#include "server/Refusal.h"
#include "server/Sea.h"

namespace tillora::server {
namespace {

using namespace Farm_DataIFC;

constexpr int kStarFishPerDay = 20;
constexpr int kTopGrade = 6;
constexpr int kRoundTooOld = -301;
constexpr int kBadSignature = -302;

int delayCost(World& world) {
  return Value(world.catalog.addon().child("seaPoolCfg").attribute("gameDelayCost")).toInt();
}

Bytes begin(SeaCall& call) {
  const int health = call.state["health"].toInt();
  if (health < sea::kGameCost) throw Refusal("您的体力不足!", ecode::kCannotAfford);
  call.state.set("health", health - sea::kGameCost);
  call.state.set("round", Value::map({{"stamp", call.world.now}}));
  return RspComm{.reserve = static_cast<int32_t>(call.world.now)}.encode();
}

// Experience carries over into the next levels; the top level keeps none.
void gainExperience(SeaCall& call, int exp) {
  int level = call.state["level"].toInt();
  int64_t total = call.state["exp"].toInt64() + exp;
  for (int need = sea::levelConfig(call.world, level)["exp"].toInt();
       level < sea::kMaxLevel && need > 0 && total >= need; need = sea::levelConfig(call.world, level)["exp"].toInt()) {
    total -= need;
    ++level;
  }
  if (level >= sea::kMaxLevel) total = 0;
  call.state.set("level", level);
  call.state.set("exp", total);
}

int withBonus(SeaCall& call, int64_t amount, int kind) {
  return static_cast<int>(amount * (100 + sea::bonus(call.world, call.state, kind)) / 100);
}

Bytes report(SeaCall& call) {
  const Value round = call.state["round"];
  if (!round.has("stamp")) throw Refusal("这一局已经结束了。", kRoundTooOld);
  // The same report again, after its answer was lost: the same answer, paid once.
  if (round.has("answer")) {
    return base64Decode(round["answer"].toText()).value_or(Bytes());
  }

  const ReqEndGame request = call.request<ReqEndGame>();
  const std::string signed_ = std::to_string(call.player.uin()) +
                              std::to_string(round["stamp"].toInt64() + call.world.seaReportAddend) +
                              call.world.seaReportText + call.token + std::to_string(request.score);
  if (request.seakey.value_or("") != md5Hex(signed_)) throw Refusal("游戏数据校验失败。", kBadSignature);

  const int delays = std::clamp(request.delayTimes, 0, 2);
  const int64_t delayPrice = int64_t{delays} * delayCost(call.world);
  if (call.player.balance(Currency::Diamonds) < delayPrice)
    throw Refusal("您的星钻不足,快去充值吧!", ecode::kCannotAfford);

  const int grade = std::clamp(request.pinji, 1, kTopGrade);
  const Value level = sea::levelConfig(call.world, call.state["level"].toInt());
  const int score = std::max(0, request.score);
  const Value day = call.state["day"];
  const int stars = std::clamp(std::min(request.starFish, kStarFishPerDay - day["star"].toInt()), 0, kStarFishPerDay);

  RspEndGame reply{.exp = withBonus(call, level["getExp"].toInt64() * grade, 1),
                   .beike = withBonus(call, level["shell"].toInt64() * grade + score / 100, 11),
                   .coin = withBonus(call, level["money"].toInt64() * grade * 10, 9),
                   .coupon = grade >= 5 ? withBonus(call, level["coupon"].toInt64(), 10) : 0,
                   .star = stars};

  call.state.set("beike", call.state["beike"].toInt64() + reply.beike);
  gainExperience(call, reply.exp);
  day.set("star", day["star"].toInt() + stars);
  call.player.earn(Currency::Gold, reply.coin);
  call.player.earn(Currency::Coupons, reply.coupon);
  if (stars > 0) call.player.earn(Currency::Diamonds, stars);
  if (delayPrice > 0) call.player.spend(Currency::Diamonds, delayPrice);

  // The ranking counts the round with the score bonus, as the game shows it.
  const int64_t ranked = static_cast<int64_t>(score * (1 + sea::bonus(call.world, call.state, 2) / 100));
  const Value week = call.state["week"];
  week.set("score", std::max(week["score"].toInt64(), ranked));
  call.state.set("highScore", std::max(call.state["highScore"].toInt64(), ranked));

  const Bytes answer = reply.encode();
  round.set("answer", base64Encode(std::string(answer.begin(), answer.end())));
  return answer;
}

const SeaCommands kCommands({
    {CMD_GAME_BEGIN, begin, describe<ReqComm>(), describeReply<RspComm>()},
    {CMD_GAME_END, report, describe<ReqEndGame>(), describeReply<RspEndGame>()},
});

}  // namespace
}  // namespace tillora::server
