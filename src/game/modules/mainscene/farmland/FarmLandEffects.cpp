// The farm view's passing effects: the hop of a harvested crop, floating rewards and the fire of a boost.
#include "game/gpu/GlintFactory.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/common/FloatFont.h"
#include "game/modules/common/GPUBtachTextField.h"
#include "game/modules/mainscene/effects/SceneParticleSystemEffect.h"
#include "game/modules/mainscene/farmland/BubbleRenderer.h"
#include "game/modules/mainscene/farmland/CropRender.h"
#include "game/modules/mainscene/farmland/FarmLandView.h"
#include "game/modules/mainscene/farmland/SoilRender.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/services/texture/TextureConsts.h"
#include "game/utils/Utils.h"
#include "runtime/core/Random.h"
#include "runtime/core/Timer.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

// Lengths are design units.
constexpr double kCopyHeight = 52;
// How far above the soil's top centre the copy of the crop starts its hop.
constexpr double kHopLift = 40;
// Offsets from the start of the hop, before scaling, with y growing downwards. At a scale of 1 and
// a direction of 1 the crop passes 20 right of and 15 above its start, and lands 45 right of and
// 50 below it.
constexpr Point kHopPeak(20, -15), kHopLanding(45, 50);
constexpr double kHopSeconds = 1;
constexpr double kTipRise = 120;
constexpr int kTipFontSize = 24;
constexpr double kTipIconSize = 40;
constexpr double kEventTipGap = 10;
// In milliseconds, and far below the default delay of a Tip, so that the crop's tip of a red land
// event comes before the one for the money.
constexpr double kFirstTipDelay = 50;
constexpr double kFireInSeconds = 0.3, kFireOutSeconds = 2;

Ref<DisplayObject> icon(std::string_view name) { return make<gpu::Image>(FarmAssetsManager::getTexture(name)); }

std::string times(int count) { return "x" + std::to_string(count); }

}  // namespace

// What one floating text shows: the words, their font, a picture and, for some events, a second
// picture at the end. Callers name just the fields that differ from the defaults.
struct FarmLandView::Tip {
  std::string text;
  std::string font = GPUBtachTextField::BLUE_FONT;
  Ref<DisplayObject> icon;
  Ref<DisplayObject> endIcon;
  double delay = 500;

  // Queue is the font class that shows the text. The start must be in global coordinates, because
  // the text hangs under glintRoot and not under the farm view.
  template <class Queue>
  void showFrom(Point start, double gap) const {
    const double s = Consts::GLINT_SCREEN_SCALE;
    Queue::showFloatText(text, StageInstance::glintRoot, start, start - Point(0, kTipRise * s), s, kTipFontSize, font,
                         icon, kTipIconSize, endIcon, gap);
  }
};

// Gives null when there is no such plot, no crop on it or no snapshot of the crop, so callers must
// test the result. Each call makes a new picture, which lets one copy hop while another serves as
// the icon of a tip.
Ref<DisplayObject> FarmLandView::cropPictureCopy(int index) {
  const Plot* plot = plotAt(index);
  const auto texture = plot && plot->crop ? plot->crop->getSnapshotTexture() : nullptr;
  if (!texture) return nullptr;
  return Utils::uniformScaleDisplay(make<CropPicture>(texture), kCopyHeight * Consts::GLINT_SCREEN_SCALE, false);
}

void FarmLandView::playHarvestAnimAt(int index, int) {
  const auto copy = cropPictureCopy(index);
  if (!copy) return;
  const Plot& plot = plots_[index];
  const double s = Consts::GLINT_SCREEN_SCALE;
  const double direction = randomNumber() > 0.5 ? 1 : -1;
  // Centres the copy over the soil and lifts it. With a scale of 1, a copy 60 wide starts 30 left
  // of the soil's top centre and 40 above it.
  const Point start = plot.soil->topCenter() - Point(copy->width() / 2, kHopLift * s);
  // Only x is mirrored by the direction, so a hop to the left rises and falls just like one to the
  // right.
  const auto along = [&](Point offset) { return start + Point(offset.x * direction, offset.y) * s; };

  copy->setName("harvestHop");
  // The flying picture must not catch taps meant for the plots under it.
  copy->setTouchable(false);
  addChild(copy)->setPosition(start);
  // The closing callback holds a reference to the copy and takes it off the view once the hop is
  // over.
  tween(copy, kHopSeconds)
      .bezierThrough({along(kHopPeak), along(kHopLanding)})
      .ease(Ease::BounceOut)
      .onComplete([copy] { copy->removeFromParent(true); });
  if (plot.bubble) plot.bubble->reset();
}

