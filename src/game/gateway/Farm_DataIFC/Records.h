// The records that the sea's messages nest: the player, guns, gems, friends and offers.
#pragma once

#include "game/gateway/rivet/quill/DataRecord.h"

namespace tillora::Farm_DataIFC {

// The player's standing at sea.
struct UserBaseData : DataRecord<UserBaseData> {
  int32_t level = 0;
  int64_t dayStamp = 0;
  int32_t health = 0;        // Stamina.
  int32_t health_stamp = 0;  // The server time, in seconds, from which the next stamina point is counted.
  int32_t beike = 0;         // Shells.
  int32_t exp = 0;

  static void fields(auto& self, auto field) {
    field.required(0, self.level);
    field.required(1, self.dayStamp);
    field.required(2, self.health);
    field.required(3, self.health_stamp);
    field.required(4, self.beike);
    field.required(5, self.exp);
  }
};

// A gem, or a stack of like gems.
struct Stone : DataRecord<Stone> {
  int32_t stoneId = 0;  // 0 is no gem.
  int32_t level = 0;
  int32_t num = 0;

  static void fields(auto& self, auto field) {
    field.required(0, self.stoneId);
    field.required(1, self.level);
    field.optional(2, self.num);
  }
};

// An open gem slot.
struct Slot : DataRecord<Slot> {
  Optional<Stone> stone;

  static void fields(auto& self, auto field) { field.optional(0, self.stone); }
};

// The equipped gun and the gem slots.
struct GameData : DataRecord<GameData> {
  int64_t gameBeginTime = 0;
  int64_t weaponId = 0;
  Optional<std::vector<Slot>> vSlot;  // The open slots, slot 1 first.
  int32_t canFanPai = 0;
  int32_t fanPaiTimes = 0;

  static void fields(auto& self, auto field) {
    field.required(0, self.gameBeginTime);
    field.required(1, self.weaponId);
    field.optional(2, self.vSlot);
    field.optional(3, self.canFanPai);
    field.optional(4, self.fanPaiTimes);
  }
};

// An upgradable property of a gun.
struct WeaponAttr : DataRecord<WeaponAttr> {
  int64_t attrid = 0;
  int64_t attrlevel = 0;
  int64_t attrNum = 0;

  static void fields(auto& self, auto field) {
    field.required(0, self.attrid);
    field.required(1, self.attrlevel);
    field.optional(2, self.attrNum);
  }
};

// A gun that the player owns.
struct WeaponData : DataRecord<WeaponData> {
  int32_t weaponId = 0;
  int64_t unlocktime = 0;
  int32_t level = 0;
  Optional<std::map<int32_t, WeaponAttr>> mWpattr;  // By property type.

  static void fields(auto& self, auto field) {
    field.required(0, self.weaponId);
    field.required(1, self.unlocktime);
    field.required(2, self.level);
    field.optional(3, self.mWpattr);
  }
};

// The best play of all time.
struct HistoryData : DataRecord<HistoryData> {
  int64_t historyHighScore = 0;
  int32_t historyFriIndex = 0;

  static void fields(auto& self, auto field) {
    field.required(0, self.historyHighScore);
    field.required(1, self.historyFriIndex, DataType::Int16());
  }
};

// A gift of stamina.
struct PresentData : DataRecord<PresentData> {
  int64_t date = 0;
  int64_t uin = 0;

  static void fields(auto& self, auto field) {
    field.required(0, self.date);
    field.required(1, self.uin);
  }
};

// Today's counters.
struct DayClearStruct : DataRecord<DayClearStruct> {
  std::vector<PresentData> vTodayPresent;
  int32_t todayHarvestPresentTimes = 0;  // Stamina received from friends.
  int32_t todayStar = 0;                 // Star fish credited.
  int64_t dayStamp = 0;
  int32_t buyHealthTimes = 0;  // Stamina purchases.
  Optional<std::map<int64_t, PresentData>> mTodayPresent;

  static void fields(auto& self, auto field) {
    field.required(0, self.vTodayPresent);
    field.required(1, self.todayHarvestPresentTimes);
    field.optional(2, self.todayStar);
    field.optional(3, self.dayStamp);
    field.optional(4, self.buyHealthTimes);
    field.optional(5, self.mTodayPresent);
  }
};

// A row of the weekly ranking: a friend, or the player.
struct FriInfo : DataRecord<FriInfo> {
  int64_t uin = 0;
  int32_t score = 0;
  int32_t gunLevel = 0;
  Optional<std::string> name;
  int32_t present = 0;  // 1 when the player has sent this friend stamina.
  int32_t harvest = 0;  // 1 when stamina from this friend waits to be received.
  int32_t gunId = 0;

  static void fields(auto& self, auto field) {
    field.optional(0, self.uin);
    field.optional(1, self.score);
    field.optional(2, self.gunLevel);
    field.optional(3, self.name);
    field.optional(4, self.present);
    field.optional(5, self.harvest);
    field.optional(6, self.gunId);
  }
};

// An offer of the exchange.
struct ExchangeItem : DataRecord<ExchangeItem> {
  int32_t itemid = 0;
  int32_t itemtype = 0;
  int32_t itemnum = 0;
  int32_t extype = 0;    // The currency: 42 is star diamonds, anything else shells.
  int32_t exnum = 0;     // The price.
  int32_t buylimit = 0;  // 1 when it cannot be taken now.

  static void fields(auto& self, auto field) {
    field.optional(0, self.itemid);
    field.optional(1, self.itemtype);
    field.optional(2, self.itemnum);
    field.optional(3, self.extype);
    field.optional(4, self.exnum);
    field.optional(5, self.buylimit);
  }
};

// What a luck card gave.
struct RspItem : DataRecord<RspItem> {
  int32_t id = 0;
  int32_t type = 0;
  int32_t num = 0;
  int32_t appid = 0;

  static void fields(auto& self, auto field) {
    field.optional(0, self.id);
    field.optional(1, self.type);
    field.optional(2, self.num);
    field.optional(3, self.appid);
  }
};

}  // namespace tillora::Farm_DataIFC
