// The parsers of the shop's answers. Each gives a list of records, or nothing for an answer of another shape.
#pragma once

#include "game/control/http/JsonParser.h"

namespace tillora {

// Gives ShopCrop records.
class ShopCropParser final : public JsonParser {
 public:
  Value parser(const Value& raw) override;
};

// Gives ShopFish records, without the mermaid.
class ShopFishParser final : public JsonParser {
 public:
  Value parser(const Value& raw) override;
};

}  // namespace tillora
