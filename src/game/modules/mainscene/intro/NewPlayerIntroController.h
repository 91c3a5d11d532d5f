// The tutorial that an account sees on its first visit: eight steps, a tap apart, over the farm.
//
// As it is made, the controller raises "introInitComplete" on the application, and for a returning player also
// "introPlayed" at once. For a new player it begins at "enterCartoonPlayed", and keeps itself alive until it has raised
// "introPlayed" or the player logs out.
#pragma once

#include "runtime/core/Object.h"

namespace tillora {

class IFarmApplication;
class NewPlayerIntroView;
class TouchEvent;

class NewPlayerIntroController final : public Object {
 public:
  explicit NewPlayerIntroController(IFarmApplication& app) : app_(app) {}

  // Breaks the tutorial off, if it is waiting or showing.
  void destory();

 private:
  void init() override;
  void begin();
  void onTouch(TouchEvent& touch);
  void onFadedOut();

  IFarmApplication& app_;
  Ref<NewPlayerIntroView> overlay_;
  int step_ = 0;
};

}  // namespace tillora
