// Holds the host's panel and, from the first visit on, that of the player whose farm is shown.
#pragma once

#include "game/modules/personinfo/PersonInfo.h"

namespace tillora {

class PlayerInfoPanel;

class PersonInfoNewView final : public gpu::Sprite {
 public:
  explicit PersonInfoNewView(IFarmApplication& app) : app_(app), host_(make<PersonInfo>(app)) {}

  void showHostInfo();
  // Shows or hides the visited player's panel, by whose farm is shown.
  void swap();

  // Each does nothing without its player or its panel.
  void updateHostPlayerInfo();
  void updateFriendPalyerInfo();

  void setHostPlayerCashBarVisible(bool value) { host_->setCashBarVisible(value); }
  int hostLevel() const { return host_->level(); }
  void dispose() override;

 private:
  void onVisitedPanelTouched(TouchEvent& touch);

  IFarmApplication& app_;
  Ref<PersonInfo> host_;
  Ref<PersonInfo> visited_;
  Ref<PlayerInfoPanel> info_;
};

}  // namespace tillora
