// The sea's weekly friend ranking, the stamina that friends give each other, and dropping a friend from the week's
// ranking.
#include <algorithm>
#include <map>

#include "server/Refusal.h"
#include "server/Sea.h"

namespace tillora::server {
namespace {

using namespace Farm_DataIFC;

constexpr int kGiftPoints = 2;     // Stamina that one friend's gift brings.
constexpr int kDailyHarvest = 20;  // Stamina that gifts may bring in a day.

bool holds(const Value& list, int64_t uin) {
  return std::ranges::any_of(list.values(), [uin](const Value& item) { return item.toInt64() == uin; });
}

void drop(const Value& list, int64_t uin) {
  Value::List& items = list.items();
  std::erase_if(items, [uin](const Value& item) { return item.toInt64() == uin; });
}

// The players of the ranking: the player and the friends that are not ignored this week.
std::vector<Player> rankedPlayers(SeaCall& call) {
  std::vector<Player> players{call.player};
  for (const Player& other : call.player.friends()) {
    if (other.uin() >= sea::kFirstFriendUin && !holds(call.state["ignores"], other.uin())) players.push_back(other);
  }
  return players;
}

// The farms that the service plays send the player stamina once a day, so that there is something to collect.
void neighboursGive(SeaCall& call) {
  const Value day = call.state["day"];
  if (day["neighboursGave"].truthy()) return;
  if (!call.state["gifts"].isList()) call.state.set("gifts", Value::list());
  day.set("neighboursGave", true);
  for (const Player& other : call.player.friends()) {
    if (other.isPlayedByService() && other.uin() % 2 == 1 && !holds(call.state["gifts"], other.uin()))
      call.state["gifts"].push(other.uin());
  }
}

Bytes friendList(SeaCall& call) {
  neighboursGive(call);
  RspFriList reply;
  std::map<int64_t, FriInfo> rows;
  for (const Player& other : rankedPlayers(call)) {
    SeaState state(call.world, other);
    if (other != call.player) state.catchUp();
    const Value& sea = other == call.player ? call.state : state.value();
    const Value weapon = sea["weapons"][sea["weaponId"].toText()];
    rows[other.uin()] = {.uin = other.uin(),
                         .score = sea["week"]["score"].toInt(),
                         .gunLevel = weapon["level"].toInt(),
                         .name = other.name(),
                         .present = holds(call.state["day"]["presented"], other.uin()) ? 1 : 0,
                         .harvest = holds(call.state["gifts"], other.uin()) ? 1 : 0,
                         .gunId = sea["weaponId"].toInt()};
  }
  reply.mFriInfo = std::move(rows);
  return reply.encode();
}

Bytes ignore(SeaCall& call) {
  const int64_t uin = static_cast<uint32_t>(call.request<ReqComm>().reserve);
  if (uin == call.player.uin()) throw Refusal("不能忽略自己。");
  if (!call.state["ignores"].isList()) call.state.set("ignores", Value::list());
  if (!holds(call.state["ignores"], uin)) call.state["ignores"].push(uin);
  return RspComm{}.encode();
}

// The friends of a request that the player may act on: neither the player, nor ignored, nor strangers, each once. The
// game sends at most the numbers of its ranking, the player's own among them.
std::vector<Player> chosen(SeaCall& call, const std::vector<int64_t>& asked) {
  const std::vector<Player> friends = call.player.friends();
  if (asked.size() > friends.size() + 1) throw Refusal("名单里的人数超过了好友数。");
  std::map<int64_t, const Player*> byUin;
  for (const Player& other : friends) byUin.emplace(other.uin(), &other);
  std::vector<Player> found;
  for (const int64_t uin : asked) {
    const auto known = byUin.find(uin);
    if (known == byUin.end() || holds(call.state["ignores"], uin)) continue;
    found.push_back(*known->second);
    byUin.erase(known);
  }
  return found;
}

Bytes harvest(SeaCall& call) {
  const std::vector<int64_t> asked = call.request<ReqOneKey>().vUin.value_or(std::vector<int64_t>());
  const Value day = call.state["day"];
  if (day["harvested"].toInt() >= kDailyHarvest) throw Refusal("每天只可以接收20点体力哦～!");
  RspOneKey reply{.onekey = asked.size() > 1 ? 1 : 0};
  // Gifts beyond the day's room stay for another day.
  const int room = kDailyHarvest - day["harvested"].toInt();
  int points = 0;
  std::vector<int64_t> collected;
  for (const Player& other : chosen(call, asked)) {
    if (points >= room) break;
    const int64_t uin = other.uin();
    if (!holds(call.state["gifts"], uin)) continue;
    drop(call.state["gifts"], uin);
    points += kGiftPoints;
    collected.push_back(uin);
  }
  if (collected.empty()) throw Refusal("您当前没有可收获的体力!");
  points = std::min(points, room);
  day.set("harvested", day["harvested"].toInt() + points);
  call.state.set("health", call.state["health"].toInt() + points);
  reply.health = call.state["health"].toInt();
  reply.vUins = std::move(collected);
  return reply.encode();
}

Bytes present(SeaCall& call) {
  const std::vector<int64_t> asked = call.request<ReqOneKey>().vUin.value_or(std::vector<int64_t>());
  const Value day = call.state["day"];
  if (!day["presented"].isList()) day.set("presented", Value::list());
  int given = 0;
  for (const Player& friend_ : chosen(call, asked)) {
    const int64_t uin = friend_.uin();
    if (holds(day["presented"], uin)) continue;
    SeaState other(call.world, friend_);
    other.catchUp();
    if (!other.value()["gifts"].isList()) other.value().set("gifts", Value::list());
    if (!holds(other.value()["gifts"], call.player.uin())) other.value()["gifts"].push(call.player.uin());
    other.save();
    day["presented"].push(uin);
    ++given;
  }
  if (given == 0) throw Refusal("您当前没有可赠送的体力!");
  return RspOneKey{.onekey = asked.size() > 1 ? 1 : 0}.encode();
}

const SeaCommands kCommands({
    {CMD_GET_FRIENDLIST, friendList, describe<ReqComm>(), describeReply<RspFriList>()},
    {CMD_IGNORE_FRI, ignore, describe<ReqComm>(), describeReply<RspComm>()},
    {CMD_HARVEST_TILI, harvest, describe<ReqOneKey>(), describeReply<RspOneKey>()},
    {CMD_PRESENT_TILI, present, describe<ReqOneKey>(), describeReply<RspOneKey>()},
});

}  // namespace
}  // namespace tillora::server
