/*
 * Creates a guest's farm, writes it as JSON and reads it back. eachField() is the single list that
 * pairs saved names with PlayerData variables, and both savedForm() and restore() walk it, so a
 * field added there is saved and restored alike. The status flags travel separately as a nested
 * map, and "lv" is written but not read back by restore(). readFarm() fills the farm's own members
 * for the constructor and for restore().
 */
#include "game/guest/GuestData.h"

#include "game/model/PlayerData.h"
#include "runtime/core/Json.h"

namespace tillora {
namespace {

constexpr int kFirstPlots = 6;
constexpr int kFirstCrop = 2;
constexpr double kFirstMoney = 500;

// Calls `visit` with the saved name and the variable of each of a player's fields.
template <class Visitor>
void eachField(PlayerData& user, Visitor visit) {
  using P = PlayerData;
  // Handles the fields of one type T. Each entry is a name with a pointer to a member, and
  // user.*field yields the variable itself, so a visitor may write to it.
  const auto each = [&]<class T>(std::initializer_list<std::pair<const char*, T P::*>> fields) {
    for (const auto& [name, field] : fields) visit(name, user.*field);
  };
  // T has to be spelled out, because it cannot be deduced from nested braces. The texts are the
  // keys of existing saves: changing one makes restore() skip the value saved under the old key.
  each.template operator()<std::string>({{"uin", &P::uin},
                                         {"uId", &P::uId},
                                         {"userName", &P::userName},
                                         {"uinLogin", &P::uinLogin},
                                         {"userId", &P::userId},
                                         {"headPic", &P::headPic},
                                         {"xystr", &P::xystr}});
  each.template operator()<double>({{"exp", &P::exp},
                                    {"newexp", &P::newexp},
                                    {"money", &P::money},
                                    {"coupon", &P::coupon},
                                    {"lumocash", &P::lumocash},
                                    {"moralExp", &P::moralExp}});
  each.template operator()<int>({{"headFrame", &P::headFrame},
                                 {"canbad", &P::canbad},
                                 {"sortId", &P::sortId},
                                 {"seaLevel", &P::seaLevel},
                                 {"poolLevel", &P::poolLevel},
                                 {"poolStar", &P::poolStar},
                                 {"mine_lv", &P::mine_lv},
                                 {"plumelevel", &P::plumelevel},
                                 {"plumestatus", &P::plumestatus},
                                 {"m_vip_s", &P::m_vip_s},
                                 {"m_vip_b", &P::m_vip_b},
                                 {"m_vip_e", &P::m_vip_e},
                                 {"m_vip_f", &P::m_vip_f},
                                 {"gamevipLv", &P::gamevipLv},
                                 {"gamevip_s", &P::gamevip_s},
                                 {"gamevip_y", &P::gamevip_y},
                                 {"gamevip_score", &P::gamevip_score},
                                 {"gamevip_endts", &P::gamevip_endts},
                                 {"fb", &P::fb},
                                 {"pf", &P::pf},
                                 {"sort", &P::sort},
                                 {"missionTime", &P::missionTime}});
  visit("me", user.me);
  visit("pf2", user.pf2);
  visit("open_app", user.open_app);
  visit("levelup", user.levelup);
}

// restore() picks one of these by the variable's type. A non-const reference binds to no other
// type, so a field of a new type needs its own overload before restore() compiles.
void assign(std::string& field, const Value& saved) { field = saved.textOr(); }
void assign(double& field, const Value& saved) { field = saved.numberOr(0); }
void assign(int& field, const Value& saved) { field = saved.toInt(); }
void assign(uint32_t& field, const Value& saved) { field = saved.toUint(); }
void assign(bool& field, const Value& saved) { field = saved.truthy(); }
void assign(Value& field, const Value& saved) { field = saved; }

// The parameter is not const because eachField() hands out writable variables; the visitor here
// takes them as const.
Value savedForm(PlayerData& user) {
  const Value status = Value::map();
  for (const auto& [flag, set] : user.status) status.set(flag, set);
  const Value saved = Value::map({{"lv", user.lv()}, {"status", status}});
  eachField(user, [&](const char* name, const auto& field) { saved.set(name, field); });
  return saved;
}

// An absent text is saved as null, and optionalText() turns null, or whatever else is not text,
// back into nullopt, so absence survives a round trip.
Value textOrNull(const std::optional<std::string>& text) { return text ? Value(*text) : Value(nullptr); }

std::optional<std::string> optionalText(const Value& value) {
  return value.isText() ? std::optional(value.toText()) : std::nullopt;
}

}  // namespace

// PlayerData reads the "user" part itself; only the farm's members are read here.
GuestData::GuestData(const Value& source) : user(make<PlayerData>(source["user"])) { readFarm(source); }

Ref<GuestData> GuestData::newFarm() {
  auto farm = make<GuestData>();
  farm->farmlandStatus = Value::list();
  // Each pass makes a new map, so the plots do not share their state.
  for (int i = 0; i < kFirstPlots; ++i) farm->farmlandStatus.push(Value::map({{"a", kFirstCrop}, {"h", 1}, {"q", 0}}));
  farm->user->userName = "游客";
  farm->user->money = kFirstMoney;
  return farm;
}

std::string GuestData::toJson() const {
  return tillora::toJson(Value::map({{"farmlandStatus", farmlandStatus},
                                     {"user", savedForm(*user)},
                                     {"cropSeed", textOrNull(cropSeed)},
                                     {"cropProduct", textOrNull(cropProduct)}}));
}

bool GuestData::restore(std::string_view json) {
  // Text that does not parse becomes an empty Value, which the shape check below turns down.
  const Value saved = parseJson(json).value_or(Value());
  const Value savedUser = saved["user"];
  // The check precedes the first write, so a false result leaves the farm and the user as they
  // were.
  if (!saved["farmlandStatus"].isList() || !savedUser.isMap()) return false;

  readFarm(saved);
  eachField(*user, [&](const char* name, auto& field) {
    // A field that the save lacks keeps its present value, which lets an older save load after a
    // field has been added to the list.
    if (savedUser.has(name)) assign(field, savedUser[name]);
  });
  // Flags are merged: saved ones overwrite, while the others in user->status stay.
  for (const auto& [flag, set] : savedUser["status"].entries()) user->status[flag] = set.toInt();
  return true;
}

// Unlike the user's fields, these are replaced outright: a source without "cropSeed" clears
// cropSeed.
void GuestData::readFarm(const Value& source) {
  farmlandStatus = source["farmlandStatus"];
  cropSeed = optionalText(source["cropSeed"]);
  cropProduct = optionalText(source["cropProduct"]);
}

}  // namespace tillora
