// One sea game, from the hub's paid start to its exit: the loading cover, the screen with its nine layers and HUD, the
// 3-2-1-GO, the clock, pause and resume, the time-out and bought extra time, leaving and destruction; the schools and
// special fish on their timers; the gun that fires on its own at what the player tapped, its bullets and explosions;
// each gun's hit rule; the skills, the power gauge and the full-screen modes; and what every kill scores.
//
// The hub makes one for each game and calls, in this order: initiialize, loadProgress while the sea's art loads,
// loadGameResource, then removePause and addTime at time-outs, exitGame, and destory once the farm is back and
// `exiting` is false. It hears "exitSeaGame" on the game; the game raises "gameOver" and "exitGame" on the model.
//
// The code lies in several files: SeaGame.cpp the life cycle, SeaGameScreen.cpp the cover, layers and HUD,
// SeaGameSpawn.cpp the fish, SeaGameFire.cpp aiming, shots and collisions, SeaGameHits.cpp the hit rules and damage,
// SeaGameModes.cpp the skills, full-screen modes and kills.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Event.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Value.h"

namespace tillora {

class Animation;
class CountdownClock;
class DisplayObject;
class FullScreenBackground;
class GemSkillEff;
class GunBullet;
class GunSpark;
class IFarmApplication;
class Image;
class MovieClip;
class NextTarget;
class PaoPaoEffect;
class ScoreBar;
class SeaBaseEffect;
class SeaFish;
class SeaGun;
class SeaModel;
class SeaPowerBar;
class SeaSkill;
class SeaSparkEff;
class SeaTimeBar;
class Shape;
class SkillMatrix;
class SoundChannel;
class TabButton;
class TextField;
class Timer;
class TouchEvent;
class TouchPoint;
class Tween;
struct GunSparkParams;
namespace gpu {
class Sprite;
}

// The points of a school's path, which its members share and push outward one after another.
class SeaPath final : public Object {
 public:
  explicit SeaPath(std::vector<Point> points) : points(std::move(points)) {}
  std::vector<Point> points;
};

class SeaGame final : public EventDispatcher {
 public:
  // Raised on the game when the player chooses Exit on the pause panel.
  static constexpr EventType EXIT_SEA_GAME = "exitSeaGame";
  // Bubbling on the game layer, from a gem effect: data its onlyID.
  static constexpr EventType REMOVE_GEM_SKILL_EFF = "removeGemSkillEff";

  // No fish of a kind below 21 is made while this many are alive.
  static constexpr int kFishCap = 30;
  static constexpr int kTimeFishId = 21;
  static constexpr int kStarFishId = 26;
  // Dot clouds and triggered slow and freeze, in ms; also added to special fish's delays during a status mode.
  static constexpr int kEffectTime = 6000;
  static constexpr int kFullScreenSeconds = 6;

  SeaGame(IFarmApplication& app, const Ref<SeaModel>& model);

  // The hub's calls.
  void initiialize();
  // 1 to 100: that frame of the cover's bar.
  void loadProgress(int frame);
  void loadGameResource();
  void removePause();
  void addTime();
  void exitGame();
  void destory();
  // From exitGame until its cover has run to the end.
  bool exiting = false;

  // The phases.
  void readyGame();
  void enterGame();
  void pauseGame(bool showPanel = true);
  void continueGame();
  void overGame();

  // Fish spawning.
  void makeNormalFish();
  void createTimeFish();
  void createEventFish();
  void createStarFish();
  // Empty when it is refused, or when the kind cannot be made.
  Ref<SeaFish> createFish(int id, const Ref<SeaPath>& path, const Value& record);
  void removeFish(int onlyID);

  // Firing and collisions.
  void enterFrame();
  void updateGun();
  void setFireToTarget(const Ref<TouchPoint>& target, double angle);
  void collisions();
  // `object` is a TouchPoint or a SeaFish.
  void bulletBombByPoint(const Ref<Object>& object, const Ref<GunBullet>& bullet, const Ref<SeaFish>& mainFish = {});
  void bombPlayedCallback(GunSpark& spark, const GunSparkParams& params);

