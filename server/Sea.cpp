#include "server/Sea.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

#include "runtime/core/Run.h"
#include "server/Catalog.h"

namespace tillora::server {
namespace {

std::map<int, const SeaCommand*>& registry() {
  static std::map<int, const SeaCommand*> commands;
  return commands;
}

// A new player starts at the first level; the service's players each at a level of their own, so that rankings and
// pond labels differ.
int firstLevel(const Player& player) {
  switch (player.role()) {
    case Role::Farmer: return 3;
    case Role::Veteran: return 7;
    case Role::Newcomer: return 1;
    default: return 1 + static_cast<int>(player.uin() % 9);
  }
}

Value firstWeapon(World& world, int id, int level) {
  const Value attrs = Value::map();
  for (const Value& attr : sea::gunConfig(world, id)["canLevelUpAttr"].values()) {
    attrs.set(attr["type"].toText(), 0);
  }
  return Value::map({{"level", level}, {"attrs", attrs}});
}

// What a player has scored in the sea this week when the week begins: the service's players have played already, the
// players themselves not yet.
int64_t weekScoreAtStart(const Player& player) {
  return player.isPlayedByService() ? 400 + (player.uin() * 37) % 900 : 0;
}

Value seed(World& world, const Player& player) {
  const int level = firstLevel(player);
  const Value weapons = Value::map({{"1", firstWeapon(world, 1, 1)}});
  const Value slots = Value::list({Value::map({{"stoneId", 0}, {"level", 0}})});
  const Value stones = Value::map();
  if (player.role() == Role::Farmer || player.role() == Role::Veteran) {
    slots.push(Value::map({{"stoneId", 0}, {"level", 0}}));
    stones.set(std::to_string(6 * sea::kStoneKey + 1), 6);
    stones.set(std::to_string(1 * sea::kStoneKey + 1), 2);
  }
  const int64_t weekScore = weekScoreAtStart(player);
  return Value::map({{"level", level},
                     {"exp", 0},
                     {"health", sea::maxHealth(level)},
                     {"healthStamp", world.now},
                     {"beike", player.role() == Role::Veteran ? 20000 : 500},
                     {"weaponId", 1},
                     {"highScore", weekScore},
                     {"weapons", weapons},
                     {"slots", slots},
                     {"stones", stones},
                     {"week", Value::map({{"index", weekOf(world.today())}, {"score", weekScore}})},
                     {"day", Value::map({{"stamp", world.today()}})},
                     {"gifts", Value::list()},
                     {"ignores", Value::list()},
                     {"round", Value::map()}});
}

}  // namespace

namespace sea {

int maxHealth(int level) { return 40 + 2 * level; }

const Value& config(World& world) {
  // Parsed once for each catalog: the documents do not change while the service runs.
  static std::map<const Catalog*, Value> parsed;
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  auto [found, fresh] = parsed.try_emplace(&world.catalog);
  if (fresh) found->second = Catalog::json(world.catalog.mainData().child("seaPool"));
  return found->second;
}

Value tuning(World& world) { return config(world)["seaConf"][0]; }

Value levelConfig(World& world, int level) {
  const Value levels = config(world)["seaLevel"];
  Value chosen;
  for (const Value& record : levels.values()) {
    if (record["level"].toInt() <= level) chosen = record;
  }
  return chosen;
}

namespace {
Value byId(const Value& records, int id) {
  for (const Value& record : records.values()) {
    if (record["id"].toInt() == id) return record;
  }
  return {};
}
}  // namespace

double bonus(World& world, const Value& state, int kind) {
  double total = 0;
  const Value weapon = state["weapons"][state["weaponId"].toText()];
  for (const Value& attr : gunConfig(world, state["weaponId"].toInt())["canLevelUpAttr"].values()) {
    if (attr["type"].toInt() != kind) continue;
    total += weapon["attrs"][attr["type"].toText()].toNumber() * attr["length"].toNumber() / 10;
  }
  for (const Value& slot : state["slots"].values()) {
    const Value gem = gemConfig(world, slot["stoneId"].toInt());
    if (gem["type"].toInt() != kind) continue;
    const double value = gem["levelup"][slot["level"].toInt() - 1]["value"].toNumber();
    total += kind == 3 ? value : value / 10;
  }
  return total;
}

Value gunConfig(World& world, int id) { return byId(config(world)["seaGun"], id); }
Value gemConfig(World& world, int id) { return byId(config(world)["seaGem"], id); }

}  // namespace sea

SeaState::SeaState(World& world, Player player) : world_(world), player_(std::move(player)) {
  state_ = player_.record("sea");
  if (!state_.isMap()) state_ = seed(world_, player_);
}

void SeaState::catchUp() {
  const int level = state_["level"].toInt();
  const int64_t stamp = state_["healthStamp"].toInt64();
  const int health = state_["health"].toInt();
  const int most = sea::maxHealth(level);
  if (health >= most) {
    // A full bar gains nothing, so the next point is counted from now.
    state_.set("healthStamp", std::max(stamp, world_.now));
  } else if (world_.now > stamp) {
    const int64_t points = (world_.now - stamp) / sea::kHealthPeriod;
    const int64_t grown = std::min<int64_t>(most, health + points);
    state_.set("health", grown);
    state_.set("healthStamp", grown >= most ? world_.now : stamp + points * sea::kHealthPeriod);
  }

  if (state_["day"]["stamp"].toInt64() != world_.today()) {
    state_.set("day", Value::map({{"stamp", world_.today()}}));
  }
  // Weeks start on Mondays, as the family's and the co-op's do. Each starts from the score of a week's start, also for
  // a service's player whose state a gift has saved.
  const int64_t week = weekOf(world_.today());
  if (state_["week"]["index"].toInt64() != week) {
    state_.set("week", Value::map({{"index", week}, {"score", weekScoreAtStart(player_)}}));
    state_.set("ignores", Value::list());
  }
}

void SeaState::save() const { player_.setRecord("sea", state_); }

SeaCommands::SeaCommands(std::initializer_list<SeaCommand> commands) {
  static std::deque<SeaCommand> kept;  // Keeps its elements in place as it grows.
  for (const SeaCommand& command : commands) {
    kept.push_back(command);
    registry()[command.cmd] = &kept.back();
  }
}

const SeaCommand* SeaCommands::find(int cmd) {
  const auto found = registry().find(cmd);
  return found == registry().end() ? nullptr : found->second;
}

namespace sea_detail {

void putField(Fields& form, const std::string& name, const std::string& value) { form[name] = value; }
std::string text(int64_t value) { return std::to_string(value); }
std::string text(const std::string& value) { return value; }

}  // namespace sea_detail

}  // namespace tillora::server
