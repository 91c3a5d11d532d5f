/*
 * Keeps the family's level tables as function-local statics and answers lookups by searching a
 * table for the row whose level matches. memberMax joins two of the tables into one number, while
 * the job names and icon frames are separate lookups of their own. A number that matches no row,
 * job or icon gives nullptr, an empty text or 0, not an exception.
 */
#include "game/modules/windows/family/FamilyTables.h"

#include <algorithm>
#include <map>

namespace tillora::family {
namespace {

template <class Row>
const Row* rowOf(const std::vector<Row>& rows, int level) {
  // Compares the level field and not the position, so a table need not start at 1 or be without
  // gaps.
  const auto found = std::ranges::find(rows, level, &Row::level);
  // The pointer leads into the vector passed in, so that must outlive the call, as the static
  // tables do; a temporary would leave it dangling.
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace

const std::vector<FamilyRow>& familyRows() {
  // Built at the first call and then kept, so references and row pointers stay good. Rows must
  // rise by level, because memberMax keeps the last one that matches.
  static const std::vector<FamilyRow> rows = {
      {1, 50, 1, 1, 2, 6, 20000, 300, 200, 2000},       {2, 55, 1, 1, 2, 6, 22000, 350, 300, 3000},
      {3, 60, 1, 1, 2, 8, 24000, 400, 400, 4000},       {4, 65, 1, 1, 2, 8, 26000, 450, 500, 5000},
      {5, 70, 1, 1, 2, 10, 28000, 500, 600, 6000},      {6, 75, 1, 2, 3, 10, 30000, 550, 700, 7000},
      {7, 80, 1, 2, 3, 12, 32000, 600, 800, 8000},      {8, 85, 1, 2, 3, 12, 34000, 650, 900, 9000},
      {9, 90, 1, 2, 3, 14, 36000, 700, 1000, 10000},    {10, 95, 1, 2, 3, 14, 38000, 750, 1100, 11000},
      {11, 100, 1, 2, 4, 16, 40000, 800, 1200, 12000},  {12, 105, 1, 2, 4, 16, 42000, 850, 1300, 13000},
      {13, 110, 1, 2, 4, 18, 44000, 900, 1400, 14000},  {14, 115, 1, 2, 4, 18, 46000, 950, 1500, 15000},
      {15, 120, 1, 2, 5, 20, 48000, 1000, 1600, 16000},
  };
  return rows;
}

const std::vector<HouseRow>& houseRows() {
  // The fourth number is what a level adds, not a running total, since memberMax sums it.
  static const std::vector<HouseRow> rows = {
      {1, 20000, 4, 5, 3}, {2, 60000, 12, 5, 6}, {3, 140000, 28, 5, 9}, {4, 260000, 52, 5, 12}, {5, 420000, 84, 10, 15},
  };
  return rows;
}

const std::vector<ShopRow>& shopRows() {
  static const std::vector<ShopRow> rows = {
      {1, 0, 0, 0, 0},       {2, 50000, 10, 1, 5},   {3, 80000, 16, 1, 7},
      {4, 120000, 24, 1, 9}, {5, 200000, 40, 1, 11}, {6, 300000, 60, 1, 13},
  };
  return rows;
}

const std::vector<MainBuildingRow>& mainBuildingRows() {
  // Each row is the step up from its level, so the last one, 15, carries zeros.
  static const std::vector<MainBuildingRow> rows = {
      {1, 20000, 2},      {2, 40000, 4},      {3, 60000, 8},      {4, 100000, 14},    {5, 200000, 22},
      {6, 400000, 32},    {7, 600000, 44},    {8, 900000, 58},    {9, 1300000, 74},   {10, 1800000, 92},
      {11, 2500000, 112}, {12, 3300000, 134}, {13, 4200000, 158}, {14, 5600000, 184}, {15, 0, 0},
  };
  return rows;
}

const FamilyRow* getFamilyConfig(int level) { return rowOf(familyRows(), level); }
const HouseRow* getHouseConfigAt(int level) { return rowOf(houseRows(), level); }
const ShopRow* getShopConfigAt(int level) { return rowOf(shopRows(), level); }
const MainBuildingRow* getMainBuildingConfigAt(int level) { return rowOf(mainBuildingRows(), level); }

// Family level 7 with a level 2 house gives 80 + 5 + 5 = 90. A family level above 15 keeps the 120
// of the last row.
int memberMax(int familyLevel, int houseLevel) {
  int places = 0;
  for (const FamilyRow& row : familyRows()) {
    // Overwrites where the house loop adds, so only the last fitting row counts.
    if (row.level <= familyLevel) places = row.memMax;
  }
  for (const HouseRow& row : houseRows()) {
    if (row.level <= houseLevel) places += row.effect;
  }
  return places;
}

std::string jobName(int level) {
  static const char* const kNames[] = {"族长", "副族长", "长老", "精英", "成员"};
  // The range is tested before the index is used: 1 reads kNames[0], 5 reads kNames[4].
  return level >= 1 && level <= 5 ? kNames[level - 1] : "";
}

int itemIconFrame(int type, int id) {
  static const std::map<std::string, int> kFrames = {
      {"110_1", 4},    {"110_2", 1},   {"110_3", 8},   {"110_5", 5},   {"111_106", 6},  {"111_108", 6},
      {"111_109", 3},  {"37_853", 13}, {"111_18", 24}, {"111_19", 21}, {"111_201", 22}, {"111_211", 23},
      {"111_1111", 7}, {"97_3", 17},   {"97_4", 14},   {"97_5", 15},   {"97_6", 16},    {"97_7", 12},
      {"97_8", 18},    {"97_9", 19},   {"97_10", 9},   {"97_11", 10},  {"97_12", 11},
  };
  // Type 97 with id 10 makes "97_10" and gives 9. The underscore keeps 1 with 11 apart from 11
  // with 1.
  const auto found = kFrames.find(std::to_string(type) + "_" + std::to_string(id));
  return found == kFrames.end() ? 0 : found->second;
}

}  // namespace tillora::family