  // Hit rules and damage.
  void hitTestGunSpark(const Ref<GunSpark>& spark, double bigAttack, double killAttack, const Ref<Object>& mainObject,
                       double range);
  void secondWave(const GunSparkParams& params);
  void bombEff(const Ref<SeaFish>& fish, double bigAttack, double killAttack);
  void attackFish(const Ref<SeaFish>& fish, double bigAttack, double killAttack);
  void createGemEff(int type, const Ref<DisplayObject>& target);
  void showHurtFloat(Event& event);
  void updateFish();
  void updateGemEff();
  void removeGemSkillEff(Event& event);

  // Skills, full-screen modes and kills.
  void skillTouch(TouchEvent& touch);
  void skillAttack();
  void enterFullScreen(int type);
  void exitFullScreen();
  void fishDieByActtack(const Ref<SeaFish>& fish);
  void showFlyScore(const Ref<SeaFish>& fish);
  void showFlyCash(const Ref<SeaFish>& fish);
  void onTimeCount();

  // What the rules and the tests read.
  const std::vector<Ref<SeaFish>>& fishs() const { return fishs_; }
  const std::vector<Ref<GunBullet>>& bullets() const { return bullets_; }
  const std::map<std::string, Ref<GunSpark>>& explosions() const { return bombs_; }
  const Ref<gpu::Sprite>& gameLayer() const { return gameLayer_; }
  const Ref<gpu::Sprite>& backgroundLayer() const { return backgroundLayer_; }
  const Ref<gpu::Sprite>& fishLayer() const { return fishLayer_; }
  const Ref<gpu::Sprite>& uiLayer() const { return uiLayer_; }
  const Ref<SeaGun>& gun() const { return gun_; }
  const Ref<TouchPoint>& fireTarget() const { return fireTarget_; }
  const Ref<DisplayObject>& fishMarker() const { return fishMarker_; }
  const Ref<gpu::Sprite>& pathMarker() const { return pathMarker_; }
  Point firingOrigin() const { return firingOrigin_; }
  bool gaming() const { return gaming_; }
  bool paused() const { return paused_; }
  bool firing() const { return firing_; }
  bool begun() const { return begun_; }
  bool over() const { return over_; }
  bool coverShown() const { return static_cast<bool>(cover_); }
  int fullScreenType() const { return fullScreenType_; }
  const Ref<Timer>& timeFishTimer() const { return timeFishTimer_; }
  const Ref<Timer>& eventFishTimer() const { return eventFishTimer_; }
  const Ref<Timer>& starFishTimer() const { return starFishTimer_; }
  double scale() const { return scale_; }

 protected:
  void init() override;

 private:
  // The screen.
  void showCover();
  void removeCover();
  void onBackground(const Ref<DisplayObject>& picture);
  void buildLayers(const Ref<DisplayObject>& picture);
  void buildHud();
  void buildGems();

  // The life cycle.
  void onCountdownTick();
  void showStartPicture(const std::string& name, double entry, double exitSeconds, double exitScale);
  void onTimeOut();
  void showPausePanel();
  void onPausePanelClick(Event& click);
  void onUiTouch(TouchEvent& touch);
  void onActivate();
  void onDeactivate();
  void listenToLayerTouches(bool on);
  void clearGame();
  void stopSpawnTimers();
  void startSpawnTimers();

  // Spawning.
  int drawDelay(const Value& entry) const;
  Ref<Timer> armSpecialTimer(int delay, void (SeaGame::*onDue)());
  void onTimeFishDue();
  void onEventFishDue();
  void onStarFishDue();
  void spawnSchool(const Value& record, const Ref<SeaPath>& path, int size);
  void rearmSpecialFish();
  bool hasLiving(int id) const;
  void onFishKilled(const Ref<SeaFish>& fish);
  void later(double milliseconds, Callback<> action);
  void onRemoveSeaFish(Event& event);

  // Firing.
  void onLayerTouch(TouchEvent& touch);
  void createMarkers();
  void onMarkedFishGone();
  void onFireTimer();
  Ref<GunBullet> fireBullet(double angle);
  void removeBullet(const Ref<GunBullet>& bullet);

  IFarmApplication& app_;
  Weak<SeaModel> model_;
  double scale_;

