// Holds the host's panel and, from the first visit on, that of the player whose farm is shown.
#pragma once

#include "game/modules/personinfo/PersonInfo.h"

namespace tillora {

class PersonInfoModel;
class PlayerInfoPanel;

class PersonInfoNewView final : public gpu::Sprite {
 public:
  PersonInfoNewView(IFarmApplication& app, Ref<PersonInfoModel> model);

  void showHostInfo();
  // Shows or hides the visited player's panel, by whose farm is shown.
  void swap();

  // Each does nothing without its player or its panel.
  void updateHostPlayerInfo();
  void updateFriendPalyerInfo();

  void setHostPlayerCashBarVisible(bool value) { host_->setCashBarVisible(value); }
  int hostLevel() const { return host_->level(); }
  // Drops the player-information panel, when there is one.
  void destory();

 private:
  void onVisitedPanelTouched(TouchEvent& touch);

  IFarmApplication& app_;
  Ref<PersonInfoModel> model_;
  Ref<PersonInfo> host_;
  Ref<PersonInfo> visited_;
  Ref<PlayerInfoPanel> info_;
};

}  // namespace tillora
