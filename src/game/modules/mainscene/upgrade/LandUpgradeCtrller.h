// Upgrading land, one plot at a time: asks the server for the terms of all six kinds, shows them in the upgrade window,
// sends what the player confirms, and applies the answer to the account and the plot.
#pragma once

#include "game/control/http/RequestEvent.h"
#include "game/modules/mainscene/upgrade/LandUpgradeCondition.h"

namespace tillora {

class IFarmApplication;
class IModuleMainScene;
class UpgradeWindow;

class LandUpgradeCtrller final : public Object {
 public:
  LandUpgradeCtrller(IFarmApplication& app, IModuleMainScene& moduleMainScene);

  // Opens the window once the terms are in. Does nothing while they are being asked for.
  void updateLand();
  // The scene is going: answers that come later show nothing.
  void finalize();

 private:
  void onTerms(int requestId, const Value& answer);
  void onQueryFailed(const RequestErrorEvent& error);
  void endQueries();
  void openWindow();
  void closeWindow(Callback<> onClosed = {});

  void upgradeLand(int landType, UpgradePayType op, int place);
  void onUpgradeAnswer(int landType, const RequestResultEvent& answer);
  void charge(const Value& form);
  void showUpgraded(int landType, const RequestResultEvent& answer);

  IFarmApplication& app_;
  IModuleMainScene* scene_;  // nullptr once finalized.
  Ref<LandUpgradeData> data_;
  int outstandingQueries_ = 0;
  bool queryFailed_ = false;
  Ref<UpgradeWindow> window_;
};

}  // namespace tillora
