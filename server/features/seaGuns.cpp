// The sea's guns: buying one with shells, which equips it, equipping one, and raising one a level, which raises its
// upgradable properties in turn.
#include <algorithm>

#include "server/Refusal.h"
#include "server/Sea.h"

namespace tillora::server {
namespace {

using namespace Farm_DataIFC;

// The game lists a gun's properties by type, and raises them in that order.
std::vector<Value> propertiesOf(World& world, int id) {
  // The sort works on a local vector. Its order decides more than the display, since upgrade picks
  // the property to raise by its position among these.
  std::vector<Value> properties = sea::gunConfig(world, id)["canLevelUpAttr"].values();
  std::ranges::stable_sort(properties, {}, [](const Value& property) { return property["type"].toNumber(); });
  return properties;
}

WeaponData weaponData(World& world, int id, const Value& weapon) {
  WeaponData data{.weaponId = id, .unlocktime = weapon["unlocktime"].toInt64(), .level = weapon["level"].toInt()};
  std::map<int32_t, WeaponAttr> attrs;
  for (const Value& property : propertiesOf(world, id)) {
    const int type = property["type"].toInt();
    attrs[type] = {.attrid = type, .attrlevel = weapon["attrs"][std::to_string(type)].toInt64()};
  }
  data.mWpattr = std::move(attrs);
  return data;
}

// The record returned is shared with the state: upgrade sets new levels through it and never
// stores it back.
Value ownedWeapon(SeaCall& call, int id) {
  const Value weapon = call.state["weapons"][std::to_string(id)];
  if (!weapon.isMap()) throw Refusal("您还没有这把捕鱼枪。");
  return weapon;
}

// What a gun needs before it can be had or raised: the sea level, and the gun before it at its top level.
bool unlocked(SeaCall& call, const Value& config) {
  // A preGunId below 1 falls back to gun 1, so the level test below always has a gun to look at.
  const int pre = std::max(config["preGunId"].toInt(), 1);
  const int preLevel = call.state["weapons"][std::to_string(pre)]["level"].toInt();
  return call.state["level"].toNumber() >= config["seaLevel"].toNumber() &&
         preLevel >= config["preGunMaxLevel"].toNumber();
}

void takeShells(SeaCall& call, int64_t amount) {
  const int64_t shells = call.state["beike"].toInt64();
  if (shells < amount) throw Refusal("您的贝壳数量不足,快去商店购买吧!", ecode::kCannotAfford);
  call.state.set("beike", shells - amount);
}

Bytes upgrade(SeaCall& call) {
  const ReqUpGun request = call.request<ReqUpGun>();
  const Value config = sea::gunConfig(call.world, request.gid);
  const Value weapon = ownedWeapon(call, request.gid);
  const int level = weapon["level"].toInt();
  const int maxLevel = config["maxLevel"].toInt();
  if (level >= maxLevel) throw Refusal("已达最大等级!");
  // The request names the level wanted, not the present one. At level 4 only 5 is accepted, so the
  // same request sent twice cannot pay for two levels.
  if (request.level != level + 1) throw Refusal("捕鱼枪的等级不对。");
  if (!unlocked(call, config)) throw Refusal("捕鱼枪还没有解锁。");

  Value price;
  for (const Value& entry : config["levelup"].values()) {
    // Both ends of a price range are inclusive and are compared with the level wanted. The first
    // range that fits sets the price.
    if (entry["beginLevel"].toInt() <= request.level && request.level <= entry["endLevel"].toInt()) {
      price = entry;
      break;
    }
  }
  if (price.isNone()) throw Refusal("升级捕鱼枪失败!");
  RspUpGun reply;
  // Shells when the step has a shell price, else star diamonds, as the gun window shows it.
  if (const int64_t shells = price["ex"].toInt64(); shells > 0) {
    takeShells(call, shells);
    // The reply carries the price paid, not the balance left.
    reply.beike = static_cast<int32_t>(shells);
  } else if (const int64_t stars = price["star"].toInt64(); stars > 0) {
    if (call.player.balance(Currency::Diamonds) < stars)
      throw Refusal("您的星钻数量不足,快去商店购买吧!", ecode::kCannotAfford);
    call.player.spend(Currency::Diamonds, stars);
    reply.star = static_cast<int32_t>(stars);
  }

  // The upgrades go to the properties that are not full, in turn.
  std::vector<Value> open;
  // Taking the levels held by full properties off the gun's level leaves those spread over the
  // open ones, and the remainder tells whose turn it is. Take types 1, 2 and 3 with top levels 2,
  // 5 and 5. Levels 0 to 3 raise 1, 2, 3 and 1, which fills type 1. At level 4, full is 2 and two
  // are open, so (4 - 2) % 2 = 0 picks type 2, and level 5 then picks type 3.
  int64_t full = 0;
  for (const Value& property : propertiesOf(call.world, request.gid)) {
    const int64_t at = weapon["attrs"][property["type"].toText()].toInt64();
    if (at >= property["maxLevel"].toInt64()) {
      full += property["maxLevel"].toInt64();
    } else {
      open.push_back(property);
    }
  }
  // With no open property the remainder would divide by zero, and a negative difference could give
  // a negative index. In both cases only the gun's own level rises.
  if (!open.empty() && level - full >= 0) {
    const std::string type = open[(level - full) % std::ssize(open)]["type"].toText();
    weapon["attrs"].set(type, weapon["attrs"][type].toInt64() + 1);
  }
  weapon.set("level", level + 1);
  reply.wp = weaponData(call.world, request.gid, weapon);
  return reply.encode();
}

Bytes equip(SeaCall& call) {
  const int id = static_cast<int>(call.request<ReqComm>().reserve);
  // Called only for its refusal, so that a gun the player lacks never becomes the equipped one.
  ownedWeapon(call, id);
  call.state.set("weaponId", id);
  return RspComm{.reserve = id}.encode();
}

Bytes buy(SeaCall& call) {
  const int id = static_cast<int>(call.request<ReqComm>().reserve);
  const Value config = sea::gunConfig(call.world, id);
  if (config.isNone()) throw Refusal("没有这把捕鱼枪。");
  // Without this check a second purchase would replace the record and put the gun back to level 0.
  if (call.state["weapons"][std::to_string(id)].isMap()) throw Refusal("您已经有这把捕鱼枪了。");
  // unlocked tests the sea level too. Testing it here first gives that case its own message, so a
  // failure below can only mean the gun before.
  if (call.state["level"].toNumber() < config["seaLevel"].toNumber())
    throw Refusal("你的鱼塘需要达" + config["seaLevel"].toText() + "级才可以购买!");
  if (!unlocked(call, config)) throw Refusal("开启这把武器需要前置武器满级。");
  takeShells(call, config["buyBeike"].toInt64());
  const Value attrs = Value::map();
  for (const Value& property : propertiesOf(call.world, id)) attrs.set(property["type"].toText(), 0);
  call.state["weapons"].set(std::to_string(id),
                            Value::map({{"level", 0}, {"attrs", attrs}, {"unlocktime", call.world.now}}));
  call.state.set("weaponId", id);
  return RspComm{.reserve = id}.encode();
}

const SeaCommands kCommands({
    {CMD_UP_GUN, upgrade, describe<ReqUpGun>(), describeReply<RspUpGun>()},
    {CMD_EQUIP_GUN, equip, describe<ReqComm>(), describeReply<RspComm>()},
    {CMD_BUY_GUN, buy, describe<ReqComm>(), describeReply<RspComm>()},
});

}  // namespace
}  // namespace tillora::server