  bool gaming_ = false;
  bool paused_ = false;
  std::optional<double> pausedAt_;  // When the player's pause began, on the loop's clock.
  bool firing_ = false;
  bool begun_ = false;
  bool over_ = false;
  bool fullScreen_ = false;
  bool appActive_ = true;
  bool destroyed_ = false;
  bool exited_ = false;
  bool inFrameLoop_ = false;
  bool touchesOn_ = false;

  // The cover: a black sheet, the bar's clip and its text, on the application's native root.
  Ref<Shape> cover_;
  Ref<MovieClip> coverBar_;
  Ref<TextField> coverText_;
  Ref<Animation> exitProgress_;

  // The game layer and its nine layers, bottom to top.
  Ref<gpu::Sprite> gameLayer_;
  Ref<gpu::Sprite> backgroundLayer_;
  Ref<gpu::Sprite> backEffectLayer_;
  Ref<gpu::Sprite> fullEffectLayer_;
  Ref<gpu::Sprite> fishLayer_;
  Ref<gpu::Sprite> effectLayer_;
  Ref<gpu::Sprite> toolsLayer_;
  Ref<gpu::Sprite> bulletLayer_;
  Ref<gpu::Sprite> floatLayer_;
  Ref<gpu::Sprite> uiLayer_;

  // The HUD.
  Ref<PaoPaoEffect> bubbles_;
  Ref<DisplayObject> toolbar_;
  std::map<int, Ref<DisplayObject>> gemIcons_;  // By gem type.
  std::vector<Ref<DisplayObject>> slotLocks_;
  Ref<SeaGun> gun_;
  Ref<TabButton> pauseBtn_;
  std::array<Ref<SeaSkill>, 3> skills_;  // Dot, slow, freeze.
  Ref<SeaPowerBar> powerBar_;
  Ref<NextTarget> nextTarget_;
  Ref<SeaTimeBar> timeBar_;
  Ref<ScoreBar> scoreBar_;
  Point firingOrigin_;
  Point scoreDestination_;

  // The countdown and the pause panel.
  Ref<Timer> countdownTimer_;
  std::vector<Ref<DisplayObject>> startPictures_;
  Ref<MovieClip> pausePanel_;
  bool panelClicksOn_ = false;
  Ref<Timer> activeDelay_;

  // Spawning.
  std::vector<Ref<SeaFish>> fishs_;
  Ref<Timer> normalFishTimer_;
  Ref<Timer> timeFishTimer_;
  Ref<Timer> eventFishTimer_;
  Ref<Timer> starFishTimer_;
  int timeFishCount_ = 0;
  int timeFishIndex_ = 0;
  int eventFishCount_ = 0;
  Value eventRecord_;
  int starFishIndex_ = 0;
  std::vector<Ref<Timer>> delays_;

  // Aiming and shots.
  Point firingPointer_;
  Ref<TouchPoint> fireTarget_;
  Weak<SeaFish> touchFish_;
  bool touchPath_ = false;
  Ref<DisplayObject> fishMarker_;
  int markedFishId_ = 0;
  Ref<gpu::Sprite> pathMarker_;
  bool canFire_ = true;
  Ref<Timer> fireTimer_;
  std::vector<Ref<TouchPoint>> aimPoints_;
  std::vector<Ref<GunBullet>> bullets_;
  std::map<std::string, Ref<GunSpark>> bombs_;

  // Hit rules.
  Ref<SeaSparkEff> dotCloud_;
  Rect dotCloudRect_;
  Ref<Timer> dotCloudTimeout_;
  std::vector<Ref<GemSkillEff>> gemEffs_;
  std::deque<std::vector<Weak<SeaFish>>> secondWaves_;

  // Skills and modes.
  Ref<SkillMatrix> skillMatrix_;
  bool skilling_ = false;
  int fullScreenType_ = 0;
  std::deque<int> fullScreenQueue_;
  Ref<SoundChannel> fullScreenSound_;
  Ref<FullScreenBackground> fullScreenBackground_;
  Ref<CountdownClock> fullScreenCountdown_;
  Ref<SeaBaseEffect> fullScreenOverlay_;  // The particles of a slow or freeze mode.
  std::vector<Ref<Animation>> flights_;
};

}  // namespace tillora
