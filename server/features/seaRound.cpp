// A round of the sea game: its paid start and its signed report, which pays once.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "runtime/core/Codecs.h"
#include "runtime/core/Json.h"
#include "server/Catalog.h"
#include "server/Refusal.h"
#include "server/Sea.h"

namespace tillora::server {
namespace {

using namespace Farm_DataIFC;

constexpr int kStarFishPerDay = 20;
constexpr int kNoRound = -301;
constexpr int kBadSignature = -302;
constexpr int kImpossible = -303;
// A round lasts 90 seconds and an extra time adds 30, as the game plays them; a game whose clock runs a little ahead
// may report a moment early.
constexpr int64_t kRoundSeconds = 90;
constexpr int64_t kDelaySeconds = 30;
constexpr int64_t kClockAllowance = 2;
// A generous ceiling on the fish that swim into the sea in a second of play. The game lets in two schools on its spawn
// timer and two more whenever a fish leaves, under its cap of thirty at a time; the rounds that it plays bring in
// about one fish a second.
constexpr int64_t kFishPerSecond = 8;
// Bounds the reckoning of time fish when the configuration lets each one bring more time than the next one takes.
constexpr int64_t kMostTimeFish = 1000;
constexpr char kNoReward[] = "游戏数据不合理，这一局没有奖励，也不收延时的星钻。";

int seaPoolSetting(World& world, const char* name) {
  return Value(world.catalog.addon().child("seaPoolCfg").attribute(name)).toInt();
}

// The grade follows from the report's counters, whatever it claims: by the share of the total that was scored and by
// the time fish, as the game grades: the smaller of the two, by the last row that each reaches.
int gradeOf(World& world, int64_t score, int64_t total, int64_t timeFish) {
  const int64_t share = total == 0 ? 0 : static_cast<int64_t>(std::trunc(double(score) / double(total) * 100));
  int byScore = 1, byTime = 1;
  for (const Value& row : sea::tuning(world)["scoringRate"].values()) {
    if (row["score"].toInt64() <= share) byScore = row["level"].toInt();
    if (row["timeFish"].toInt64() <= timeFish) byTime = row["level"].toInt();
  }
  return std::min(byScore, byTime);
}

// One time fish after another: the play that must pass before it comes, at the least, and what it adds to the clock.
struct TimeFish {
  int64_t gap = 0;     // Seconds.
  int64_t length = 0;  // Seconds.
};

// The most that one fish of the sea at this level can score, and what the special fish allow.
struct FishLimits {
  int64_t topScore = 0;
  // The time fish in the order in which they come, the last standing for all that follow it.
  std::vector<TimeFish> timeFish;
  int64_t starFish = 0;  // In a round.

