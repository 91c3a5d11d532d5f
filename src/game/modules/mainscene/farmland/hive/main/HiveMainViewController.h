// Runs the hive's window: opens and closes it, keeps its countdown going, shows the phase, and turns what the window
// and its feed and upgrade dialogs report into requests or further windows.
#pragma once

#include <optional>

#include "game/modules/mainscene/farmland/hive/HiveSubController.h"

namespace tillora {

class HiveMainView;
class Timer;

class HiveMainViewController final : public HiveSubController {
 public:
  static constexpr char kKey[] = "mainViewCtrl";

  // Opens the window. From then on every "updateHive" fetches the record, also while the window is closed.
  void initialize() override;
  void destory() override;

  void showView();
  void closeMainDialog();
  void update();
  void countTime();
  void showUpgradeDialog();

 private:
  void dialogHandler(const std::string& type, const Ref<EventDispatcher>& window) override;
  // Empty unless the window is open.
  Ref<HiveMainView> view() const;
  // Wraps what is to happen in the window after a request has succeeded.
  HiveModel::Done inWindow(Callback<HiveMainView&> step);

  // With `isCD` a rest counts as over.
  void updateOpButton(bool isCD = false);
  void showPhase(HiveMainView& window, bool over);
  void goWork();
  void harvest();

  void askToUpgrade();
  void upgrade();
  std::optional<double> upgradePrice() const;

  void showFeedDialog();
  void feed(bool useMoney);

  HivePopUp window_;
  HivePopUp feedDialog_;
  HivePopUp upgradeDialog_;
  Ref<Timer> countdown_;
};

}  // namespace tillora
