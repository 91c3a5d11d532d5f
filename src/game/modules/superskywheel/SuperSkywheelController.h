// Runs the wheel from its opening to its close: reads the wheel, decides whether to show it, loads its art, puts the
// screen up, wires the view to the panels, switches the music, reports, and takes it all down again. It raises
// "closeSkyWheel" on the application once at the end of every opening, which the start-up waits for.
//
// An opening is automatic when the start-up asks for it, before the farm is there; the automatic one shows the wheel
// only on a day with exactly one free roll. Every other opening is the player's and always shows it.
#pragma once

#include "game/control/IController.h"

namespace tillora {

class IFarmApplication;
class ModuleSuperSkywheel;
class SuperSkyWheelDialogView;
class SuperSkywheelAssets;
class SuperSkywheelModel;
class SuperSkywheelPanels;
class SuperSkywheelView;

class SuperSkywheelController final : public IController {
 public:
  explicit SuperSkywheelController(IFarmApplication& app);

  // `fromGame`: the player asked for it, rather than the start-up.
  void initCtler(ModuleSuperSkywheel& module, bool fromGame);
  void showSkywheel();
  void destory() override;
  void onGameLoop(int) override {}

  bool inshowing() const { return inshowing_; }
  int openings() const { return openings_; }
  bool fromGame() const { return fromGame_; }
  const Ref<SuperSkywheelModel>& model() const { return model_; }
  const Ref<SuperSkywheelView>& view() const { return view_; }
  const Ref<SuperSkywheelPanels>& panels() const { return panels_; }

 private:
  // Wraps a callback so that it does nothing once its opening has ended.
  template <class Handler>
  auto forThisOpening(Handler handler);

  void onWheelRead();
  void onAssetsLoaded();
  void onAssetsFailed();
  void onPoppedUp();
  void onTakenAway(Event& event);
  void endTakenAway();
  void onReadFailed();
  void onReread();
  void close();
  void finishFade();
  void onWheelClick();
  void onAnimStart();
  void onAnimComplete();
  void onRollFailed();
  void onCloseClicked();
  void onOneAgainClosed();
  void onGainReward();
  void onShopClosed();
  void restoreMusic();
  void closeAlert();

  IFarmApplication& app_;
  ModuleSuperSkywheel* module_ = nullptr;
  Ref<SuperSkywheelModel> model_;
  Ref<SuperSkywheelAssets> assets_;
  Ref<SuperSkyWheelDialogView> container_;
  Ref<SuperSkywheelView> view_;
  Ref<SuperSkywheelPanels> panels_;
  int openings_ = 0;
  int opening_ = 0;  // Counts up at every opening and every close, so that late answers know they are late.
  bool inshowing_ = false;
  bool fromGame_ = false;
  bool fading_ = false;
};

}  // namespace tillora
