/*
 * Both parsers decode the answer with JsonParser and read its rows into records; the fish one
 * gives null for the row named "美人鱼".
 */
#include "game/model/shop/ShopParsers.h"

#include "game/model/RecordList.h"
#include "game/model/shop/ShopItem.h"

namespace tillora {

Value ShopCropParser::parser(const Value& raw) { return readRecordList(JsonParser::parser(raw), ShopCrop::parse); }

Value ShopFishParser::parser(const Value& raw) {
  return readRecordList(JsonParser::parser(raw), [](const Value& row) {
    auto fish = make<ShopFish>();
    fish->importObject(row);
    return fish->name == "美人鱼" ? nullptr : fish;
  });
}

}  // namespace tillora
