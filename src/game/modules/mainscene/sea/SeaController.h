// Leads from the farm's fish house to the sea hub, through a round and back. The main scene makes one with each farm
// scene and places its entrance; a tap makes the hub's model, which connects and fetches the index, and the top bar
// and the hub window open over the frozen farm. One touch router serves the top bar and every sea window: it checks
// stamina and balances, and asks the model for a command.
//
// A round replaces the farm: its modules are unloaded and its atlases freed, and they come back after the round. So
// the controller outlives the module that made it, finishes the return itself and serves the reopened hub until the
// player leaves; after that it holds nothing.
#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Event.h"

namespace tillora {

class DisplayObject;
class GameLevelView;
class GemView;
class GunView;
class IFarmApplication;
class MovieClip;
class SeaEnterView;
class SeaExchangeView;
class SeaGame;
class SeaInfoPanel;
class SeaMainView;
class SeaModel;
class SeaPlayer;
class SeaScoreView;
class SeaShellShop;
class Timer;
class TouchEvent;
namespace gpu {
class Sprite;
}

class SeaController final : public EventDispatcher {
 public:
  explicit SeaController(IFarmApplication& app);

  void initiialize();
  void enterSeaModule();
  // Leaves the hub and gives the farm back. The entrance stays, so a later tap opens the hub again.
  void destory();
  void openWin(const Ref<DisplayObject>& dialog, Callback<> effCallback = {});
  void removeMainView();
  void showInfoPanel(Callback<> effCallback = {});
  void openShellShop();

  Ref<SeaEnterView> seaEnter;

  // What tests and the round see.
  const Ref<SeaModel>& model() const { return _model; }
  const Ref<SeaInfoPanel>& infoPanel() const { return _infoPanel; }
  // The model of the hub while the hub or a round is open; empty otherwise.
  static Ref<SeaModel> shownModel();

 private:
  // Model events.
  void connComplete();
  void connError();
  void updateIndexHandler();
  void updateHostHandler();
  void updateSortListHandler();
  void payGameHandler();
  void gameOverHandler();
  void reportGameHandler();
  void exchangeIndexHandler();
  void unlockGemSlotGunHandler(Event& event);
  void commandFailed(Event& event);

  // The hub.
  void listenToModel();
  void openMainView();
  void askToJoin();
  void showSort();
  void readCachedSort(const Value& records);
  void closeMainView();
  void touchViewHandler(TouchEvent& event);
  bool routeHub(TouchEvent& event);
  bool routeFeatures(TouchEvent& event);
  bool routeTopBar(TouchEvent& event);
  void closeWindow(const Ref<DisplayObject>& window);
  void onWindowOverHubGone();
  void sentGetHandler(Event& event);
  void startGame();

  // The round.
  void onSeaPoolLoaded();
  void openDelayDialog();
  void onDelayClick(Event& click);
  void closeDelayDialog();
  void closeScoreView();
  void reloadTexture();
  void reloadTextureComplete();
  void onBackgroundViewUpdate();
  void checkReload();
  void later(double milliseconds, Callback<> action);
  // Ends the hold that keeps this controller alive while the hub is open or a round runs.
  void letGo();
  void releaseHub();

  IFarmApplication& _app;
  // While it serves the hub, which the module that made it may not outlive.
  double _scale;
  Ref<SeaModel> _model;
  Ref<gpu::Sprite> _shellLayer;
  Ref<SeaInfoPanel> _infoPanel;
  Weak<SeaMainView> _mainView;
  // The windows open over the hub, which hides its close button meanwhile: only the window on top offers one.
  int windowsOverHub_ = 0;
  Weak<SeaShellShop> _shellShopView;
  Weak<SeaExchangeView> _exchangeView;
  Weak<GunView> _gunView;
  Weak<GemView> _gemView;
  Weak<GameLevelView> _gameLevelView;
  Weak<SeaScoreView> _seaScoreView;
  Ref<MovieClip> _delayDialog;
  bool delayClicksOn_ = false;
  // The round, from its start until the return has finished, and its game.
  bool roundAlive_ = false;
  Ref<SeaGame> _seaGame;
  // The model of a round whose hub has been left meanwhile, until the round's exit is done.
  Ref<SeaModel> _roundModel;
  bool _reloadComplete = false;
  std::vector<Ref<Timer>> timers_;
};

}  // namespace tillora
