// The nicknames of the co-op team's members, fetched as a batch before a screen lists them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace tillora {

class IFarmApplication;

class CooperativeModel final : public Object {
 public:
  static CooperativeModel& getInstance();

  void initAPP(IFarmApplication& app) { app_ = &app; }
  // Empties the table, fetches the names and calls back; a failed fetch leaves every name "".
  void getNameByUin(const std::vector<uint32_t>& nickList, Callback<> onComplete);
  std::string getFriendNick(uint32_t uin) const;

 private:
  IFarmApplication* app_ = nullptr;
  Value names_;
};

}  // namespace tillora
