/*
 * Draws the farm's plots with their crops, bubbles, dog, birds and expansion sign, and passes taps
 * on to the delegate. init() stacks the layers and makes a soil for each plot; the crop and bubble
 * renderers are made when first needed and kept beside the soil in plots_, by plot index. The farm
 * is filled in through setLand(), and after resetLand() the finished crop loads are counted until
 * the delegate is told to show the view. dispose() empties the plots, after which plotAt() finds
 * none.
 */
#include "game/modules/mainscene/farmland/FarmLandView.h"

#include "game/app/IFarmApplication.h"
#include "game/gpu/FadingBubbles.h"
#include "game/gpu/GlintFactory.h"
#include "game/mobile/Cookies.h"
#include "game/mobile/PointsArea.h"
#include "game/mobile/StageInstance.h"
#include "game/model/Dog.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/farmland/Birds.h"
#include "game/modules/mainscene/farmland/BubbleRender.h"
#include "game/modules/mainscene/farmland/BubbleRenderer.h"
#include "game/modules/mainscene/farmland/CropRender.h"
#include "game/modules/mainscene/farmland/DogClip.h"
#include "game/modules/mainscene/farmland/FarmLand.h"
#include "game/modules/mainscene/farmland/IFarmlandViewDelegate.h"
#include "game/modules/mainscene/farmland/JumpingBubbleManager.h"
#include "game/modules/mainscene/farmland/LandEnums.h"
#include "game/modules/mainscene/farmland/SoilExpBar.h"
#include "game/modules/mainscene/farmland/SoilRender.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/services/texture/FarmTextureLoader.h"
#include "game/services/texture/TextureConsts.h"
#include "game/utils/EffHelper.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr int kRows = 6;
constexpr int kColumns = 5;
// These are filled row by row; the others are added one column at a time.
constexpr int kFirstColumns = 3;

constexpr double kBubbleFadeSeconds = 2;
constexpr double kFlashTime = 300;
constexpr double kLiftMargin = 50;
constexpr double kPlateScale = 0.8;
constexpr double kPlateSink = 20;
constexpr double kBoardHeight = 90;
constexpr double kBarOnPlate = 32;
constexpr double kBarScale = 0.75;

}  // namespace

// The delegate is held as a pointer so that dispose() can let go of it.
FarmLandView::FarmLandView(IFarmlandViewDelegate& delegate, IFarmApplication& app) : delegate_(&delegate), app_(app) {}

void FarmLandView::init() {
  gpu::Sprite::init();
  setName("farmland");
  // The order of adding is the drawing order, from the ground birds at the bottom to the sky birds
  // on top. The crop layer takes no touches, so a tap on a crop is left to the soil.
  groundBirdLayer_ = addLayer("groundBirds", false);
  dogLayer_ = addChild(make<EffectiveClickRender>());
  landLayer_ = addLayer("soils", true);
  cropLayer_ = addLayer("crops", false);
  bubbleLayer_ = addChild(make<FadingBubbles>());
  bubbleLayer_->setName("bubbles");
  skyBirdLayer_ = addLayer("skyBirds", false);
  dogLayer_->addEventListener(EffectiveClickEvent::CLICK, this, [this](EffectiveClickEvent& tap) {
    if (!tap.isLongPress()) delegate_->viewClickDog();
  });

  const auto markers = app_.persenter();
  dogPosition_ = markers->child("dog").position();
  birdPositions_ = {markers->child("bird1").position(), markers->child("bird2").position()};
  createSoils();
}

Ref<gpu::Sprite> FarmLandView::addLayer(std::string_view name, bool touchable) {
  auto layer = addChild(make<gpu::Sprite>());
  layer->setName(name);
  layer->setTouchable(touchable);
  return layer;
}

void FarmLandView::createSoils() {
  const auto corner = [this](std::string_view marker) { return app_.persenter()->child(marker).bounds().topLeft(); };
  // Three markers of the scene span the grid, and each soil's position is worked out from them.
  const PointsArea lattice(corner("start"), corner("rowEnd"), corner("colEnd"), kRows, kColumns);
  for (int index = 0; index < Consts::LAND_NUM; ++index) {
    const auto [row, col] = getLandPos(index);
    const auto soil = plots_[index].soil = landLayer_->addChild(make<SoilRender>());
    soil->setName("plot" + std::to_string(index));
    soil->index = index;
    soil->row = row;
    soil->col = col;
    soil->setPosition(lattice.getLandPosition(row, col));
    listenForTaps(*soil, index);
  }
}

