// The running game, for tests of the farmland.
#pragma once

#include <gmock/gmock.h>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/app/api/IModuleMainScene.h"
#include "game/model/GameData.h"
#include "game/model/PlayerData.h"
#include "game/model/warehouse/WareHouseItem.h"
#include "game/modules/business/warehouse/ModuleWarehouseBag.h"
#include "game/modules/business/warehouse/WarehouseBagController.h"
#include "game/modules/business/warehouse/WarehouseBagModel.h"
#include "game/modules/mainscene/farmland/FarmLand.h"
#include "runtime/display/DisplayObject.h"
#include "tests/support/GameTest.h"

namespace tillora {

class FarmlandTest : public GameTest {
 protected:
  // The first has no dog; the second's watches the plots 0, 3, 6 and so on.
  static constexpr char kNeighbour[] = "20001";
  static constexpr char kDogOwner[] = "20002";

  void enter(const std::string& account = "farmer") { play("account " + account + "\ninclude common/farm.journey"); }

  std::vector<Ref<FarmLand>> lands() {
    return app().moduleAs<IModuleMainScene>(Consts::MODULE_MAIN_SCENE)->getAllLands().value();
  }
  Ref<FarmLand> land(int index) { return lands().at(index); }

  Ref<PlayerData> player(const std::string& uin) {
    for (const auto& each : GameData::friends) {
      if (each->uin == uin) return each;
    }
    return nullptr;
  }
  void setOutFor(const std::string& uin) { app().dispatch(Consts::EVENT_GOTO_FRIENDHOME, player(uin)); }
  void visit(const std::string& uin) {
    setOutFor(uin);
    play("wait 1500");
  }

  // The next request whose URL contains `path` gets this JSON.
  void answer(const std::string& path, const std::string& json) { play("answer " + path + " json " + json); }

  WarehouseBagModel& stock() {
    return app().moduleAs<ModuleWarehouseBag>(Consts::MODULE_WAREHOURSE)->controller()->model();
  }
  // Fetches the lists that the game does not hold yet.
  void loadStock() {
    stock().requestBagAllContent({});
    play("wait 50");
  }
};

}  // namespace tillora
