/*
 * Carries the game from its first appearance on the stage to a running application. Events and
 * timer ticks drive it: the splash is loaded and stepped frame by frame, the logo follows, and the
 * logo's first report starts the application behind it. Without a splash the logo is skipped too
 * and the application starts directly. The logo's end and the login module's readiness can come in
 * either order, so flags record which has happened, and the logo goes only after both.
 */
#include "game/app/Tillora_mobile.h"

#include "game/app/Consts.h"
#include "game/app/FarmApplication.h"
#include "game/app/VideoMovie.h"
#include "game/mobile/Cookies.h"
#include "game/mobile/MobileScreenUtil.h"
#include "game/mobile/SoundHelper.h"
#include "game/utils/EventRecorder.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/device/Device.h"
#include "runtime/display/Movie.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/File.h"

namespace tillora {
namespace {

constexpr char kGameName[] = "Meadowrun2";
constexpr int kBuildNumber = 1013;
constexpr double kSplashFrameTime = 40;
// Both counts are in ticks of kSplashFrameTime: the music ends after 108 * 40 = 4320 and the
// splash after 125 * 40 = 5000.
constexpr int kSplashMusicEnd = 108;
constexpr int kSplashFrames = 125;

// A milestone short of the game means that the last run died on its way in.
void reportUnfinishedStart() {
  const int milestone = EventRecorder::reportFlag();
  if (milestone < 1 || milestone >= EventRecorder::LOGIN_COMPLETE_ENTER_GAME) return;
  EventRecorder::recordLoginFlowEvent(milestone);
  // Only a run that ended while loading assets goes on to the texture level; other milestones are
  // just recorded.
  if (milestone != EventRecorder::LOGIN_FLOW_LOAD_ASSETS) return;

  Consts::CHANGE_TEXUTRE_LEVEL = true;
  const std::string level = EventRecorder::textureLevel();
  // "LQ" is recorded as 3, "MQ" as 2 and any other text as 1.
  EventRecorder::recordTextureLevelEvent(level == "LQ" ? 3 : level == "MQ" ? 2 : 1, EventRecorder::FAILURE, level);
}

void keepLandscape(Event& turn) {
  if (turn.data == "upsideDown" || turn.data == "default") turn.preventDefault();
}

// The larger ratio makes the clip cover the screen, cutting off what overhangs. A 500 x 500 clip
// on a 1000 x 500 screen gets scale 2 and y = (500 - 1000) / 2 = -250. Scaling must come first, as
// the position reads the clip's new size.
void coverScreen(DisplayObject& clip) {
  const bool asReported = !Cookies::getObject("changeScale").isNone();
  const Rect screen = asReported ? stage().screenRect() : MobileScreenUtil::getScreenRectInLandScape(stage());
  clip.setScale(std::max(screen.height / clip.height(), screen.width / clip.width()));
  clip.setPosition((screen.width - clip.width()) / 2, (screen.height - clip.height()) / 2);
}

}  // namespace

void Tillora_mobile::init() {
  Sprite::init();
  Consts::costTime = loop().now();
  // Must precede setReportFlag(), which overwrites the milestone left by the last run.
  reportUnfinishedStart();
  EventRecorder::setReportFlag(EventRecorder::LOGIN_FLOW_STARTUP);
  Consts::VERSION = device().capabilities.applicationVersion;
  Consts::BUILD_NO = kBuildNumber;
  addEventListener(Event::ADDED_TO_STAGE, this, &Tillora_mobile::initlaize);
}

void Tillora_mobile::initlaize() {
  removeEventListener(Event::ADDED_TO_STAGE, this, &Tillora_mobile::initlaize);
  device().keepAwake = true;
  device().addEventListener(Device::INVOKE, this, &Tillora_mobile::onInvoke);
  stage().addEventListener(Stage::ORIENTATION_CHANGING, this, [](Event& turn) { keepLandscape(turn); });

  File("res/images/animation.qvf").readAsync(strong(this, [this](const std::optional<Bytes>& bytes) {
    auto movie = Movie::fromBytes(bytes.value_or(""));
    onSplashLoaded(movie ? movie->createRoot() : nullptr);
  }));
}

void Tillora_mobile::onInvoke(Event& event) {
  // Only the first invocation is taken; later ones find no listener.
  device().removeEventListener(Device::INVOKE, this, &Tillora_mobile::onInvoke);
  for (const Value& argument : event.data.values()) Consts::invoks.push_back(argument.toText());
  Consts::invok_str = join(Consts::invoks, "");
}

void Tillora_mobile::onSplashLoaded(const Ref<MovieClip>& splash) {
  app_ = make<FarmApplication>(kGameName);
  // Needed before playSplash(), which reads and writes cookies.
  Cookies::initialize(kGameName);
  if (!splash) return startup();
  splash_ = splash;
  playSplash();
}

void Tillora_mobile::playSplash() {
  coverScreen(*splash_);
  addChild(splash_)->setName("splash");

  // Fills in a default only, so a stored choice survives.
  if (Cookies::getObject("musicOn").isNone()) Cookies::setObject("musicOn", true);
  splashMusic_ = make<SoundHelper>();
  splashMusic_->startPlayMusic(Consts::MUSIC_MV);

  // Stops the clip's own playback, leaving the ticks alone to move it.
  splash_->stop();
  setInterval(this, kSplashFrameTime, &Tillora_mobile::onSplashTick, kSplashFrames);
}

void Tillora_mobile::onSplashTick() {
  // Counts before showing, so the first tick shows frame 1 and the last shows frame 125, where the
  // timer's repeat count also ends.
  splash_->gotoAndStop(++splashFrame_);
  if (splashFrame_ == kSplashMusicEnd) std::exchange(splashMusic_, nullptr)->destory();
  if (splashFrame_ == kSplashFrames) {
    removeChild(std::exchange(splash_, nullptr), true);
    showLogo();
  }
}

// The application starts behind the logo.
void Tillora_mobile::showLogo() {
  logo_ = make<VideoMovie>();
  // The listeners must be in place before addChild(), because the logo raises NOT_SUPPORTED as
  // soon as it reaches the stage.
  logo_->addEventListener(VideoMovie::NOT_SUPPORTED, this, &Tillora_mobile::startup);
  logo_->addEventListener(VideoMovie::ERROR, this, &Tillora_mobile::startup);
  logo_->addEventListener(VideoMovie::STOP, this, &Tillora_mobile::onLogoFinished);
  addChild(logo_);
}

void Tillora_mobile::onLogoFinished() {
  // Only the login module listens, so a logo that ends before it runs must not take the consent screen with it.
  clauseOwed_ = !loginReady_ && !app_->getModule(Consts::MODULE_LOGIN);
  if (!clauseOwed_) showClause();
  removeLogoIfDone();
}

void Tillora_mobile::showClause() { app_->dispatch("NewAppShowClause"); }

void Tillora_mobile::removeLogoIfDone() {
  // Called from both onLogoFinished() and onLoginReady(); whichever comes second passes this test.
  if (!logo_ || !logo_->bComplete() || !loginReady_) return;
  logo_->destory();
  removeChild(std::exchange(logo_, nullptr), true);
}

// Once in a run, whichever of the logo's reports comes first.
void Tillora_mobile::startup() {
  if (std::exchange(started_, true)) return;
  // Listens before startup() so that a login module that is ready early is not missed.
  app_->addEventListener(Consts::LOGIN_INIT_COMPLETE, this, &Tillora_mobile::onLoginReady);
  app_->startup(this);
  device().addEventListener(KeyboardEvent::KEY_DOWN, this, &Tillora_mobile::onKeyDown);
}

void Tillora_mobile::onLoginReady() {
  app_->removeEventListener(Consts::LOGIN_INIT_COMPLETE, this, &Tillora_mobile::onLoginReady);
  loginReady_ = true;
  // Posted to the loop, so the consent event goes out after the current event has been handled.
  if (clauseOwed_) loop().post(weak(this, &Tillora_mobile::showClause));
  removeLogoIfDone();
}

void Tillora_mobile::onKeyDown(KeyboardEvent& key) {
  if (key.keyCode != KeyboardEvent::BACK) return;
  // Suppressed before the web view test, so the back key never falls through to the system, even
  // when no dialog is shown.
  key.preventDefault();
  if (stage().getChildByName("webView")) return;
  app_->showDialog("您确定要退出游戏吗?", weak(app_.get(), &IFarmApplication::exitGame));
}

}  // namespace tillora
