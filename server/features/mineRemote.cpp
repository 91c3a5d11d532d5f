// The remote mines: short-lived mines of two to four holes, public ones, a team's, or the player's own, made from
// 100 pieces of a treasure map. Teams of up to four miners occupy an empty hole, or attack the team in a hole once it
// has mined for 60 % of its stay; the service fights the battle and answers round by round. A team mines its hole's
// ore by its efficiency until its stay ends or its load is full, and brings it home with treasure coins.
//
// Each player sees a world of their own, kept under the record "remote": the offered mines and the holes of every
// mine the player has seen. The teams themselves are the mine record's `remoteTeams`, which the work progress lists.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/core/Xml.h"
#include "server/Feature.h"
#include "server/features/mineBattle.h"
#include "server/features/mineShop.h"
#include "server/features/mineWeek.h"

namespace tillora::server {
namespace {

constexpr int kNoMine = -101;
constexpr int kStaleHole = -102;
// Sent with both ways a hole can differ from what the player saw: taken when it should be empty,
// or empty when it should be attacked.
constexpr int kHoleChanged = -110;
constexpr int kWarehouseFull = -111;
constexpr int kHearts = 4;
constexpr int kDuels = 2;
constexpr int kTeamSize = 4;
constexpr int kTeams = 3;
constexpr int kVipTeams = 4;
constexpr int kDailyDispatches = 3;
constexpr int kCombinePieces = 100;
// Three pieces of one map, plus iron ingots, make one piece of the next map.
constexpr int kUpgradePieces = 3;
constexpr int kProtectPercent = 60;
// Treasure coins travel in reward lists under this item id, but are credited to cb_coin and take
// no warehouse room.
constexpr int kTreasureCoins = 10;
// These numbers serve twice: as the item ids of map pieces in the warehouse, and as the kinds of
// mine that the pieces open.
constexpr int kFirstMap = 1300;
constexpr int kLastMap = 1319;
constexpr int64_t kStay = 2 * kHour;
constexpr int kOffered = 3;
// The service's players who hold holes and own the team mines.
constexpr int64_t kBots[] = {20003, 20004, 20005, 20006, 20007, 20008};

// The result tests false when the catalogue has no such kind, which offer, compound and vanishesAt
// check before they use it.
Xml remoteCfg(World& world, int kind) {
  return world.catalog.cooperative()
      .child("distant_mine_configlist")
      .childWhere("distant_mine_config", "toolId", std::to_string(kind));
}

// Config ids run in groups of four, one for each level: ids 1 to 4 are levels 1 to 4, and id 5 is
// level 1 of the next group.
int levelOf(const Xml& cfg) { return (cfg.value("id").toInt() - 1) % 4 + 1; }

// Rates in percent, in hole order: hole 1 is at index 0. The size also serves as the mine's number
// of holes.
std::vector<int> holeRates(const Xml& cfg) {
  std::vector<int> rates;
  for (const Xml& hole : cfg.children("holeEff")) rates.push_back(hole.value("rate").toInt());
  return rates;
}

// The ore that a mine of a level yields.
int oreOf(const Xml& cfg) { return std::min(5, levelOf(cfg) + 1); }

std::string botName(World& world, int64_t uin) {
  const std::optional<Player> bot = Player::byUin(world, uin);
  return bot ? bot->name() : toText(double(uin));
}

// A public mine has owner 0, so one of kind 1300 is stored as "0:1300". A player therefore knows
// at most one mine of a kind for each owner.
std::string key(int64_t owner, int kind) { return std::to_string(owner) + ":" + std::to_string(kind); }

// One player's view of the remote mines, loaded and tidied on construction. Changes are written
// back by save(), which each act that alters holes or offers calls at its end; visit and queryHole
// only read and do not call it.
class Remote {
 public:
  explicit Remote(const Player& player) : player_(player), state_(player.record("remote")) {
    if (!state_.isMap()) state_ = Value::map({{"offered", Value::list()}, {"mines", Value::map()}});
    if (!state_["mines"].isMap()) state_.set("mines", Value::map());
    if (!state_["offered"].isList()) state_.set("offered", Value::list());
    // Runs after the lists exist, because it walks them, and before the test for offers, so that a
    // player whose offered mines have all vanished gets new ones at once.
    dropVanished();
    if (state_["offered"].size() == 0) offer(1);
  }

  void save() const { player_.setRecord("remote", state_); }
  const Value& state() const { return state_; }
  World& world() const { return player_.world(); }

  // A mine that the player may look into, or null: one offered, the player's own, or one a team of theirs is in.
  Value mine(int64_t owner, int kind) const { return state_["mines"][key(owner, kind)]; }

  // The time is checked as well as the entry, because dropVanished keeps a vanished mine for as
  // long as a team of the player's is still recorded in it.
  Value requireMine(int64_t owner, int kind) const {
    const Value found = mine(owner, kind);
    if (!found.isMap() || vanishesAt(found) <= world().now) throw Refusal("矿山已经消失。", kNoMine);
    return found;
  }

