// The sign-in widget's form, its list of stored accounts and its verification-code panel.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/ByteArray.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class Bitmap;

// The events of the form, with their data.
struct FerrinViewEvent {
  static constexpr EventType TO_LOGIN = "toLogin";  // {uin, psw}
  static constexpr EventType FORGET_PSW = "forgetPsw";
  static constexpr EventType NEED_SIGN_UP = "needSignUp";
  static constexpr EventType CHANGE_AUTO_LOGIN_STATE = "changeAutoLoginState";  // {state}: 1 or 0
  static constexpr EventType CHANGE_REM_PSW_STATE = "changeRemPswState";        // {state}: 1 or 0
  static constexpr EventType COMMIT_PIC_CODE = "commitPicCode";                 // {picCode}
  static constexpr EventType CALL_OUT_SELECTED_PANEL = "callOutSelectedPanel";
  static constexpr EventType CHANGE_UIN = "changeUin";  // The account number.
};

class FerrinView final : public Sprite {
 public:
  static constexpr Rect TARGET_SCREEN_RECT{0, 0, 960, 640};

  std::string uin() const;
  std::string pwd() const;
  // Also empties the password.
  void setUin(std::string_view uin);
  void setPsw(std::string_view password);
  // Fills the open list.
  void setSelectUins(const std::vector<std::string>& uins);

  bool getAutoLogin() const;
  bool getRemPsw() const;
  void setAutoLogin(bool ticked);
  void setRemPsw(bool ticked);

  void showPicCode(const Bytes& picture);
  // Shows or hides the form alone.
  void controlDisplay(bool shown);
  void finalize();

 private:
  void init() override;
  void layOut();
  void refreshPrompts();
  void askForLogin();
  void onAutoLoginPressed();
  void onRememberPressed();
  void raiseState(EventType type, bool ticked);

  MovieClip& accountList() const;
  void onListPressed(MouseEvent& event);
  void onStageClicked(MouseEvent& event);
  void closeList();

  void createCodePanel();
  void onCodePanelPressed(MouseEvent& event);

  Ref<MovieClip> form_;
  Ref<MovieClip> codePanel_;
  Ref<Bitmap> codePicture_;
  Rect screen_;
  double viewScale_ = 1;
};

}  // namespace tillora
