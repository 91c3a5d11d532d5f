// The sea server behind the gateway: a registry of its commands and each player's sea state. A command is a function
// in a file of server/features/ whose name begins with "sea", listed there with its number:
//
//   Bytes buyStamina(SeaCall& call) {
//     const int price = call.buyHealthPrice();
//     call.player.spend(Currency::Diamonds, price);  // Too few: refused.
//     call.state.set("health", call.state["health"].toInt() + 60);
//     return RspComm{}.encode();
//   }
//   const SeaCommands kCommands({{CMD_BUY_TILI, buyStamina, describe<ReqComm>()}});
//
// A command runs as one transaction of the service. A Refusal answers an ErrorMsg under CMD_ERROR and undoes it, a
// StandingRefusal answers alike and keeps what the command changed; the state that the call holds is stored when the
// command returns.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/gateway/Farm_DataIFC/ECmdId.h"
#include "game/gateway/Farm_DataIFC/Messages.h"
#include "runtime/core/ByteArray.h"
#include "server/Http.h"
#include "server/Player.h"
#include "server/Refusal.h"
#include "server/World.h"

namespace tillora::server {

// The sea's rules that more than one command needs.
namespace sea {
inline constexpr int kMaxLevel = 10;
inline constexpr int64_t kHealthPeriod = 1200;  // Seconds per stamina point.
inline constexpr int kGameCost = 20;            // Stamina per round.
inline constexpr int kGuns = 6;
inline constexpr int kSlots = 6;
inline constexpr int kStoneKey = 100000;       // A gem stack's key: id × kStoneKey + level.
inline constexpr int kFirstFriendUin = 10000;  // Ranking rows below it are not players.

int maxHealth(int level);
// The whole sea section of the main data, as the game reads it.
const Value& config(World& world);
// The first of the section's `seaConf` entries.
Value tuning(World& world);
// The level's record, the level clamped to those there are.
Value levelConfig(World& world, int level);
Value gunConfig(World& world, int id);
Value gemConfig(World& world, int id);
// The bonus of a property kind (1 to 14) that the equipped gun's properties and the equipped gems give, as the game
// reckons it: a gun property `level` × `length` / 10, a gem its level's `value` / 10 (attack: undivided).
double bonus(World& world, const Value& state, int kind);
}  // namespace sea

// A player's sea state, one record of the player ("sea"), made at its first use. Its fields:
//   level, exp, health, healthStamp, beike, weaponId, highScore;
//   weapons {id: {level, attrs {type: level}}}; slots [{stoneId, level}], one per opened slot; stones {key: num};
//   week {index, score}; day {stamp, harvested, star, buyHealth, presented [uin]}; gifts [uin], who sent stamina;
//   ignores [uin]; offers [ExchangeItem fields], refreshTimes; round {stamp, answer or refusal, cards {...}}.
class SeaState {
 public:
  SeaState(World& world, Player player);

  const Player& player() const { return player_; }
  Value& value() { return state_; }
  // Catches stamina up with the time and starts a new day's or week's counters when one has begun.
  void catchUp();
  void save() const;

 private:
  World& world_;
  Player player_;
  Value state_;
};

// A refusal that stands: what the command changed before it is kept, so that it can turn the same request down again.
class StandingRefusal : public Refusal {
 public:
  using Refusal::Refusal;
};

struct SeaCall {
  World& world;
  const Player& player;
  // The request's message, to be read with request<Message>().
  ByteArray& data;
  // The player's sea state, caught up with the time; stored when the command returns.
  Value& state;
  // The login's token, which signs a round's report.
  std::string token;

  template <class Message>
  Message request() const {
    return Message::readFrom(data);
  }
};

using SeaHandler = Bytes (*)(SeaCall& call);
// What the journal shows of a request: its fields by name.
using SeaForm = Fields (*)(ByteArray& data);

struct SeaCommand {
  int cmd = 0;
  SeaHandler handler = nullptr;
  SeaForm form = nullptr;    // Of the request: describe<ReqComm>() and so on.
  SeaForm answer = nullptr;  // Of the reply: describeReply<RspComm>() and so on.
};

class SeaCommands {
 public:
  SeaCommands(std::initializer_list<SeaCommand> commands);
  static const SeaCommand* find(int cmd);
};

// The fields of a request, by name. A list of numbers is written with commas, a record as {name:value ...}.
template <class Message>
SeaForm describe();

namespace sea_detail {
void putField(Fields& form, const std::string& name, const std::string& value);
std::string text(int64_t value);
std::string text(const std::string& value);
template <class T>
std::string text(const std::vector<T>& values);
template <class K, class T>
std::string text(const std::map<K, T>& values);
template <class T>
std::string text(const std::optional<T>& value);
template <class Record>
requires requires { typename Record::Type; }
std::string text(const Record& record);

struct Namer {
  Fields& form;
  const std::vector<std::string>& names;
  int index = 0;

