// The hit rules of the six guns, the damage of a hit and what it may set off: dot clouds, slowing and freezing with the
// gem comets that show them, and the damage numbers.
#include <algorithm>

#include "game/app/Consts.h"
#include "game/modules/common/GPUBtachTextField.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/effects/GemSkillEff.h"
#include "game/modules/mainscene/sea/effects/SeaSparkEff.h"
#include "game/modules/mainscene/sea/game/SeaFish.h"
#include "game/modules/mainscene/sea/game/SeaGame.h"
#include "game/modules/mainscene/sea/gun/GunSpark.h"
#include "game/modules/mainscene/sea/gun/GunVO.h"
#include "game/modules/mainscene/sea/gun/HurtSpark.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"
#include "runtime/core/Timer.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

// Decides who is hurt by an explosion and what follows from it. hitTestGunSpark sorts the fish by
// reach and applies the current gun's rule, and its hits end in attackFish, directly or through
// bombEff, which adds a hurt spark. Only the main fish can receive the big or kill attack; the
// others are passed zeros. Gun 6 leaves its out-of-reach fish in secondWaves_ for secondWave to
// collect. Loops that hurt or update fish run over a copy of fishs_, since a death can remove a
// fish from the list.
constexpr double kSecondWaveReach = 0.7;
constexpr double kFloatSeconds = 1;

int gunOf(const SeaModel& model) { return model.curGun ? model.curGun->id() : 1; }

// Half of the fish's hit area is added to the range, so its body counts and not just its middle: a
// range of 100 and an area of 40 reach 120. The limit itself is inside.
bool within(const SeaFish& fish, Point at, double range) {
  return (fish.position() - at).length() <= range + fish.hitTestArea() / 2;
}

}  // namespace

void SeaGame::hitTestGunSpark(const Ref<GunSpark>& spark, double bigAttack, double killAttack,
                              const Ref<Object>& mainObject, double range) {
  const Ref<SeaModel> model = model_.lock();
  if (!model || !spark) return;
  const int gun = gunOf(*model);
  const Point at = spark->position();
  const std::vector<Ref<SeaFish>> fishs = fishs_;

  Ref<SeaFish> mainFish = gun == 5 ? nullptr : mainObject.as<SeaFish>();
  std::vector<Ref<SeaFish>> inReach;
  // Weak, because the second wave comes only when the spark has ended, and the list should not
  // keep fish alive until then.
  std::vector<Weak<SeaFish>> outOfReach;
  for (const Ref<SeaFish>& fish : fishs) {
    if (within(*fish, at, range)) {
      inReach.push_back(fish);
    } else {
      outOfReach.emplace_back(fish);
    }
  }
  if (!mainFish && gun != 5 && !inReach.empty() && !mainObject.as<SeaFish>()) mainFish = inReach.front();
  // A main fish named by the collision was measured by another distance rule, so it can still lie
  // outside the explosion. Then it takes no damage here.
  const bool mainInReach = mainFish && std::ranges::find(inReach, mainFish) != inReach.end();

  switch (gun) {
    case 3:
      if (mainInReach) attackFish(mainFish, bigAttack, killAttack);
      break;
    case 4: {
      if (!mainInReach) break;
      attackFish(mainFish, bigAttack, killAttack);
      // Counted after the attack on the main fish, so if that one has just died it no longer
      // raises the limit.
      const auto alive = std::ranges::count_if(fishs, [](const Ref<SeaFish>& fish) { return !fish->isDie; });
      const int draws = std::min<int>(toInt(2 + randomNumber() * 3), static_cast<int>(alive));
      for (int i = 0; i < draws && !fishs.empty(); ++i) {
        // Draws from all fish, at any distance, and may draw one twice. The main fish is skipped
        // and bombEff ignores the dying, so fewer may be hit than there are draws. The min keeps
        // the index valid should the random number reach 1.
        const Ref<SeaFish>& drawn =
            fishs[std::min(fishs.size() - 1, static_cast<size_t>(randomNumber() * fishs.size()))];
        if (drawn != mainFish) bombEff(drawn, 0, 0);
      }
      break;
    }
    case 5:
      for (const Ref<SeaFish>& fish : inReach) bombEff(fish, 0, 0);
      break;
    case 6:
      for (const Ref<SeaFish>& fish : inReach) {
        if (fish == mainFish) {
          bombEff(fish, bigAttack, killAttack);
        } else {
          bombEff(fish, 0, 0);
        }
      }
      // Pushed even when the list is empty: secondWave takes one entry per ended spark, and a
      // skipped entry would hand a later explosion's fish to this one.
      secondWaves_.push_back(std::move(outOfReach));
      break;
    default:
      if (mainInReach) attackFish(mainFish, bigAttack, killAttack);
      for (const Ref<SeaFish>& fish : inReach) {
        if (fish != mainFish) attackFish(fish, 0, 0);
      }
  }
}

