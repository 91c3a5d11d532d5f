// The mine: one mine record for each player, kept in the fields of the mine index answer, with `mine_lv` in the farm's
// home data. Work is settled lazily, whenever a mine is read. The neighbours and strangers have mines too: their
// miners come to work in the players' free pits and leave a fee in the mine car, and they chase a player's miner away
// from their own mines once its time allows it.
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "runtime/core/Numbers.h"
#include "server/Feature.h"
#include "server/features/mineRecords.h"
#include "server/features/mineShop.h"
#include "server/features/mineWeek.h"

namespace tillora::server {
namespace {

constexpr int kRepairCoupons = 3000;
constexpr int kFreeMiner = 40;  // Works without a heart.
constexpr int kFossilEgg = 109;
constexpr int kMaxWork = 3;
constexpr int kPkRate = 60;  // Per cent of a stint after which a worker may be chased away.
constexpr int kPits = 6;
constexpr int kFreeQuota = 9;
constexpr int kTreasureLevel = 111;
constexpr int kPaidQuotaCap = 20;
constexpr int64_t kBotVisitGap = 2 * kHour;
// The neighbour's miner that waits in pit 5 of the service's mines: one-star types, at a rank that a first miner's 22
// outranks enough to win two duels in three.
constexpr int kWornOutTypes[] = {1, 2, 3};
constexpr int kWornOutRank = 8;
// A game whose clock runs a little ahead must find the stint settled when its countdown ends.
constexpr int64_t kClockAllowance = 3;

constexpr int kWarehouseFull = -111;
constexpr int kBelowStarLimit = -114;
constexpr int kNoMine = -101;
constexpr int kCannotWork = -102;
constexpr int kCannotDuel = -103;
constexpr int kCourseSuccess = 70;  // Per cent of courses that raise the attributes.

Xml mineCfg(World& world) { return world.catalog.addon().child("mineCfg"); }

// The hearts that a new day brings, by the number of miners: the rule that the heart shop shows.
int dailyHearts(int miners) {
  static constexpr std::pair<int, int> kSteps[] = {{30, 70}, {25, 60}, {20, 50}, {16, 40}, {13, 34}, {9, 26}, {5, 18}};
  for (const auto& [least, hearts] : kSteps) {
    if (miners >= least) return hearts;
  }
  return miners >= 1 ? 10 : 0;
}

// The chance in per cent that a rank wins a duel against another, with a courage bottle's bonus: the odds that the
// duel window shows. A rank against none always wins.
int duelChance(double own, double other, int bonus) {
  if (other <= 0) return 100;
  const double ratio = own / other;
  const double base = (0.3 * (ratio - 1) + 0.15) * 100;
  return std::clamp(static_cast<int>(std::trunc(base)) + bonus, 0, 100);
}

Xml minerType(World& world, int id) {
  return mineCfg(world).child("minerlist").childWhere("miner", "id", std::to_string(id));
}

Xml levelRow(World& world, int level) {
  return mineCfg(world).child("mineUpgrade").childWhere("upgrade", "level", std::to_string(level));
}

int64_t num(const Value& record, std::string_view key) { return record[key].toInt64(); }

int warehouseCount(const Value& mine) {
  int total = 0;
  for (const Value& row : mine["rep"].values()) total += row["num"].toInt();
  return total;
}

// The level of a mine of the service's players, by its owner's number.
int botLevel(int64_t uin) { return 1 + static_cast<int>(uin * 7 % 20); }

}  // namespace

int64_t botWeekValue(int64_t uin) { return int64_t{botLevel(uin)} * 37; }

void addItem(const Value& mine, int id, int amount) {
  if (amount <= 0) return;
  if (const Value row = entryOf(mine["rep"], "id", id); row.isMap()) {
    row.set("num", row["num"].toInt() + amount);
  } else {
    mine["rep"].push(Value::map({{"id", id}, {"num", amount}}));
  }
}

// A new miner of a type, at its starting values.
Value newMiner(World& world, int id) {
  const Xml type = minerType(world, id);
  Value miner = Value::map({{"id", id},
                            {"star", type.value("star").toInt()},
                            {"pk", type.value("pk_min").toInt()},
                            {"rate", type.value("rate_min").toInt()},
                            {"power", type.value("pow_min").toInt()},
                            {"v", type.value("v_min").toInt()},
                            {"max_load", type.value("load_min").toInt()},
                            {"blood", type.value("pow_min").toInt() * 4}});
  for (const char* key :
       {"ex_f_rate", "ex_pk",       "ex_rate",      "ex_power",     "ex_v",    "ex_max_load", "ex1",
        "ex2",       "ex3",         "ex4",          "ex5",          "limit",   "b_t",         "output",
        "out_id",    "s_output",    "xiyou_output", "f_uin",        "f_index", "f_lv",        "dispatch_t",
        "study_t",   "pk_work_sec", "pk_enemy_uin", "pk_mine_index"}) {
    miner.set(key, 0);
  }
  miner.set("f_index", 1).set("userName", "").set("pk_enemy_nick", "");
  miner.set("skill_list", Value::list()).set("useEquip", Value::list()).set("attrData", Value::list());
  return miner;
}

namespace {

Value freePit(int id, int level) {
  return Value::map({{"id", id},
                     {"p_lv", level},
                     {"b_t", 0},
                     {"uin", 0},
                     {"userName", ""},
                     {"m_id", 0},
                     {"pk", 0},
                     {"rate", 0},
                     {"power", 0},
                     {"v", 0},
                     {"max_load", 0},
                     {"out_id", 0},
                     {"safe", 0},
                     {"pk_rate", kPkRate}});
}

void clearPit(const Value& pit) {
  for (const char* key : {"b_t", "uin", "m_id", "pk", "rate", "power", "v", "max_load", "out_id", "safe"}) {
    pit.set(key, 0);
  }
  pit.set("userName", "");
}

void occupyPit(const Value& pit, const Value& miner, int64_t uin, const std::string& name, int64_t start, int safe) {
  pit.set("b_t", start).set("uin", uin).set("userName", name).set("m_id", miner["id"]).set("safe", safe);
  for (const char* key : {"pk", "rate", "power", "v", "max_load", "out_id"}) pit.set(key, miner[key]);
}

// A new mine of a level, with `pits` pits and an empty roster.
Value newMine(World& world, int level, int pits) {
  Value mine = Value::map({{"lv", level},
                           {"baoshi", 0},
                           {"love", 0},
                           {"kd", 0},
                           {"ljs", 0},
                           {"daibi", 0},
                           {"cb_coin", 0},
                           {"jia_su", 0},
                           {"safe_card", 0},
                           {"pk_num", 5},
                           {"pk_buy_limit", 0},
                           {"piece_a", 0},
                           {"piece_b", 0},
                           {"piece_a_count", 0},
                           {"piece_b_count", 0},
                           {"lucky_num", 0},
                           {"miner_list", Value::list()},
                           {"miner_ref", world.now},
                           {"chui_t", 0},
                           {"freeUseTimes", 0},
                           {"lingli", 0},
                           {"lingqi", 0},
                           {"kd_t", 0},
                           {"kd_num", 0},
                           {"rl_lv", 0},
                           {"rep", Value::list()},
                           {"max_rep", 30},
                           {"bag", Value::list()},
                           {"max_bag", 5},
                           {"miner", Value::list()},
                           {"max_miner", 10},
                           {"free_miner", 9},
                           {"pitlist", Value::list()},
                           {"card", Value::list()},
                           {"equipList", Value::list()},
                           {"equipRep", Value::list()},
                           {"team_list", Value::list()},
                           {"friend_limit", 0},
                           {"star_limit", 1},
                           {"lv_limit", 0},
                           {"sum_harvest", 0},
                           {"week", weekOf(world.today())},
                           {"day", world.today()},
                           {"botVisit", world.now}});
  for (int id = 1; id <= pits; ++id) mine["pitlist"].push(freePit(id, 1));
  // The course cards in order; the first two are given.
  for (int id = 1; id <= 25; ++id) mine["card"].push(Value::map({{"id", id}, {"s", id <= 2 ? 1 : 0}}));
  mine.set("miner_list", firstMinerOffers());
  for (int id = 1; id <= 5; ++id) mine["equipRep"].push(Value::map({{"id", id}, {"num", id <= 3 ? 10 : 1}}));
  return mine;
}

// What a stint of `seconds` yields: the hours times the efficiency and the level's share, at least 1 and at most half
// the load.
int yield(World& world, const Value& miner, int mineLevel, int64_t seconds) {
  const double share = levelRow(world, mineLevel).value("pencent").numberOr(100) / 100;
  const double estimate = std::ceil(double(seconds) / 3600 * miner["v"].toNumber() * share);
  const double cap = std::ceil(miner["max_load"].toNumber() / 2);
  return std::max(1, static_cast<int>(std::min(estimate, cap)));
}

// An ore by the chances of the mine's level.
int rollOre(World& world, int mineLevel) {
  const Xml row = levelRow(world, mineLevel);
  int roll = world.roll(1, 100);
  for (int ore = 1; ore <= 5; ++ore) {
    roll -= row.value("ks" + std::to_string(ore)).toInt();
    if (roll <= 0) return ore;
  }
  return 1;
}

// The owner's settings for visitors, one rule for every way that a visitor's miner enters a pit of the mine, the
// player's and the service's neighbours' alike: friends only when the owner says so, and no miner below the owner's
// lowest star. What turns the miner away; nothing when it may come in.
std::optional<Refusal> admission(const Value& mine, const Player& visitor, const Player& owner, const Value& miner) {
  if (mine["friend_limit"].toInt() == 1 && !visitor.isFriendOf(owner)) {
    return Refusal("矿山主人只允许好友前来开采", kCannotWork);
  }
  if (miner["star"].toInt() < mine["star_limit"].toInt()) return Refusal("矿工星级低于矿山主人的要求", kBelowStarLimit);
  return std::nullopt;
}

class Mine {
 public:
  // A mine of the service's players is made when it is first read; a player's exists once repaired.
  explicit Mine(Player owner) : owner_(std::move(owner)), state_(recordOf(owner_)) {
    if (state_.isMap() || !owner_.isPlayedByService()) return;
    state_ = botMine();
    save();
  }

