/*
 * Shows the login screen and turns input and platform answers into events. init() creates the GPU
 * scene and the listeners, and initialize() builds the dialog, panel, progress bar and footer, so
 * it must run before the calls that show them. Panels are grown and shrunk rather than rebuilt,
 * and stay children in between. showEneterCartoon() covers the scene with the plate and calls
 * dispose() beneath it; destory() then fades the plate and takes the view off the stage.
 */
#include "game/modules/login/LoginView.h"

#include <fmt/core.h>

#include "game/app/Consts.h"
#include "game/app/ORBExtension.h"
#include "game/mobile/StageInstance.h"
#include "game/model/LoginStore.h"
#include "game/modules/login/LoginController.h"
#include "game/modules/login/LoginScene.h"
#include "game/modules/login/ReloginView.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/device/Device.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr double kLogoTime = 1500;
constexpr double kDialogSeconds = 0.3, kPanelSeconds = 0.7;
// Where the centre of each panel stands, as a share of the stage's height.
constexpr double kDialogHeightShare = 0.29, kPanelHeightShare = 0.68;
constexpr double kPanelScale = 1.1;
constexpr double kMargin = 8;
constexpr double kProgressLift = 12;  // Of the clip's foot above the bottom edge: the bar itself stands 48 above it.
constexpr int kUinRows = 4;
constexpr int kClosed = 1, kOpen = 2;      // Frames of the drop-down,
constexpr int kUnticked = 1, kTicked = 2;  // and of the policy box.

// Names of the dialog's children and the event each one raises; they must match the names in the
// dialog clip.
constexpr std::pair<std::string_view, EventType> kDialogButtons[] = {
    {"enterBtn", LoginView::LOGIN_GAME},    {"enterLumoBtn", LoginView::NATIVE_LOGIN}, {"regBtn", LoginView::REGISTER},
    {"getPswBtn", LoginView::GET_PASSWORD}, {"guestBtn", LoginView::GUEST_LOGIN},
};

constexpr std::pair<std::string_view, std::string_view> kPolicyLinks[] = {
    {"btnProtocol", "links.user_agreement"},
    {"btnPolicy", "links.privacy_policy"},
    {"btnChildPolicy", "links.children_privacy"},
    {"btnThirdShare", "links.information_sharing"},
};

// Answer tags that mean failure, with the text shown for each. A tag found neither here nor in
// onNativeAnswer() is ignored.
constexpr std::pair<std::string_view, std::string_view> kNativeFailures[] = {
    {"onNotInstall", "Lumo或Tarsin未安装"}, {"onCancel", " 登陆取消"}, {"onNoneToken", " token获取异常"},
    {"onNetworkError", " 网络异常"},        {"onError", " 登陆异常"},  {"onNeedInit", " 需要先初始化hovekit"},
};

// A clip at the screen's scale, centred, whose lower edge is at `bottom`.
Ref<MovieClip> centredClip(std::string_view symbol, double bottom) {
  auto clip = art::clip(symbol);
  clip->setScale(Consts::GLINT_SCREEN_SCALE);
  // The bounds are taken after scaling and before placing, so they are relative to the clip's
  // origin: with a lower bound of 40 and `bottom` 700, y becomes 660.
  clip->setPosition(StageInstance::width / 2 - clip->bounds().center().x, bottom - clip->bounds().bottom());
  return clip;
}

// Touch ends at once, not when the tween does, so a vanishing panel takes no more presses. The
// panel remains a child at scale 0, ready for grow().
void shrink(const Ref<DisplayObject>& panel) {
  if (!panel) return;
  killTweensOf(panel);
  panel->setTouchable(false);
  tween(panel, kDialogSeconds).alpha(0).scale(0);
}

}  // namespace

LoginView::LoginView(LoginController* controller) : controller_(controller) {}

void LoginView::init() {
  Sprite::init();
  setName("loginView");
  // The scene hangs in the GPU tree and not under this view, so it has to be shown, hidden and
  // removed separately.
  scene_ = StageInstance::glintRoot->addChild(make<LoginScene>());
  stage().addChildAt(Ref(this), 0);
  stage().addEventListener(KeyboardEvent::KEY_DOWN, this, &LoginView::onKeyDown);
  for (EventType type : {ORBExtensionEvent::IOS_LOGIN, ORBExtensionEvent::ANDROID_LOGIN}) {
    ORBExtension::getInstance().addEventListener(type, this, &LoginView::onNativeAnswer);
  }
}

