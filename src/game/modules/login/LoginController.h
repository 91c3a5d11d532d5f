// The logic of the login screen. An account's way in is:
//
//   consent → the platform's login → first check, which caches the login → login check → hand-off to the start-up chain
//
// and a later launch begins at the login check. While the chain runs, the controller shows its progress and loads the
// scene's atlases; at the end it plays the enter cartoon and unloads its own module.
#pragma once

#include <string>

#include "game/control/IController.h"
#include "game/control/http/RequestEvent.h"
#include "runtime/core/ByteArray.h"

namespace tillora {

class Container;
class FerrinEvent;
class IFarmApplication;
class LoginFerrin;
class LoginView;
class Timer;
struct CachedLogin;

class LoginController final : public IController {
 public:
  // Until the game has been entered once in this run.
  static bool firstLogin;

  explicit LoginController(IFarmApplication& app);

  void initialize();
  // Offers the login again. With a remembered account, that is a new try at once.
  void showFailTip(const std::string& text);
  // The server no longer accepts the login: signs in afresh, at most twice after one hand-off.
  void reloginApp();
  void showLoginView(bool visible);
  LoginFerrin& holder() const { return *holder_; }

  void destory() override;
  void onGameLoop(int) override {}

  // The consent pages have been shown at this launch, and no login has succeeded since.
  bool newAppShow = false;

 private:
  enum class Consent { NewInstall, Login, Guest };

  void init() override;
  void listenToView();
  void listenToApp();

  void onScreenReady();
  void showFirstPanel();
  void offerLogin();
  bool requirePolicy();
  void popUp(const Ref<Container>& window);
  void dismiss(const Ref<Container>& window);

  void onStartupConsent();
  void onNativeLoginButton();
  void askConsent(Consent occasion, Callback<> onAgreed);

  void firstCheck();
  void onFirstCheck(const RequestResultEvent& answer);
  void loginCheck();
  void onLoginCheck(const RequestResultEvent& answer);
  void onCheckFailed();
  void handOff();
  void showLoadingState();
  void handOut(const CachedLogin& login);
  void onLoginProgress(FerrinEvent& event);
  void askPicCode(const Bytes& picture);
  void retrySoon();
  void signInAfresh();
  void abandonFreshLogin();

  void onDeleteUin(Event& event);
  void onSelectUin(Event& event);
  void forgetAccount();

  void loadSceneAtlases();
  void startIntro();
  void onIntroReady();
  void onEnterGame();

  void onGuestButton();
  void confirmGuest();
  void startGuest();

  IFarmApplication& app_;
  Ref<LoginFerrin> holder_;
  Ref<LoginView> view_;  // Empty once destroyed.
  Ref<Container> consent_;
  Ref<Timer> reloginTimer_;
  int reloginTimes_ = 0;
  Ref<Timer> retryTimer_;
  int retries_ = 0;
  bool checkLogining_ = false;  // A login check is under way.
  bool logining_ = false;       // It has succeeded, and the chain has not heard yet.
  bool freshLogin_ = false;     // The chain is waiting for the login that reloginApp() has asked for.
  bool chainHasLogin_ = false;  // The running chain has been given a login.
  bool atlasesAsked_ = false;
  bool entering_ = false;  // The game has started behind the screen.
};

}  // namespace tillora
