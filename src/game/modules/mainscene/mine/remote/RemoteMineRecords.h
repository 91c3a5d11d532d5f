// The records of one remote mine as the visit, hole and withdrawal answers send them. Views of the answer's own maps,
// read loosely like the mine's other records.
#pragma once

#include "game/modules/mainscene/mine/MineHomeData.h"

namespace tillora {

// A mine of the hub's list: `uin` the owner, `mineId` the kind, `cpTime` when a placed mine was opened (none for a
// public one).
class RemoteMineEntry : public MineRecord {
 public:
  using MineRecord::MineRecord;

  uint32_t uin() const { return uinOf("uin"); }
  int mineId() const { return num("mineId"); }
  int64_t cpTime() const { return num64("cpTime"); }
};

// Who holds a hole, and from when to when.
class HoleOccupant : public MineRecord {
 public:
  using MineRecord::MineRecord;

  int idx() const { return num("idx"); }
  uint32_t uin() const { return uinOf("uin"); }
  std::string playerName() const { return text("playerName"); }
  int64_t enterTime() const { return num64("enterTime"); }
  int64_t overTime() const { return num64("overTime"); }
};

// The answer of a visit: the occupants and when the mine was opened.
class RemoteMineVisit : public MineRecord {
 public:
  using MineRecord::MineRecord;

  Value member_list() const { return list("member_list"); }
  double cpTime() const { return real("cpTime"); }
};

// One of the player's miners in a hole, with its HP now.
class HoleTeamMiner : public MineRecord {
 public:
  using MineRecord::MineRecord;

  int mineId() const { return num("mineId"); }
  int blood() const { return num("blood"); }
};

// The team in a hole, the first of the hole answer's `miner_list`; `cpTime` is when the mine vanishes, and
// `miner_info` comes only for the player's own team.
class HoleTeam : public MineRecord {
 public:
  using MineRecord::MineRecord;

  double cpTime() const { return real("cpTime"); }
  double enterTime() const { return real("enterTime"); }
  double overTime() const { return real("overTime"); }
  bool isOwnTeam() const { return has("miner_info"); }
  std::vector<HoleTeamMiner> miner_info() const {
    std::vector<HoleTeamMiner> miners;
    for (const Value& each : list("miner_info").values()) miners.emplace_back(each);
    return miners;
  }
};

// A part of what a team brought: `id` 10 for treasure coins, else a mine item.
class RemoteLootItem : public MineRecord {
 public:
  using MineRecord::MineRecord;

  static constexpr int TREASURE_COINS = 10;

  int id() const { return num("id"); }
  int itemNum() const { return num("num"); }
};

}  // namespace tillora
