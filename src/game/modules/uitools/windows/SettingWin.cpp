/*
 * Builds the settings window from a skin clip and routes its clicks by the name of the clicked
 * child. The frame a switch clip stands on is its state: the clicks read it back, so no separate
 * flag is kept. Music, sound and push start from cookies, while the two privacy switches are asked
 * from the server whenever the window comes onto the stage. Legal pages open as links and further
 * panels are laid over the window. Closing, logging out and the app info are passed on as events,
 * and leaving the stage tears the window down.
 */
#include "game/modules/uitools/windows/SettingWin.h"

#include "game/app/Consts.h"
#include "game/app/FarmVars.h"
#include "game/app/GlobalModel.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/gpu/BitmapIMG.h"
#include "game/gpu/BitmapRC.h"
#include "game/gpu/BitmapSprite.h"
#include "game/gpu/BitmapTextField.h"
#include "game/mobile/Cookies.h"
#include "game/mobile/MobileScreenUtil.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/model/LoginData.h"
#include "game/model/PlayerData.h"
#include "game/modules/scripts/ScriptUtil.h"
#include "game/modules/uitools/windows/SettingPanels.h"
#include "game/modules/uitools/windows/Versions.h"
#include "game/services/server/RequestRefs.h"
#include "game/utils/AlignUtil.h"
#include "game/utils/EmbedFont.h"
#include "game/widgets/ViewEvent.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace tillora {

// One record drives both queryPrivacy and togglePrivacy: queryAct asks for the state, answerField
// names the answer's field that holds it, and setAct sends a new one. A further switch needs a
// record, its clip in buildFromSkin, a query in onAddedToStage and an entry in onClick.
struct SettingWin::PrivacySwitch {
  const char* toggle;
  const char* queryAct;
  const char* answerField;
  const char* setAct;
  const char* storeKey;  // The next login sends what is stored there again.
};

const SettingWin::PrivacySwitch SettingWin::kRanking{"rankToggleBtn", "get", "nickflag", "set", "rankLimit"};
const SettingWin::PrivacySwitch SettingWin::kFriends{"friendToggleBtn", "getl", "l", "setl", "friendLimit"};

namespace {

constexpr char kMusic[] = "musicToggleBtn";
constexpr char kSound[] = "soundToggleBtn";
constexpr char kPush[] = "pushToggleBtn";
constexpr char kPushKey[] = "pushOnOff";
// The frames of a switch clip. isOn compares with the first, so a clip left on another frame
// counts as off.
constexpr int kOnFrame = 1;
constexpr int kOffFrame = 2;

constexpr const char* kButtons[] = {"appInfoBtn",        "logOutBtn",          "logOffBtn", "veyraBtn",
                                    "privacySettingBtn", "customerServiceBtn", "closeBtn",  "contractBtn",
                                    "privateBtn",        "childBtn",           "termsBtn"};

constexpr double kRealNameSize = 20;
constexpr uint32_t kRealNameColor = 0x7B3308;
constexpr double kRealNameDrop = 55;  // Below the window's centre.

}  // namespace

// The skin is built before the real-name line, because that line is placed by the bounds of the
// children already there. A touch on the scene, reported by the application, takes the same way as
// the close button.
void SettingWin::init() {
  Sprite::init();
  setName("SettingWin");
  buildFromSkin();
  if (GlobalModel::realname) addRealNameLine();
  addEventListener(Event::ADDED_TO_STAGE, this, &SettingWin::onAddedToStage);
  addEventListener(Event::REMOVED_FROM_STAGE, this, &SettingWin::desory);
  addEventListener(MouseEvent::CLICK, this, &SettingWin::onClick);
  app_.addEventListener(Consts::TOUCH_GLINT_SCENE, this, [this] { choose(CLOSE); });
}

