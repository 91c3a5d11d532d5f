// The family's fixed tables: what each family level allows, and what the house, the shop and the main building cost
// to raise. Every lookup searches for the row of the level asked for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tillora::family {

struct FamilyRow {
  int level, memMax, zzNum, fzzNum, zlNum, jyNum, ziJinLimit, geRenLimit, jc, qdcc;
};
// `zj` and `time` raise the house to this level.
struct HouseRow {
  int level, zj, time, effect, zjd;
};
struct ShopRow {
  int level, zj, time, ef, zjd;
};
// Rising from this level to the next.
struct MainBuildingRow {
  int level, zj, needTime;
};

const std::vector<FamilyRow>& familyRows();
const std::vector<HouseRow>& houseRows();
const std::vector<ShopRow>& shopRows();
const std::vector<MainBuildingRow>& mainBuildingRows();

// nullptr when no row has the level.
const FamilyRow* getFamilyConfig(int level);
const HouseRow* getHouseConfigAt(int level);
const ShopRow* getShopConfigAt(int level);
const MainBuildingRow* getMainBuildingConfigAt(int level);

// The places of the highest family row not above the level, and those of every house level up to the house's.
int memberMax(int familyLevel, int houseLevel);
// "族长" to "成员" for 1 to 5, else empty.
std::string jobName(int level);
// The frame of the family's own item pictures that shows an item, or 0.
int itemIconFrame(int type, int id);

}  // namespace tillora::family
