// The one application object of a run. It creates the services and the layers, brings up the login screen, holds the
// players and the server's clock, and follows the device into the background and back.
#pragma once

#include <optional>
#include <string>

#include "game/app/IFarmApplication.h"
#include "game/control/Application.h"

namespace tillora {

class DebugGesture;
class GameControllerWorker;
class KeyboardEvent;
class NetworkMonitor;
class SimpleWork;
class StartupGameWorker;

class FarmApplication : public Application, public IFarmApplication {
 public:
  explicit FarmApplication(std::string name = "mobile_nmx");

  // Returns before the GPU layers exist. They, the login textures and the login module follow in later turns.
  void startup(const Ref<Sprite>& root) override;
  void login(bool isGuestMode = false) override;
  void loginOut() override;

  // Raises "unloadModule" with the name, whether or not the module was running.
  void unloadModule(std::string_view name) override;

  // The names of item icons are answered at once, from the packaged art.
  void loadResource(const std::string& url, ResourceCallback onComplete, bool cacheFile = true) override;
  void loadResourceWithVersion(const std::string& url, ResourceCallback onComplete) override;
  void loadResourceWithOutCache(const std::string& url, ResourceCallback onComplete) override;

  FarmVars& appData() const override { return *appData_; }
  const Ref<PlayerData>& hostPlayer() const override { return hostPlayer_; }
  void setHostPlayer(Ref<PlayerData> player) override;
  const Ref<PlayerData>& currentPlayer() const override { return currentPlayer_; }
  void setCurrentPlayer(Ref<PlayerData> player) override;
  const Ref<StartupData>& startupData() const override { return startupData_; }
  void setStartupData(Ref<StartupData> data) override { startupData_ = std::move(data); }
  double serverTime() const override;
  void setServerTime(double seconds) override;
  Ref<MovieClip> persenter() override;
  const Ref<MineAPI>& getMineAPI() const override { return mineAPI_; }
  Value getPhoneMsg() override;

  // Settles the frame rate and the texture level of this run, and answers the first.
  int getFrameRateByDevice();
  // Opens the debug console if Consts::ECHO_LOG asks for it.
  void createStatusLog();

  // Only scripts use these.
  bool vipState() const { return vipState_; }
  void setVipState(bool state) { vipState_ = state; }
  Value getAndroidPushParam() const;
  void showVIPHouse() { showWareHouse(); }
  void vl(const KeyboardEvent&) { loginOut(); }

 protected:
  void init() override;

  const Ref<MessageBoxHelper>& messageBoxes() const override { return messageBoxes_; }
  const Ref<LoadingHelper>& loadingIndicators() const override { return loadingIndicators_; }
  const Ref<SoundHelper>& soundPlayer() const override { return soundPlayer_; }
  const Ref<DialogViewManager>& dialogManager() const override { return dialogManager_; }
  const Ref<LoadFriendsDataWorker>& friendsLoader() const override { return friendsLoader_; }

  // Loads the login module.
  virtual void startupApp();

 private:
  void staticInitliaze();
  void measureScreen();
  void readInstalledVersion();
  void createServices();
  void listenToDevice();
  void registerControllers();
  void buildNativeLayers();
  void onGlintReady();
  void onLoginTexturesLoaded();
  void registerModules();
  Ref<Sprite> newModuleContainer();
  void forgetPlayer();
  void onDeactivate();
  void onActivate();
  void onStorageFailure();
  void openDebugTools();
  void onClearCache(Event& event);

  Ref<FarmVars> appData_;
  Ref<Sprite> moduleLayer_;
  Ref<Sprite> debugLayer_;
  Ref<MessageBoxHelper> messageBoxes_;
  Ref<LoadingHelper> loadingIndicators_;
  Ref<SoundHelper> soundPlayer_;
  Ref<DialogViewManager> dialogManager_;
  Ref<NetworkMonitor> networkMonitor_;
  Ref<DebugGesture> debugGesture_;
  Ref<StartupGameWorker> startupWorker_;
  Ref<GameControllerWorker> gameController_;
  Ref<LoadFriendsDataWorker> friendsLoader_;
  Ref<MineAPI> mineAPI_;

  Ref<PlayerData> hostPlayer_;
  Ref<PlayerData> currentPlayer_;
  Ref<StartupData> startupData_;
  double syncedServerTime_ = 0;  // 0 until the first synchronisation.
  double syncedClientSecond_ = 0;
  std::optional<double> pausedAt_;
  std::optional<double> storageWarnedAt_;
  bool vipState_ = false;
  Ref<MovieClip> presenter_;
  Value phoneMsg_ = nullptr;
};

}  // namespace tillora
