/*
 * Keeps the player's expedition state in lists that the scripts and these methods share. Server
 * data fills them; team seats hold hero ids, which are looked up in the hero list when heroes or
 * power are wanted, and new item records come from the item table. Lookups by id walk a list and
 * take the first match, so of two entries with one id the later stays hidden.
 */
#include "game/modules/yiJiModule/YiJiMainData.h"

#include <optional>

#include "runtime/core/Numbers.h"

namespace tillora {
namespace {

constexpr int kTeams = 3;
constexpr int kSeats = 6;

template <class Record>
Ref<Record> findById(const Value& records, int id) {
  for (const Value& item : records.values()) {
    // Scripts can change these lists; an entry of another type casts to null and is passed over.
    if (const auto record = item.as<Record>(); record && record->id == id) return record;
  }
  return nullptr;
}

std::optional<size_t> seatOf(const Value& team, int id) {
  for (size_t seat = 0; seat < team.size(); ++seat) {
    if (team[seat].looseEquals(id)) return seat;
  }
  return std::nullopt;
}

}  // namespace

void YiJiMainData::readMainData(const Value& obj) {
  for (const Value& source : obj["hero"].values()) {
    const int level = source[source.has("lv") ? "lv" : "max_load"].toInt();
    const auto hero = heroValueHelp->getRoleData(source["id"].toInt(), level, source["star"].toInt());
    hero->exp = source["exp"].toInt();
    hero->readHeroSkillData(source["skill_list"]);
    heroList.push(hero);
  }
  teamList = readTeams(obj["team"]);
  itemList = Value::list();
  for (const Value& source : obj["rep"].values()) appendItem(source["id"].toInt(), source["num"].toInt());
}

Value YiJiMainData::readTeams(const Value& teams) {
  const Value lists = Value::list();
  for (int team = 0; team < kTeams; ++team) {
    lists.push(Value::list());
    // A missing team or seat reads as 0, so there are three lists of six ids even when the server
    // sends no teams.
    for (int seat = 0; seat < kSeats; ++seat) lists[team].push(teams[team]["team_list"][seat]["id"].toInt());
  }
  return lists;
}

Value YiJiMainData::getRoleDataByIDArr(const Value& idArr) const {
  const Value heroes = Value::list();
  for (const Value& id : idArr.values()) {
    if (id.toInt() == 0) {
      heroes.push(nullptr);
    } else if (const auto hero = findById<YiJiHeroData>(heroList, id.toInt())) {
      // An id without a hero takes no place, so later ones move up: if hero 5 is there and hero 9
      // is not, [5, 9, 0] gives [hero 5, null].
      heroes.push(hero);
    }
  }
  return heroes;
}

Value YiJiMainData::getTeamByID(int id) const {
  Value place = nullptr;
  for (size_t team = 0; team < teamList.size(); ++team) {
    if (const auto seat = seatOf(teamList[team], id)) place = Value::list({team, *seat});
  }
  return place;
}

void YiJiMainData::leaveTeamByID(int id) {
  for (const Value& team : teamList.values()) {
    if (const auto seat = seatOf(team, id)) team.setAt(*seat, 0);
  }
}

int YiJiMainData::getTeamZhanLi(int teamID) const {
  int power = 0;
  for (const Value& seated : getRoleDataByIDArr(teamList[teamID]).values()) {
    // The order of cutting matters: scores of 10.6 and 10.6 give 10, then 20.6 cut to 20, where
    // the plain sum would give 21.
    if (const auto hero = seated.as<YiJiHeroData>()) power = toInt(power + hero->totalRoleScore());
  }
  return power;
}

Ref<YiJiItemData> YiJiMainData::getItemByID(int id) const { return findById<YiJiItemData>(itemList, id); }

void YiJiMainData::addItem(int id, int num) {
  const auto item = getItemByID(id);
  if (!item) return appendItem(id, num);
  // Added as doubles, since the sum of two ints could overflow. A negative `num` takes away, and a
  // record that reaches 0 stays in the list.
  item->num = toInt(1.0 * item->num + num);
}

void YiJiMainData::appendItem(int id, int num) {
  const auto item = itemConfig->getItemDataByID(id);
  item->num = num;
  itemList.push(item);
}

}  // namespace tillora
