#include "game/ferrin/FerrinView.h"

#include "game/mobile/MobileScreenUtil.h"
#include "runtime/device/Device.h"
#include "runtime/display/Art.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr char kAutoLoginBox[] = "autoLoginCheckBox";
constexpr char kRememberBox[] = "rememberPSWCheckBox";
constexpr int kListClosed = 1;
constexpr int kListOpen = 2;
constexpr double kFormTop = 45;
constexpr uint32_t kCurrentAccountColor = 0xff6532;
constexpr uint32_t kAccountColor = 0x591806;

bool isTicked(const MovieClip& box) { return box.currentLabel() == "checkState"; }

void setTicked(MovieClip& box, bool ticked) { box.gotoAndStop(ticked ? "checkState" : "uncheckState"); }

}  // namespace

void FerrinView::init() {
  Sprite::init();
  form_ = art::clip("LoginViewUI");
  setAutoLogin(false);
  setRemPsw(false);
  accountList().gotoAndStop(kListClosed);

  const auto onPress = [this](const char* name, auto handler) {
    form_->child(name).addEventListener(MouseEvent::MOUSE_DOWN, this, handler);
  };
  onPress("login", &FerrinView::askForLogin);
  onPress("forgetPSWBtn", [this] { dispatch(FerrinViewEvent::FORGET_PSW); });
  onPress("zc", [this] { dispatch(FerrinViewEvent::NEED_SIGN_UP); });
  onPress(kAutoLoginBox, &FerrinView::onAutoLoginPressed);
  onPress(kRememberBox, &FerrinView::onRememberPressed);
  onPress("selectedUinPanel", &FerrinView::onListPressed);

  for (const char* prompt : {"uinPromot", "pswPromot"}) form_->child(prompt).setTouchable(false);
  form_->addEventListener(TextField::FOCUS_IN, this, &FerrinView::refreshPrompts);
  form_->addEventListener(TextField::FOCUS_OUT, this, &FerrinView::refreshPrompts);
  // A stored credential in the field is never edited: the player types a password anew.
  form_->text("psw").addEventListener(TextField::FOCUS_IN, this, [this] { setPsw(""); });
  form_->text("psw").addEventListener(KeyboardEvent::KEY_DOWN, this, [this](KeyboardEvent& key) {
    if (key.keyCode == KeyboardEvent::ENTER) askForLogin();
  });
  addEventListener(Event::ADDED_TO_STAGE, this, &FerrinView::layOut);
}

void FerrinView::layOut() {
  removeEventListener(Event::ADDED_TO_STAGE, this, &FerrinView::layOut);
  screen_ = MobileScreenUtil::getScreenRectInLandScape(stage());
  viewScale_ = std::min(screen_.height / TARGET_SCREEN_RECT.height, screen_.width / TARGET_SCREEN_RECT.width);
  form_->setScale(viewScale_);
  form_->setPosition((screen_.width - form_->width()) / 2, kFormTop * viewScale_);
  addChild(form_);
  controlDisplay(true);
}

std::string FerrinView::uin() const { return form_->text("uin").text(); }

std::string FerrinView::pwd() const { return form_->text("psw").text(); }

void FerrinView::setUin(std::string_view uin) {
  form_->text("uin").setText(uin);
  setPsw("");
}

void FerrinView::setPsw(std::string_view password) {
  form_->text("psw").setText(password);
  refreshPrompts();
}

void FerrinView::refreshPrompts() {
  for (const std::string name : {"uin", "psw"}) {
    const TextField& field = form_->text(name);
    form_->child(name + "Promot").setVisible(field.text().empty() && stage().focus() != &field);
  }
}

void FerrinView::askForLogin() { dispatch(FerrinViewEvent::TO_LOGIN, Value::map({{"uin", uin()}, {"psw", pwd()}})); }

bool FerrinView::getAutoLogin() const { return isTicked(form_->clip(kAutoLoginBox)); }

bool FerrinView::getRemPsw() const { return isTicked(form_->clip(kRememberBox)); }