  bool exists() const { return state_.isMap(); }
  void require() const {
    if (!exists()) throw Refusal("矿山还没有修复", kNoMine);
  }
  const Value& state() const { return state_; }
  const Player& owner() const { return owner_; }
  int level() const { return state_["lv"].toInt(); }
  void save() const { owner_.setRecord("mine", state_); }
  Value miner(int id) const { return entryOf(state_["miner"], "id", id); }
  Value pit(int id) const { return entryOf(state_["pitlist"], "id", id); }
  void add(std::string_view key, int64_t amount) const { state_.set(key, num(state_, key) + amount); }

  void resetDay() const {
    if (num(state_, "day") == owner_.world().today()) return;
    state_.set("day", owner_.world().today());
    for (const Value& miner : state_["miner"].values()) miner.set("limit", 0);
    for (const char* counter : {"piece_a_count", "piece_b_count", "pk_buy_limit"}) state_.set(counter, 0);
    add("love", dailyHearts(static_cast<int>(state_["miner"].size())));
  }

  // Ends the stints that are over: those of this mine's miners wherever they work, and the service's miners in this
  // mine's pits. `clientNow` is the asker's clock when it is ahead.
  void settle(int64_t clientNow) const {
    World& world = owner_.world();
    const int64_t now = std::max(world.now, clientNow) + kClockAllowance;
    if (owner_.isPlayedByService()) return rollOn();
    bringCrewMinerHome(world, owner_, state_);
    for (const Value& miner : state_["miner"].values()) {
      const int64_t start = num(miner, "b_t");
      if (start == 0) continue;
      const int64_t end = start + num(miner, "power") * kMinute;
      const int64_t host = num(miner, "f_uin");
      if (host != owner_.uin()) {
        if (std::optional<Player> other = Player::byUin(world, host); other && other->isPlayedByService()) {
          if (chase(miner, *other, std::min(now, end))) continue;
        }
      }
      if (now < end) continue;
      finish(miner, end - start);
    }
    for (const Value& pit : state_["pitlist"].values()) {
      const int64_t uin = num(pit, "uin");
      if (uin == 0 || uin == owner_.uin() || num(pit, "b_t") + num(pit, "power") * kMinute > now) continue;
      if (std::optional<Player> visitor = Player::byUin(world, uin); visitor && visitor->isPlayedByService()) {
        clearPit(pit);
      }
    }
  }

  // A service's miner takes a free visitors' pit now and then, and leaves a fee in the mine car, as far as the owner's
  // settings let it in.
  void botVisits() const {
    World& world = owner_.world();
    if (owner_.isPlayedByService() || world.now - num(state_, "botVisit") < kBotVisitGap) return;
    state_.set("botVisit", world.now);
    std::vector<Player> bots;
    for (const Player& friendOf : owner_.friends()) {
      if (friendOf.isPlayedByService()) bots.push_back(friendOf);
    }
    if (bots.empty()) return;
    const Player& bot = bots[world.roll(0, static_cast<int>(bots.size()) - 1)];
    const Mine home(bot);
    const Value worker = home.state()["miner"][0];
    // One that the owner's settings turn away takes no pit and leaves no fee.
    if (!worker.isMap() || admission(state_, bot, owner_, worker)) return;
    for (const Value& pit : state_["pitlist"].values()) {
      if (num(pit, "id") == 1 || num(pit, "uin") != 0) continue;
      Value visiting = worker.clone();
      visiting.set("out_id", rollOre(world, level()));
      occupyPit(pit, visiting, bot.uin(), bot.name(), world.now, 0);
      break;
    }
    if (static_cast<int>(state_["bag"].size()) < state_["max_bag"].toInt()) {
      state_["bag"].push(Value::map(
          {{"id", rollOre(world, level())}, {"num", world.roll(1, 3)}, {"t", world.now}, {"userName", bot.name()}}));
    }
  }

  // The ore waits to be collected; the pit where it worked is free again.
  void finish(const Value& miner, int64_t seconds) const {
    World& world = owner_.world();
    const int64_t host = num(miner, "f_uin");
    const int index = miner["f_index"].toInt();
    miner.set("output", yield(world, miner, miner["f_lv"].toInt(), seconds));
    // The own pit yields alchemist stones by the hour; a friend's mine a fossil egg.
    miner.set("s_output", host == owner_.uin() ? 1 + static_cast<int>(seconds / kHour) : 1);
    miner.set("xiyou_output",
              world.roll(1, 1000) <= miner["rate"].toInt() ? world.roll(kFirstRareOre, kLastRareOre) : 0);
    miner.set("b_t", 0);
    freeHostPit(host, index);
  }