void LoginView::initialize(bool showLogo) {
  // Made before the scene, whose cast must stay below it. On a stage 1000 high at scale 1, a
  // dialog 400 high ends at 290 + 200 = 490.
  dialog_ = art::clip("LoginDialogUIClass");
  // Its foot once it has grown: it stands centred at its share of the height.
  scene_->build(StageInstance::height * kDialogHeightShare +
                dialog_->localBounds().height / 2 * Consts::GLINT_SCREEN_SCALE);
  relogin_ = make<ReloginView>();
  dialog_->addEventListener(MouseEvent::MOUSE_DOWN, this, &LoginView::onDialogPressed);
  progress_ = centredClip("ProgressBarClass", StageInstance::height - kProgressLift * Consts::GLINT_SCREEN_SCALE);
  progress_->setTouchable(false);
  buildFooter();

  // Without the logo the event is raised before this method returns, so listeners must be in place
  // before the call.
  if (!showLogo) return dispatch(INITIALIZED);
  setTimeout(this, kLogoTime, [this] { dispatch(INITIALIZED); });
}

// The pieces are only built and placed here; showFooter() puts them on the screen. The policy line
// comes after the bottom notice because it stands on that notice's upper edge.
void LoginView::buildFooter() {
  const double margin = kMargin * Consts::GLINT_SCREEN_SCALE;
  ageBadge_ = centredClip("AgeTips", StageInstance::height - margin);
  ageBadge_->setX(margin);
  ageBadge_->addEventListener(MouseEvent::CLICK, this, [] { device().openUrl(setting("links.age_rating")); });

  topNotice_ = centredClip("BanHaoWordTop", 0);
  topNotice_->setY(margin);
  bottomNotice_ = centredClip("BanHaoWordBottom", StageInstance::height);
  policy_ = centredClip("Policy", bottomNotice_->bounds().y);
  policy_->addEventListener(MouseEvent::CLICK, this, &LoginView::onPolicyClicked);
}

double LoginView::noticeTop() const {
  // Before the footer exists the whole height counts as free.
  if (!bottomNotice_) return StageInstance::height;
  return localToGlobal({0, bottomNotice_->bounds().y}).y;
}

void LoginView::showFooter() {
  // Adding the pieces again lifts them over a panel that has just grown. It also makes the policy
  // line visible, so a caller who wants it hidden must call setUserPolicyVisible(false) after
  // showing a panel.
  for (const auto& piece : {topNotice_, bottomNotice_, policy_, ageBadge_}) addChild(piece)->setVisible(true);
}

void LoginView::setShowHide(bool visible) {
  setVisible(visible);
  setTouchable(visible);
  scene_->setVisible(visible);
}

// ---- The scene.

void LoginView::playCartoon() {
  scene_->play();
  // The label is made once and belongs to the stage, so setShowHide() doesn't affect it.
  if (!version_) showVersion();
}

void LoginView::stopCartoon() { scene_->stop(); }

void LoginView::showVersion() {
  const double scale = Consts::GLINT_SCREEN_SCALE_V;
  version_ = stage().addChild(make<TextField>(TextFormat{.font = EmbedFont::fontName, .size = 18, .color = 0xFFFFFF}));
  version_->setName("verTF");
  version_->setTouchable(false);
  version_->setAutoSize(AutoSize::Left);
  version_->setText(
      fmt::format("{}版本: {} #{}", Consts::DEBUG_SERVER ? "测试环境 " : "", Consts::VERSION, Consts::BUILD_NO));
  version_->setOutline(0.5, 0xFFFFFF);  // It lies above the studio logo too, and is not seen on that white.
  version_->setScale(scale);
  // Width and height depend on the text and the scale, so both are set before this.
  version_->setPosition(StageInstance::width - version_->width() - kMargin * scale,
                        StageInstance::height - version_->height() - kMargin * scale);
}

void LoginView::showEneterCartoon() {
  // The teardown waits until the plate is opaque, so that it isn't seen, and ENTER_GAME follows
  // it.
  scene_->fadeToPlate(strong(this, [this] {
    dispose();
    cartoonComplete();
  }));
}

// ---- The login dialog and the relogin panel.