void FarmLandView::dispose() {
  stopTimers(this);
  dropPanel();
  for (Plot& plot : plots_) {
    if (plot.soil) plot.soil->destory();
    if (plot.crop) plot.crop->destory();
    if (plot.bubble) plot.bubble->destory();
    // With its soil gone, the plot is no longer found by plotAt(), so late calls that go through
    // it do nothing.
    plot = {};
  }
  if (bob_) bob_->remove(bubbleLayer_);
  // These effects are held by EffHelper and not by this view, so a repeated dispose() must not
  // clear what has been started elsewhere since.
  if (!disposed()) EffHelper::clearTweens();
  delegate_ = nullptr;
  gpu::Sprite::dispose();
}

// The plate takes no touches itself. A touch on its board is handed to the soil that shows the
// reclaim sign, whose tap listener then calls viewClickReclaim(). Anywhere else, or when no soil
// shows the sign, the usual test decides.
DisplayObject* FarmLandView::hitTest(Point point) {
  if (admitsTouch(point) && isOnPlateBoard(point)) {
    for (const Plot& plot : plots_) {
      if (plot.soil && plot.soil->showReclaim()) return plot.soil.get();
    }
  }
  return gpu::Sprite::hitTest(point);
}

bool FarmLandView::isOnPlateBoard(Point point) const {
  // Only the top 90 units of the unscaled picture count as the board; at a scale of 0.8 that is
  // the upper 72. A touch further down goes to whatever lies there.
  return reclaimPlate_ && reclaimPlate_->bounds().contains(point) &&
         point.y < reclaimPlate_->y() + kBoardHeight * reclaimPlate_->scaleY();
}

FarmLandView::Cell FarmLandView::getLandPos(int index) {
  // Plot 7 is in row 2, column 1, and plot 17 in row 5, column 2. From 18 on the plots run down
  // the columns: 18 is row 0, column 3, and 24 is row 0, column 4. No offset is needed, because
  // the first 18 plots fill exactly three columns of six.
  if (index < kRows * kFirstColumns) return {index / kFirstColumns, index % kFirstColumns};
  return {index % kRows, index / kRows};
}

void FarmLandView::liftAboveBag(IFarmApplication& app, double stageY) {
  // Only a plot in the lowest third of the stage is lifted. With a height of 960 and a screen
  // scale of 1, a plot at 640 stays, while one at 700 gives 480 - 700 - 50 = -270.
  if (stageY <= StageInstance::height * 2 / 3) return;
  app.moveLand(0, std::trunc(StageInstance::height / 2 - stageY - kLiftMargin * Consts::GLINT_SCREEN_SCALE));
}

// Null for an index out of range, such as the -1 that stands for no plot, and also before init()
// and after dispose().
FarmLandView::Plot* FarmLandView::plotAt(int index) {
  return index >= 0 && index < Consts::LAND_NUM && plots_[index].soil ? &plots_[index] : nullptr;
}

void FarmLandView::listenForTaps(EventDispatcher& source, int index) {
  source.addEventListener(EffectiveClickEvent::CLICK, this, [this, index](EffectiveClickEvent& tap) {
    if (tap.isLongPress()) return;
    // Soil and bubble share this listener. What the tap means is decided when it comes, so a plot
    // that has been opened since needs no new listener. The position passed on is the soil's, even
    // when the bubble was tapped.
    const SoilRender& soil = *plots_[index].soil;
    if (soil.showReclaim()) return delegate_->viewClickReclaim();
    const Point origin = soil.localToGlobal({});
    delegate_->viewClickLandAt(index, toInt(origin.x), toInt(origin.y));
  });
}

// ---- Plots.

void FarmLandView::resetLand() {
  // onCropLoaded() starts counting afresh, so the next farm is announced once its crops have
  // loaded.
  cropLoads_ = 0;
  // The bubble renderers stay in plots_ and are used again, so they are only taken off the layer
  // here.
  bubbleLayer_->removeChildren();
  for (Plot& plot : plots_) {
    if (const auto picture = std::exchange(plot.harvestPicture, nullptr)) picture->removeFromParent(true);
  }
  removeStatusInfo();
}

// A null land shows as waste ground without crop, pests or weeds.
void FarmLandView::setLand(int index, const Ref<FarmLand>& land) {
  Plot* plot = plotAt(index);
  if (!plot) return;
  setLandTypeAt(index, land ? land->bitmap : LandTypeEnum::WASTE);
  // This has to come before the pests and weeds are set, since it makes the crop renderer they are
  // set on.
  setCropAt(index, land ? land->cId : 0, land ? land->step : 0);
  plot->soil->setSoilDry(land && land->humidity <= 0);
  plot->soil->setSoilFertilized(land && land->fertilize);
  plot->crop->setPestAndWeed(land ? land->pest : 0, land ? land->weed : 0);
}

