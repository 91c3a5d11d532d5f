// The start-up chain, from a signed-in player to the farm on screen. It runs three flows, one after the other:
//
//   network      the login record, launch variables, configuration files, the version gate and the home data
//   initialise   the resource and texture caches, once in a run
//   final        scripts, the daily wheel and the main scene, when the login module has loaded the scene's atlases
//
// and then loads the game's modules. A guest's way is shorter. One chain serves all logins of a run.
#pragma once

#include <initializer_list>

#include "game/workers/FarmWorker.h"

namespace tillora {

class PreloadDataWorker;
class Timer;
class WorkFlowEvent;
class Workflow;

class StartupGameWorker final : public FarmWorker {
 public:
  explicit StartupGameWorker(IFarmApplication& app);

  // Drops any earlier attempt. It is listening for "logining" when this returns.
  void start() override;
  void guestStart();
  void reset();
  void dispose() override;

 private:
  using Chain = StartupGameWorker;
  struct Step {
    Ref<IWork> work;
    const char* description;
    bool skipOnFailure = false;
  };

  void run(Ref<Workflow>& flow, std::initializer_list<Step> steps, void (Chain::*onComplete)(),
           void (Chain::*onFailed)(WorkFlowEvent&));
  void afterAtlases(void (Chain::*next)());
  void showProgress(int percent) { app().dispatch(Consts::LOGIN_PROGRESS, percent); }

  void onStepComplete(WorkFlowEvent& event);
  void onNetworkComplete();
  void onNetworkFailed(WorkFlowEvent& event);
  void startPreload();
  void dropPreload();

  void startInitFlow();
  void onInitComplete();
  void onInitFailed(WorkFlowEvent&);
  void startBranch();

  void startGameBranch();
  void startFinalFlow();
  void onFinalComplete();
  void onFinalFailed(WorkFlowEvent&);
  void startGame();
  void openGame();
  void giveUp(std::string_view message);

  void startGuestBranch();
  void onGuestLoaded();
  void onGuestFailed(WorkFlowEvent&);
  void startGuestScene();
  void onGuestSceneReady();
  void enterGuestGame();

  Ref<Workflow> networkFlow_;
  Ref<Workflow> initFlow_;
  Ref<Workflow> finalFlow_;
  Ref<Workflow> guestFlow_;
  Ref<PreloadDataWorker> preload_;
  Ref<Timer> atlasPoll_;
  Ref<Timer> guestTicker_;
  int guestProgress_ = 0;
};

}  // namespace tillora