void LoginView::grow(const Ref<DisplayObject>& panel, double heightShare, double scale, double seconds) {
  // Ends a shrink that is still running, which would otherwise pull against the new tween.
  killTweensOf(panel);
  // With the pivot in the middle, the panel grows out from its centre, and the position below
  // means that centre.
  panel->centerPivot();
  panel->setPosition(StageInstance::width / 2, StageInstance::height * heightShare);
  panel->setAlpha(0);
  panel->setScale(0);
  // Gives back the touch that shrink() took away.
  panel->setTouchable(true);
  tween(addChild(panel), seconds).alpha(1).scale(scale * Consts::GLINT_SCREEN_SCALE);
}

void LoginView::showLoginDialog(std::string uin, std::string psw, bool reload) {
  if (!dialog_) return;
  givenUin_ = std::move(uin);
  givenPassword_ = std::move(psw);
  // A reload skips the animation and leaves the error text alone; otherwise the tip is cleared and
  // the guest button hidden each time.
  if (!reload) {
    dialog_->text("errTip").setText("");
    dialog_->child("guestBtn").setVisible(false);
    dialog_->child("guestBtn").setTouchable(false);
    grow(dialog_, kDialogHeightShare, 1, kDialogSeconds);
  }
  showFooter();
}

void LoginView::removeLoginDialog() { shrink(dialog_); }

// One handler serves the whole dialog and goes by the name of the pressed child. The table's
// buttons return early and leave the drop-down as it is. The input fields, the rows and "upBtn"
// run on to the last line, which closes it; a press on anything else changes nothing.
void LoginView::onDialogPressed(MouseEvent& press) {
  FarmAssetsManager::playSound(Consts::SOUND_CLICK);
  const std::string name = press.targetName();
  for (const auto& [button, event] : kDialogButtons) {
    if (name == button) return dispatch(event);
  }

  MovieClip& dropDown = dialog_->clip("moreBtn");
  if (name == "downBtn") {
    // Opened before the event, so that a listener calling fillUins() at once works on the open
    // frame.
    dropDown.gotoAndStop(kOpen);
    return dispatch(MORE_UIN);
  }
  if (name == "uinInput") {
    dialog_->child("uinTip").setVisible(false);
  } else if (name.starts_with("uintf_")) {
    dispatch(SELECT_UIN, dropDown.text(name).text());
  } else if (name.starts_with("del_")) {
    // The delete button shares its number with its row: "del_2" reads the uin from "uintf_2".
    dispatch(DEL_UIN, dropDown.text(replaceFirst(name, "del_", "uintf_")).text());
  } else if (name != "pswInput" && name != "upBtn") {
    return;
  }
  dropDown.gotoAndStop(kClosed);
}

void LoginView::fillUins(const std::optional<std::vector<std::string>>& list) {
  // No list leaves the rows untouched, while an empty list hides every delete button.
  if (!list || !dialog_) return;
  MovieClip& dropDown = dialog_->clip("moreBtn");
  for (int row = 0; row < kUinRows; ++row) {
    const auto field = dropDown.getChildByName(fmt::format("uintf_{}", row)).as<TextField>();
    if (!field) continue;
    // With two accounts, rows 0 and 1 are filled and show a delete button, and rows 2 and 3 hide
    // theirs. Accounts past the fourth aren't shown.
    const bool filled = row < std::ssize(*list);
    if (filled) field->setText((*list)[row]);
    dropDown.child(fmt::format("del_{}", row)).setVisible(filled);
  }
}

void LoginView::showErrTip(const std::optional<std::string>& text) {
  if (dialog_) dialog_->text("errTip").setText(text.value_or("登录失败，请重试！"));
  showProgress(-1);
}

std::string LoginView::uin() const {
  const std::string typed = dialog_ ? dialog_->text("uinInput").text() : "";
  // What is typed in the dialog wins; the relogin panel's uin is used only when that field is
  // empty.
  return typed.empty() && relogin_ ? relogin_->uin() : typed;
}

std::string LoginView::psw() const { return dialog_ ? dialog_->text("pswInput").text() : ""; }

void LoginView::showReloginDialog(const std::string& uin, bool enter) {
  // dispose() lets go of the panel, so it may have to be made anew. The footer must already exist,
  // since the policy box is ticked below.
  if (!relogin_) relogin_ = make<ReloginView>();
  relogin_->setUin(uin);
  grow(relogin_, kPanelHeightShare, kPanelScale, kPanelSeconds);
  showFooter();
  setUserPolicySelected(true);
  // Raised at once, while the panel is still growing.
  if (enter) enterGame();
}

