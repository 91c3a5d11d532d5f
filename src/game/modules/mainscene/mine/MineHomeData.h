// The mine's records as the server sent them. Each is a view of the answer's own map, so that two views of one record
// see each other's changes and a list sorted in place stays the home data's list. Reading is loose: an absent field
// reads 0 or "", a user number may come as text or beyond 31 bits, a flag as 1 or true. A view of nothing is false and
// ignores writes.
//
//   MinerRecord miner = model->getMinerInfo(12);
//   if (miner && miner.isIdle()) miner.set("b_t", app.serverTime());
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Value.h"

namespace tillora {

class MineRecord {
 public:
  MineRecord() = default;
  explicit MineRecord(Value raw) : raw_(std::move(raw)) {}

  explicit operator bool() const { return raw_.isMap(); }
  bool operator==(const MineRecord& other) const { return raw_ == other.raw_; }
  const Value& raw() const { return raw_; }
  Value operator[](std::string_view key) const { return raw_[key]; }
  bool has(std::string_view key) const { return raw_.has(key); }

  // 0 for an absent or unreadable field.
  int num(std::string_view key) const { return raw_[key].toInt(); }
  int64_t num64(std::string_view key) const { return raw_[key].toInt64(); }
  double real(std::string_view key) const;
  uint32_t uinOf(std::string_view key) const { return raw_[key].toUint(); }
  std::string text(std::string_view key) const { return raw_[key].textOr(); }
  // 1, "1" and true are set; 0, "0", false, "" and absent are not.
  bool flag(std::string_view key) const;
  // A list field, or an empty list that is not kept.
  Value list(std::string_view key) const;
  void set(std::string_view key, Value value) const;

 protected:
  Value raw_;
};

// One miner of the player, an element of `miner`. The five attributes include the worn equipment's flat bonuses.
class MinerRecord : public MineRecord {
 public:
  using MineRecord::MineRecord;

  int id() const { return num("id"); }
  int star() const { return num("star"); }
  int pk() const { return num("pk"); }
  int rate() const { return num("rate"); }
  int power() const { return num("power"); }
  int v() const { return num("v"); }
  int max_load() const { return num("max_load"); }
  int ex_f_rate() const { return num("ex_f_rate"); }
  int ex_rate() const { return num("ex_rate"); }
  int ex_power() const { return num("ex_power"); }
  int ex_v() const { return num("ex_v"); }
  int ex_max_load() const { return num("ex_max_load"); }
  // Tool-book progress `ex1` to `ex5`.
  int ex(int n) const;
  int limit() const { return num("limit"); }
  int64_t b_t() const { return num64("b_t"); }
  int output() const { return num("output"); }
  int out_id() const { return num("out_id"); }
  int s_output() const { return num("s_output"); }
  int xiyou_output() const { return num("xiyou_output"); }
  uint32_t f_uin() const { return uinOf("f_uin"); }
  int f_index() const { return num("f_index"); }
  int f_lv() const { return num("f_lv"); }
  std::string userName() const { return text("userName"); }
  int64_t dispatch_t() const { return num64("dispatch_t"); }
  int64_t study_t() const { return num64("study_t"); }
  int pk_work_sec() const { return num("pk_work_sec"); }
  uint32_t pk_enemy_uin() const { return uinOf("pk_enemy_uin"); }
  std::string pk_enemy_nick() const { return text("pk_enemy_nick"); }
  int pk_mine_index() const { return num("pk_mine_index"); }
  // Entries `skillId`, `lv`, `isGenius`; the innate skill first.
  Value skill_list() const { return list("skill_list"); }
  // Entries `key` (slot type) and `value` (the equipment's `idx` + 1).
  Value useEquip() const { return list("useEquip"); }
  // The unlocked attribute-grid cells, entries with `gridId`.
  Value attrData() const { return list("attrData"); }
  int blood() const { return num("blood"); }

  // Not working, nothing to collect and not away in a remote mine.
  bool isIdle() const { return b_t() == 0 && output() == 0 && dispatch_t() == 0; }
};

// One pit of the own or a visited mine, an element of `pitlist`.
class PitRecord : public MineRecord {
 public:
  using MineRecord::MineRecord;

