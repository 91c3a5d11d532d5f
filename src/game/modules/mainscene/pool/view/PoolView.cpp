/*
 * Keeps one clip for each fish id, in a map for lookup and in a vector for depth order, while the
 * clips themselves are children of fishContainer_. The animation clock drives advanceTime, which
 * sorts the clips and then lets each take its step. Taps go to the delegate. A single panel slot,
 * panel_ with panelFish_, serves both the owner's and the visitor's panel; the panel lives on the
 * stage's status layer, so the view has to remove it itself.
 */
#include "game/modules/mainscene/pool/view/PoolView.h"

#include <algorithm>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/business/warehouse/bag/OperatePanel.h"
#include "game/modules/common/FloatFont.h"
#include "game/modules/mainscene/pool/PoolFish.h"
#include "game/modules/mainscene/pool/view/FishClip.h"
#include "game/modules/mainscene/pool/view/FishTankRender.h"
#include "game/modules/mainscene/pool/view/PoolSizeBarView.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/services/texture/FarmTextureConfig.h"
#include "game/services/texture/FarmTextureLoader.h"
#include "game/services/texture/TextureConsts.h"
#include "game/utils/EffHelper.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/gpu/AnimationClock.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

// In design units.
constexpr Point kBarOffset(-10, 0);
constexpr Point kOperatePanelOffset(20, 0);
constexpr Point kStatusPanelOffset(20, -30);
constexpr double kFloatRise = 120;
constexpr double kFloatIconSize = 40;

constexpr int kFloatFontSize = 24;
constexpr char kFloatFont[] = "blueFont";
constexpr double kFloatGap = 10;  // In ms.
constexpr double kExpAfterProducts = 400;
constexpr double kPopInSeconds = 0.5;

}  // namespace

void PoolView::init() {
  const double scale = Consts::GLINT_SCREEN_SCALE;
  const Ref<MovieClip> markers = art::clip("MainScenePresenter");
  // The birth place and the swim areas are statics that all fish share, so they are set here,
  // before a fish can be added. The markers are in design units and are scaled to the screen.
  FishClip::BirthPos = markers->child("fishBorn").position() * scale;
  FishClip::swimArea1 = markers->child("swim1").bounds().scaled(scale, scale);
  FishClip::swimArea2 = markers->child("swim2").bounds().scaled(scale, scale);

  tank_ = addChild(make<FishTankRender>());
  tank_->setPosition(markers->child("fishTank").position() * scale);
  tank_->addEventListener(TouchEvent::TOUCH, this, [this](TouchEvent& touch) {
    if (touch.ended()) delegate_.viewClickFishTank(tank_);
  });
  sizeBar_ = addChild(make<PoolSizeBarView>(0, FarmTextureConfig::SCENE_SCALE));
  sizeBar_->setPosition((markers->child("progressBar").position() + kBarOffset) * scale);
  sizeBar_->setVisible(false);
  fishContainer_ = addChild(make<gpu::Sprite>());
  gpu::animationClock().add(this);
}

void PoolView::dispose() {
  // Leaves the clock first, so that no tick reaches the fish while they are being taken down.
  gpu::animationClock().remove(this);
  removeAll();
  // The panel is no child of this view, so removeChildren would miss it. It goes at once, without
  // the zoom-out of closePanel.
  if (panel_) std::exchange(panel_, nullptr)->removeFromParent(true);
  removeChildren(true);
  gpu::Sprite::dispose();
}

// ---- The fish.

void PoolView::updateFish(const PoolFish& fish) {
  // The position has to be read before addFish, which removes the earlier clip.
  const Ref<FishClip> earlier = clipOf(fish.id);
  addFish(fish, earlier ? std::optional(earlier->position()) : std::nullopt);
}

void PoolView::growFish(const PoolFish& fish) {
  addFish(fish, FishClip::BirthPos);
  tank_->playTank();
}

