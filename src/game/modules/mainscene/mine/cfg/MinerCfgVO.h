// One miner type of the add-on file's mine section, in either of its two schemas.
#pragma once

#include <string>

#include "runtime/core/Object.h"

namespace tillora {

class Xml;

class MinerCfgVO final : public Object {
 public:
  // `newSchema`: an element of "minerlist"; otherwise of "miners", whose types have no prices or description.
  static Ref<MinerCfgVO> parse(const Xml& element, bool newSchema);

  int id = 0;
  std::string name;
  int star = 0;
  int pkMin = 0;
  int pkMax = 0;
  int pkMax_new = 0;  // The ceiling after training: the maximum plus "pk_ex".
  int powerMin = 0;
  int powerMax = 0;
  int powerMax_new = 0;
  int treasureMin = 0;
  int treasureMax = 0;
  int treasureMax_new = 0;
  int eficiencyMin = 0;
  int eficiencyMax = 0;
  int eficiencyMax_new = 0;
  int loadMin = 0;
  int loadMax = 0;
  int loadMax_new = 0;
  int skill = 0;
  std::string skilldes;
  // Prices: mine gems, star diamonds, red and green recruit coupons, tokens.
  int baoshi = 0;
  int zuan = 0;
  int a = 0;
  int b = 0;
  int daibi = 0;
  std::string desc;
  bool isSuperMiner = false;
  std::string imgURL;
  std::string headURL;

  // "一星" to "六星"; "" for any other star.
  std::string starName() const;
};

}  // namespace tillora