 private:
  // Read in the current mining week.
  static Value recordOf(const Player& owner) {
    catchUpMiningWeek(owner.world());
    return owner.record("mine");
  }

  // The service's players never collect: a stint of theirs that is over begins again at once, in their own mines and
  // in those of each other.
  void rollOn() const {
    World& world = owner_.world();
    for (const Value& pit : state_["pitlist"].values()) {
      const int64_t uin = num(pit, "uin");
      const int64_t start = num(pit, "b_t");
      const int64_t length = std::max<int64_t>(kMinute, num(pit, "power") * kMinute);
      if (uin == 0 || world.now < start + length) continue;
      if (uin != owner_.uin()) {
        std::optional<Player> visitor = Player::byUin(world, uin);
        if (!visitor || !visitor->isPlayedByService()) continue;
      }
      const int64_t restart = world.now - (world.now - start) % length;
      pit.set("b_t", restart);
      if (const Value miner = this->miner(pit["m_id"].toInt()); uin == owner_.uin() && miner.isMap()) {
        miner.set("b_t", restart);
      }
    }
  }

  // Frees the pit that one of this mine's miners held, in whichever mine it was.
  void freeHostPit(int64_t host, int index) const {
    const auto release = [&](const Value& pit) {
      if (pit.isMap() && num(pit, "uin") == owner_.uin()) clearPit(pit);
    };
    if (host == owner_.uin()) return release(pit(index));
    if (std::optional<Player> other = Player::byUin(owner_.world(), host)) {
      const Mine hostMine(*other);
      if (!hostMine.exists()) return;
      release(hostMine.pit(index));
      hostMine.save();
    }
  }

  // The service's players with an odd number chase a miner away once its time allows it, unless a safety card holds.
  bool chase(const Value& miner, const Player& bot, int64_t now) const {
    if (bot.uin() % 2 == 0) return false;
    const Mine hostMine(bot);
    const Value pit = hostMine.pit(miner["f_index"].toInt());
    if (!pit.isMap() || num(pit, "uin") != owner_.uin() || pit["safe"].toInt() == 1) return false;
    const int rate = pit["pk_rate"].toInt() < 0 ? kPkRate : pit["pk_rate"].toInt();
    const int64_t start = num(miner, "b_t");
    const int64_t allowed = start + num(miner, "power") * kMinute * rate / 100;
    if (now < allowed || allowed >= start + num(miner, "power") * kMinute) return false;
    const int64_t worked = allowed - start;
    const int index = pit["id"].toInt();
    World& world = owner_.world();
    miner.set("output", yield(world, miner, miner["f_lv"].toInt(), worked));
    miner.set("s_output", 0).set("xiyou_output", 0).set("b_t", 0);
    miner.set("pk_work_sec", worked).set("pk_enemy_uin", bot.uin()).set("pk_enemy_nick", bot.name());
    miner.set("pk_mine_index", index);
    const Value chaser = hostMine.state()["miner"][1];
    clearPit(pit);
    if (chaser.isMap()) occupyPit(pit, chaser, bot.uin(), bot.name(), allowed, 0);
    hostMine.save();
    return true;
  }

  // The service's players: a level and pits by number, two miners at work in pits 1 and 3, and a neighbour's miners
  // visiting pits 2 and 5.
  Value botMine() const {
    World& world = owner_.world();
    const int64_t uin = owner_.uin();
    const int level = botLevel(uin);
    const Value mine = newMine(world, level, 5 + static_cast<int>(uin % 2));
    static constexpr int kTypes[] = {4, 5, 8, 9, 10, 12, 13, 2, 6, 7, 11, 14};
    const auto type = [&](int64_t shift) { return kTypes[(uin + shift) % std::size(kTypes)]; };
    for (const int id : {type(0), type(5)}) mine["miner"].push(newMiner(world, id));
    for (const auto& [slot, index, since] : {std::tuple{0, 1, kHour}, {1, 3, 20 * kMinute}}) {
      const Value worker = mine["miner"][slot];
      worker.set("b_t", world.now - since).set("f_uin", uin).set("f_index", index).set("f_lv", level);
      worker.set("out_id", rollOre(world, level)).set("userName", owner_.name());
      occupyPit(mine["pitlist"][index - 1], worker, uin, owner_.name(), world.now - since, 0);
    }
    if (std::optional<Player> neighbour = Player::byUin(world, uin % 2 == 0 ? uin - 1 : uin + 1);
        neighbour && neighbour->isPlayedByService()) {
      Value visiting = newMiner(world, type(3));
      visiting.set("out_id", rollOre(world, level));
      occupyPit(mine["pitlist"][1], visiting, neighbour->uin(), neighbour->name(), world.now - 10 * kMinute, 0);
      // Another of its miners is two thirds into its stint in pit 5, so that a visitor may chase it at once: a
      // worn-out one-star miner, whom a new player's first miner beats two duels in three.
      Value late = newMiner(world, kWornOutTypes[uin % std::size(kWornOutTypes)]);
      late.set("pk", kWornOutRank).set("out_id", rollOre(world, level));
      occupyPit(mine["pitlist"][4], late, neighbour->uin(), neighbour->name(),
                world.now - num(late, "power") * kMinute * 2 / 3, 0);
    }
    // Every third of them sends its chasers under a rule of its own: any share below 0 is 60.
    if (uin % 3 == 0) {
      for (const Value& pit : mine["pitlist"].values()) pit.set("pk_rate", -1);
    }
    mine.set("love", 10).set("baoshi", 200 + level * 20).set("kd", level * 3).set("sum_harvest", botWeekValue(uin));
    return mine;
  }

