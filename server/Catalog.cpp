/*
 * Loads four XML documents from the application folder, keeps their text for handing out, and
 * builds lookup tables of crops, fish, tools and virtual items from the first. All of that happens
 * in the constructor, so a broken document stops it there with an exception. Later lookups only
 * read: an id that is not in the tables refuses the request. speedUpPrice reads its price table
 * from the second document at each call.
 */
#include "server/Catalog.h"

#include <fmt/core.h>

#include <cmath>

#include "runtime/core/Codecs.h"
#include "runtime/core/Json.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "server/Refusal.h"
#include "server/Secrets.h"

namespace tillora::server {
namespace {

Document readDocument(const std::string& folder, const std::string& name, std::string launchVariable) {
  const std::string path = fmt::format("{}/{}_v_0.xml", folder, name);
  std::string text = readWholeFile(path);
  Xml root = Xml::parse(text);
  if (!root) throw std::runtime_error(path + " is not well-formed XML; mend its fragments in server/data");
  // Seven hexadecimal digits are 28 bits, at most 268,435,455, so the sum fits an int. Adding 1
  // keeps the version above 0, the one that the file on disk carries.
  const int version = 1 + toInt(parseInt(md5Hex(text).substr(0, 7), 16));
  return {std::move(launchVariable), fmt::format("{}_v_{}.xml", name, version), std::move(text), std::move(root)};
}

// The reference points into the catalog's own map, so it holds for as long as the catalog does.
template <typename Table, typename Key>
const auto& findOrRefuse(const Table& table, const Key& key) {
  const auto found = table.find(key);
  if (found == table.end()) throw Refusal("没有这种物品。");
  return found->second;
}

}  // namespace

// Keeps the order of the text, which matters to speedUpPrice: it pairs two lists by position.
std::vector<int64_t> numberList(const std::string& text) {
  std::vector<int64_t> numbers;
  for (const std::string& piece : split(text, ",")) numbers.push_back(toInt64(parseInt(piece)));
  return numbers;
}

// The order of the documents is fixed, since mainData, addon, activities and cooperative pick them
// by index. They must be loaded before the tables below are filled.
Catalog::Catalog(const std::string& applicationFolder)
    : documents_{readDocument(applicationFolder, "data_zh_CN_m", "config_data_m"),
                 readDocument(applicationFolder, "addon_m", "config_addon_m"),
                 readDocument(applicationFolder, "activity_info_m", "config_actinfo"),
                 readDocument(applicationFolder, "cooperativeInfo", "config_cooperative")} {
  readCrops();
  readFishes();
  for (const Xml& element : mainData().child("tools").children("tool")) {
    const Tool tool{element.value("type").toInt(), element.value("id").toInt(), element.attribute("name"),
                    element.attribute("depict"), element.value("seconds").toInt()};
    tools_[{tool.type, tool.id}] = tool;
  }
  // The records lie in the first element of the "virtual" list, not in the list itself.
  for (const Value& record : json(mainData().child("virtual"))["virtual"][0].values()) {
    virtualItemNames_[record["id"].toInt()] = record["name"].textOr();
  }
}

Value Catalog::json(const Xml& section) {
  if (std::optional<Value> value = parseJson(section.text())) return *value;
  throw std::runtime_error(fmt::format("the configuration section <{}> is missing or holds no JSON", section.name()));
}

// A crop is put together from two sections: its name, level and stages come from the JSON records,
// its prices, output and experience from the XML element with the same id.
void Catalog::readCrops() {
  for (const Value& record : json(mainData().child("crops"))["crops"].values()) {
    const Xml prices = mainData().child("cropsParames").childWhere("crop", "id", record["id"].toText());
    Crop& crop = crops_[record["id"].toInt()];
    crop = {{.id = record["id"].toInt(),
             .name = record["name"].textOr(),
             .level = record["lv"].toInt(),
             .price = prices.value("price").toInt(),
             .couponPrice = prices.value("coupon_price").toInt(),
             .sale = prices.value("sale").toInt(),
             .output = prices.value("output").toInt(),
             .exp = prices.value("exp").toInt(),
             .stageEnds = numberList(record["cropGrow"].textOr()),
             .record = record},
            record["harvestNum"].toInt(),
            record["isRed"].toInt()};
    if (crop.stageEnds.size() != 6) throw std::runtime_error(crop.name + " needs six stage ends in its cropGrow");
  }
}

// Unlike a crop, a fish has its prices in the same JSON record as the rest.
void Catalog::readFishes() {
  for (const Value& record : json(mainData().child("waterPool"))["fish_info"].values()) {
    fishes_[record["id"].toInt()] = {{.id = record["id"].toInt(),
                                      .name = record["crop_name"].textOr(),
                                      .level = record["lock_level"].toInt(),
                                      .price = record["price"].toInt(),
                                      .couponPrice = record["coupon_price"].toInt(),
                                      .sale = record["sale"].toInt(),
                                      .output = record["output"].toInt(),
                                      .exp = record["exp"].toInt(),
                                      .stageEnds = numberList(record["cycle"].textOr()),
                                      .record = record},
                                     record["pool_lv"].toInt(),
                                     record["pool_size"].toInt()};
  }
}

const Crop& Catalog::crop(int id) const { return findOrRefuse(crops_, id); }
const Fish& Catalog::fish(int id) const { return findOrRefuse(fishes_, id); }
const Tool& Catalog::tool(int type, int id) const { return findOrRefuse(tools_, std::pair(type, id)); }

int Catalog::speedUpPrice(const std::string& table, int64_t seconds, bool ios) const {
  if (seconds <= 0) return 0;
  const Xml costs = addon().child("cashConfigNew").child(table);
  const std::vector<int64_t> marks = numberList(costs.attribute(ios ? "ios_times" : "and_times"));
  const std::vector<int64_t> prices = numberList(costs.attribute(ios ? "ios_values" : "and_values"));
  // Anything up to the first mark costs one diamond, and so does everything when the table has
  // fewer than two marks.
  if (marks.size() < 2 || seconds <= marks[0]) return 1;
  // The price rises along straight lines from mark to mark, and the last line goes on for ever.
  size_t end = 1;
  while (end + 1 < marks.size() && seconds > marks[end]) ++end;
  // With marks 60, 3600, 7200 and prices 1, 60, 100, for example, 5400 seconds fall on the second
  // line: (7200 - 3600) / (100 - 60) = 90 seconds a diamond, so 1800 / 90 + 60 = 80. For 9000
  // seconds the same line gives 5400 / 90 + 60 = 120. Two equal prices in a row make the divisor
  // infinite, which leaves the price flat. A part of a diamond is dropped.
  const double secondsPerDiamond = double(marks[end] - marks[end - 1]) / double(prices.at(end) - prices.at(end - 1));
  return toInt(std::floor(double(seconds - marks[end - 1]) / secondsPerDiamond + double(prices[end - 1])));
}

}  // namespace tillora::server