  template <class Field, class... Kind>
  void required(int tag, const Field& field, Kind...) {
    const std::string name = index < static_cast<int>(names.size()) ? names[index] : std::to_string(tag);
    ++index;
    putField(form, name, text(field));
  }
  template <class Field>
  void optional(int tag, const Field& field) {
    required(tag, field);
  }
};

template <class T>
std::string text(const std::vector<T>& values) {
  std::string joined;
  for (const T& value : values) joined += (joined.empty() ? "" : ",") + text(value);
  return joined;
}
template <class K, class T>
std::string text(const std::map<K, T>& values) {
  std::string joined;
  for (const auto& [key, value] : values) joined += (joined.empty() ? "" : ",") + text(key) + "=" + text(value);
  return joined;
}
template <class T>
std::string text(const std::optional<T>& value) {
  return value ? text(*value) : "";
}
template <class Record>
requires requires { typename Record::Type; }
std::string text(const Record& record) {
  Fields fields;
  const std::vector<std::string> none;
  Record::fields(record, Namer{fields, none});
  std::string joined;
  for (const auto& [name, value] : fields) joined += (joined.empty() ? "" : " ") + name + ":" + value;
  return "{" + joined + "}";
}
}  // namespace sea_detail

// The names of a message's fields, in the order of their tags.
template <class Message>
std::vector<std::string> fieldNames();
template <>
inline std::vector<std::string> fieldNames<Farm_DataIFC::ReqComm>() {
  return {"reserve"};
}
template <>
inline std::vector<std::string> fieldNames<Farm_DataIFC::ReqUpGun>() {
  return {"gid", "level"};
}
template <>
inline std::vector<std::string> fieldNames<Farm_DataIFC::ReqEquipStone>() {
  return {"stone", "index", "type"};
}
template <>
inline std::vector<std::string> fieldNames<Farm_DataIFC::ReqMixStone>() {
  return {"stone", "onekey"};
}
template <>
inline std::vector<std::string> fieldNames<Farm_DataIFC::ReqOneKey>() {
  return {"vUin"};
}
template <>
inline std::vector<std::string> fieldNames<Farm_DataIFC::ReqEndGame>() {
  return {"starFish", "totalScore", "pinji", "score", "timeFish", "delayTimes", "seakey"};
}
template <>
inline std::vector<std::string> fieldNames<Farm_DataIFC::RspComm>() {
  return {"code", "reserve"};
}
template <>
inline std::vector<std::string> fieldNames<Farm_DataIFC::RspIndex>() {
  return {"userBase",   "mStone",        "stGameData",  "mWeapon", "history", "vBePresent",
          "stdayClear", "lastWeekIndex", "canDrawGift", "canUse",  "text"};
}
template <>
inline std::vector<std::string> fieldNames<Farm_DataIFC::RspUpGun>() {
  return {"wp", "beike", "star"};
}
template <>
inline std::vector<std::string> fieldNames<Farm_DataIFC::RspEquipStone>() {
  return {"vSlot"};
}
template <>
inline std::vector<std::string> fieldNames<Farm_DataIFC::RspOpenSlot>() {
  return {"vSlot"};
}
template <>
inline std::vector<std::string> fieldNames<Farm_DataIFC::RspMixStone>() {
  return {"mStone", "stone"};
}
template <>
inline std::vector<std::string> fieldNames<Farm_DataIFC::RspEndGame>() {
  return {"exp", "beike", "coin", "coupon", "stoneId", "star"};
}
template <>
inline std::vector<std::string> fieldNames<Farm_DataIFC::RspFanPai>() {
  return {"vItem"};
}
template <>
inline std::vector<std::string> fieldNames<Farm_DataIFC::RspExchangeIndex>() {
  return {"vExchange", "exRefreshStamp", "exRefreshTimes"};
}
template <>
inline std::vector<std::string> fieldNames<Farm_DataIFC::RspExchangeItem>() {
  return {"item", "id"};
}
template <>
inline std::vector<std::string> fieldNames<Farm_DataIFC::RspFriList>() {
  return {"mFriInfo"};
}
template <>
inline std::vector<std::string> fieldNames<Farm_DataIFC::RspOneKey>() {
  return {"onekey", "health", "vUins"};
}

template <class Message>
SeaForm describe() {
  return [](ByteArray& data) {
    Fields form;
    const std::vector<std::string> names = fieldNames<Message>();
    const Message message = Message::readFrom(data);
    Message::fields(message, sea_detail::Namer{form, names});
    return form;
  };
}

template <class Message>
SeaForm describeReply() {
  return describe<Message>();
}

}  // namespace tillora::server