  Player owner_;
  Value state_;
};

int64_t clientClock(Call& call) {
  const int64_t time = call.has("farmTime") ? parseInt(call.text("farmTime")) : 0;
  return time <= call.world.now + kMinute ? time : 0;
}

Value answer(const Mine& mine) { return mine.state().clone().set("ecode", 0).set("code", 1); }

Mine readMine(Call& call, const Player& owner) {
  const Mine mine(owner);
  mine.require();
  mine.resetDay();
  mine.settle(clientClock(call));
  mine.botVisits();
  mine.save();
  return mine;
}

Value index(Call& call) {
  std::optional<Player> owner = call.player();
  if (call.has("fuin")) {
    owner = Player::byUin(call.world, call.number("fuin"));
    if (!owner) throw Refusal("没有找到这座矿山", kNoMine);
    // The visitor's own miners may have finished there.
    if (Mine own(call.player()); own.exists()) {
      own.settle(clientClock(call));
      own.save();
    }
  }
  return answer(readMine(call, *owner));
}

// A first miner, hearts, gems and three pits for 3000 coupons.
Value repair(Call& call) {
  if (Mine(call.player()).exists()) throw Refusal("矿山已经修复过了");
  call.player().spend(Currency::Coupons, kRepairCoupons);
  Value mine = newMine(call.world, 1, 3);
  mine["miner"].push(newMiner(call.world, 1));
  mine.set("love", 10).set("baoshi", 500).set("jia_su", 1).set("safe_card", 1);
  call.player().setRecord("mine", mine);
  return ok();
}

// Dispatches a day: 3, but 5 for type 68, or 6 when the player also has type 67.
int maxWork(const Mine& mine, int id) {
  if (id != 68) return kMaxWork;
  return mine.miner(67).isMap() ? 6 : 5;
}

void admitVisitor(const Mine& host, const Player& visitor, const Player& owner, const Value& miner) {
  if (std::optional<Refusal> refusal = admission(host.state(), visitor, owner, miner)) throw *refusal;
}

Value work(Call& call) {
  const Player& player = call.player();
  const int64_t fuin = call.number("fuin");
  const int index = call.integer("index", 1, kPits);
  const int id = call.integer("id");
  const bool safe = call.integer("safe", 0, 1) == 1;
  const Mine settled = readMine(call, player);
  const bool atHome = fuin == player.uin() || fuin == 0;
  std::optional<Player> ownerPlayer = atHome ? player : Player::byUin(call.world, fuin);
  if (!ownerPlayer) throw Refusal("没有找到这座矿山", kNoMine);
  const Mine host = atHome ? settled : readMine(call, *ownerPlayer);
  // Settling the host may have freed a pit of the player's mine: what is saved is read after it.
  const Mine own = atHome ? settled : Mine(player);

  const Value miner = own.miner(id);
  if (!miner.isMap()) throw Refusal("没有这个矿工", kCannotWork);
  if (num(miner, "b_t") != 0 || num(miner, "output") != 0 || num(miner, "dispatch_t") != 0) {
    throw Refusal("这个矿工正在忙", kCannotWork);
  }
  if (miner["limit"].toInt() >= maxWork(own, id)) throw Refusal("这个矿工今天的开采次数已经用完了", kCannotWork);
  if (atHome != (index == 1)) throw Refusal(atHome ? "自己的矿山只能派往主矿坑" : "主矿坑只属于矿山主人", kCannotWork);
  const Value pit = host.pit(index);
  if (!pit.isMap()) throw Refusal("这个矿坑还没有开放", kCannotWork);
  if (num(pit, "uin") != 0) throw Refusal("这个矿坑已经有人在开采了", kCannotWork);
  if (!atHome) admitVisitor(host, player, *ownerPlayer, miner);
  if (id != kFreeMiner) {
    if (own.state()["love"].toInt() < 1) throw Refusal("爱心不足，无法派出", ecode::kCannotAfford);
    own.add("love", -1);
  }
  if (safe) {
    if (own.state()["safe_card"].toInt() < 1) throw Refusal("安全卡不足", ecode::kCannotAfford);
    own.add("safe_card", -1);
  }
  miner.set("b_t", call.world.now).set("f_uin", ownerPlayer->uin()).set("f_index", index);
  miner.set("f_lv", host.level()).set("userName", ownerPlayer->name());
  miner.set("out_id", rollOre(call.world, host.level())).set("limit", miner["limit"].toInt() + 1);
  for (const char* key : {"pk_work_sec", "pk_enemy_uin", "pk_mine_index"}) miner.set(key, 0);
  miner.set("pk_enemy_nick", "");
  occupyPit(pit, miner, player.uin(), player.name(), call.world.now, safe ? 1 : 0);
  host.save();
  own.save();
  return ok();
}

Value harvest(Call& call) {
  const Mine mine = readMine(call, call.player());
  const Value miner = mine.miner(call.integer("id"));
  if (!miner.isMap() || miner["output"].toInt() <= 0) throw Refusal("这个矿工没有可以收取的矿石");
  const int output = miner["output"].toInt();
  const int rare = miner["xiyou_output"].toInt();
  const bool ownPit = num(miner, "f_uin") == call.player().uin() && miner["f_index"].toInt() == 1;
  const int special = miner["s_output"].toInt();
  const int items = output + (rare > 0 ? 1 : 0) + (ownPit ? 0 : special);
  if (warehouseCount(mine.state()) + items > mine.state()["max_rep"].toInt()) {
    throw Refusal("仓库容量不足", kWarehouseFull);
  }
  addItem(mine.state(), miner["out_id"].toInt(), output);
  addItem(mine.state(), rare, rare > 0 ? 1 : 0);
  if (ownPit) {
    mine.add("ljs", special);
  } else {
    addItem(mine.state(), kFossilEgg, special);
  }
  countMined(call.world, mine.state(), miner["out_id"].toInt(), output);
  countMined(call.world, mine.state(), rare, rare > 0 ? 1 : 0);
  for (const char* key : {"output", "out_id", "s_output", "xiyou_output", "f_uin", "f_lv", "b_t", "pk_work_sec",
                          "pk_enemy_uin", "pk_mine_index"}) {
    miner.set(key, 0);
  }
  miner.set("f_index", 1).set("userName", "").set("pk_enemy_nick", "");
  mine.save();
  return ok({{"tips", ""}});
}

// A speed-up card ends a stint in the player's own pit at once, with the whole stint's ore.
Value speedUp(Call& call) {
  const Mine mine = readMine(call, call.player());
  const Value miner = mine.miner(call.integer("id"));
  if (!miner.isMap() || num(miner, "b_t") == 0) throw Refusal("这个矿工没有在开采", kCannotWork);
  if (num(miner, "f_uin") != call.player().uin()) throw Refusal("加速卡仅可用于在自己家开采哦。", kCannotWork);
  if (mine.state()["jia_su"].toInt() < 1) throw Refusal("加速卡不足", ecode::kCannotAfford);
  mine.add("jia_su", -1);
  mine.finish(miner, num(miner, "power") * kMinute);
  mine.save();
  return ok();
}

// The visitors' fees go into the warehouse.
Value collectFees(Call& call) {
  const Mine mine = readMine(call, call.player());
  int fees = 0;
  for (const Value& fee : mine.state()["bag"].values()) fees += fee["num"].toInt();
  if (fees == 0) throw Refusal("矿车里没有东西");
  if (warehouseCount(mine.state()) + fees > mine.state()["max_rep"].toInt()) {
    throw Refusal("您的仓库容量不足，请升级仓库", kWarehouseFull);
  }
  for (const Value& fee : mine.state()["bag"].values()) addItem(mine.state(), fee["id"].toInt(), fee["num"].toInt());
  mine.state().set("bag", Value::list());
  mine.save();
  return ok();
}

// A duel for an occupied pit of another mine, won by the odds of the two ranks and a courage bottle (106 or 107).
Value duel(Call& call) {
  const Player& player = call.player();
  const int index = call.integer("index", 2, kPits);
  const int id = call.integer("id");
  const int tool = call.integer("tid", 0, 107);
  const bool safe = call.integer("safe", 0, 1) == 1;
  std::optional<Player> ownerPlayer = Player::byUin(call.world, call.number("fuin"));
  if (!ownerPlayer || *ownerPlayer == player) throw Refusal("没有找到这座矿山", kNoMine);
  readMine(call, player);
  const Mine host = readMine(call, *ownerPlayer);
  // Settling the host may have freed a pit of the player's mine: what is saved is read after it.
  const Mine own(player);
  const Value pit = host.pit(index);
  if (!pit.isMap() || num(pit, "uin") == 0) throw Refusal("这个矿坑没有人在开采", kCannotDuel);
  if (num(pit, "uin") == player.uin()) throw Refusal("不能赶走自己的矿工", kCannotDuel);
  if (pit["safe"].toInt() == 1) throw Refusal("安全卡生效中", kCannotDuel);
  const int rate = pit["pk_rate"].toInt() < 0 ? kPkRate : pit["pk_rate"].toInt();
  if ((call.world.now - num(pit, "b_t")) / kMinute * 100 <= num(pit, "power") * rate) {
    throw Refusal("现在还不能赶走他", kCannotDuel);
  }
  const Value miner = own.miner(id);
  if (!miner.isMap() || num(miner, "b_t") != 0 || num(miner, "output") != 0 || num(miner, "dispatch_t") != 0) {
    throw Refusal("这个矿工正在忙", kCannotWork);
  }
  admitVisitor(host, player, *ownerPlayer, miner);
  if (own.state()["pk_num"].toInt() < 1) throw Refusal("赶走次数已经用完了", ecode::kCannotAfford);
  if (id != kFreeMiner && own.state()["love"].toInt() < 1) throw Refusal("爱心不足，无法派出", ecode::kCannotAfford);
  if (safe && own.state()["safe_card"].toInt() < 1) throw Refusal("安全卡不足", ecode::kCannotAfford);
  if (tool != 0) {
    if (tool != 106 && tool != 107) throw Refusal("没有这件道具", ecode::kMalformed);
    const Value row = entryOf(own.state()["rep"], "id", tool);
    if (!row.isMap() || row["num"].toInt() < 1) throw Refusal("道具不足", ecode::kCannotAfford);
    row.set("num", row["num"].toInt() - 1);
  }
  own.add("pk_num", -1);
  const int chance = duelChance(miner["pk"].toNumber(), pit["pk"].toNumber(), tool == 107 ? 50 : tool == 106 ? 20 : 0);
  const bool won = call.world.roll(1, 100) <= chance;
  if (won) {
    // A won pit is worked as a dispatched one: a heart, and the safe card when it was ticked.
    if (id != kFreeMiner) own.add("love", -1);
    if (safe) own.add("safe_card", -1);
    const int64_t enemy = num(pit, "uin");
    if (std::optional<Player> loser = Player::byUin(call.world, enemy); loser && !loser->isPlayedByService()) {
      const Mine theirs(*loser);
      if (const Value chased = theirs.miner(pit["m_id"].toInt()); chased.isMap() && num(chased, "b_t") != 0) {
        const int64_t worked = call.world.now - num(chased, "b_t");
        chased.set("output", yield(call.world, chased, chased["f_lv"].toInt(), worked)).set("b_t", 0);
        chased.set("s_output", 0).set("xiyou_output", 0).set("pk_work_sec", worked);
        chased.set("pk_enemy_uin", player.uin()).set("pk_enemy_nick", player.name()).set("pk_mine_index", index);
        theirs.save();
      }
    }
    miner.set("b_t", call.world.now).set("f_uin", ownerPlayer->uin()).set("f_index", index);
    miner.set("f_lv", host.level()).set("userName", ownerPlayer->name());
    miner.set("out_id", rollOre(call.world, host.level()));
    occupyPit(pit, miner, player.uin(), player.name(), call.world.now, safe ? 1 : 0);
    host.save();
  }
  own.save();
  return ok({{"pk", won ? 1 : 0}});
}

// The friends who have a mine, with the search condition as the lowest level.
Value friendMines(Call& call) {
  const Mine own = readMine(call, call.player());
  const int lowest = own.state()["lv_limit"].toInt();
  Value list = Value::list();
  for (const Player& friendOf : call.player().friends()) {
    const Mine mine(friendOf);
    if (!mine.exists() || mine.level() < lowest) continue;
    list.push(Value::map({{"uin", friendOf.uin()}, {"userName", friendOf.name()}, {"lv", mine.level()}}));
  }
  return ok({{"userlist", list}});
}

// The player and the friends who mined something this week, by its value.
Value ranking(Call& call) {
  const auto valueOf = [](const Player& one) -> std::optional<int64_t> {
    const Mine mine(one);
    if (!mine.exists()) return std::nullopt;
    return one.isPlayedByService() ? botWeekValue(one.uin()) : num(mine.state(), "sum_harvest");
  };
  Value rows = Value::list();
  for (const BoardLine& line : boardOf(call.player(), valueOf)) {
    rows.push(Value::map({{"uin", line.player.uin()}, {"name", line.player.name()}, {"score", line.value}}));
  }
  return ok({{"rank", rows}});
}

Value setting(Call& call, const char* field, int value) {
  const Mine mine = readMine(call, call.player());
  mine.state().set(field, value);
  mine.save();
  return ok();
}

Value searchCondition(Call& call) { return setting(call, "lv_limit", call.integer("id", 0, 11)); }
Value starLimit(Call& call) { return setting(call, "star_limit", call.integer("star", 1, 5)); }
Value friendLimit(Call& call) { return setting(call, "friend_limit", call.integer("id", 0, 1)); }

// The grid cell of a three-, four- or five-star miner, for one of the cell's prices.
Value unlockCell(Call& call) {
  const Mine mine = readMine(call, call.player());
  const int minerId = call.integer("minerid");
  const int gridId = call.integer("id", 1);
  const int currency = call.integer("toolType", 0, 3);
  const Value miner = mine.miner(minerId);
  if (!miner.isMap()) throw Refusal("没有这个矿工");
  static constexpr const char* kGrids[] = {"threeStar", "fourStar", "fiveStar"};
  const int star = miner["star"].toInt();
  if (star < 3 || star > 5) throw Refusal("只有三星到五星的矿工可以螺旋培养");
  Xml cell;
  for (const Xml& config : call.world.catalog.cooperative().child("miner_attribute_configlist").children()) {
    for (const Xml& candidate : config.children(kGrids[star - 3])) {
      if (candidate.value("gridIdx").toInt() == gridId) cell = candidate;
    }
  }
  if (!cell) throw Refusal("没有这个格子");
  if (!miner["attrData"].isList()) miner.set("attrData", Value::list());
  if (entryOf(miner["attrData"], "gridId", gridId).isMap()) throw Refusal("这个格子已经解锁了");
  const std::vector<int64_t> tools = numberList(cell.attribute("unLockToolList"));
  const std::vector<int64_t> costs = numberList(cell.attribute("unLockCost"));
  const auto option = std::ranges::find(tools, currency);
  if (option == tools.end() || static_cast<size_t>(option - tools.begin()) >= costs.size()) {
    throw Refusal("不能用这种货币解锁", ecode::kMalformed);
  }
  const int64_t price = costs[option - tools.begin()];
  const auto pay = [&](const char* field) {
    if (num(mine.state(), field) < price) throw Refusal("货币不足", ecode::kCannotAfford);
    mine.add(field, -price);
  };
  if (currency == 0) {
    const Value row = entryOf(mine.state()["rep"], "id", 1000 + minerId);
    if (!row.isMap() || num(row, "num") < price) throw Refusal("矿工碎片不足", ecode::kCannotAfford);
    row.set("num", num(row, "num") - price);
  } else if (currency == 1) {
    call.player().spend(Currency::Diamonds, price);
  } else {
    pay(currency == 2 ? "baoshi" : "cb_coin");
  }
  miner["attrData"].push(Value::map({{"gridId", gridId}}));
  mine.save();
  return ok();
}

// Coupons of either colour, within a day's cap (999 for a VIP, else 10), or speed-up cards, for star diamonds.
Value buyGoods(Call& call) {
  static constexpr struct {
    const char* field;
    const char* today;
    int price;
  } kGoods[] = {{"piece_a", "piece_a_count", 5}, {"piece_b", "piece_b_count", 18}, {"jia_su", nullptr, 8}};
  const int type = call.integer("type", 1, 3);
  const int count = call.integer("num", 1, 999);
  const Mine mine = readMine(call, call.player());
  const auto& good = kGoods[type - 1];
  if (good.today) {
    const int cap = describePlayer(call.player())["m_vip_s"].toInt() == 1 ? 999 : 10;
    if (mine.state()[good.today].toInt() + count > cap)
      throw Refusal("当前购买超过今日最大上限！", ecode::kCannotAfford);
    mine.add(good.today, count);
  }
  call.player().spend(Currency::Diamonds, int64_t{count} * good.price);
  mine.add(good.field, count);
  mine.save();
  return ok({{"count", mine.state()[good.field]}});
}

// Dismissing a miner, or with `type` 1 keeping it in the miner house.
Value dismiss(Call& call) {
  const Mine mine = readMine(call, call.player());
  const int id = call.integer("id");
  Value::List& miners = mine.state()["miner"].items();
  const auto found = std::ranges::find_if(miners, [id](const Value& miner) { return miner["id"].toInt() == id; });
  if (found == miners.end()) throw Refusal("没有这个矿工");
  if (num(*found, "b_t") != 0 || num(*found, "output") != 0 || num(*found, "dispatch_t") != 0) {
    throw Refusal("这个矿工正在忙", kCannotWork);
  }
  // What it wore stays in the equipment list, free.
  takeOffEquipment(call.world, mine.state(), *found);
  if (call.has("type") && call.integer("type", 0, 1) == 1) {
    if (!mine.state()["house"].isList()) mine.state().set("house", Value::list());
    mine.state()["house"].push(found->clone().set("stamp", call.world.now));
  }
  miners.erase(found);
  mine.save();
  return ok();
}

Value minerHouse(Call& call) {
  const Mine mine = readMine(call, call.player());
  const Value house = mine.state()["house"];
  return ok({{"houseList", house.isList() ? house.clone() : Value::list()}});
}

Value releaseMiner(Call& call) {
  const Mine mine = readMine(call, call.player());
  const int id = call.integer("id");
  if (!mine.state()["house"].isList()) throw Refusal("矿工小屋里没有这个矿工");
  Value::List& house = mine.state()["house"].items();
  const auto found = std::ranges::find_if(house, [id](const Value& miner) { return miner["id"].toInt() == id; });
  if (found == house.end()) throw Refusal("矿工小屋里没有这个矿工");
  if (mine.miner(id).isMap()) throw Refusal("已经有这个矿工了");
  if (static_cast<int>(mine.state()["miner"].size()) >= mine.state()["max_miner"].toInt()) {
    throw Refusal("您的矿工编制已满，请扩充编制或解雇矿工");
  }
  Value back = *found;
  back.remove("stamp");
  mine.state()["miner"].push(back);
  house.erase(found);
  mine.save();
  return ok();
}

// One more place in the miner quota, at the price of the configured step. The nine free places of a new mine are
// not counted, and twenty paid places are the most.
Value raiseQuota(Call& call) {
  const Mine mine = readMine(call, call.player());
  const int quota = mine.state()["max_miner"].toInt();
  const int paid = mine.state()["free_miner"].toInt() == kFreeQuota ? quota - kFreeQuota : quota;
  if (paid >= kPaidQuotaCap) throw Refusal("已达到最大上限值");
  Xml step;
  for (const Xml& row : mineCfg(call.world).child("minerMaxNum").children("maxNum")) {
    if (row.value("num").toInt() == paid + 1) step = row;
  }
  if (!step) throw Refusal("已达到最大上限值");
  call.player().spend(Currency::Diamonds, step.value("price").toInt64());
  mine.state().set("max_miner", quota + 1);
  mine.save();
  return ok();
}

// One mine level, at the next level's row: below level 111 alchemist stones, gold, coupons and gems, from there on
// alchemist stones, gems and treasure coins.
Value raiseLevel(Call& call) {
  const Mine mine = readMine(call, call.player());
  const int level = mine.level();
  const int top = toInt(parseInt(call.world.catalog.addon().child("mineUpgradeMax").text()));
  const Xml row = levelRow(call.world, level + 1);
  if (level >= top || !row) throw Refusal("矿山已经是最高等级");
  const int64_t stones = row.value("need").toInt64();
  const int64_t second = row.value("need2").toInt64();
  const int64_t coupons = row.value("need3").toInt64();
  const int64_t gems = row.value("need4").toInt64();
  const bool treasure = level + 1 >= kTreasureLevel;
  const auto require = [&](bool enough, const char* refusal) {
    if (!enough) throw Refusal(refusal, ecode::kCannotAfford);
  };
  require(num(mine.state(), "ljs") >= stones, "您的炼金石不足。");
  if (treasure) {
    require(num(mine.state(), "baoshi") >= gems, "您的宝石不足。");
    require(num(mine.state(), "cb_coin") >= second, "您的财宝币不足。");
    mine.add("cb_coin", -second);
  } else {
    require(call.player().balance(Currency::Gold) >= second, "您的金币不足。");
    require(call.player().balance(Currency::Coupons) >= coupons, "您的点券不足。");
    require(num(mine.state(), "baoshi") >= gems, "您的宝石不足。");
    call.player().spend(Currency::Gold, second);
    call.player().spend(Currency::Coupons, coupons);
  }
  mine.add("ljs", -stones);
  mine.add("baoshi", -gems);
  mine.state().set("lv", level + 1);
  mine.save();
  return ok();
}

// Construction items for star diamonds, a VIP at four fifths; and the courage bottles of a duel, 106 and 107.
Value buyConstruction(Call& call) {
  const int id = call.integer("id", 101, 107);
  const int count = call.integer("num", 1, 999);
  const Mine mine = readMine(call, call.player());
  if (id >= 106) {
    call.player().spend(Currency::Diamonds, int64_t{count} * (id == 107 ? 80 : 35));
  } else {
    const int64_t full = int64_t{count} * (id >= 103 ? 30 : 15);
    const bool vip = describePlayer(call.player())["m_vip_s"].toInt() == 1;
    call.player().spend(Currency::Diamonds, vip ? full * 4 / 5 : full);
  }
  addItem(mine.state(), id, count);
  mine.save();
  return ok();
}

// Takes three construction items in the given counts, or refuses without taking any.
void useConstruction(const Mine& mine, const std::array<std::pair<int, int>, 3>& needs) {
  for (const auto& [id, need] : needs) {
    const Value row = entryOf(mine.state()["rep"], "id", id);
    if (need > 0 && (!row.isMap() || row["num"].toInt() < need)) throw Refusal("道具不足", ecode::kCannotAfford);
  }
  for (const auto& [id, need] : needs) {
    if (need > 0)
      entryOf(mine.state()["rep"], "id", id).set("num", entryOf(mine.state()["rep"], "id", id)["num"].toInt() - need);
  }
}

Value unlockPit(Call& call) {
  const int index = call.integer("index", 4, kPits);
  const Mine mine = readMine(call, call.player());
  if (mine.pit(index).isMap()) throw Refusal("这个矿坑已经开放了");
  useConstruction(mine, {{{101, 7}, {102, 7}, {104, 8}}});
  mine.state()["pitlist"].push(freePit(index, 1));
  mine.save();
  return ok();
}

// The next row of a capacity table, after the row whose capacity the mine has (none: the first row, or for the
// wooden box the second, as its first level is where it starts).
Value raiseCapacity(Call& call, const char* table, const char* field, int thirdItem, int unmatchedLevel) {
  const Mine mine = readMine(call, call.player());
  int level = unmatchedLevel;
  int top = 0;
  for (const Xml& row : mineCfg(call.world).child(table).children("upgrade")) {
    top = std::max(top, row.value("lv").toInt());
    if (row.value("capacity").toInt() == mine.state()[field].toInt()) level = row.value("lv").toInt();
  }
  Xml next;
  for (const Xml& row : mineCfg(call.world).child(table).children("upgrade")) {
    if (row.value("lv").toInt() == level + 1) next = row;
  }
  if (level >= top || !next) throw Refusal("已满级");
  useConstruction(mine, {{{101, next.value("item1Num").toInt()},
                          {102, next.value("item2Num").toInt()},
                          {thirdItem, next.value("item3Num").toInt()}}});
  mine.state().set(field, next.value("capacity").toInt());
  mine.save();
  return ok();
}

Value raiseWarehouse(Call& call) { return raiseCapacity(call, "warehouse", "max_rep", 103, 0); }
Value raiseWoodenBox(Call& call) { return raiseCapacity(call, "woodenbox", "max_bag", 105, 1); }

// A course, once its card is owned and the miner's cooldown is over: it costs its gems and starts the cooldown
// whether it succeeds or not, and a success raises the attributes of its points.
Value study(Call& call) {
  const Mine mine = readMine(call, call.player());
  const Value miner = mine.miner(call.integer("id"));
  const int courseId = call.integer("sid", 1, 25);
  if (!miner.isMap()) throw Refusal("没有这个矿工");
  const Xml course = mineCfg(call.world).child("course").childWhere("course", "id", std::to_string(courseId));
  if (!course) throw Refusal("没有这个课程");
  if (entryOf(mine.state()["card"], "id", courseId)["s"].toInt() != 1) throw Refusal("还没有这个课程的卡片");
  if (num(miner, "study_t") > call.world.now) throw Refusal("培训冷却中");
  const int price = course.value("price").toInt();
  if (mine.state()["baoshi"].toInt() < price) throw Refusal("您的宝石不足", ecode::kCannotAfford);
  mine.add("baoshi", -price);
  miner.set("study_t", call.world.now + int64_t{course.value("resetTime").toInt()} * kHour);
  // The course points by attribute: treasure, stamina, efficiency, rank and load.
  static constexpr const char* kRaised[] = {"rate", "power", "v", "pk", "max_load"};
  const bool success = call.world.roll(1, 100) <= kCourseSuccess;
  Value answer = Value::map({{"succ", success}});
  for (int point = 0; point < 5; ++point) {
    const int gain = success ? course.value("s" + std::to_string(point + 1) + "Point").toInt() : 0;
    answer.set(kRaised[point], gain);
    if (gain > 0) miner.set(kRaised[point], miner[kRaised[point]].toInt() + gain);
  }
  mine.save();
  return ok({{"succ", answer["succ"]},
             {"pk", answer["pk"]},
             {"rate", answer["rate"]},
             {"power", answer["power"]},
             {"v", answer["v"]},
             {"max_load", answer["max_load"]}});
}

// The reward of a handbook row whose three items have all been sold, once.
Value claimBook(Call& call) {
  const Mine mine = readMine(call, call.player());
  const int id = call.integer("id", 1);
  const Xml row = mineCfg(call.world).child("handbook").childWhere("handbook", "id", std::to_string(id));
  if (!row) throw Refusal("没有这一行图鉴");
  const Value& state = mine.state();
  if (!state["history"].isList()) state.set("history", Value::list());
  if (!state["book"].isList()) state.set("book", Value::list());
  for (const char* item : {"item1", "item2", "item3"}) {
    if (!entryOf(state["history"], "id", row.value(item).toInt()).isMap()) throw Refusal("这一行还没有全部点亮");
  }
  if (entryOf(state["book"], "id", id).isMap()) throw Refusal("已经领取过了");
  const int type = row.value("prizeType").toInt(), prize = row.value("prizeId").toInt();
  const int count = row.value("prizeNum").toInt();
  if (type == item_type::kMine) {  // The mine's own: gems, hearts, cards or stones.
    static constexpr std::pair<int, const char*> kFields[] = {
        {1, "baoshi"}, {3, "safe_card"}, {5, "love"}, {6, "ljs"}, {8, "jia_su"}};
    const auto field = std::ranges::find(kFields, prize, &std::pair<int, const char*>::first);
    if (field == std::end(kFields)) throw Refusal("奖励配置有误");
    mine.add(field->second, count);
  } else {
    addItem(state, prize, count);
  }
  state["book"].push(Value::map({{"id", id}}));
  mine.save();
  return ok({{"pkg", Value::list({Value::map({{"type", type}, {"id", prize}, {"num", count}})})}});
}

// Sells part of a warehouse entry at the configured price, for treasure coins where the item says so and mine gems
// otherwise. A sold ore lights its place in the handbook.
Value sell(Call& call) {
  const int id = call.integer("id", 1);
  const int count = call.integer("num", 1);
  const Mine mine = readMine(call, call.player());
  const Xml item = mineCfg(call.world).child("items").childWhere("item", "id", std::to_string(id));
  if (!item) throw Refusal("没有这种物品");
  const Value row = entryOf(mine.state()["rep"], "id", id);
  if (!row.isMap() || row["num"].toInt() < count) throw Refusal("仓库里没有这么多", ecode::kCannotAfford);
  row.set("num", row["num"].toInt() - count);
  const int64_t paid = int64_t{count} * item.value("price").toInt();
  mine.add(item.value("treasurecoin").toInt() != 0 ? "cb_coin" : "baoshi", paid);
  if (!mine.state()["history"].isList()) mine.state().set("history", Value::list());
  if (!entryOf(mine.state()["history"], "id", id).isMap()) mine.state()["history"].push(Value::map({{"id", id}}));
  mine.save();
  return ok();
}

// A miner of a type made from its fragments: 10, 20, 25 or 30 of them by its star, up to the configured star.
Value composeMiner(Call& call) {
  const int type = call.integer("id", 1, 299);
  const Mine mine = readMine(call, call.player());
  const Xml config = minerType(call.world, type);
  if (!config) throw Refusal("没有这种矿工");
  const int star = config.value("star").toInt();
  const int limit = call.world.catalog.addon().child("minerComposeLimit").value("limit").toInt();
  static constexpr int kPrices[] = {10, 20, 25, 30};
  if (star < 1 || star > 4 || star > limit) throw Refusal("这种矿工不能合成");
  const int price = kPrices[star - 1];
  const Value row = entryOf(mine.state()["rep"], "id", 1000 + type);
  if (!row.isMap() || row["num"].toInt() < price) throw Refusal("碎片不足", ecode::kCannotAfford);
  if (mine.miner(type).isMap()) throw Refusal("你已经有这个矿工了");
  if (static_cast<int>(mine.state()["miner"].size()) >= mine.state()["max_miner"].toInt()) {
    throw Refusal("您的矿工编制已满，请扩充编制或解雇矿工");
  }
  row.set("num", row["num"].toInt() - price);
  Value miner = newMiner(call.world, type);
  mine.state()["miner"].push(miner);
  mine.save();
  miner = miner.clone().set("skilldes", config.attribute("skilldes"));
  return ok({{"miner", Value::list({miner})}});
}

// The handbook: the items sold at least once and the rows whose reward was claimed.
Value handbook(Call& call) {
  const Mine mine = readMine(call, call.player());
  const Value& state = mine.state();
  return ok({{"history", state["history"].isList() ? state["history"].clone() : Value::list()},
             {"book", state["book"].isList() ? state["book"].clone() : Value::list()}});
}

// The player's teams in remote mines, as the work progress lists them.
Value remoteProgress(Call& call) {
  const Mine mine = readMine(call, call.player());
  const Value teams = mine.state()["remoteTeams"];
  return ok({{"progress", teams.isList() ? teams.clone() : Value::list()}});
}

// The farm's home data tells the game whether the farm's mine is repaired.
void addMineLevel(Call&, const Player& owner, const Value& home) {
  const Value mine = owner.record("mine");
  home.set("mine_lv", mine.isMap() ? mine["lv"].toInt() : 0);
}

// The farmer's mine is repaired and busy: miners at home, one chased away from a neighbour's mine with its ore, a
// neighbour at work in pit 2 and two fees in the mine car. Everyone else's mine is still broken.
void seed(const Player& player) {
  if (player.role() != Role::Farmer) return;
  World& world = player.world();
  const Value mine = newMine(world, 3, 3);
  for (const int id : {1, 2, 5, 40, 8}) mine["miner"].push(newMiner(world, id));
  const Value chased = entryOf(mine["miner"], "id", 8);
  chased.set("output", 6).set("out_id", 2).set("f_uin", 20001).set("f_index", 3).set("f_lv", 8);
  chased.set("userName", "桃花阿婆").set("limit", 1).set("pk_work_sec", 40 * kMinute);
  chased.set("pk_enemy_uin", 20001).set("pk_enemy_nick", "桃花阿婆").set("pk_mine_index", 3);
  Value visitor = newMiner(world, 5);
  visitor.set("out_id", 1);
  occupyPit(mine["pitlist"][1], visitor, 20002, "南瓜大叔", world.now - 30 * kMinute, 0);
  mine["bag"].push(Value::map({{"id", 2}, {"num", 2}, {"t", world.now - 3 * kHour}, {"userName", "南瓜大叔"}}));
  mine["bag"].push(Value::map({{"id", 1}, {"num", 3}, {"t", world.now - kHour}, {"userName", "青禾"}}));
  for (const auto& [id, count] :
       {std::pair{1, 8}, {2, 5}, {3, 2}, {101, 4}, {201, 4}, {110, 2}, {13, 1}, {14, 2}, {203, 1}})
    addItem(mine, id, count);
  // Free equipment: two hats, goggles, a locked suit, gloves and a ring.
  for (const auto& [idx, id, type, lv, locked] : {std::tuple{0, 2, 0, 1, 0},
                                                  {1, 1, 0, 3, 0},
                                                  {2, 4, 1, 1, 0},
                                                  {3, 9, 2, 2, 1},
                                                  {4, 10, 3, 1, 0},
                                                  {5, 22, 7, 1, 0}}) {
    mine["equipList"].push(Value::map(
        {{"idx", idx}, {"id", id}, {"type", type}, {"lv", lv}, {"star", 0}, {"useMiner", 0}, {"lockStatus", locked}}));
  }
  entryOf(mine["equipRep"], "id", 5).set("num", 4);  // Mithril keys: with six bought, enough for ten draws.
  mine.set("love", 10).set("baoshi", 800).set("kd", 40).set("ljs", 90).set("jia_su", 2).set("safe_card", 2);
  mine.set("piece_a", 3).set("piece_b", 1).set("sum_harvest", 120).set("max_rep", 180).set("max_bag", 10);
  for (const Value& card : mine["card"].values()) card.set("s", card["id"].toInt() <= 5 ? 1 : 0);
  // Sold once each, which lights the handbook's first row whole and its second in part.
  mine.set("history", Value::list()).set("book", Value::list());
  for (const int id : {1, 2, 3, 4, 11}) mine["history"].push(Value::map({{"id", id}}));
  player.setRecord("mine", mine);
}

const Feature kFeature({
    .name = "mine",
    .routes = {{"/cgi-bin/cgi_ios_mine?act=index", index},
               {"/cgi-bin/cgi_ios_mine?act=reg", repair},
               {"/cgi-bin/cgi_ios_mine?act=work", work},
               {"/cgi-bin/cgi_ios_mine?act=harvest", harvest},
               {"/cgi-bin/cgi_ios_mine?act=js", speedUp},
               {"/cgi-bin/cgi_ios_mine?act=collect", collectFees},
               {"/cgi-bin/cgi_ios_mine?act=pk", duel},
               {"/cgi-bin/cgi_ios_mine?act=flist", friendMines},
               {"/cgi-bin/cgi_ios_mine?act=rank", ranking},
               {"/cgi-bin/cgi_ios_mine?act=set", searchCondition},
               {"/cgi-bin/cgi_ios_mine?act=starlimit", starLimit},
               {"/cgi-bin/cgi_ios_mine?act=friendLimit", friendLimit},
               {"/cgi-bin/cgi_ios_mine?act=buyTool", buyGoods},
               {"/cgi-bin/cgi_ios_mine?act=fire", dismiss},
               {"/cgi-bin/cgi_ios_mine?act=MineHouse", minerHouse},
               {"/cgi-bin/cgi_ios_mine?act=releaseMine", releaseMiner},
               {"/cgi-bin/cgi_ios_mine?act=unlock", raiseQuota},
               {"/cgi-bin/cgi_ios_mine?act=lvup", raiseLevel},
               {"/cgi-bin/cgi_ios_mine?act=buytool", buyConstruction},
               {"/cgi-bin/cgi_ios_mine?act=pitup", unlockPit},
               {"/cgi-bin/cgi_ios_mine?act=repup", raiseWarehouse},
               {"/cgi-bin/cgi_ios_mine?act=bagup", raiseWoodenBox},
               {"/cgi-bin/cgi_distant_mine?act=progress", remoteProgress},
               {"/cgi-bin/cgi_ios_mine?act=study", study},
               {"/cgi-bin/cgi_ios_mine?act=bget", claimBook},
               {"/cgi-bin/cgi_ios_mine?act=sale", sell},
               {"/cgi-bin/cgi_distant_mine?act=sale", sell},
               {"/cgi-bin/cgi_ios_mine?act=debrisExchange", composeMiner},
               {"/cgi-bin/cgi_ios_mine?act=book", handbook},
               {"/cgi-bin/cgi_dreamy_arena?act=unLock", unlockCell}},
    .seed = seed,
    .homeData = addMineLevel,
});

}  // namespace
}  // namespace tillora::server