void PoolView::addFish(const PoolFish& fish, std::optional<Point> position) {
  // An id has at most one clip. Without this the map would forget the old clip, while sorted_ and
  // the container kept it.
  removeFish(fish.id);
  auto clip = fishContainer_->addChild(make<FishClip>(app_.mainTextureLoader(), fish.id, fish.type, fish.level()));
  clips_[fish.id] = clip;
  sorted_.push_back(clip);
  clip->addEventListener(EffectiveClickEvent::CLICK, this, [this](EffectiveClickEvent& click) {
    if (click.isTap()) delegate_.viewClickFishAt(click.currentTarget().as<FishClip>());
  });
  clip->startLoad(position);
}

void PoolView::removeFish(int fishID) {
  // The extracted entry still holds the clip, so it can be erased from sorted_ and then removed
  // from its parent. An unknown id ends here.
  const auto entry = clips_.extract(fishID);
  if (!entry) return;
  std::erase(sorted_, entry.mapped());
  entry.mapped()->removeFromParent(true);
}

void PoolView::removeAll() {
  // The container, the map and the vector must be emptied together, since advanceTime moves
  // whatever sorted_ still holds.
  fishContainer_->removeChildren(true);
  clips_.clear();
  sorted_.clear();
  FishClip::resetConst();
}

Ref<FishClip> PoolView::clipOf(int fishID) const {
  const auto found = clips_.find(fishID);
  return found == clips_.end() ? nullptr : found->second;
}

Ref<FishClip> PoolView::bringToTop(int fishID) {
  const Ref<FishClip> clip = clipOf(fishID);
  // This place lasts only until the next tick, when sortFishes orders the clips anew.
  if (clip) fishContainer_->setChildIndex(clip, fishContainer_->numChildren() - 1);
  return clip;
}

void PoolView::setBubbleAt(int fishID, std::string_view bubbleType) {
  if (const auto clip = bringToTop(fishID)) clip->setBubbleType(bubbleType);
}

void PoolView::playAnimAt(int fishID, std::string_view animType) {
  if (const auto clip = bringToTop(fishID)) clip->playAnim(animType);
}

void PoolView::selectFish(int fishID) {
  // The others are let go before the chosen fish is selected, because a selection bears on the
  // speed that all fish share. An id without a clip just deselects the rest.
  for (const auto& [id, clip] : clips_) {
    if (id != fishID) clip->selected(false);
  }
  if (const auto clip = clipOf(fishID)) clip->selected(true);
}

void PoolView::setBubbleVisible(bool value) {
  for (const auto& clip : sorted_) clip->setBubbleVisible(value);
}

void PoolView::advanceTime(double) {
  sortFishes();
  for (const auto& clip : sorted_) clip->move();
}

// Fish with a bubble go in front of the others, so that they can be tapped.
void PoolView::sortFishes() {
  // A fish lower on the screen has the greater y and comes later. The stable sort keeps fish of
  // equal y from swapping places between frames.
  std::ranges::stable_sort(sorted_, {}, [](const auto& clip) { return clip->y(); });
  // After step i the clips handled so far fill the indices 0 to i: one with a bubble joins at
  // their end, one without goes beneath them. With y 10 and 30 bearing bubbles and y 20 none, the
  // order grows from 10 to 20, 10 and then to 20, 10, 30.
  for (int i = 0; i < std::ssize(sorted_); ++i)
    fishContainer_->setChildIndex(sorted_[i], sorted_[i]->opreImg() ? i : 0);
}

void PoolView::playHarvestAnim(int fishID, int count, int exp) {
  const Ref<FishClip> clip = clipOf(fishID);
  if (!clip) return;
  const double scale = Consts::GLINT_SCREEN_SCALE;
  // Start and end are fixed now and copied into the timer, so the later float rises from the same
  // spot even if the fish has moved or gone.
  const Point start = clip->localToGlobal({});
  const Point end = start - Point(0, kFloatRise * scale);
  FishFloatFont::showFloatText("x" + toText(count), StageInstance::glintRoot, start, end, scale, kFloatFontSize,
                               kFloatFont, clip->snapshot(), kFloatIconSize, nullptr, kFloatGap);
  if (exp <= 0) return;
  // With products the experience float waits 400 ms, so that the two do not cover each other;
  // without them it comes after 10 ms.
  setTimeout(this, count > 0 ? kExpAfterProducts : kFloatGap, [=, this] {
    if (disposed()) return;
    const auto icon = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(TextureConsts::EXPICON));
    EventFloatFont::showFloatText("x" + toText(exp), StageInstance::glintRoot, start, end, scale, kFloatFontSize,
                                  kFloatFont, icon, kFloatIconSize);
  });
  setTimeout(kFloatGap, [] { FarmAssetsManager::playSound(Consts::SOUND_GOT_EXP); });
}