void SettingWin::buildFromSkin() {
  const double scale = Consts::GLINT_SCREEN_SCALE;
  const auto skin = art::clip("mobile.SettingWinUI");
  const auto addImage = [&](const char* name) { return addChild(make<BitmapIMG>(&skin->child(name), scale)); };
  const auto addClip = [&](const char* name, int frame) {
    addChild(make<BitmapRC>(&skin->clip(name), scale))->seekAndStop(frame);
  };

  for (const char* name : {"bg", "rankMsgT", "friendMsgT"}) addImage(name);
  for (const char* name : {kMusic, kSound, kRanking.toggle, kFriends.toggle}) addClip(name, kOnFrame);
  // Without Android there is an image in place of the push clip, so no child is named kPush there.
  // showSwitch then finds nothing and skips it.
  if (MobileSystemUtil::isAndroid()) {
    addClip(kPush, kOnFrame);
  } else {
    addImage("iosPushOnoff");
  }
  addClip("pushTip", MobileSystemUtil::isIOS() ? 1 : 2);
  for (const char* name : kButtons) addChild(make<BitmapSprite>(&skin->child(name), scale));

  const auto newVersion = addImage("UpdateVersion");
  // The mark lies over the window, so it must not take the touches meant for what is below it.
  newVersion->setTouchable(false);
  newVersion->setVisible(isAppOutdated());
}

// The centre is measured before the line is added, so the line cannot shift the bounds it is
// placed by. The text must be set before width() is read: centre 300 and width 120 put the left
// edge at 240.
void SettingWin::addRealNameLine() {
  const double scale = Consts::GLINT_SCREEN_SCALE;
  const Point center = localBounds().center();
  const auto line = addChild(make<BitmapTextField>(EmbedFont::fontName, scale, kRealNameSize, kRealNameColor));
  line->setText(Addon::xml().child("realname").attribute("ysm_t2"));
  line->setPosition(center.x - line->width() / 2, center.y + kRealNameDrop * scale);
}

// The cookies give the first state of the local switches. Of these three keys this class writes
// just the push one; music and sound are handed to the application. The privacy switches stay on
// the frame set at building until their answers arrive.
void SettingWin::onAddedToStage() {
  const Rect screen = MobileScreenUtil::getScreenRectInLandScape(stage());
  AlignUtil::moveToCenter(this, screen.width, screen.height);
  showSwitch(kMusic, Cookies::getObject("musicOn").truthy());
  showSwitch(kSound, Cookies::getObject("soundOn").truthy());
  showSwitch(kPush, Cookies::getObject(kPushKey).truthy());
  queryPrivacy(kRanking);
  queryPrivacy(kFriends);
}

// The listener on the application goes first, since it was registered for this window in init and
// would otherwise still call choose on a window that is closed.
void SettingWin::desory() {
  app_.removeEventListeners(this);
  removeChildren(true);
  dispose();
}

void SettingWin::onClick(MouseEvent& click) {
  // The setting is read when the link is clicked, not when the table is built. The lambda keeps
  // the bare pointer, so the name has to be a string literal or something that lives as long.
  const auto link = [this](const char* name) { return [this, name] { app_.openURL(setting(name)); }; };
  const std::map<std::string, Callback<>> actions = {
      {kMusic, [this] { toggleMusic(); }},
      {kSound, [this] { app_.setSound(flip(kSound)); }},
      {kPush, [this] { Cookies::setObject(kPushKey, flip(kPush)); }},
      {kRanking.toggle, [this] { togglePrivacy(kRanking); }},
      {kFriends.toggle, [this] { togglePrivacy(kFriends); }},
      {"closeBtn", [this] { choose(CLOSE); }},
      {"logOutBtn", [this] { choose(LOG_OUT); }},
      {"appInfoBtn", [this] { choose(APP_INFO); }},
      {"veyraBtn", [this] { openPrivacyAssistant(); }},
      {"logOffBtn", [this] { showPanel(make<LogOffPanel>(app_)); }},
      {"privacySettingBtn", [this] { showPanel(make<SettingPanel>("mobile.PrivacySettingPanel")); }},
      {"customerServiceBtn", [this] { showPanel(make<CustomerServicePanel>(app_)); }},
      {"contractBtn", link("links.user_agreement")},
      {"privateBtn", link("links.privacy_policy")},
      {"childBtn", link("links.children_privacy")},
      {"termsBtn", link("links.information_sharing")},
  };
  // A click on a child without an entry, such as the background, does nothing.
  if (const auto action = actions.find(click.targetName()); action != actions.end()) action->second();
}

void SettingWin::choose(std::string_view name) {
  dispatchEvent(ViewEvent(ViewEvent::CHILD_CLICK, Value::map({{"name", name}})));
}

// ---- Switches.

