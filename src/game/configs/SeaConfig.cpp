#include "game/configs/SeaConfig.h"

#include <algorithm>

#include "runtime/core/Run.h"

namespace tillora {

std::map<int, Value> SeaConfig::seaLevelCfgs;
std::map<int, std::vector<int>> SeaConfig::mustShowFish;
int SeaConfig::maxSeaLevel = 0;
std::vector<Value> SeaConfig::normalFishes;
std::vector<Value> SeaConfig::evtFishs;
int SeaConfig::maxEvtFishNum = 0;
Value SeaConfig::seaConfs;
Value SeaConfig::seaExchange;

namespace {

using Records = std::map<int, Value>;

// A fish whose extension has a higher type than this sets off an event.
constexpr int kLastBonusFishType = 5;

Records guns;
Records gems;
Records fish;

const ResetEachRun kReset(SeaConfig::seaLevelCfgs, SeaConfig::mustShowFish, SeaConfig::maxSeaLevel,
                          SeaConfig::normalFishes, SeaConfig::evtFishs, SeaConfig::maxEvtFishNum, SeaConfig::seaConfs,
                          SeaConfig::seaExchange, guns, gems, fish);

Records indexBy(const Value& records, std::string_view key) {
  Records index;
  for (const Value& record : records.values()) index[record[key].toInt()] = record;
  return index;
}

Value lookUp(const Records& records, int key) { return records.contains(key) ? records.at(key) : Value(); }

void readLevels(const Value& levels) {
  SeaConfig::seaLevelCfgs = indexBy(levels, "level");
  SeaConfig::maxSeaLevel = static_cast<int>(levels.size());
  SeaConfig::mustShowFish.clear();
  for (const auto& [level, record] : SeaConfig::seaLevelCfgs) {
    auto& ids = SeaConfig::mustShowFish[level];
    for (const Value& shown : record["showFish"].values()) ids.push_back(shown["fishID"].toInt());
  }
}

void readFish(const Value& records) {
  fish = indexBy(records, "id");
  SeaConfig::normalFishes.clear();
  SeaConfig::evtFishs.clear();
  for (const Value& record : records.values()) {
    if (!record["asset_url"].truthy()) continue;
    const int type = record["extension"][0]["type"].toInt();
    if (type == 0) SeaConfig::normalFishes.push_back(record);
    if (type > kLastBonusFishType) SeaConfig::evtFishs.push_back(record);
  }
  SeaConfig::maxEvtFishNum = static_cast<int>(SeaConfig::evtFishs.size());
}

}  // namespace

void SeaConfig::init(const Value& seaConfigs) {
  readLevels(seaConfigs["seaLevel"]);
  guns = indexBy(seaConfigs["seaGun"], "id");
  gems = indexBy(seaConfigs["seaGem"], "id");
  readFish(seaConfigs["seaFish"]);
  seaExchange = seaConfigs["seaExchange"];
  seaConfs = seaConfigs["seaConf"][0];
}

Value SeaConfig::getGunCfg(int id) { return lookUp(guns, id); }

Value SeaConfig::getGemCfg(int id) { return lookUp(gems, id); }

Value SeaConfig::getFishCfg(int id) { return lookUp(fish, id); }

Value SeaConfig::getSeaPoolCfg(int level) { return lookUp(seaLevelCfgs, std::min(level, maxSeaLevel)); }

}  // namespace tillora