void FarmLandView::setLandTypeAt(int index, int landType, bool clearAnimation) {
  if (Plot* plot = plotAt(index)) plot->soil->setSoil(landType);
  if (clearAnimation) playAnimationAt(index, LandAnimEnum::NONE);
}

void FarmLandView::setDefaulSoil() {
  for (int index = 0; index < Consts::LAND_NUM; ++index) setLandTypeAt(index, LandTypeEnum::WASTE, false);
}

void FarmLandView::setCropAt(int index, int cropId, int step) {
  Plot* plot = plotAt(index);
  if (!plot) return;
  if (!plot->crop) plot->crop = make<CropRender>(app_, *cropLayer_, plot->soil);
  plot->crop->loadCrop(cropId, step, weak(this, &FarmLandView::onCropLoaded));
}

void FarmLandView::onCropLoaded() {
  // The test is for equality, so showView() is called once per resetLand(); later loads, such as a
  // crop moving to its next step, count past the number.
  if (++cropLoads_ == Consts::LAND_NUM) delegate_->showView();
}

void FarmLandView::cropsSortByPosY() {
  // Crops further down the screen come later in the layer and so cover those behind them.
  cropLayer_->sortChildren([](const DisplayObject& a, const DisplayObject& b) { return a.y() < b.y(); });
}

// Locking shows the crops and bubbles, and unlock() hides them; the soils stay as they are in
// both.
void FarmLandView::lock() {
  cropLayer_->setVisible(true);
  bubbleLayer_->setVisible(true);
}

void FarmLandView::unlock() {
  cropLayer_->setVisible(false);
  bubbleLayer_->setVisible(false);
}

void FarmLandView::setReclaimAt(int index) {
  // Going over all the plots takes the sign off the former one, so at most one soil shows it. An
  // index that matches no plot, such as -1, removes the sign and the plate altogether.
  for (const Plot& plot : plots_) plot.soil->setRecliamPlate(plot.soil->index == index);
  setRecliamPlate(index);
}

void FarmLandView::setRecliamPlate(int index) {
  // The old plate and bar go first, so an index without a plot, or a missing picture, leaves
  // neither of them behind.
  removeChild(std::exchange(reclaimPlate_, nullptr), true);
  removeChild(std::exchange(expansionBar_, nullptr), true);
  const Plot* plot = plotAt(index);
  if (!plot) return;
  reclaimPlate_ = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(TextureConsts::RECLAIM));
  if (!reclaimPlate_) return;

  // The bar grows with the screen, so the board under it must too.
  const double scale = kPlateScale * Consts::GLINT_SCREEN_SCALE;
  reclaimPlate_->setScale(scale);
  // The later columns lie behind open plots, whose bubbles the board would hide: there it stands at the far corner.
  const double ground = getLandPos(index).col < kFirstColumns ? SoilRender::soilTextureH() / 2 : 0;
  reclaimPlate_->setPosition(plot->soil->position() + Point((SoilRender::soilTextureW() - reclaimPlate_->width()) / 4,
                                                            ground - reclaimPlate_->height() + kPlateSink * scale));
  addChild(reclaimPlate_)->setTouchable(false);
  expansionBar_ = addChild(make<SoilExpBar>(app_, index));
  expansionBar_->setScale(kBarScale);
  // The bar is not a child of the plate, so its offset must be scaled by hand: at a scale of 0.8
  // it stands 25.6 below the plate's top.
  expansionBar_->setPosition(reclaimPlate_->position() + Point(0, kBarOnPlate * scale));
  expansionBar_->setTouchable(false);
}

void FarmLandView::selectLandAt(int index) {
  selected_ = index;
  EffHelper::clearTweens();
  if (const Plot* plot = plotAt(index)) EffHelper::addBrightenEffect(plot->soil);
}

void FarmLandView::setLandHigh(int index) {
  const Plot* plot = plotAt(index);
  // The selected plot is bright already and gets no flash. The timer belongs to this view, so
  // dispose() stops it.
  if (!plot || index == selected_) return;
  EffHelper::addBrightenEffect(plot->soil);
  setTimeout(this, kFlashTime, [] { EffHelper::clearTweens(); });
}

// ---- Bubbles.

