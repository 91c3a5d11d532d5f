// One fish of a sea game. It swims from point to point of its path, plays its turn whenever its heading flips between
// left and right, takes hits, carries the dot, slow and freeze statuses, plays its death and then calls its kill
// handler once; a fish whose path has ended off the screen raises "removeSeaFish". The game makes, feeds, hits and
// disposes it; the fish never removes itself.
//
// Its status marks, event marker and death effect lie on the effect layer that it is given, its hit effect on the
// game's bullet layer; the fish keeps them on its position at every update.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Value.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class Animation;
class FishDieEffect;
class HurtSpark;
class SeaSparkEff;
class SoundChannel;
class TextureClip;
class Timer;
class Tween;

class SeaFish final : public gpu::Sprite {
 public:
  // Bubbling, from the fish: data its onlyID.
  static constexpr EventType REMOVE_SEA_FISH = "removeSeaFish";
  // Bubbling, from the fish: data {targetFish (the fish's onlyID), hurtValue, isBig, isKill}.
  static constexpr EventType SHOW_HURT_FLOAT = "showHurtFloat";

  using KillHandler = Callback<const Ref<SeaFish>&>;

  struct Size {
    double width = 0;
    double height = 0;
  };

  // Throws std::invalid_argument for a kind without a record, or without its swim or turn frames (a special fish also
  // needs the event marker's); the game skips such a kind.
  SeaFish(int pid, const Ref<gpu::Sprite>& effLayer);

  // The sizes measured on the first fish of each kind in a game: reset when a game gets ready, emptied when it is
  // cleared, dropped when it is destroyed.
  static std::optional<std::map<int, Size>>& fishSize();

  int id() const { return id_; }
  const Value& cfg() const { return cfg_; }
  Value property(std::string_view key) const;

  // The game's calls, in the order of a fish's life.
  void moveFishByPath();
  void update();
  void hurtByNormalAttack(double baseAttack, double bigAttack = 0, double killAttack = 0,
                          KillHandler fishDieCallback = {}, bool shake = true);
  void hurtByDot();
  void attackBySkill(int skillType, double duration);
  void pauseMove();
  void continueMove();
  void stopMove();
  void dispose() override;

  double hitTestArea() const { return std::min(textureWidth, textureHeight); }
  // The running move, if any: tests look at its time scale and whether it is paused.
  const Ref<Tween>& moveTween() const { return fishMoveTweener; }
  bool turning() const;
  bool swimHeadingRight() const;
  const Ref<DisplayObject>& statusEffect(int skillType) const;

  // Set by the game before the fish first moves.
  int type = 0;
  const int onlyID;
  int32_t hp = 0;
  uint32_t score = 0;
  double speed = 10;
  int dotHurtLevel = 0;
  KillHandler fishDieCallback;
  std::vector<Point> paths;

  bool isDie = false;
  Ref<HurtSpark> hurtEff;
  double textureWidth = 0;
  double textureHeight = 0;

  bool doting = false;
  bool slowing = false;
  bool freezing = false;
  bool isDotHurt = false;
  bool isSlow = false;
  bool _isDotHurtByFull = false;

 protected:
  void init() override;

 private:
  struct Float {
    int64_t hurtValue = 0;
    bool isBig = false;
    bool isKill = false;
  };

  void onTurnEnd();
  void startSegment(Point from);
  void checkFishRange();
  double moveSeconds(double distance) const;
  void setHolderHeading(gpu::Sprite& holder, bool right);
  void raiseFloat(const Float& record);
  void dispatchFloat();
  void startDeath(bool withEffect);
  void afterDeathJump(bool withEffect);
  void callKiller();
  void onSkillEffectEnd(int skillType);
  void onSkillTimer(int skillType);
  void placeAttachments();
  void stopEvtSound();

  int id_;
  Value cfg_;
  Weak<gpu::Sprite> effLayer_;

  Ref<gpu::Sprite> _moveLayer;
  Ref<gpu::Sprite> _fishLayer;
  Ref<gpu::Sprite> _swimClip;
  Ref<gpu::Sprite> _turnClip;
  Ref<TextureClip> _swimTextureClip;
  Ref<TextureClip> _turnTextureClip;
  bool turning_ = false;

  int _nodeIdx = 0;
  Point _prePathNode;
  Point _curPathNode;
  double segmentRotation_ = 0;
  Ref<Tween> fishMoveTweener;

  Ref<gpu::Sprite> _evtLayer;
  std::array<Ref<DisplayObject>, 3> _skillAttack;  // Types 6, 7 and 8: their SeaSparkEff marks.
  std::array<Ref<Animation>, 3> _skillEffTweener;
  std::array<double, 3> statusSeconds_{};
  // Its FishDieEffect and its death jump, which hold the fish while they run: held weakly here, so that the two never
  // keep each other when a run ends in the middle of a death.
  Weak<DisplayObject> _dieEff;
  Weak<Animation> _dieTweener;
  Ref<Animation> _hurtJumpTweener;
  std::deque<Float> _floats;
  std::vector<Ref<Timer>> delays_;
  Ref<Timer> killWait_;  // The wait of an instant kill before its death; a dispose lets it run.
  Ref<SoundChannel> evtSound;
  KillHandler killer_;
  bool killed_ = false;
  bool deathStarted_ = false;
  bool deathWithEffect_ = false;
  bool disposed_ = false;
};

}  // namespace tillora