void PoolView::setPoolSizeBar(bool visible, int value) {
  sizeBar_->setVisible(visible);
  visible ? sizeBar_->setCrtValue(value) : sizeBar_->hide();
}

// ---- The panel.

void PoolView::setFishSpeedMature(const Ref<PoolFish>& fish, const Ref<FishClip>& clip) {
  // The cast is also empty when the visitor's panel is open, and openOperatePanel then closes that
  // one first.
  if (!panel_.as<FishOperatePanel>()) openOperatePanel();
  showInPanel(fish, clip->position() + kOperatePanelOffset * Consts::GLINT_SCREEN_SCALE);
}

void PoolView::openOperatePanel() {
  removeStatusInfo();
  const auto panel = StageInstance::statusLayer->addChild(make<FishOperatePanel>());
  // The panel is captured as a plain pointer, since a Ref inside its own listener would make it
  // hold itself alive.
  panel->addEventListener(Consts::EVENT_BAG_CLICK_MATURE, this, [this, panel = panel.get()] {
    // The choice is copied first because closePanel clears panelFish_. The event goes out only
    // after the zoom-out.
    const SpeedUp choice{panelFish_, toInt(panel->cashValue())};
    closePanel(weak(this, [this, choice] { dispatch(EVENT_SPEED_MATURE, Value::box(choice)); }));
  });
  panel->addEventListener(Consts::EVENT_BAG_CLICK_OTHER, this, [this] { dispatch(EVENT_FEED, panelFish_); });
  panel->addEventListener(Consts::EVENT_BAG_CLICK_CLEAR, this, [this] {
    // Kept for the delegate, as removeStatusInfo empties panelFish_. Unlike the speed-up, this
    // does not wait for the zoom-out.
    const Ref<PoolFish> fish = panelFish_;
    removeStatusInfo();
    delegate_.scrapeFish(fish);
  });
  app_.closeBag();
  panel_ = panel;
}

void PoolView::playStatusBubble(const Ref<FishClip>& clip, const Ref<PoolFish>& fish) {
  if (!panel_.as<StatusInfoPanel>()) {
    removeStatusInfo();
    panel_ = StageInstance::statusLayer->addChild(make<StatusInfoPanel>());
  }
  showInPanel(fish, clip->position() + kStatusPanelOffset * Consts::GLINT_SCREEN_SCALE);
}

void PoolView::showInPanel(const Ref<PoolFish>& fish, Point position) {
  // The pop-in plays only when the fish changes. A repeated call for the same fish keeps the panel
  // where it is and just refreshes its data. closePanel resets panelFish_, so a reopened panel
  // pops in again.
  if (std::exchange(panelFish_, fish) != fish) {
    panel_->setScale(0);
    panel_->setPosition(position);
    tween(panel_, kPopInSeconds).scale(Consts::GLINT_SCREEN_SCALE).ease(Ease::BackOut);
  }
  panel_->setData(fish);
}

void PoolView::updateStatus() {
  if (panel_) panel_->update();
}

// The slot is free at once, so a fish that is tapped during the zoom-out gets a panel of its own.
void PoolView::closePanel(Callback<> onClosed) {
  // With no panel open, onClosed is not called.
  if (!panel_) return;
  const Ref<StatusInfoBase> panel = std::exchange(panel_, nullptr);
  panelFish_ = nullptr;
  // From here a click on the closing panel can no longer reach this view, which may already have a
  // new panel in the slot.
  panel->removeEventListeners(this);
  panel->setTouchable(false);
  // A pop-in that is still running would work against the zoom-out, as both change the scale.
  killTweensOf(panel);
  // The captured Ref keeps the panel alive until the zoom-out ends, now that the slot has let go
  // of it.
  EffHelper::DisplayZoomOut(panel, [panel, onClosed] {
    panel->removeFromParent(true);
    notify(onClosed);
  });
}

}  // namespace tillora
