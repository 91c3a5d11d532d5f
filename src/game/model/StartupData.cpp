#include "game/model/StartupData.h"

#include <utility>

#include "game/guest/GuestModeManager.h"

namespace tillora {
namespace {

template <class T>
using Field = std::pair<std::string_view, T StartupData::*>;
using Home = StartupData;

constexpr Field<int> kSignedFields[] = {{"a", &Home::a},
                                        {"b", &Home::b},
                                        {"c", &Home::c},
                                        {"d", &Home::d},
                                        {"e", &Home::e},
                                        {"exp", &Home::exp},
                                        {"frame", &Home::frame},
                                        {"mine_lv", &Home::mine_lv},
                                        {"imc", &Home::imc},
                                        {"allowBison", &Home::allowBison},
                                        {"isBison", &Home::isBison},
                                        {"isBisonInHome", &Home::isBisonInHome}};
constexpr Field<uint32_t> kUnsignedFields[] = {{"hive_level", &Home::hive_level},
                                               {"hiveHelperVaild", &Home::hiveHelperVaild},
                                               {"hive_worktime", &Home::hive_worktime},
                                               {"hive_status", &Home::hive_status},
                                               {"hive_stamp", &Home::hive_stamp}};
constexpr Field<Value> kLooseFields[] = {{"farmlandStatus", &Home::farmlandStatus},
                                         {"bison", &Home::bison},
                                         {"actInfo", &Home::actInfo},
                                         {"beast", &Home::beast},
                                         {"task", &Home::task},
                                         {"weather", &Home::weather},
                                         {"items", &Home::items},
                                         {"calloutAppFlag", &Home::calloutAppFlag}};

}  // namespace

Value StartupData::parser(const Value& raw) {
  const Value answer = JsonParser::parser(raw);
  if (!answer.isMap()) return {};
  if (answer.has("ecode") && answer["ecode"].toNumber() != 0) return answer;
  if (answer.has("farmlandStatus") && !answer["farmlandStatus"].isList()) return {};

  importPlainFields(answer);
  if (answer.has("user")) importOwner(answer);
  if (answer["serverTime"].has("time")) serverTime = answer["serverTime"]["time"].toNumber();
  if (!answer["dog"].isNone()) dog = make<Dog>(answer["dog"]);
  return Ref(this);
}

void StartupData::importPlainFields(const Value& answer) {
  for (const auto& [key, field] : kSignedFields) {
    if (answer.has(key)) this->*field = answer[key].toInt();
  }
  for (const auto& [key, field] : kUnsignedFields) {
    if (answer.has(key)) this->*field = answer[key].toUint();
  }
  for (const auto& [key, field] : kLooseFields) {
    if (answer.has(key)) this->*field = answer[key];
  }
  if (answer["friendsNick"].isMap()) friendsNick = answer["friendsNick"];
}

void StartupData::importOwner(const Value& answer) {
  user = make<PlayerData>(answer["user"]);
  if (answer.has("frame")) user->headFrame = frame;
  if (GuestModeManager::gi().guestMode()) return;
  const Value healthMode = answer["user"]["healthMode"];
  if (healthMode.has("serverTime")) serverTime = healthMode["serverTime"].toNumber();
}

}  // namespace tillora