void FarmLandView::setLandBubbleAt(int index, std::string_view kind, bool) {
  Plot* plot = plotAt(index);
  if (!plot) return;
  // The renderer is made once and then kept, so its tap listener is added only once.
  if (!plot->bubble) {
    plot->bubble = make<BubbleRenderer>(*bubbleLayer_, plot->soil);
    plot->bubble->index = index;
    listenForTaps(*plot->bubble, index);
  }
  plot->bubble->setBubble(kind);

  if (!bob_) bob_ = make<JumpingBubbleManager>();
  // Counted after setBubble(), so that the layer bobs only while it holds something.
  if (bubbleLayer_->numChildren() > 0) {
    bob_->registerObject(bubbleLayer_, false);
  } else if (bob_->contains(bubbleLayer_)) {
    bob_->remove(bubbleLayer_);
  }
}

void FarmLandView::resetBubble(const std::map<int, std::string>& kinds) {
  for (int index = 0; index < Consts::LAND_NUM; ++index) {
    // Plots that are not in the map are set too, or their old bubbles would stay.
    setLandBubbleAt(index, kinds.contains(index) ? kinds.at(index) : "");
  }
}

void FarmLandView::playAnimationAt(int index, std::string_view kind) {
  // A plot that has not yet been given a bubble by setLandBubbleAt() has nothing to play the
  // animation on, and the call is ignored.
  if (Plot* plot = plotAt(index); plot && plot->bubble) plot->bubble->playAnim(kind);
}

// This fades the alpha, while hideBubbleLayer() switches visibility. The two are independent: a
// layer that has been faded out stays unseen even after hideBubbleLayer(false).
void FarmLandView::setBubbleVisible(bool visible) { tween(bubbleLayer_, kBubbleFadeSeconds).alpha(visible ? 1 : 0); }

void FarmLandView::hideBubbleLayer(bool hide) { bubbleLayer_->setVisible(!hide); }

void FarmLandView::setBubble(const std::string& cacheName, Container& container, double offsetX, double offsetY) {
  // The key joins the host's uin and the name, so each account gets to see a hint once: uin 1001
  // and the name tip give 1001tip.
  const std::string key = app_.hostPlayer()->uin + cacheName;
  if (Cookies::getObject(key).truthy()) return;
  // The hint may be in the container already though this account has no record of it. It is then
  // shown only on the host's own farm, and nothing is recorded.
  if (const auto shown = container.getChildByName(cacheName)) return shown->setVisible(app_.isHostPlayer());

  const auto hint = container.addChild(make<BubbleRender>(app_.mainTextureLoader(), cacheName));
  hint->setName(cacheName);
  hint->setPosition(Point(offsetX, offsetY) * Consts::GLINT_SCREEN_SCALE);
  hint->setBubble();
  Cookies::setObject(key, true);
}

// The record in the cookies stays, so a hint that has been cleared does not come back.
void FarmLandView::clearBubble(std::string_view cacheName, Container& container) {
  container.removeChild(container.getChildByName(cacheName), true);
}

// ---- Animals.

Ref<DogClip> FarmLandView::dogClip() const { return dogLayer_->getChildAt(0).as<DogClip>(); }

void FarmLandView::setDogState(const Ref<Dog>& dog, bool update) {
  // An update only brings up the bubble of the dog that is there; the dog passed in is not looked
  // at.
  if (update) {
    if (const auto clip = dogClip()) clip->showBubble();
    return;
  }
  // The old clip must go before the new one is added, because dogClip() takes the layer's first
  // child to be the dog.
  removeDog();
  if (!dog) return;
  dogLayer_->addChild(make<DogClip>(dog))->setPosition(dogPosition_);
  chageDogState();
}

void FarmLandView::chageDogState() {
  if (const auto clip = dogClip()) clip->updateAnimation();
}

void FarmLandView::disposeDogBubble() {
  if (const auto clip = dogClip()) clip->disposeBubble();
}

void FarmLandView::removeDog() { dogLayer_->removeChildren(true); }

void FarmLandView::setBirdState(bool visible, bool) {
  // The birds are made anew on each call, so repeated calls do not add up.
  groundBirdLayer_->removeChildren(true);
  skyBirdLayer_->removeChildren(true);
  if (!visible) return;
  for (int kind : {1, 2}) {
    const auto bird = groundBirdLayer_->addChild(make<BirdOnGround>());
    bird->setBird(kind);
    // Kinds count from 1 and positions from 0, so kind 2 stands at the marker bird2.
    bird->setPosition(birdPositions_[kind - 1]);
  }
  skyBirdLayer_->addChild(make<BirdOnSky>());
}

}  // namespace tillora