void LoginView::removeReloginDialog() { shrink(relogin_); }

// ---- The progress bar and the small print.

void LoginView::showProgress(int value) {
  if (!progress_) return;
  progress_->setVisible(value != -1);
  if (!progress_->parent()) addChild(progress_);
  // Frames count from 1, so 0 percent shows frame 1 and 37 percent frame 37. Hiding with -1 leaves
  // the frame where it was.
  if (value >= 0) progress_->clip("progressBar").gotoAndStop(std::max(value, 1));
}

void LoginView::showProgressTips(std::string_view text) {
  if (progress_) progress_->text("tipsT").setText(text);
}

// The clip itself is kept, so a later showProgress() can add it again.
void LoginView::removeProgress() { removeChild(progress_); }

void LoginView::setBanHaoMsg(const std::string& top, const std::string& bottom) {
  if (!topNotice_ || !bottomNotice_) return;
  topNotice_->text("msgT").setText("");
  // Both lines go into the lower notice, and the upper one is blanked.
  bottomNotice_->text("msgT").setText(top + "\n" + bottom);
}

// The frame of the check box is the only record of the choice; no flag is kept beside it.
bool LoginView::userPolicySelected() const { return policy_->clip("checkBox").currentFrame() == kTicked; }

void LoginView::setUserPolicySelected(bool value) {
  policy_->clip("checkBox").gotoAndStop(value ? kTicked : kUnticked);
}

void LoginView::setUserPolicyVisible(bool visible) { policy_->setVisible(visible); }

void LoginView::onPolicyClicked(MouseEvent& click) {
  // The box is tested first and returns, so ticking it never opens a link.
  if (click.isOn(policy_->find("checkBox"))) return setUserPolicySelected(!userPolicySelected());
  for (const auto& [button, link] : kPolicyLinks) {
    if (click.isOn(policy_->find(button))) device().openUrl(setting(link));
  }
}

// ---- The keyboard and the platform's account login.

void LoginView::onKeyDown(KeyboardEvent& key) {
  if (key.keyCode == KeyboardEvent::ENTER) enterGame();
}

void LoginView::onNativeAnswer(ORBExtensionEvent& answer) {
  if (answer.tag == "onSuccess") {
    // `controller_` is a weak reference, and the controller may be gone by now.
    if (controller_) controller_->newAppShow = false;
    LoginStore::setNativeLogin(answer.data.textOr());
    // Success only stores the login and asks for the user's details. NATIVE_LOGIN_DONE waits for
    // the "onUserInfo" answer, by which time both have been passed to LoginStore.
    ORBExtension::getInstance().morvantApiGetUserInfo();
  } else if (answer.tag == "onUserInfo") {
    LoginStore::setUserInfo(answer.data.textOr());
    dispatch(NATIVE_LOGIN_DONE);
  } else if (answer.tag == "onLogout") {
    const auto cached = LoginStore::cached();
    // With nothing cached the event carries an empty Value, so listeners must cope with a missing
    // uin.
    dispatch(DEL_UIN, cached ? Value(cached->uin) : Value());
  }
  for (const auto& [tag, text] : kNativeFailures) {
    if (answer.tag != tag) continue;
    dispatch(NATIVE_LOGIN_FAILED);
    // Comes after the event, so this text is the one left standing if a listener sets another.
    showErrTip(std::string(text));
  }
}

// ---- Leaving.

void LoginView::dispose() {
  stage().removeEventListeners(this);
  ORBExtension::getInstance().removeEventListeners(this);
  if (relogin_) std::exchange(relogin_, nullptr)->destory();
  removeChild(std::exchange(dialog_, nullptr), true);
  for (const auto& piece : {topNotice_, bottomNotice_, policy_, ageBadge_}) removeChild(piece);
  scene_->removeBackdrop();
}

void LoginView::destory(Callback<> onGone) {
  // Later calls return here, and their `onGone` is never called.
  if (std::exchange(leaving_, true)) return;
  scene_->fadeAway(strong(this, [this, onGone] {
    dispose();
    removeChild(std::exchange(progress_, nullptr), true);
    // The scene isn't a child of this view, so removing the view alone would leave it in the GPU
    // tree.
    scene_->removeFromParent(true);
    removeFromParent();
    FarmAssetsManager::playSound(Consts::SOUND_ENTER_GAME);
    notify(onGone);
  }));
}

}  // namespace tillora
