#include "game/model/Dog.h"

namespace tillora {

void Dog::importObject(const Value& jsonObj) {
  if (jsonObj.isNone()) return;
  dogId = jsonObj["dogId"].toInt();
  isHungry = jsonObj["isHungry"].toInt();
  validTime = jsonObj["validTime"].toInt();
}

}  // namespace tillora
