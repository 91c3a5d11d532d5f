// What a sea level brings: its difficulty, its bonuses against level 1 and the gun that it lets the player open, with
// a way to the gun window. It is built once and changes no more.
#pragma once

#include "game/modules/mainscene/sea/SeaDialog.h"

namespace tillora {

class DetailsPanel;
class GlintImageTextField;
class SimpleSystemButton;

class GameLevelView final : public SeaDialog {
 public:
  // A level above 10 is shown as 10.
  GameLevelView(double w = 200, double h = 200, int level = 1);

  // The bonus line of a key of the level record, against that of level 1.
  static std::string bonusText(std::string_view key, const Value& level, const Value& first);
  // The frame of the difficulty clip for a level.
  static int difficultyFrame(int level);

  Ref<GlintImageTextField> levelLabel;
  Ref<GlintImageTextField> difficultyLabel;
  Ref<gpu::Image> diffStar;
  Ref<SimpleSystemButton> openBtn;
  Ref<GlintImageTextField> tipLabel;
  std::vector<Ref<DetailsPanel>> panels;

 protected:
  void init() override;

 private:
  int level_;
};

}  // namespace tillora
