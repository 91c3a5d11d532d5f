// The hive on the farm: its entrance, the helper beside it, and the bubble that tells the owner that a phase is over.
// It has no timer; it draws anew on home data and whenever the hive's window has news.
#pragma once

#include "game/modules/mainscene/farmland/hive/HiveSubController.h"

namespace tillora {

class HiveEnter;
class HiveGirl;
class JumpingBubbleManager;
class StartupData;

class HiveSceneController final : public HiveSubController {
 public:
  static constexpr char kKey[] = "sceneCtrl";

  explicit HiveSceneController(Ref<Container> container) : container_(std::move(container)) {}

  void initialize() override;
  void destory() override;
  void update();
  void playSecenEffect();
  void stopSecenEffect();

 private:
  void seedRecord(const StartupData& home);
  void createEntrance();
  void updateGirl(const StartupData& home);
  void showBubble();
  void removeBubble();

  Ref<Container> container_;
  Ref<HiveEnter> enter_;
  Ref<HiveGirl> girl_;
  Ref<DisplayObject> bubble_;
  Ref<JumpingBubbleManager> bobbing_;
};

}  // namespace tillora
