// Says what opening the next plot needs. Raises Event::CHANGE when the player agrees, and Event::CLOSE otherwise.
#pragma once

#include "game/modules/common/IDialogView.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class IFarmApplication;

class ReclaimWindow final : public Sprite, public IDialogView {
 public:
  // `placeid` is the plot's index.
  ReclaimWindow(IFarmApplication& application, int placeid);

  // New land shows the experience that is missing in place of the level.
  void setUI(int needLv, int needGold, bool confirmEnabled, std::string_view errTxt = {}, bool newLand = false);

  // Whether the window last showed new land.
  bool newLand = false;

 private:
  void buildSkin();

  IFarmApplication& app_;
  int placeid_;
  Ref<MovieClip> skin_;
};

}  // namespace tillora