  const TimeFish& nthTimeFish(int64_t n) const {
    return timeFish[static_cast<size_t>(std::min<int64_t>(n, std::ssize(timeFish) - 1))];
  }
  int64_t longestTimeFish() const {
    int64_t longest = 0;
    for (const TimeFish& fish : timeFish) longest = std::max(longest, fish.length);
    return longest;
  }
  // The seconds of play before so many time fish can have come.
  int64_t playBefore(int64_t count) const {
    int64_t seconds = 0;
    if (timeFish.empty()) return count > 0 ? std::numeric_limits<int64_t>::max() : 0;
    for (int64_t n = 0; n < std::min(count, kMostTimeFish + 1); ++n) seconds += nthTimeFish(n).gap;
    return seconds;
  }
};

FishLimits fishLimits(World& world, int level) {
  const double bonus = 1 + sea::levelConfig(world, level)["score"].toNumber() * 0.001;
  FishLimits limits;
  for (const Value& fish : sea::config(world)["seaFish"].values()) {
    if (fish["minSeaLevel"].toInt() > level) continue;
    double highest = fish["minValue"].toNumber() + fish["maxValue"].toNumber();
    for (const Value& entry : fish["extension"].values()) {
      if (entry.has("maxValue"))
        highest = std::max(highest, entry["minValue"].toNumber() + entry["maxValue"].toNumber());
    }
    limits.topScore = std::max(limits.topScore, static_cast<int64_t>(std::ceil(highest * bonus)));
    const Value extension = fish["extension"];
    if (extension.size() == 0 || extension[0]["type"].toInt() == 0) continue;
    if (extension[0]["type"].toInt() == 1) {
      // The game waits whole seconds for the next one, one at least, and adds whole seconds.
      for (const Value& entry : extension.values()) {
        limits.timeFish.push_back({.gap = std::max<int64_t>(1, entry["minRefTick"].toInt64() / 1000),
                                   .length = std::max<int64_t>(0, entry["timeValue"].toInt64() / 1000)});
      }
    } else if (extension[0]["type"].toInt() == 2) {
      limits.starFish = static_cast<int64_t>(extension.size());
    }
  }
  return limits;
}

// What a round with so many extra times can hold: the time fish that can come before its clock runs out, each caught
// and adding its time, and the seconds of play that they make.
struct RoundLimits {
  int64_t timeFish = 0;
  int64_t seconds = 0;
};

RoundLimits roundLimits(const FishLimits& limits, int64_t delayTimes) {
  RoundLimits round{.seconds = kRoundSeconds + delayTimes * kDelaySeconds};
  if (limits.timeFish.empty()) return round;
  for (int64_t arrival = 0; round.timeFish < kMostTimeFish; ++round.timeFish) {
    const TimeFish& next = limits.nthTimeFish(round.timeFish);
    arrival += next.gap;
    if (arrival > round.seconds) break;
    round.seconds += next.length;
  }
  return round;
}

// Refuses a report that no round, begun at `stamp`, could have brought. A report that came too soon may come again;
// every other refusal stands, and ends the round. A report is not refused for coming late: the game's pause and its
// extra-time dialog wait as long as the player likes, and a failed report is sent again whenever the player says so.
// However late it comes, its round held no more play than its clock allowed, and that bounds what it may claim.
void requirePossible(SeaCall& call, const ReqEndGame& request, int64_t stamp) {
  const int64_t elapsed = call.world.now - stamp;
  if (request.delayTimes < 0 || request.delayTimes > seaPoolSetting(call.world, "gameMaxDelayTimes")) {
    throw StandingRefusal(kNoReward, kImpossible);
  }
  const int64_t shortest = kRoundSeconds + request.delayTimes * kDelaySeconds;
  if (elapsed + kClockAllowance < shortest) throw Refusal("这一局还没有结束，成绩没有记录。", kImpossible);

  const FishLimits limits = fishLimits(call.world, call.state["level"].toInt());
  const RoundLimits round = roundLimits(limits, request.delayTimes);
  const int64_t timeFish = request.timeFish, starFish = request.starFish;
  // The longest that this round, with its extra times and its time fish, can have been played.
  const int64_t longest =
      std::min(round.seconds, shortest + std::clamp<int64_t>(timeFish, 0, kMostTimeFish) * limits.longestTimeFish());

  const int64_t playSeconds = std::min(elapsed + kClockAllowance, longest);
  const bool possible = request.score >= 0 && request.score <= request.totalScore &&
                        request.totalScore <= playSeconds * kFishPerSecond * limits.topScore && timeFish >= 0 &&
                        timeFish <= round.timeFish && limits.playBefore(timeFish) <= elapsed + kClockAllowance &&
                        starFish >= 0 && starFish <= limits.starFish;
  if (!possible) throw StandingRefusal(kNoReward, kImpossible);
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
  if (!round.has("stamp")) throw Refusal("这一局已经结束了。", kNoRound);
  // The same report again, after its answer was lost: the same answer, paid once.
  if (round.has("answer")) {
    return base64Decode(round["answer"].toText()).value_or(Bytes());
  }
  // A round whose report was refused as one that it could not have brought has ended without a reward.
  if (round.has("refusal")) {
    const Value refused = round["refusal"];
    throw Refusal(refused["direction"].toText(), refused["ecode"].toInt());
  }

  const ReqEndGame request = call.request<ReqEndGame>();
  // The game signs over the stamp as the begin's answer carried it, in 32 bits.
  const int64_t carried = static_cast<int32_t>(round["stamp"].toInt64());
  const std::string signed_ = std::to_string(call.player.uin()) + std::to_string(carried + call.world.seaReportAddend) +
                              call.world.seaReportText + call.token + std::to_string(request.score);
  if (request.seakey.value_or("") != md5Hex(signed_)) throw Refusal("游戏数据校验失败。", kBadSignature);
  // Before the round is judged, so that a report that may come again says nothing of where its limits lie.
  const int64_t delayPrice = int64_t{request.delayTimes} * seaPoolSetting(call.world, "gameDelayCost");
  if (call.player.balance(Currency::Diamonds) < delayPrice)
    throw Refusal("您的星钻不足,快去充值吧!", ecode::kCannotAfford);
  try {
    requirePossible(call, request, round["stamp"].toInt64());
  } catch (const StandingRefusal& refusal) {
    round.set("refusal", refusal.answer());
    throw;
  }

  const int grade = gradeOf(call.world, request.score, request.totalScore, request.timeFish);
  const Value level = sea::levelConfig(call.world, call.state["level"].toInt());
  const int score = request.score;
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