void SeaGame::secondWave(const GunSparkParams& params) {
  if (secondWaves_.empty()) return;
  const std::vector<Weak<SeaFish>> candidates = std::move(secondWaves_.front());
  // The entry is taken out before the model is checked, so an early return still uses up this
  // explosion's turn. Entries are matched by order alone, the oldest first.
  secondWaves_.pop_front();
  const Ref<SeaModel> model = model_.lock();
  if (!model || !model->curGun) return;
  const double reach = model->curGun->getAttackRange() * kSecondWaveReach * scale_;
  for (const Weak<SeaFish>& candidate : candidates) {
    const Ref<SeaFish> fish = candidate.lock();
    // Time has passed since the list was made, so a fish may be gone, dying or removed. Reach is
    // measured from its present position, and fish hit by the first wave are not in the list.
    if (!fish || fish->isDie || std::ranges::find(fishs_, fish) == fishs_.end()) continue;
    if (within(*fish, params.point, reach)) bombEff(fish, 0, 0);
  }
}

void SeaGame::bombEff(const Ref<SeaFish>& fish, double bigAttack, double killAttack) {
  const Ref<SeaModel> model = model_.lock();
  if (!fish || fish->isDie || !model) return;
  // A fish carries one hurt spark at a time; the field is emptied before the old spark is removed.
  if (fish->hurtEff) std::exchange(fish->hurtEff, nullptr)->removeFromParent(true);
  fish->hurtEff = make<HurtSpark>(gunOf(*model));
  fish->hurtEff->setPosition(fish->position());
  if (bulletLayer_) bulletLayer_->addChild(fish->hurtEff);
  attackFish(fish, bigAttack, killAttack);
}

void SeaGame::attackFish(const Ref<SeaFish>& fish, double bigAttack, double killAttack) {
  const Ref<SeaModel> model = model_.lock();
  if (!fish || !model) return;
  fish->hurtByNormalAttack(model->attack(), bigAttack, killAttack, weak(this, &SeaGame::fishDieByActtack));
  // A kill or big hit never sets off a gem effect: getSkillRate is asked only after a plain hit.
  if (killAttack != 0) {
    FarmAssetsManager::playSeaSoundEff("kill");
    return;
  }
  if (bigAttack != 0) return;
  switch (const int status = model->getSkillRate()) {
    case 6:
      FarmAssetsManager::playSeaSoundEff("dot");
      // Only one dot cloud exists at a time. While it lasts, another such hit plays the sound and
      // changes nothing else.
      if (dotCloud_ || !effectLayer_) return;
      dotCloud_ = make<SeaSparkEff>(6, 1, 3, weak(this, [this](const Ref<SeaSparkEff>& cloud) {
                                      cloud->removeFromParent(true);
                                      // Clears the field only if it still holds this cloud, so the
                                      // end of an older one cannot drop its successor.
                                      if (dotCloud_ == cloud) dotCloud_ = nullptr;
                                    }));
      dotCloud_->setTouchable(false);
      dotCloud_->setScale(1.5 * scale_);
      dotCloud_->setPosition(fish->position());
      effectLayer_->addChild(dotCloud_);
      // Taken once, after scale and position are set, and reused by updateFish every frame. If the
      // cloud were ever moved, this would have to be taken again.
      dotCloudRect_ = dotCloud_->bounds();
      dotCloudTimeout_ = setTimeout(this, kEffectTime, [cloud = Weak<SeaSparkEff>(dotCloud_)] {
        if (const auto alive = cloud.lock()) alive->playEnd();
      });
      createGemEff(6, dotCloud_);
      break;
    case 7:
    case 8:
      fish->attackBySkill(status, kEffectTime);
      createGemEff(status, fish);
      break;
    default: break;
  }
}

