// The sea's requests and replies. ECmdId.h says which belong to which command.
#pragma once

#include "game/gateway/Farm_DataIFC/Records.h"

namespace tillora::Farm_DataIFC {

// The request of every command that has at most one argument.
struct ReqComm : DataRecord<ReqComm> {
  int64_t reserve = 0;

  static void fields(auto& self, auto field) { field.optional(0, self.reserve); }
};

// The reply of every command that has at most one result.
struct RspComm : DataRecord<RspComm> {
  int32_t code = 0;
  int32_t reserve = 0;

  static void fields(auto& self, auto field) {
    field.optional(0, self.code);
    field.optional(1, self.reserve);
  }
};

// A refusal. It comes under a body command other than the request's.
struct ErrorMsg : DataRecord<ErrorMsg> {
  int32_t code = 0;
  Optional<std::string> msg;

  static void fields(auto& self, auto field) {
    field.optional(0, self.code);
    field.optional(1, self.msg);
  }
};

struct ReqUpGun : DataRecord<ReqUpGun> {
  int32_t gid = 0;
  int32_t level = 0;  // The level asked for.

  static void fields(auto& self, auto field) {
    field.optional(0, self.gid);
    field.optional(1, self.level);
  }
};

struct ReqEquipStone : DataRecord<ReqEquipStone> {
  Optional<Stone> stone;  // The gem to put in; all zero to take one out.
  int32_t index = 0;      // The slot to empty, from 1; 0 to put a gem in.
  int32_t type = 0;       // 1 puts in, 2 takes out.

  static void fields(auto& self, auto field) {
    field.optional(0, self.stone);
    field.optional(1, self.index);
    field.optional(2, self.type);
  }
};

struct ReqMixStone : DataRecord<ReqMixStone> {
  Optional<Stone> stone;
  int32_t onekey = 0;  // 0 composes five gems of this stack, 1 all that can be composed.

  static void fields(auto& self, auto field) {
    field.optional(0, self.stone);
    field.optional(1, self.onekey);
  }
};

struct ReqOneKey : DataRecord<ReqOneKey> {
  Optional<std::vector<int64_t>> vUin;  // One friend, or everyone in the ranking.

  static void fields(auto& self, auto field) { field.optional(0, self.vUin); }
};

struct ReqEndGame : DataRecord<ReqEndGame> {
  int32_t starFish = 0;
  int32_t totalScore = 0;  // Of all fish that appeared.
  int32_t pinji = 0;       // The grade.
  int32_t score = 0;
  int32_t timeFish = 0;
  int32_t delayTimes = 0;        // Extra-time purchases.
  Optional<std::string> seakey;  // The play's signature.

  static void fields(auto& self, auto field) {
    field.optional(0, self.starFish);
    field.optional(1, self.totalScore);
    field.optional(2, self.pinji);
    field.optional(3, self.score);
    field.optional(4, self.timeFish);
    field.optional(5, self.delayTimes);
    field.optional(6, self.seakey);
  }
};

// The player's whole sea state.
struct RspIndex : DataRecord<RspIndex> {
  Optional<UserBaseData> userBase;
  Optional<std::map<int32_t, Stone>> mStone;  // The gem warehouse, by stoneId × 100000 + level.
  GameData stGameData;
  std::map<int32_t, WeaponData> mWeapon;  // By gun id.
  Optional<HistoryData> history;
  Optional<std::vector<PresentData>> vBePresent;
  Optional<DayClearStruct> stdayClear;
  int32_t lastWeekIndex = 0;
  int32_t canDrawGift = 0;
  int32_t canUse = 0;  // 1 while playing is closed; `text` then says why.
  Optional<std::string> text;

  static void fields(auto& self, auto field) {
    field.optional(0, self.userBase);
    field.optional(1, self.mStone);
    field.required(2, self.stGameData);
    field.required(3, self.mWeapon);
    field.optional(4, self.history);
    field.optional(5, self.vBePresent);
    field.optional(6, self.stdayClear);
    field.optional(7, self.lastWeekIndex);
    field.optional(8, self.canDrawGift);
    field.optional(9, self.canUse);
    field.optional(10, self.text);
  }
};

struct RspUpGun : DataRecord<RspUpGun> {
  Optional<WeaponData> wp;
  int32_t beike = 0;  // Shells spent.
  int32_t star = 0;   // Star diamonds spent.

  static void fields(auto& self, auto field) {
    field.optional(0, self.wp);
    field.optional(1, self.beike);
    field.optional(2, self.star);
  }
};

struct RspEquipStone : DataRecord<RspEquipStone> {
  Optional<std::vector<Slot>> vSlot;  // Every open slot after the change.

  static void fields(auto& self, auto field) { field.optional(0, self.vSlot); }
};

struct RspOpenSlot : DataRecord<RspOpenSlot> {
  Optional<std::vector<Slot>> vSlot;  // Every open slot after the change.

  static void fields(auto& self, auto field) { field.optional(0, self.vSlot); }
};

struct RspMixStone : DataRecord<RspMixStone> {
  Optional<std::map<int32_t, Stone>> mStone;  // The whole warehouse afterwards.
  Optional<Stone> stone;

  static void fields(auto& self, auto field) {
    field.optional(0, self.mStone);
    field.optional(1, self.stone);
  }
};

// What a play has won.
struct RspEndGame : DataRecord<RspEndGame> {
  int32_t exp = 0;
  int32_t beike = 0;
  int32_t coin = 0;
  int32_t coupon = 0;
  int32_t stoneId = 0;
  int32_t star = 0;

  static void fields(auto& self, auto field) {
    field.optional(0, self.exp);
    field.optional(1, self.beike);
    field.optional(2, self.coin);
    field.optional(3, self.coupon);
    field.optional(4, self.stoneId);
    field.optional(5, self.star);
  }
};

struct RspFanPai : DataRecord<RspFanPai> {
  Optional<std::vector<RspItem>> vItem;  // One for each card turned.

  static void fields(auto& self, auto field) { field.optional(0, self.vItem); }
};

struct RspExchangeIndex : DataRecord<RspExchangeIndex> {
  Optional<std::vector<ExchangeItem>> vExchange;
  int64_t exRefreshStamp = 0;
  int32_t exRefreshTimes = 0;  // Paid refreshes so far.

  static void fields(auto& self, auto field) {
    field.optional(0, self.vExchange);
    field.optional(1, self.exRefreshStamp);
    field.optional(2, self.exRefreshTimes);
  }
};

struct RspExchangeItem : DataRecord<RspExchangeItem> {
  Optional<ExchangeItem> item;
  int32_t id = 0;

  static void fields(auto& self, auto field) {
    field.optional(0, self.item);
    field.optional(1, self.id);
  }
};

struct RspFriList : DataRecord<RspFriList> {
  Optional<std::map<int64_t, FriInfo>> mFriInfo;

  static void fields(auto& self, auto field) { field.optional(0, self.mFriInfo); }
};

struct RspOneKey : DataRecord<RspOneKey> {
  int32_t onekey = 0;                    // 0 when it concerned one friend only.
  int32_t health = 0;                    // The player's stamina after receiving.
  Optional<std::vector<int64_t>> vUins;  // The friends whose stamina was received.

  static void fields(auto& self, auto field) {
    field.optional(0, self.onekey);
    field.optional(1, self.health);
    field.optional(2, self.vUins);
  }
};

}  // namespace tillora::Farm_DataIFC