// Reads the plot without a range check, so callers first make sure that it exists, through plotAt
// or a picture that is not null.
Point FarmLandView::tipStart(int index) const { return localToGlobal(plots_[index].soil->topCenter()); }

void FarmLandView::showEventTip(int index, const Tip& tip) {
  if (!plotAt(index)) return;
  // The start is worked out now and not when the timer fires, so the tip rises from where the plot
  // was at the time of the event.
  setTimeout(this, tip.delay, [tip, start = tipStart(index)] { tip.showFrom<EventFloatFont>(start, kEventTipGap); });
}

void FarmLandView::playHarvest(int index, int, int count, bool, double delay) {
  const auto copy = cropPictureCopy(index);
  if (!copy) return;
  // The plot keeps the same picture that the tip uses as its icon, not a second copy.
  plots_[index].harvestPicture = copy;
  Tip{.text = times(count), .icon = copy}.showFrom<CropFloatFont>(tipStart(index), delay);
}

void FarmLandView::playExpAnim(int index, int exp, bool sound, double delay) {
  showEventTip(index, {.text = times(exp), .icon = icon(TextureConsts::EXPICON), .delay = delay});
  // The sound follows the flag alone and plays at once, while the tip waits for its delay.
  if (sound) FarmAssetsManager::playSound(Consts::SOUND_GOT_EXP);
}

void FarmLandView::playMoneyAnim(int index, int money, bool sound, double delay) {
  showEventTip(index, {.text = times(money), .icon = icon(TextureConsts::MONEYICON), .delay = delay});
  if (sound) FarmAssetsManager::playSound(Consts::SOUND_GOT_MONEY);
}

// The tip type chooses between a gain and a loss. A gain of 30 shows the crop with "x2" and then
// "x30" with the money icon; a loss of 30 comes in as -30 and shows "-30" in red.
void FarmLandView::playRedLandEvent(int index, std::string_view tipType, int, int money) {
  if (tipType == "RedEventTipB") {
    showEventTip(index, {.text = "x2", .icon = cropPictureCopy(index), .delay = kFirstTipDelay});
    showEventTip(index, {.text = times(money), .icon = icon(TextureConsts::MONEYICON)});
    FarmAssetsManager::playSound(Consts::SOUND_UPGRADE);
  } else {
    showEventTip(index, {.text = std::to_string(money),
                         .font = GPUBtachTextField::RED_FONT,
                         .icon = icon(TextureConsts::MONEYICON),
                         .delay = kFirstTipDelay});
    FarmAssetsManager::playSound(Consts::SOUND_RED_EVENT);
  }
}

void FarmLandView::playDogEvent(int index, int money) {
  showEventTip(index, {.text = std::to_string(money),
                       .font = GPUBtachTextField::RED_FONT,
                       .icon = icon(TextureConsts::DOGHEADICONUI),
                       .endIcon = icon(TextureConsts::MONEYICON)});
  FarmAssetsManager::playSound(Consts::SOUND_DOG_EVENT);
}

void FarmLandView::setFire(int index) {
  Plot* plot = plotAt(index);
  // A plot holds one fire at a time, so a second call while it burns changes nothing.
  if (!plot || plot->fire) return;
  const auto fire = addChild(make<SceneHotEffect>(plot->soil->center()));
  plot->fire = fire;
  fire->setName("fire" + std::to_string(index));
  fire->setAlpha(0);
  tween(fire, kFireInSeconds).alpha(1);
  fire->show();
}

void FarmLandView::removeFire(int index) {
  Plot* plot = plotAt(index);
  if (!plot || !plot->fire) return;
  // The plot lets go of the fire before the fade starts, so setFire can light a new one during the
  // two seconds in which the old one goes out.
  const auto fire = std::exchange(plot->fire, nullptr);
  // An answer can be quicker than the fade-in, and the fire should still be seen.
  killTweensOf(fire, /*complete=*/true);
  // The callback keeps the fire alive until it is invisible; it is then shut down and taken off
  // the view.
  tween(fire, kFireOutSeconds).alpha(0).onComplete([fire] {
    fire->startdown(true);
    fire->removeFromParent(true);
  });
}

}  // namespace tillora
