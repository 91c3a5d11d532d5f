// The two players that the panels show, read from the application each time: nothing is copied.
#pragma once

#include "runtime/core/Object.h"

namespace tillora {

class IFarmApplication;
class PlayerData;

class PersonInfoModel final : public Object {
 public:
  explicit PersonInfoModel(IFarmApplication& app) : app_(app) {}

  const Ref<PlayerData>& hostPlayer() const;
  // The owner of the farm that is shown.
  const Ref<PlayerData>& currentPlayer() const;
  // Whether both are there and are the same player.
  bool isHostPlayer() const;

 private:
  IFarmApplication& app_;
};

}  // namespace tillora