  // When a mine that the player knew has vanished, else 0. Vanished mines are remembered for a day.
  int64_t vanishedAt(int64_t owner, int kind) const {
    // A mine kept for the player's team may have ended already, so its own time is asked first;
    // the list of vanished mines covers those that have been dropped.
    if (const Value found = mine(owner, kind); found.isMap()) {
      return vanishesAt(found) <= world().now ? vanishesAt(found) : 0;
    }
    return state_["vanished"][key(owner, kind)].toInt64();
  }

  // Opening time plus the lifetime of its kind. A kind without a config gets no lifetime, so its
  // mines count as vanished from the moment they opened.
  int64_t vanishesAt(const Value& found) const {
    const Xml cfg = remoteCfg(world(), found["mineId"].toInt());
    return found["cpTime"].toInt64() + (cfg ? cfg.value("totalTime").toInt64() : 0);
  }

  // Fresh mines of at least a level, replacing those offered; none when no kind fits.
  Value offer(int lowest) {
    std::vector<int> kinds;
    for (int kind = kFirstMap; kind <= kLastMap; ++kind) {
      const Xml cfg = remoteCfg(world(), kind);
      if (cfg && levelOf(cfg) >= lowest) kinds.push_back(kind);
    }
    Value list = Value::list();
    if (kinds.empty()) return list;
    for (int n = 0; n < kOffered; ++n) {
      const int kind = kinds[static_cast<size_t>(world().roll(0, static_cast<int>(kinds.size()) - 1))];
      // Every other one belongs to a team of the service's players, the rest are public.
      const bool team = n % 2 == 1;
      const int64_t owner = team ? kBots[world().roll(0, 5)] : 0;
      // A mine the player already knows is left as it is, or its holes and the teams in them would
      // be overwritten. The draw is not repeated, so fewer than three mines may come back. This
      // also catches the same public kind drawn twice in one call.
      if (mine(owner, kind).isMap()) continue;
      const Xml cfg = remoteCfg(world(), kind);
      // The mine opened 10 to 40 minutes ago, so part of its lifetime is already used up when the
      // player first sees it.
      const int64_t opened = world().now - world().roll(10, 40) * kMinute;
      Value entry = Value::map({{"uin", owner}, {"mineId", kind}});
      if (team) entry.set("cpTime", opened);
      list.push(entry);
      state_["mines"].set(key(owner, kind), newMine(owner, kind, opened, cfg, true));
    }
    // When nothing new was drawn, the earlier offers stay.
    if (list.size() > 0) state_.set("offered", list);
    return list;
  }

  // Opens with all holes empty. The caller must first check ownMineStands(), since self_mine
  // remembers a single kind and a mine of the same kind would be replaced.
  Value placeOwn(int kind) {
    const Value made = newMine(player_.uin(), kind, world().now, remoteCfg(world(), kind), false);
    state_["mines"].set(key(player_.uin(), kind), made);
    state_.set("self_mine", kind).set("self_cpTime", world().now);
    return made;
  }

  // self_mine is not cleared when the mine ends, so the number alone proves nothing: the mine must
  // still be known and its time not yet over.
  bool ownMineStands() const {
    const int kind = state_["self_mine"].toInt();
    const Value own = mine(player_.uin(), kind);
    return kind != 0 && own.isMap() && vanishesAt(own) > world().now;
  }

 private:
  // Holes after the first are held by the service's teams, some still protected and some open to attack.
  Value newMine(int64_t owner, int kind, int64_t opened, const Xml& cfg, bool occupied) {
    // Only occupied holes get an entry; a hole without one is empty.
    Value holes = Value::list();
    const int count = static_cast<int>(holeRates(cfg).size());
    for (int idx = 1; idx <= count; ++idx) {
      // In a mine of three or more holes, the first is reserved for the owner, and dispatch turns
      // others away from it, so no team is placed there.
      const bool ownersHole = count >= 3 && idx == 1;
      if (!occupied || ownersHole || world().roll(0, 2) == 0) continue;
      const int64_t bot = kBots[world().roll(0, 5)];
      // Half way into a stay of two hours, or only a quarter: attackable or still protected.
      const int64_t entered = world().now - (world().roll(0, 1) == 0 ? kStay * 3 / 4 : kStay / 4);
      // A team that entered 90 minutes ago is past the 72 minutes that protect it and leaves in
      // 30. One that entered 30 minutes ago is protected for another 42.
      holes.push(Value::map({{"idx", idx},
                             {"uin", bot},
                             {"playerName", botName(world(), bot)},
                             {"enterTime", entered},
                             {"overTime", entered + kStay},
                             {"team", botTeam(levelOf(cfg))}}));
    }
    return Value::map({{"uin", owner}, {"mineId", kind}, {"cpTime", opened}, {"holes", holes}});
  }

