// One farm's home data: its owner, plots, dog and hive, and the server's clock. The record parses its own answer.
#pragma once

#include <cstdint>

#include "game/control/http/JsonParser.h"
#include "game/model/Dog.h"
#include "game/model/PlayerData.h"

namespace tillora {

class StartupData final : public JsonParser {
 public:
  // This record, filled; or the answer's JSON when that is a refusal.
  Value parser(const Value& raw) override;

  Ref<PlayerData> user;
  int exp = 0;                       // The owner's.
  int frame = 0;                     // The owner's head frame.
  Value farmlandStatus;              // A list with one object per plot.
  Ref<Dog> dog;                      // Empty when the farm has none.
  double serverTime = kNaN;          // In seconds.
  int d = 0;                         // The VIP daily gift's flag.
  int mine_lv = 0;                   // 0 until the mine is repaired.
  Value friendsNick = Value::map();  // Nicknames by uin. The friend loader shares and fills this very map.

  uint32_t hive_level = 0;
  uint32_t hiveHelperVaild = 0;  // When the rented assistant's term ends.
  uint32_t hive_worktime = 0;
  uint32_t hive_status = 0;
  uint32_t hive_stamp = 0;

  // Only scripts read these.
  int a = 0, b = 0, c = 0, e = 0;
  int imc = 0, allowBison = 0, isBison = 0, isBisonInHome = 0;
  Value bison, actInfo, beast, task, weather, items, calloutAppFlag;

 private:
  void importPlainFields(const Value& answer);
  void importOwner(const Value& answer);
};

}  // namespace tillora
