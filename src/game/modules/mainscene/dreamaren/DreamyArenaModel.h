// Spiral cultivation of three-, four- and five-star miners: the grids of cells that each add a bonus once unlocked,
// the bonds between miner types, a miner's maximum HP, the dream skills' texts, and the few requests of its own. One
// instance a run, which reads the co-operative file once; every new mine controller hands it the current model.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/modules/mainscene/mine/MineHomeData.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Xml.h"

namespace tillora {

class IFarmApplication;
class MineModel;

class DreamyArenaModel final : public Object {
 public:
  using Answer = Callback<const Value&>;

  static DreamyArenaModel& getInstance();
  DreamyArenaModel();

  void setApp(IFarmApplication& app) { _app = &app; }
  void setMineModel(const Ref<MineModel>& mineModel) { _mineModel = mineModel; }
  // The attribute-training configuration; an empty map when the section is missing or no JSON.
  const Value& cfg() const { return cfg_; }

  IFarmApplication* _app = nullptr;
  Ref<MineModel> _mineModel;
  // The player's miner type ids in home-data order, as of the last resetMinerArr.
  std::vector<int> minerIdList;
  void resetMinerArr();

  // ---- Grids.
  int getAttributeLen(int star) const;
  // The cell element; empty for another star or an index without a cell.
  Xml getAttributeCfg(int star, int index) const;
  // Adds one cell to a summary: a list of maps `attrId`, `attrValue`, `valueType`, `showName`.
  static Value encodeDescribe(Value data, const Xml& cfg);
  // The summary of a miner's unlocked cells, by `attrId` ascending.
  Value getMinerAttrSummary(const MinerRecord& miner) const;
  int GetMinerMaxBlood(int minerid) const;
  // The most HP that this record allows: four per point of stamina, with its training and its dream skill.
  int maxBloodOf(const MinerRecord& miner) const;

  // ---- Dream skills.
  int getDreamSkillValueByLv(int skillId, int lv) const;
  static std::string getDreamSkillInfo(const Xml& cfg, int skillValue);

  // ---- Bonds.
  std::string get_jiban_describe(int minerID, const std::vector<int>& minerArr) const;
  int get_jiban_id(int minerID, const std::vector<int>& minerArr) const;
  int getJibanIDByMinerArray(const std::vector<int>& minerArr) const;

  // ---- Requests. Without `onError`, a refusal shows its `direction` or "系统繁忙，请稍后重试！", and so does a
  // transport failure; with it, `onError` gets the refusal's answer, or undefined for a transport failure.
  void unLockAttribute(int minerid, int id, int toolType, Answer onComplete, Answer onError = {});
  void queryBuyLottory(int type, int num, Answer onComplete, Answer onError = {});
  void minerInHouse(int id, Answer onComplete, Answer onError = {});
  void requestHouseData(Answer onComplete, Answer onError = {});
  void outHouse(int id, Answer onComplete, Answer onError = {});

 private:
  struct Bond {
    std::string describe;
    std::vector<int> miners;
  };
  void send(int requestId, Value query, Value form, Answer onComplete, Answer onError);
  bool isComplete(const Bond& bond, const std::vector<int>& minerArr) const;

  Value cfg_;
  std::map<int, std::map<int, Xml>> grids_;  // star → grid index → cell
  std::map<int, int> gridCounts_;            // star → cells
  std::map<int, Bond> bonds_;
  std::map<int, std::vector<int>> bondsOfMiner_;
};

}  // namespace tillora
