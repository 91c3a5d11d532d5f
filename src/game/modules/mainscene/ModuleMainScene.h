// The farm on the screen. The module builds the scene's layers, owns the controller of everything that lives there,
// and passes on to them what other features ask for. It raises "background_complete" while it starts, and enters the
// game at the first "enterCartoonPlayed".
#pragma once

#include "game/app/api/IModuleMainScene.h"
#include "game/control/Module.h"

namespace tillora {

class BackgroundController;
class FarmLandController;
class HiveController;
class MineController;
class LandUpgradeCtrller;
class NPCController;
class PoolController;
class SceneEffectController;
class SceneScroller;
class SeaController;
namespace gpu {
class Sprite;
}

class ModuleMainScene final : public FarmModule, public IModuleMainScene {
 public:
  using FarmModule::FarmModule;

  IModuleAPI* mouduleAPI() override { return this; }
  // The mine of this load of the farm.
  const Ref<MineController>& mineController() const { return mine_; }
  void onGameLoop(int elapsed) override;
  void destroy() override;

  std::optional<std::vector<Ref<FarmLand>>> getAllLands() const override;
  void updateFarmlandAt(const Value& status, int landType) override;
  void upgradeLand() override;
  void farmItemOpreate(int id, int type, const Ref<Object>& target) override;
  void scarifyAndScrape(const Ref<Object>& target) override;
  void operate_speedMatrue(const Ref<FarmLand>& farmland, const Ref<PoolFish>& poolfish, int costCash) override;
  bool canDoBad() const override;
  void doBad() override;
  void showHive(const Value& data) override;
  void removeStatusInfo(std::string_view type) override;
  void resetSelected(std::string_view type) override;

  void alignMainSceneAt(std::string_view align) override;
  void moveToPoint(double moveX, double moveY) override;
  // A locked scene is hidden and cannot be zoomed.
  void lockMainLayer(bool lock) override;
  // A frozen scene has no effects and takes no touches. Freezes do not nest.
  void freeze(bool isfullScreen) override;
  void unfreeze() override;
  void hide();

  bool allowScaleStage() const;
  // The background's size before any zoom.
  double sceneWidth() const;
  double sceneHeight() const;

 private:
  void initController() override;
  void buildLayers();
  void createResidents();
  void onBackgroundDrawn();
  void initliazeScrollLogic();
  void enterGame(Event& cartoonPlayed);
  void onShake();
  void onFishChanged();
  void setBubbleVisible(bool visible);
  void onLeavingFarm();
  void destroyControllers();
  void removeLayers();

  Ref<gpu::Sprite> sceneLayer_;
  Ref<gpu::Sprite> backgroundCopy_;
  Ref<gpu::Sprite> effLayer_;
  Ref<SceneScroller> scroller_;

  Ref<BackgroundController> background_;
  Ref<NPCController> npc_;
  Ref<FarmLandController> farmland_;
  Ref<HiveController> hive_;
  Ref<MineController> mine_;  // Destroying the module leaves a mine that is being entered alone.
  Ref<PoolController> pool_;
  Ref<LandUpgradeCtrller> landUpgrade_;
  Ref<SceneEffectController> effects_;  // Guests have none.
  Ref<SeaController> sea_;
};

}  // namespace tillora