void FerrinView::setAutoLogin(bool ticked) { setTicked(form_->clip(kAutoLoginBox), ticked); }

void FerrinView::setRemPsw(bool ticked) { setTicked(form_->clip(kRememberBox), ticked); }

void FerrinView::onAutoLoginPressed() {
  setAutoLogin(!getAutoLogin());
  if (getAutoLogin()) {
    setRemPsw(true);
    raiseState(FerrinViewEvent::CHANGE_REM_PSW_STATE, true);
  }
  raiseState(FerrinViewEvent::CHANGE_AUTO_LOGIN_STATE, getAutoLogin());
}

void FerrinView::onRememberPressed() {
  setRemPsw(!getRemPsw());
  if (!getRemPsw()) {
    setAutoLogin(false);
    raiseState(FerrinViewEvent::CHANGE_AUTO_LOGIN_STATE, false);
  }
  raiseState(FerrinViewEvent::CHANGE_REM_PSW_STATE, getRemPsw());
}

void FerrinView::raiseState(EventType type, bool ticked) { dispatch(type, Value::map({{"state", ticked ? 1 : 0}})); }

MovieClip& FerrinView::accountList() const { return form_->clip("selectedUinPanel"); }

void FerrinView::setSelectUins(const std::vector<std::string>& uins) {
  for (size_t i = 0; i < uins.size(); ++i) {
    const auto slot = accountList().getChildByName("uin" + std::to_string(i)).as<TextField>();
    if (!slot) return;
    slot->setText(uins[i]);
    slot->setTextColor(uins[i] == uin() ? kCurrentAccountColor : kAccountColor);
  }
}

void FerrinView::onListPressed(MouseEvent& event) {
  const std::string pressed = event.targetName();
  if (pressed == "btnCallOut" && accountList().currentFrame() == kListOpen) {
    closeList();
  } else if (pressed == "btnCallOut") {
    stage().addEventListener(MouseEvent::CLICK, this, &FerrinView::onStageClicked);
    accountList().gotoAndStop(kListOpen);
    dispatch(FerrinViewEvent::CALL_OUT_SELECTED_PANEL);
  } else if (pressed.starts_with("btns")) {
    const auto slot = accountList().getChildByName(std::string("uin") + pressed.back()).as<TextField>();
    if (!slot) return;
    dispatch(FerrinViewEvent::CHANGE_UIN, slot->text());
    closeList();
  }
}

void FerrinView::onStageClicked(MouseEvent& event) {
  if (!event.isOn(&accountList())) closeList();
}

void FerrinView::closeList() {
  stage().removeEventListeners(MouseEvent::CLICK, this);
  accountList().gotoAndStop(kListClosed);
}

void FerrinView::createCodePanel() {
  codePanel_ = art::clip("PicCodeViewUI");
  codePanel_->setScale(viewScale_);
  codePanel_->addEventListener(MouseEvent::MOUSE_DOWN, this, &FerrinView::onCodePanelPressed);
  codePicture_ = codePanel_->child<Container>("picBox").addChild(make<Bitmap>());
  codePicture_->setScale(2);
  codePicture_->setY(-18);
}

void FerrinView::showPicCode(const Bytes& picture) {
  if (disposed()) return;
  if (!codePanel_) createCodePanel();
  stage().addChild(codePanel_)->setPosition(screen_.width / 2, 0);
  codePicture_->setBitmapData(BitmapData::decode(picture));
}

void FerrinView::onCodePanelPressed(MouseEvent& event) {
  event.stopPropagation();
  if (event.targetName() != "submitBtn") return;
  codePicture_->setBitmapData(nullptr);
  codePanel_->removeFromParent();
  TextField& code = codePanel_->text("piccode");
  dispatch(FerrinViewEvent::COMMIT_PIC_CODE, Value::map({{"picCode", code.text()}}));
  code.setText("");
}

void FerrinView::controlDisplay(bool shown) { form_->setVisible(shown); }

void FerrinView::finalize() {
  closeList();
  if (codePanel_) codePanel_->removeFromParent(true);
  form_->removeFromParent(true);
  dispose();
}

}  // namespace tillora
