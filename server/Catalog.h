// The configuration documents that the service hands out, and what its own rules read from them. So the game and the
// service always agree on prices and growing times.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/Value.h"
#include "runtime/core/Xml.h"

namespace tillora::server {

// The item type codes of answers and configuration.
namespace item_type {
inline constexpr int kSeed = 1;
inline constexpr int kFertiliser = 3;
inline constexpr int kGold = 6;
inline constexpr int kExperience = 7;
inline constexpr int kFish = 23;
inline constexpr int kFishFood = 24;
inline constexpr int kVirtual = 37;
inline constexpr int kCoupons = 39;
inline constexpr int kDiamonds = 42;
// The mine's own goods, kept in its record: id 1 are its gems.
inline constexpr int kMine = 110;
inline constexpr int kMineGems = 1;
}  // namespace item_type

// What crops and fish have in common.
struct Species {
  int id = 0;
  std::string name;
  int level = 0;        // That the player needs.
  int price = 0;        // Of one seed or fry in gold...
  int couponPrice = 0;  // ...or, when above 0, in coupons.
  int sale = 0;         // Of one product.
  int output = 0;
  int exp = 0;
  std::vector<int64_t> stageEnds;  // Seconds after planting.
  Value record;                    // Its whole JSON record.
};

struct Crop : Species {
  int seasons = 1;
  int landClass = 0;  // 0 grows anywhere; 1, 2 and 3 need red, black and gold land or better.
};

struct Fish : Species {
  int poolLevel = 0;  // The pond's level times ten, plus its stars.
  int poolSize = 1;
};

struct Tool {
  int type = 0;
  int id = 0;
  std::string name;
  std::string depict;
  int seconds = 0;  // Of growth that it saves.
};

struct Document {
  std::string launchVariable;  // Under which the game is told its address.
  std::string fileName;        // Carries a version that changes with the text.
  std::string text;
  Xml root;
};

class Catalog {
 public:
  explicit Catalog(const std::string& applicationFolder);

  const std::vector<Document>& documents() const { return documents_; }
  const Xml& mainData() const { return documents_[0].root; }
  const Xml& addon() const { return documents_[1].root; }
  const Xml& activities() const { return documents_[2].root; }
  const Xml& cooperative() const { return documents_[3].root; }
  // The JSON that a section holds; throws when it holds none.
  static Value json(const Xml& section);

  const std::map<int, Crop>& crops() const { return crops_; }
  const std::map<int, Fish>& fishes() const { return fishes_; }
  const std::map<int, std::string>& virtualItemNames() const { return virtualItemNames_; }
  // These three refuse the request when there is no such thing.
  const Crop& crop(int id) const;
  const Fish& fish(int id) const;
  const Tool& tool(int type, int id) const;

  // The star diamonds that skipping so much growth costs. `table` is "cropCost" or "fishCost".
  int speedUpPrice(const std::string& table, int64_t seconds, bool ios) const;

 private:
  void readCrops();
  void readFishes();

  std::vector<Document> documents_;
  std::map<int, Crop> crops_;
  std::map<int, Fish> fishes_;
  std::map<std::pair<int, int>, Tool> tools_;
  std::map<int, std::string> virtualItemNames_;
};

// The numbers of a comma list in the configuration.
std::vector<int64_t> numberList(const std::string& text);

}  // namespace tillora::server
