// The login screen, from the end of the splash until the farm shows: an animated scene under the login dialog or the
// relogin panel, the policy line and the progress bar. It also stores what the platform's account login answers. It
// decides nothing; LoginController hears its events and does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace tillora {

class KeyboardEvent;
class LoginController;
class LoginScene;
class MouseEvent;
class ORBExtensionEvent;
class ReloginView;

class LoginView final : public Sprite {
 public:
  static constexpr EventType INITIALIZED = "initialized";
  static constexpr EventType LOGIN_GAME = "loginGame";         // Enter with the cached login.
  static constexpr EventType NATIVE_LOGIN = "lumologinGame";   // Sign in through the platform.
  static constexpr EventType NATIVE_LOGIN_DONE = "lumologin";  // Its answers are in LoginStore.
  static constexpr EventType NATIVE_LOGIN_FAILED = "lumologinFailed";
  static constexpr EventType DEL_UIN = "delUin";  // With the uin, if there is one.
  static constexpr EventType MORE_UIN = "moreUin";
  static constexpr EventType SELECT_UIN = "selectUin";  // With the uin.
  static constexpr EventType REGISTER = "regLumo";
  static constexpr EventType GET_PASSWORD = "getPsw";
  static constexpr EventType GUEST_LOGIN = "guestLogin";
  static constexpr EventType ENTER_GAME = "enterGame";  // The enter cartoon is over.

  explicit LoginView(LoginController* controller);

  // With `showLogo`, INITIALIZED waits for the studio's logo.
  void initialize(bool showLogo);
  void setShowHide(bool visible);

  void playCartoon();
  void stopCartoon();
  void showEneterCartoon();

  // With `reload` the dialog stays as it is.
  void showLoginDialog(std::string uin = {}, std::string psw = {}, bool reload = false);
  void removeLoginDialog();
  // Also hides the progress bar.
  void showErrTip(const std::optional<std::string>& text = {});
  void fillUins(const std::optional<std::vector<std::string>>& list);
  std::string uin() const;
  std::string psw() const;

  // Also ticks the policy box and, with `enter`, raises LOGIN_GAME.
  void showReloginDialog(const std::string& uin, bool enter = true);
  void removeReloginDialog();

  // A percentage, or -1 to hide the bar.
  void showProgress(int value);
  void showProgressTips(std::string_view text);
  void removeProgress();

  void setBanHaoMsg(const std::string& top, const std::string& bottom);
  // Where the notice lines at the foot of the screen begin, on the stage; windows over the login leave them clear.
  double noticeTop() const;
  bool userPolicySelected() const;
  void setUserPolicySelected(bool value);
  void setUserPolicyVisible(bool visible);

  void enterGame() { dispatch(LOGIN_GAME); }
  void cartoonComplete() { dispatch(ENTER_GAME); }

  // Takes away all but the plate, and hears no more input. Its own listeners stay.
  void dispose() override;
  // Fades the plate out, and then leaves the stage and calls back. Only the first call counts.
  void destory(Callback<> onGone = {});

 private:
  void init() override;
  void buildFooter();
  void showFooter();
  void showVersion();
  void grow(const Ref<DisplayObject>& panel, double heightShare, double scale, double seconds);
  void onDialogPressed(MouseEvent& press);
  void onPolicyClicked(MouseEvent& click);
  void onKeyDown(KeyboardEvent& key);
  void onNativeAnswer(ORBExtensionEvent& answer);

  Weak<LoginController> controller_;
  Ref<LoginScene> scene_;
  Ref<MovieClip> dialog_;
  Ref<ReloginView> relogin_;
  Ref<MovieClip> progress_;
  Ref<MovieClip> policy_;
  Ref<MovieClip> topNotice_;
  Ref<MovieClip> bottomNotice_;
  Ref<MovieClip> ageBadge_;
  Ref<TextField> version_;
  std::string givenUin_;
  std::string givenPassword_;
  bool leaving_ = false;
};

}  // namespace tillora
