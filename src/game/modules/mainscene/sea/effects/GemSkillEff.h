// A particle comet that flies from an equipped gem's icon to the fish, or the dot cloud, that its skill hit, and bursts
// there in the skill's colours. When the burst has faded it raises "removeGemSkillEff", bubbling, with its `onlyID`.
// A target that leaves the display list first leaves the comet empty and silent.
#pragma once

#include <optional>
#include <string_view>

#include "game/modules/mainscene/sea/effects/SeaBaseEffect.h"

namespace tillora {

class GemSkillEff final : public SeaBaseEffect {
 public:
  static constexpr char REMOVE_GEM_SKILL_EFF[] = "removeGemSkillEff";

  explicit GemSkillEff(std::string_view textureName);

  // Starts the flight once.
  void show() override;
  // One frame of flight or burst.
  void update();
  // The emitter on the stage; empty without a particle system.
  std::optional<Point> particleGlobalPoint() const;
  void dispose() override;

  // A new number for every comet of the run, so that a removal never takes another comet with it.
  const int onlyID;
  int effType = 0;
  int level = 1;
  Weak<DisplayObject> target;
  Point slotPoint;
  double speed = 8;
  double particleTurnRotation = 0;
  int idx = -1;

  bool moving() const { return moving_; }
  bool bursting() const { return burstStarted_; }

 private:
  void paint(gpu::ParticleSystem& system) const;
  void onBurstComplete();

  gpu::EmitterConfig burst_;
  bool moving_ = true;
  bool burstStarted_ = false;
};

}  // namespace tillora