bool SettingWin::isOn(std::string_view toggle) const { return child<BitmapRC>(toggle).currentFrame() == kOnFrame; }

// The switch is missing on some platforms, and after the window has closed.
void SettingWin::showSwitch(std::string_view toggle, bool on) {
  if (auto clip = getChildByName(toggle).as<BitmapRC>()) clip->seekAndStop(on ? kOnFrame : kOffFrame);
}

// Moves the clip before the caller acts on the result, so picture and setting change together.
// From frame 1 it goes to frame 2 and answers false.
bool SettingWin::flip(std::string_view toggle) {
  const bool on = !isOn(toggle);
  showSwitch(toggle, on);
  return on;
}

// The track is chosen at the moment of switching on: the night one if the application's data says
// night, otherwise the ordinary one.
void SettingWin::toggleMusic() {
  if (!flip(kMusic)) return app_.setMusic(false);
  app_.setMusic(true, app_.appData().night ? Consts::MUSIC_MAIN_NIGHT : Consts::MUSIC_MAIN);
}

// The callback keeps a reference to the record and runs after this method has returned. That holds
// for kRanking and kFriends, which are static; a temporary record would be gone by then. A field
// of 0 shows the switch off, a 1 shows it on.
void SettingWin::queryPrivacy(const PrivacySwitch& privacy) {
  requestPrivacy(Value::map({{"act", privacy.queryAct}}), [this, &privacy](const Value& answer) {
    showSwitch(privacy.toggle, !answer[privacy.answerField].looseEquals(0));
  });
}

// Unlike flip, this leaves the clip alone until the server has accepted the change, so a refused
// request leaves the old state on view. A switch that is on sends flag 0.
void SettingWin::togglePrivacy(const PrivacySwitch& privacy) {
  const bool on = !isOn(privacy.toggle);
  const int flag = on ? 1 : 0;
  Cookies::setObject(privacy.storeKey, flag);
  requestPrivacy(Value::map({{"act", privacy.setAct}, {"flag", flag}}),
                 [this, &privacy, on](const Value&) { showSwitch(privacy.toggle, on); });
}

// A request that fails runs through the same handler as an answer, with an empty value, so the
// loading sign is hidden either way. onSuccess runs just for an ecode of 0; otherwise the server's
// own text is shown, or the general one if it sent none.
void SettingWin::requestPrivacy(const Value& form, Callback<const Value&> onSuccess) {
  const auto onAnswer = [this, onSuccess](const Value& answer) {
    app_.hideLoading();
    if (answer["ecode"].looseEquals(0)) return onSuccess(answer);
    app_.showAlert(answer["direction"].textOr("系统繁忙，请稍后重试！"));
  };
  app_.showLoading(0, 0, true);
  ScriptUtil::requestByURL("https://" + setting("hosts.main") + "/cgi-bin/cgi_multipkg", {}, form,
                           strong(this, [onAnswer](const RequestResultEvent& answer) { onAnswer(answer.data); }),
                           strong(this, [onAnswer] { onAnswer({}); }), /*showLoading=*/true);
}

// The link carries the login token, so it must never be logged or shown.
void SettingWin::openPrivacyAssistant() {
  // Without login info an empty record stands in, so that token and openid can be read below.
  const Ref<LoginData> login = app_.loginInfo() ? app_.loginInfo() : make<LoginData>();
  const Value query = Value::map({{"game_id", setting("account.privacy_game_id")},
                                  {"source", "corvel_privacy"},
                                  {"plat_id", MobileSystemUtil::isAndroid() ? "1" : "0"},
                                  {"role_id", app_.hostPlayer()->uin},
                                  {"system_id", "1"},
                                  {"login_type", "LumoConect"},
                                  {"appid", setting("account.app_id")},
                                  {"access_token", login->token},
                                  {"openid", login->openid}});
  app_.openURL(RequestRefs::appendGetParams(
      "https://" + setting("hosts.privacy_assistant") + "/corvel/service/redirect", query));
}

// Scales the panel to the window's height and keeps its proportions: a window 600 high and a panel
// 400 high give 1.5. The bounds must be read before the panel is added, or it would count in them.
void SettingWin::showPanel(const Ref<Sprite>& panel) {
  panel->setScale(localBounds().height / panel->height());
  addChild(panel);
}

}  // namespace tillora
