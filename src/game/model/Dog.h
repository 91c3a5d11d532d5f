// The watch dog of a farm.
#pragma once

#include <string>

#include "runtime/core/Value.h"

namespace tillora {

class Dog final : public Object {
 public:
  explicit Dog(const Value& jsonObj = {}) { importObject(jsonObj); }

  // None changes nothing.
  void importObject(const Value& jsonObj);

  std::string hostPlayerName;  // The farm's owner.
  int dogId = 0;
  int isHungry = 0;  // 0: fed and awake.
  double validTime = 0;
  int hours = 0;  // Of dog food left.
};

}  // namespace tillora
