// The parsers of the warehouse's and the bag's answers. Each gives a list of WareHouseItem records, or nothing for an
// answer of another shape.
#pragma once

#include "game/control/http/JsonParser.h"

namespace tillora {

// Takes seeds, fry, tools and fish food; the last two only when the app has their picture. Strict JSON only.
class BagDataParser final : public IParser {
 public:
  Value parser(const Value& raw) override;
};

class WareHouseCropProductsParser final : public JsonParser {
 public:
  Value parser(const Value& raw) override;
};

class WareHouseFishProductsParser final : public JsonParser {
 public:
  Value parser(const Value& raw) override;
};

class WareHouseCropSeedsParser final : public JsonParser {
 public:
  Value parser(const Value& raw) override;
};

}  // namespace tillora