  // One to three fighters at full HP, stronger with the mine's level: at level 2 they have 200 to
  // 260 HP, 54 to 74 pk and 25 v.
  Value botTeam(int level) {
    Value team = Value::list();
    const int size = world().roll(1, 3);
    for (int n = 0; n < size; ++n) {
      const int hp = 120 + level * 40 + world().roll(0, 60);
      team.push(Value::map({{"selfid", world().roll(1, 9)},
                            {"blood", hp},
                            {"max_blood", hp},
                            {"pk", 30 + level * 12 + world().roll(0, 20)},
                            {"v", 15 + level * 5}}));
    }
    return team;
  }

  // Old memories are filtered first, then the mines that have ended since are added to them, and
  // last the offers are trimmed. The offers must come after the new "mines" is set, because mine()
  // looks there.
  void dropVanished() {
    Value vanished = Value::map();
    for (const auto& [name, at] : state_["vanished"].entries()) {
      if (at.toInt64() + kDay > world().now) vanished.set(name, at);
    }
    Value kept = Value::map();
    for (const auto& [name, found] : state_["mines"].entries()) {
      // An ended mine with the player's team in it stays until cancelDispatch or reward removes
      // the team's hole; the next load then drops it.
      if (vanishesAt(found) > world().now || hasTeamIn(found)) {
        kept.set(name, found);
      } else if (vanishesAt(found) + kDay > world().now) {
        vanished.set(name, vanishesAt(found));
      }
    }
    state_.set("mines", kept);
    state_.set("vanished", vanished);
    Value offered = Value::list();
    for (const Value& entry : state_["offered"].values()) {
      if (mine(entry["uin"].toInt64(), entry["mineId"].toInt()).isMap()) offered.push(entry);
    }
    state_.set("offered", offered);
  }

  bool hasTeamIn(const Value& found) const {
    for (const Value& hole : found["holes"].values()) {
      if (hole["uin"].toInt64() == player_.uin()) return true;
    }
    return false;
  }

