/*
 * Turns the rows of the bag's and the warehouse's answers into WareHouseItem records. Each parser
 * decodes its answer and passes a row reader to readRecordList(). The seed readers build on each
 * other: namedItem() fills the common fields, cropSeed() adds to them, and bagSeed() and
 * storedSeed() finish the record. Crop products are read by position, the other rows by key.
 */
#include "game/model/warehouse/WareHouseParsers.h"

#include <algorithm>

#include "game/app/Consts.h"
#include "game/configs/DataZH.h"
#include "game/model/RecordList.h"
#include "game/model/warehouse/WareHouseItem.h"
#include "runtime/core/Json.h"
#include "runtime/display/Art.h"

namespace tillora {
namespace {

// Leaves isLock at its default of -1, so fry and tools, whose readers do not set it, cannot be
// locked.
Ref<WareHouseItem> namedItem(const Value& row, std::string_view idKey, std::string_view nameKey) {
  auto item = make<WareHouseItem>();
  item->id = row[idKey].toInt();
  item->name = row[nameKey].textOr();
  item->type = row["type"].toInt();
  item->amount = row["amount"].toInt();
  return item;
}

Ref<WareHouseItem> cropSeed(const Value& row) {
  auto seed = namedItem(row, "cId", "cName");
  seed->isLock = row["isLock"].toInt();
  seed->level = row["level"].toInt();
  seed->isSeed = true;
  return seed;
}

Ref<WareHouseItem> bagSeed(const Value& row) {
  auto seed = cropSeed(row);
  seed->lifecycle = row["lifecrycle"].toInt();
  seed->harvestNumber = row["harvestNumber"].toInt();
  if (const auto config = DataZH::getCropConfigById(seed->id)) {
    // Half of the configured price, cut to a whole number: 25 gives 12. Without a configuration
    // the price stays 0.
    seed->sale = (config->isCouponSeed() ? config->couponPrice() : config->goldPrice()) / 2;
  }
  return seed;
}

Ref<WareHouseItem> bagFry(const Value& row) {
  auto fry = namedItem(row, "fId", "tName");
  fry->isSeed = true;
  return fry;
}

// The server also lists tools that only other clients can show and use.
Ref<WareHouseItem> bagTool(const Value& row, std::string_view idKey) {
  auto tool = namedItem(row, idKey, "tName");
  tool->depict = row["depict"].textOr();
  return art::has(tool->assetURL()) ? tool : nullptr;
}

Ref<WareHouseItem> bagItem(const Value& row) {
  const Value type = row["type"];
  if (type == Consts::ITEM_TYPE_SEED) return bagSeed(row);
  if (type == Consts::ITEM_TYPE_FISH) return bagFry(row);
  if (type == Consts::ITEM_TYPE_TOOL) return bagTool(row, "tId");
  // Fish food and fry both keep their id under "fId", so only the type tells them apart.
  if (type == Consts::ITEM_TYPE_FISHFEED) return bagTool(row, "fId");
  return nullptr;
}

Ref<WareHouseItem> cropProduct(const Value& row) {
  auto item = make<WareHouseItem>();
  item->id = row[0].toInt();
  item->name = row[1].textOr();
  item->amount = row[2].toInt();
  item->sale = row[3].toInt();
  item->high_price = row[4].toInt();
  item->level = row[5].toInt();
  item->depict = row[6].textOr();
  item->isLock = row[7].toInt();
  item->type = row[8].toInt();
  // The configured name replaces the one in the row; a crop without a configuration keeps the
  // row's name.
  if (const auto config = DataZH::getCropConfigById(item->id)) {
    item->name = config->getName();
    item->bCoupon = config->isCouponSeed();
  }
  return item;
}

Ref<WareHouseItem> fishProduct(const Value& row) {
  auto item = make<WareHouseItem>();
  item->id = row["fid"].toInt();
  item->type = row["type"].toInt();
  item->amount = row["num"].toInt();
  item->isLock = row["lock"].toInt();
  // The row carries no name or price, so a fish without a configuration keeps an empty name and a
  // price of 0.
  if (const auto config = DataZH::getFishConfigById(item->id)) {
    item->name = config->getName();
    item->sale = config->getSale();
    item->bCoupon = config->couponPrice() > 0;
  }
  return item;
}

Ref<WareHouseItem> storedSeed(const Value& row) {
  auto seed = cropSeed(row);
  seed->lifecycle = row["lifecycle"].toInt();
  // Taken as it was sent, not halved as in bagSeed().
  seed->sale = row["price"].toInt();
  return seed;
}

}  // namespace

Value BagDataParser::parser(const Value& raw) {
  // Text that does not parse becomes an empty Value.
  return readRecordList(parseJson(raw.textOr()).value_or(Value()), bagItem);
}

Value WareHouseCropProductsParser::parser(const Value& raw) {
  const Value rows = JsonParser::parser(raw)["crop"];
  // One row that is not a list rejects the whole answer, since cropProduct() reads by position. An
  // answer without rows passes this test.
  return std::ranges::all_of(rows.values(), &Value::isList) ? readRecordList(rows, cropProduct) : Value();
}

Value WareHouseFishProductsParser::parser(const Value& raw) {
  return readRecordList(JsonParser::parser(raw), fishProduct);
}

Value WareHouseCropSeedsParser::parser(const Value& raw) { return readRecordList(JsonParser::parser(raw), storedSeed); }

}  // namespace tillora
