// One recharge package of the shop.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/Object.h"

namespace tillora {

class CashInfo final : public Object {
 public:
  uint32_t rmb() const { return rmbValue; }      // The price in yuan.
  uint32_t star() const { return starValue; }    // The star diamonds that it gives, `addValue` of them as a bonus.
  uint32_t count() const { return countValue; }  // What the payment service is asked for.

  int id = 0;
  std::string name;
  std::string icon_id;  // The configuration gives none.
  uint32_t rmbValue = 0;
  uint32_t starValue = 0;
  uint32_t addValue = 0;
  uint32_t countValue = 0;
  std::string rebatesValue;
};

}  // namespace tillora