void SeaGame::createGemEff(int type, const Ref<DisplayObject>& target) {
  const auto icon = gemIcons_.find(type);
  if (icon == gemIcons_.end() || !icon->second || !uiLayer_) return;
  const DisplayObject& picture = *icon->second;
  // The bounds are in the coordinates of the icon's parent, so the middle goes through the parent
  // to global ones and then into the UI layer, where the comet flies.
  const Point middle =
      picture.parent() ? picture.parent()->localToGlobal(picture.bounds().center()) : picture.bounds().center();
  const Point start = uiLayer_->globalToLocal(middle);
  const auto comet = make<GemSkillEff>("Eff.Fire");
  comet->setName("GemSkillEff");
  comet->setTouchable(false);
  comet->level = 2;
  comet->effType = type;
  comet->slotPoint = start;
  comet->target = target;
  comet->idx = static_cast<int>(gemEffs_.size());
  comet->setPosition(start);
  uiLayer_->addChild(comet);
  comet->show();
  gemEffs_.push_back(comet);
}

void SeaGame::showHurtFloat(Event& event) {
  const Value& data = event.data;
  const double value = data["hurtValue"].toNumber();
  // Written as a negation so that NaN is turned away together with zero and negative values.
  if (!(value > 0)) return;
  const int id = data["targetFish"].toInt();
  const auto found = std::ranges::find_if(fishs_, [id](const Ref<SeaFish>& fish) { return fish->onlyID == id; });
  if (found == fishs_.end()) return;
  const Ref<SeaFish> fish = *found;

  if (data["isKill"].truthy()) {
    if (!effectLayer_) return;
    const auto spark =
        make<SeaSparkEff>(13, 0, 0, [](const Ref<SeaSparkEff>& ended) { ended->removeFromParent(true); });
    spark->setScale(scale_);
    spark->setPosition(fish->position());
    effectLayer_->addChild(spark);
    return;
  }
  // Tested after the kill branch, so a dying fish still shows its kill spark but no more numbers.
  if (fish->isDie || !floatLayer_) return;
  const bool big = data["isBig"].truthy();
  const std::string text = (big ? "暴击 -" : "-") + std::to_string(toInt64(value));
  const auto number =
      make<GPUBtachTextField>(200, 48, 18, big ? GPUBtachTextField::GOLD_FONT : GPUBtachTextField::GREY_FONT, text);
  number->setScale(scale_);
  number->setTouchable(false);
  number->setPosition(fish->position());
  floatLayer_->addChild(number);
  // The number rises by 50 plus up to about 5, times the scale: a random 0.5 at scale 2 gives 105.
  // The captured reference keeps it alive until it is removed.
  tween(number, kFloatSeconds).y(number->y() - (50 + randomNumber() * 5) * scale_).onComplete([number] {
    number->removeFromParent(true);
  });
}

void SeaGame::updateFish() {
  const std::vector<Ref<SeaFish>> fishs = fishs_;
  for (const Ref<SeaFish>& fish : fishs) {
    fish->update();
    // The fish has just moved, so the cloud is tested against its new position.
    if (dotCloud_ && dotCloudRect_.contains(fish->position())) fish->hurtByDot();
  }
}

void SeaGame::updateGemEff() {
  // A comet can be taken out of gemEffs_ by removeGemSkillEff, so the loop walks a copy.
  const std::vector<Ref<GemSkillEff>> comets = gemEffs_;
  for (const Ref<GemSkillEff>& comet : comets) comet->update();
}

void SeaGame::removeGemSkillEff(Event& event) {
  const int id = event.data.toInt();
  std::vector<Ref<GemSkillEff>> ended;
  std::erase_if(gemEffs_, [&](const Ref<GemSkillEff>& comet) {
    if (comet->onlyID != id) return false;
    // Removal from the stage waits until the erase is done, so nothing it triggers can touch
    // gemEffs_ halfway; this list keeps the comets alive meanwhile.
    ended.push_back(comet);
    return true;
  });
  for (const Ref<GemSkillEff>& comet : ended) comet->removeFromParent(true);
}

}  // namespace tillora