  Player player_;
  // "mines" and "vanished" are both keyed by key(); the first holds whole mines, the second only
  // the time at which each one ended.
  Value state_;
};

int teamCap(const Player& player) { return describePlayer(player)["m_vip_s"].toInt() == 1 ? kVipTeams : kTeams; }

// Miner 68 may go out five times a day, or six when the player also has miner 67; the others go
// three times.
int dailyCap(const Value& mine, const Value& miner) {
  if (miner["id"].toInt() != 68) return kDailyDispatches;
  return entryOf(mine["miner"], "id", 67).isMap() ? 6 : 5;
}

// The team's stay in a hole, as the occupants list shows it.
Value occupant(const Value& hole) {
  return Value::map({{"idx", hole["idx"]},
                     {"uin", hole["uin"]},
                     {"playerName", hole["playerName"]},
                     {"enterTime", hole["enterTime"]},
                     {"overTime", hole["overTime"]}});
}

// The entry of a team whose stay is over remains in the list until the hole is taken again or
// cleared, so readers must ask this before they treat a hole as held. A stay that ends exactly now
// is over.
bool standing(const Value& hole, int64_t now) { return hole["overTime"].toInt64() > now; }

Value holeOf(const Value& found, int idx) {
  for (const Value& hole : found["holes"].values()) {
    if (hole["idx"].toInt() == idx) return hole;
  }
  return {};
}

// Builds a new list without the hole; when the hole has no entry, the contents stay the same.
void removeHole(const Value& found, int idx) {
  Value kept = Value::list();
  for (const Value& hole : found["holes"].values()) {
    if (hole["idx"].toInt() != idx) kept.push(hole);
  }
  found.set("holes", kept);
}

// What a team has mined by `until`: its efficiency (skill 4 added) by the hole's rate and the hours passed, up to half
// its load (skill 5 added).
int mined(World& world, const Value& mine, const Value& team, int64_t until) {
  int efficiency = 0;
  int load = 0;
  for (const Value& member : team["minerList"].values()) {
    // Reads the miner's present figures, not those at departure, so a change to v, max_load or a
    // skill during the stay counts for the whole of it.
    const Value miner = entryOf(mine["miner"], "id", member["mineId"].toInt());
    efficiency += miner["v"].toInt() + skillValue(world, miner, 4);
    load += miner["max_load"].toInt() + skillValue(world, miner, 5);
  }
  const double hours = static_cast<double>(std::max<int64_t>(0, until - team["enterTime"].toInt64())) / 3600;
  // Rounded down once, at the end: efficiency 50 at rate 150 for 90 minutes gives 112.5, so 112.
  // With a total load of 150 the cap of half makes it 75. An `until` before the team entered
  // yields nothing.
  const int yield = static_cast<int>(std::floor(efficiency * (team["h_eff"].toInt() / 100.0) * hours));
  return std::min(yield, load / 2);
}

// The first match is enough, as dispatch refuses a second team in the same mine.
Value teamIn(const Value& mine, int64_t owner, int kind) {
  for (const Value& team : mine["remoteTeams"].values()) {
    if (team["destUin"].toInt64() == owner && team["mineId"].toInt() == kind) return team;
  }
  return {};
}

// Brings a team home: its miners are free again, what it mined and robbed is credited and listed.
Value bringHome(const Value& mine, const Value& team, int64_t until, World& world) {
  // Callers run refuseUnlessItFits with the same `until` beforehand, since nothing here checks for
  // room, and save the mine record afterwards.
  const Xml cfg = remoteCfg(world, team["mineId"].toInt());
  const int ore = mined(world, mine, team, until);
  Value rewards = Value::list();
  if (ore > 0) {
    rewards.push(Value::map({{"id", oreOf(cfg)}, {"num", ore}}));
    // One coin for ten ore, but at least one for any ore at all: 7 ore bring 1 coin, 45 bring 4.
    rewards.push(Value::map({{"id", kTreasureCoins}, {"num", std::max(1, ore / 10)}}));
  }
  // Robbed ore is listed apart from mined ore, so the same ore id can appear twice in the rewards.
  for (const Value& loot : team["robbed"].values()) rewards.push(loot.clone());
  for (const Value& reward : rewards.values()) {
    if (reward["id"].toInt() == kTreasureCoins) {
      mine.set("cb_coin", mine["cb_coin"].toInt() + reward["num"].toInt());
    } else {
      addItem(mine, reward["id"].toInt(), reward["num"].toInt());
      // Robbed ore passes through here too, not only what the team dug itself.
      countMined(world, mine, reward["id"].toInt(), reward["num"].toInt());
    }
  }
  for (const Value& member : team["minerList"].values()) {
    if (const Value miner = entryOf(mine["miner"], "id", member["mineId"].toInt()); miner.isMap()) {
      // Zero is what dispatch takes for free. The day's count in "limit" is not given back, even
      // when a team is called home early.
      miner.set("dispatch_t", 0);
    }
  }
  Value kept = Value::list();
  for (const Value& other : mine["remoteTeams"].values()) {
    if (!(other == team)) kept.push(other);
  }
  mine.set("remoteTeams", kept);
  return rewards;
}

// The service's fighters have one dream skill each, by their type and most HP, at about their mine's level.
Value botSkills(World& world, const Value& bot, int level) {
  const std::vector<Xml> skills = world.catalog.cooperative().child("distant_skilllist").children("distant_skill");
  if (skills.empty()) return Value::list();
  // Nothing is rolled, so a fighter shows the same skill in each battle without it being stored.
  // With 10 skills, selfid 3 and 225 HP give 228 % 10, index 8; in a level 2 mine the odd HP adds
  // one, so the skill has level 3.
  const int pick = (bot["selfid"].toInt() + bot["max_blood"].toInt()) % static_cast<int>(skills.size());
  const int lv = std::clamp(level + bot["max_blood"].toInt() % 2, 1, 5);
  return Value::list(
      {Value::map({{"skillId", skills[static_cast<size_t>(pick)].value("specSkillId").toInt()}, {"lv", lv}})});
}

// ---- Acts.

Value hub(Call& call) {
  const Player player = call.player();
  const Value mine = mineOf(player, {"remoteTeams"});
  Remote remote(player);
  // Loading may have rolled new offers, and they must be stored before the answer names them, or
  // visit would not find these mines.
  remote.save();
  const bool own = remote.ownMineStands();
  // dispatchNum counts teams whose stay is over but which nobody has collected, because they still
  // take up a place.
  return ok({{"common_list", remote.state()["offered"].clone()},
             {"self_mine", own ? remote.state()["self_mine"].toInt() : 0},
             {"self_cpTime", own ? remote.state()["self_cpTime"].toInt64() : 0},
             {"dispatchNum", static_cast<int>(mine["remoteTeams"].size())},
             {"allMineSearch", player.countToday("distantSearch1")},
             {"up2lvSearch", player.countToday("distantSearch2")},
             {"cb_coin", mine["cb_coin"].toInt()}});
}

Value search(Call& call) {
  const Player player = call.player();
  mineOf(player, {"remoteTeams"});
  const int type = call.integer("type", 1, 4);
  // Type 1 searches all levels and has its limits under level 0; types 2 to 4 ask for at least
  // that level and use the row of the same number.
  const Xml limit = call.world.catalog.addon()
                        .child("mineCfg")
                        .child("DreamMineSearchLimit")
                        .childWhere("limit", "level", std::to_string(type == 1 ? 0 : type));
  const bool vip = describePlayer(player)["m_vip_s"].toInt() == 1;
  const int free = limit.value("free_limit").toInt() + (vip ? limit.value("vip_limit").toInt() : 0);
  const std::string counter = "distantSearch" + std::to_string(type);
  // Types 3 and 4 cost diamonds each time. For the others, with 2 free searches and 1 more for a
  // VIP, the VIP's third search finds a count of 2 and is still free, and the fourth is paid.
  const bool paid = type > 2 || player.countToday(counter) >= free;
  Remote remote(player);
  // The mines are drawn before payment, so that a search that finds nothing can end without a
  // charge.
  const Value found = remote.offer(type == 1 ? 1 : type);
  // Nothing found costs nothing and counts nothing.
  if (found.size() == 0) return ok({{"member_list", Value::list()}});
  if (paid) player.spend(Currency::Diamonds, limit.value("cash").toInt());
  if (type <= 2) player.addToday(counter, 1, INT32_MAX);
  remote.save();
  return ok({{"member_list", found.clone()}});
}

Value compound(Call& call) {
  const Player player = call.player();
  const Value mine = mineOf(player, {"remoteTeams"});
  const int type = call.integer("type", 1, 2);
  const int kind = call.integer("id", kFirstMap, kLastMap);
  const Xml cfg = remoteCfg(call.world, kind);
  if (!cfg) throw Refusal("没有这种宝图");
  // Without an entry `held` is 0, and both branches then refuse, so the later writes to `pieces`
  // reach a real entry.
  const Value pieces = entryOf(mine["rep"], "id", kind);
  const int held = pieces.isMap() ? pieces["num"].toInt() : 0;
  Remote remote(player);
  if (type == 1) {
    if (held < kCombinePieces) throw Refusal("碎片数量不足。", ecode::kCannotAfford);
    // Asked before the pieces are taken, so that a refusal costs nothing.
    if (remote.ownMineStands()) throw Refusal("您的梦幻矿山还没有消失，无法再合成。");
    pieces.set("num", held - kCombinePieces);
    remote.placeOwn(kind);
  } else {
    // The top level is recognised by a 4 in the map's name. It must stop here, since the upgrade
    // below simply gives a piece of the next id.
    if (cfg.attribute("name").find('4') != std::string::npos) throw Refusal("已经是最高级宝图了，无法合成。");
    if (held < kUpgradePieces) throw Refusal("碎片不足。", ecode::kCannotAfford);
    const int ingots = cfg.value("mineIngot").toInt();
    if (mine["kd"].toInt() < ingots) throw Refusal("铁锭不足。", ecode::kCannotAfford);
    pieces.set("num", held - kUpgradePieces);
    mine.set("kd", mine["kd"].toInt() - ingots);
    addItem(mine, kind + 1, 1);
  }
  remote.save();
  player.setRecord("mine", mine);
  return ok();
}

Value visit(Call& call) {
  const Player player = call.player();
  mineOf(player, {"remoteTeams"});
  // No fuin means a public mine, whose owner is 0.
  const int64_t owner = call.text("fuin").empty() ? 0 : toInt64(parseNumber(call.text("fuin")));
  const Remote remote(player);
  const Value found = remote.requireMine(owner, call.integer("mineid", kFirstMap, kLastMap));
  Value members = Value::list();
  for (const Value& hole : found["holes"].values()) {
    if (standing(hole, call.world.now)) members.push(occupant(hole));
  }
  return ok({{"member_list", members}, {"cpTime", found["cpTime"]}});
}

Value queryHole(Call& call) {
  const Player player = call.player();
  const Value mine = mineOf(player, {"remoteTeams"});
  const int64_t owner = toInt64(parseNumber(call.text("fuin")));
  const int kind = call.integer("type", kFirstMap, kLastMap);
  const int idx = call.integer("idx", 1, 4);
  const Remote remote(player);
  // The game closes the mine's panel on a team whose mine has vanished.
  if (const int64_t vanished = remote.vanishedAt(owner, kind); vanished > 0) {
    // Answered before requireMine, which would refuse a vanished mine. The zero times come with
    // the moment it vanished.
    return ok({{"miner_list", Value::list({Value::map({{"cpTime", vanished}, {"enterTime", 0}, {"overTime", 0}})})}});
  }
  const Value found = remote.requireMine(owner, kind);
  const Value hole = holeOf(found, idx);
  const int64_t asked = toInt64(parseNumber(call.text("queryuin")));
  // The hole must still hold the team the player asked about; another team in the same hole counts
  // as changed too.
  if (!hole.isMap() || !standing(hole, call.world.now) || hole["uin"].toInt64() != asked) {
    throw Refusal("这个矿洞的队伍已经变了。", kStaleHole);
  }
  // Here cpTime is the time the mine vanishes, while in visit's answer it is the time it opened.
  Value team = Value::map(
      {{"cpTime", remote.vanishesAt(found)}, {"enterTime", hole["enterTime"]}, {"overTime", hole["overTime"]}});
  // Only the player's own team is listed with its miners, whose HP is read from the mine record
  // because the hole's entry does not carry it.
  if (asked == player.uin()) {
    Value miners = Value::list();
    for (const Value& member : teamIn(mine, owner, kind)["minerList"].values()) {
      const Value miner = entryOf(mine["miner"], "id", member["mineId"].toInt());
      miners.push(Value::map({{"mineId", member["mineId"]}, {"blood", miner["blood"].toInt()}}));
    }
    team.set("miner_info", miners);
  }
  return ok({{"miner_list", Value::list({team})}});
}

// Reads ids parted by commas and skips empty parts, so "12,,15," gives 12 and 15. A repeated id is
// refused, or one miner would fill two places in the team.
std::vector<int> pickedMiners(Call& call) {
  std::vector<int> ids;
  for (const std::string& part : split(call.text("mineList"), ",")) {
    if (part.empty()) continue;
    const int id = toInt(parseNumber(part));
    if (id <= 0 || std::find(ids.begin(), ids.end(), id) != ids.end()) throw Refusal("矿工有误");
    ids.push_back(id);
  }
  if (ids.empty() || ids.size() > kTeamSize) throw Refusal("没有矿工，无法排遣。");
  return ids;
}

Value dispatch(Call& call) {
  const Player player = call.player();
  const Value mine = mineOf(player, {"remoteTeams"});
  World& world = call.world;
  // Must come before the miners are checked: one whose crew trip is over would otherwise still
  // count as busy.
  bringCrewMinerHome(world, player, mine);
  const int kind = call.integer("mineid", kFirstMap, kLastMap);
  const int type = call.integer("type", 1, 2);
  const int idx = call.integer("idx", 1, 4);
  const int64_t owner = toInt64(parseNumber(call.text("destuin")));
  Remote remote(player);
  const Value found = remote.requireMine(owner, kind);
  const Xml cfg = remoteCfg(world, kind);
  const std::vector<int> rates = holeRates(cfg);
  // The request allows holes up to 4, but a kind may have fewer; this also keeps the later read of
  // rates[idx - 1] within the list.
  if (idx > static_cast<int>(rates.size())) throw Refusal("没有这个矿洞");
  if (rates.size() >= 3 && idx == 1 && owner != player.uin()) throw Refusal("你不是这个矿洞的拥有者，无法进入。");
  if (teamIn(mine, owner, kind).isMap()) throw Refusal("您在该矿山中有队伍了。");
  if (static_cast<int>(mine["remoteTeams"].size()) >= teamCap(player)) throw Refusal("派遣队伍满，无法排遣。");
  if (mine["love"].toInt() < kHearts) throw Refusal("需要消耗4颗心，您的心不足，无法出战。", ecode::kCannotAfford);
  if (type == 2 && mine["pk_num"].toInt() < kDuels) throw Refusal("您的赶走次数不足，无法PK。", ecode::kCannotAfford);
  std::vector<Value> team;
  for (const int id : pickedMiners(call)) {
    const Value miner = entryOf(mine["miner"], "id", id);
    if (!miner.isMap()) throw Refusal("没有这个矿工");
    // dispatch_t is the mark that this act sets further down and bringHome clears, so a miner
    // cannot be in two remote teams.
    if (miner["b_t"].toInt64() != 0 || miner["output"].toInt() != 0 || miner["dispatch_t"].toInt64() != 0) {
      throw Refusal("矿工正忙");
    }
    if (miner["blood"].toInt() <= 0) throw Refusal("该矿工生命值为0，无法出发。");
    if (miner["limit"].toInt() >= dailyCap(mine, miner)) throw Refusal("矿工达到每日派遣限制。");
    team.push_back(miner);
  }
  const Value hole = holeOf(found, idx);
  const bool held = hole.isMap() && standing(hole, world.now);
  // teamIn asked the mine record; this asks the hole itself, which is kept in the "remote" record.
  if (held && hole["uin"].toInt64() == player.uin()) throw Refusal("您在该矿山中有队伍了。");
  // The hole changed since the player looked at it.
  if (type == 1 && held) throw Refusal("该矿洞已经有人了，请重新选择。", kHoleChanged);
  if (type == 2 && !held) throw Refusal("该矿洞的队伍已经离开了。", kHoleChanged);
  if (type == 2) {
    const int64_t stay = hole["overTime"].toInt64() - hole["enterTime"].toInt64();
    // The added 99 rounds a broken second up. A stay of 7200 seconds opens at 4320, and as the
    // next test refuses that very second, the first attack is possible at 4321.
    const int64_t open = hole["enterTime"].toInt64() + (stay * kProtectPercent + 99) / 100;
    if (open >= world.now) throw Refusal("采矿进度小于60%，无法战斗。");
  }

  // The refusals of this act all lie above, so hearts and duels are taken only from a team that
  // really sets out. They are spent whether the battle is won or lost.
  mine.set("love", mine["love"].toInt() - kHearts);
  Value answer = ok();
  bool occupies = true;
  Value robbed = Value::list();
  if (type == 2) {
    mine.set("pk_num", mine["pk_num"].toInt() - kDuels);
    // Filled in the order of `team`, because the HP after the battle is written back by index.
    std::vector<Fighter> ours;
    std::vector<Fighter> theirs;
    for (const Value& miner : team) {
      ours.push_back(
          fighterOf(world, miner, miner["blood"].toInt(), mostHpOf(world, miner), prowessOf(world, mine, miner)));
    }
    for (const Value& bot : hole["team"].values()) {
      // The skills are set on a clone, as they are needed for this battle only and not in the
      // stored hole.
      const Value armed = bot.clone().set("skill_list", botSkills(world, bot, levelOf(cfg)));
      const int own = bot["max_blood"].toInt();
      // The skill's value is in per mille of the fighter's own HP: 200 HP with a value of 150
      // lends 30 more.
      const MostHp most{.own = own, .lent = own * skillValue(world, armed, kHealthSkill) / 1000};
      theirs.push_back(fighterOf(world, armed, bot["blood"].toInt(), most));
    }
    // The starting figures are taken before the fight, since hpAfter reads the outcome from the
    // same fighters.
    answer.set("myOriginData", originOf(ours)).set("enemyOriginData", originOf(theirs));
    const Battle battle = fight(world, ours, theirs);
    // Wounds stay, won or lost, and a miner left with 0 HP is refused at the next dispatch. The
    // defenders' HP is not written back, so after a lost attack they stand as before.
    for (size_t n = 0; n < team.size(); ++n) team[n].set("blood", hpAfter(ours[n]));
    answer.set("myCombatData", battle.mine).set("enemyCombatData", battle.enemy).set("isMyWin", battle.won ? 1 : 0);
    occupies = battle.won;
    if (battle.won) {
      // The beaten team's gains so far change hands.
      const int64_t minedFor = world.now - hole["enterTime"].toInt64();
      const int level = levelOf(cfg);
      // Only whole hours count: a level 2 team beaten after 90 minutes gives 1 * 4 = 4 ore, and 4
      // / 2 + 1 = 3 coins.
      const int ore = std::max(1, static_cast<int>(minedFor / kHour) * (level + 2));
      robbed.push(Value::map({{"id", kTreasureCoins}, {"value", ore / 2 + 1}}));
      robbed.push(Value::map({{"id", oreOf(cfg)}, {"value", ore}}));
      answer.set("rob_List", robbed);
    }
  }
  for (const Value& miner : team) {
    // A lost attack uses up one of the day's dispatches as well, but leaves the miner free to go
    // again.
    miner.set("limit", miner["limit"].toInt() + 1);
    if (occupies) miner.set("dispatch_t", world.now);
  }
  if (occupies) {
    // Clears the beaten team or one whose stay had run out, so that the hole has a single entry
    // once the player's is added.
    removeHole(found, idx);
    // A mine that vanishes sooner cuts the stay short: with 50 minutes left, the team stays 50
    // minutes.
    const int64_t over = std::min(world.now + kStay, remote.vanishesAt(found));
    Value members = Value::list();
    for (const Value& miner : team) members.push(Value::map({{"mineId", miner["id"]}}));
    found["holes"].push(Value::map({{"idx", idx},
                                    {"uin", player.uin()},
                                    {"playerName", player.name()},
                                    {"enterTime", world.now},
                                    {"overTime", over}}));
    Value carried = Value::list();
    // The answer names the amount "value", while bringHome and refuseUnlessItFits read "num", so
    // the loot is renamed for the team's own record.
    for (const Value& loot : robbed.values()) carried.push(Value::map({{"id", loot["id"]}, {"num", loot["value"]}}));
    // The team carries its hole's rate and the mine's end with it, so it can be reckoned up and
    // collected after the "remote" record has dropped the mine. fishStatus is 1 when the mine's
    // end shortens the stay.
    mine["remoteTeams"].push(Value::map({{"minerList", members},
                                         {"mineId", kind},
                                         {"destUin", owner},
                                         {"idx", idx},
                                         {"enterTime", world.now},
                                         {"overTime", over},
                                         {"mineOverTime", remote.vanishesAt(found)},
                                         {"h_eff", rates[static_cast<size_t>(idx - 1)]},
                                         {"fishStatus", over < world.now + kStay ? 1 : 0},
                                         {"robbed", carried}}));
  }
  // The two records belong together: the hole's entry lies in "remote", the team and its miners in
  // "mine".
  remote.save();
  player.setRecord("mine", mine);
  return answer;
}

// What goes into the warehouse must fit there; the team waits with its haul until it does.
void refuseUnlessItFits(World& world, const Value& mine, const Value& team, int64_t until) {
  int haul = mined(world, mine, team, until);
  for (const Value& loot : team["robbed"].values()) {
    // Coins are left out because they go to cb_coin.
    if (loot["id"].toInt() != kTreasureCoins) haul += loot["num"].toInt();
  }
  int used = 0;
  for (const Value& row : mine["rep"].values()) used += row["num"].toInt();
  // With room for 500 and 480 used, a haul of 20 just fits and 30 is refused. A team that brings
  // no goods may always come home, even to an overfull warehouse.
  if (haul > 0 && used + haul > mine["max_rep"].toInt()) {
    throw Refusal("仓库放不下队伍带回的收获，请清理或升级仓库后再来收取", kWarehouseFull);
  }
}

Value cancelDispatch(Call& call) {
  const Player player = call.player();
  const Value mine = mineOf(player, {"remoteTeams"});
  const int kind = call.integer("mineid", kFirstMap, kLastMap);
  const int64_t owner = toInt64(parseNumber(call.text("destuin")));
  const Value team = teamIn(mine, owner, kind);
  if (!team.isMap() || team["idx"].toInt() != call.integer("idx", 1, 4)) throw Refusal("您在这个矿洞没有队伍");
  Remote remote(player);
  // A team called back early is paid up to now, and one whose stay is over only up to its end,
  // however late the player comes.
  const int64_t until = std::min(call.world.now, team["overTime"].toInt64());
  // Must precede bringHome, which credits the goods and frees the miners as it goes.
  refuseUnlessItFits(call.world, mine, team, until);
  const Value rewards = bringHome(mine, team, until, call.world);
  // The mine may have been dropped already; then there is no hole to clear and the team comes home
  // all the same.
  if (const Value found = remote.mine(owner, kind); found.isMap()) removeHole(found, team["idx"].toInt());
  remote.save();
  player.setRecord("mine", mine);
  return ok({{"reward_list", rewards}});
}

// What a team has gathered so far: its ore, and what it took from a beaten team.
Value queryReward(Call& call) {
  const Player player = call.player();
  const Value mine = mineOf(player, {"remoteTeams"});
  const Value team = teamIn(mine, toInt64(parseNumber(call.text("fuin"))), call.integer("mineid", 0));
  if (!team.isMap()) throw Refusal("这支队伍已经回家了");
  const Xml cfg = remoteCfg(call.world, team["mineId"].toInt());
  Value robbed = Value::list();
  for (const Value& loot : team["robbed"].values()) robbed.push(loot.clone());
  // mineId is here the id of the ore, not the kind of mine. Nothing is credited or saved, so the
  // player may ask as often as they like.
  return ok({{"rob_list", robbed},
             {"mineId", oreOf(cfg)},
             {"mineNum", mined(call.world, mine, team, std::min(call.world.now, team["overTime"].toInt64()))}});
}

// Collects a team whose stay has ended.
Value reward(Call& call) {
  const Player player = call.player();
  const Value mine = mineOf(player, {"remoteTeams"});
  const int64_t owner = toInt64(parseNumber(call.text("fuin")));
  const int kind = call.integer("mineid", 0);
  const Value team = teamIn(mine, owner, kind);
  if (!team.isMap()) throw Refusal("这支队伍已经回家了");
  // The earlier of the two ends counts, and the same moment is used for the room check and the
  // yield, so waiting longer adds nothing.
  const int64_t end = std::min(team["overTime"].toInt64(), team["mineOverTime"].toInt64());
  if (end > call.world.now) throw Refusal("队伍还在开采中");
  refuseUnlessItFits(call.world, mine, team, end);
  Remote remote(player);
  const Value rewards = bringHome(mine, team, end, call.world);
  if (const Value found = remote.mine(owner, kind); found.isMap()) removeHole(found, team["idx"].toInt());
  remote.save();
  player.setRecord("mine", mine);
  return ok({{"reward_list", rewards}});
}

// The act in the address picks the handler; each handler loads the records it needs afresh.
const Feature kFeature({
    .name = "mineRemote",
    .routes = {{"/cgi-bin/cgi_distant_mine?act=index", hub},
               {"/cgi-bin/cgi_distant_mine?act=search", search},
               {"/cgi-bin/cgi_distant_mine?act=compound", compound},
               {"/cgi-bin/cgi_distant_mine?act=visit", visit},
               {"/cgi-bin/cgi_distant_mine?act=queryHole", queryHole},
               {"/cgi-bin/cgi_distant_mine?act=dispatch", dispatch},
               {"/cgi-bin/cgi_distant_mine?act=cancelDispatch", cancelDispatch},
               {"/cgi-bin/cgi_distant_mine?act=queryReward", queryReward},
               {"/cgi-bin/cgi_distant_mine?act=reward", reward}},
});

}  // namespace
}  // namespace tillora::server