  int id() const { return num("id"); }
  int p_lv() const { return num("p_lv"); }
  int64_t b_t() const { return num64("b_t"); }
  uint32_t uin() const { return uinOf("uin"); }
  std::string userName() const { return text("userName"); }
  int m_id() const { return num("m_id"); }
  int pk() const { return num("pk"); }
  int rate() const { return num("rate"); }
  int power() const { return num("power"); }
  int v() const { return num("v"); }
  int max_load() const { return num("max_load"); }
  int out_id() const { return num("out_id"); }
  bool safe() const { return flag("safe"); }
  // As sent; a negative value stands for 60.
  int pk_rate() const { return num("pk_rate"); }
  // The percentage that is applied: 60 for a negative `pk_rate`.
  int appliedPkRate() const;
  bool isFree() const { return uin() == 0; }
};

// One equipment instance, an element of `equipList`.
class EquipItem : public MineRecord {
 public:
  using MineRecord::MineRecord;

  int id() const { return num("id"); }
  int idx() const { return num("idx"); }
  int lv() const { return num("lv"); }
  int star() const { return num("star"); }
  int type() const { return num("type"); }
  int useMiner() const { return num("useMiner"); }
  int lockStatus() const { return num("lockStatus"); }
};

// The answer of the mine index: the player's own mine or a visited one.
class MineHomeData : public MineRecord {
 public:
  using MineRecord::MineRecord;

  int ecode() const { return num("ecode"); }
  std::string direction() const { return text("direction"); }
  int lv() const { return num("lv"); }
  int baoshi() const { return num("baoshi"); }
  int love() const { return num("love"); }
  int kd() const { return num("kd"); }
  int ljs() const { return num("ljs"); }
  int daibi() const { return num("daibi"); }
  int cb_coin() const { return num("cb_coin"); }
  int jia_su() const { return num("jia_su"); }
  int safe_card() const { return num("safe_card"); }
  int pk_num() const { return num("pk_num"); }
  int pk_buy_limit() const { return num("pk_buy_limit"); }
  int piece_a() const { return num("piece_a"); }
  int piece_b() const { return num("piece_b"); }
  int piece_a_count() const { return num("piece_a_count"); }
  int piece_b_count() const { return num("piece_b_count"); }
  int lucky_num() const { return num("lucky_num"); }
  Value miner_list() const { return list("miner_list"); }
  int64_t miner_ref() const { return num64("miner_ref"); }
  int64_t chui_t() const { return num64("chui_t"); }
  int freeUseTimes() const { return num("freeUseTimes"); }
  int lingli() const { return num("lingli"); }
  int lingqi() const { return num("lingqi"); }
  int64_t kd_t() const { return num64("kd_t"); }
  int kd_num() const { return num("kd_num"); }
  int rl_lv() const { return num("rl_lv"); }
  Value rep() const { return list("rep"); }
  int max_rep() const { return num("max_rep"); }
  Value bag() const { return list("bag"); }
  int max_bag() const { return num("max_bag"); }
  Value miner() const { return list("miner"); }
  int max_miner() const { return num("max_miner"); }
  int free_miner() const { return num("free_miner"); }
  Value pitlist() const { return list("pitlist"); }
  Value card() const { return list("card"); }
  Value equipList() const { return list("equipList"); }
  Value equipRep() const { return list("equipRep"); }
  Value team_list() const { return list("team_list"); }
  int friend_limit() const { return num("friend_limit"); }
  int star_limit() const { return num("star_limit"); }
  int lv_limit() const { return num("lv_limit"); }
  int sum_harvest() const { return num("sum_harvest"); }

  // Typed copies of the lists; the records themselves are shared.
  std::vector<MinerRecord> miners() const;
  std::vector<PitRecord> pits() const;
  // Pit `id` 1 to 6, or a view of nothing.
  PitRecord pit(int id) const;
};

// The co-op team overview: `baseInfo`, `coin`, `member_list` (entries `uin`, `position`).
class TeamOverview : public MineRecord {
 public:
  using MineRecord::MineRecord;

  Value baseInfo() const { return raw_["baseInfo"]; }
  int coin() const { return num("coin"); }
  Value member_list() const { return list("member_list"); }
};

// The remote-mine hub as the hub request answered it and the hub's panels patched it.
class RemoteMineHub : public MineRecord {
 public:
  using MineRecord::MineRecord;

  Value common_list() const { return list("common_list"); }
  int self_mine() const { return num("self_mine"); }
  int64_t self_cpTime() const { return num64("self_cpTime"); }
  int dispatchNum() const { return num("dispatchNum"); }
  int allMineSearch() const { return num("allMineSearch"); }
  int up2lvSearch() const { return num("up2lvSearch"); }
  int cb_coin() const { return num("cb_coin"); }
};

}  // namespace tillora
