#include "game/model/GameData.h"

#include "runtime/core/Run.h"

namespace tillora {

std::vector<Ref<PlayerData>> GameData::friends;
bool GameData::friendstatusLoaded = false;
std::vector<Ref<ShopCrop>> GameData::normal, GameData::red, GameData::black, GameData::gloden, GameData::green,
    GameData::plume;
std::vector<Ref<ShopFish>> GameData::fish;
std::vector<Ref<WareHouseItem>> GameData::crop_product, GameData::crop_seed, GameData::fish_product,
    GameData::fish_seed, GameData::tools;

const ResetEachRun kReset(GameData::friends, GameData::friendstatusLoaded, GameData::normal, GameData::red,
                          GameData::black, GameData::gloden, GameData::green, GameData::plume, GameData::fish,
                          GameData::crop_product, GameData::crop_seed, GameData::fish_product, GameData::fish_seed,
                          GameData::tools);

void GameData::dispose() {
  friends.clear();
  friendstatusLoaded = false;
  for (auto* seeds : {&normal, &red, &black, &gloden, &green, &plume}) seeds->clear();
  fish.clear();
  for (auto* goods : {&crop_product, &crop_seed, &fish_product, &fish_seed, &tools}) goods->clear();
}

}  // namespace tillora
