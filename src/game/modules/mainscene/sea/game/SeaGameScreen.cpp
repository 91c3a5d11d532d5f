// The loading cover, the game layer with its nine layers, and the HUD.
#include <algorithm>
#include <numbers>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImage.h"
#include "game/gpu/GlintPopUpManager.h"
#include "game/gpu/SingleTexture.h"
#include "game/gpu/TabButton.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/game/SeaFish.h"
#include "game/modules/mainscene/sea/game/SeaGame.h"
#include "game/modules/mainscene/sea/game/SeaResouceLoadManager.h"
#include "game/modules/mainscene/sea/gem/GemVO.h"
#include "game/modules/mainscene/sea/gun/SeaGun.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "runtime/display/Art.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {
namespace {

constexpr char kCoverTip[] = "加载不消耗网络流量,请放心使用!";
constexpr double kCoverTipSize = 18;
constexpr double kCoverTipLift = 24;
constexpr char kMusic[] = "res/music/sea.mp3";
constexpr int kGemSlots = 6;
constexpr double kGemHeight = 32;

Ref<gpu::Sprite> newLayer(const Ref<gpu::Sprite>& parent, const char* name, bool touchable) {
  const auto layer = parent->addChild(make<gpu::Sprite>());
  layer->setName(name);
  layer->setTouchable(touchable);
  return layer;
}

Ref<GlintImage> image(std::string_view name, double scale = 0) {
  const Ref<GlintImage> picture = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(name));
  if (picture) {
    picture->setName(name);
    if (scale > 0) picture->setScale(scale);
  }
  return picture;
}

}  // namespace

void SeaGame::showCover() {
  stage().gpuStage().setTouchable(false);
  if (cover_) return;
  const double width = StageInstance::width;
  const double height = StageInstance::height;
  cover_ = app_.appStage()->addChild(make<Shape>());
  cover_->setName("SeaGameCover");
  cover_->graphics().beginFill(0x000000).drawRect(0, 0, width, height).endFill();

  coverBar_ = app_.appStage()->addChild(art::clip("ProgressBarClass"));
  coverBar_->setScale(scale_);
  coverBar_->setMouseEnabled(false);
  coverBar_->setMouseChildren(false);
  const Rect bounds = coverBar_->bounds();
  coverBar_->setPosition(width / 2 - bounds.center().x + coverBar_->x(),
                         height / 2 - bounds.center().y + coverBar_->y());
  coverBar_->clip("progressBar").gotoAndStop(1);

  coverText_ = app_.appStage()->addChild(make<TextField>(
      TextFormat{.font = EmbedFont::fontName, .size = kCoverTipSize * scale_, .color = 0xFFFFFF}, kCoverTip));
  coverText_->setAutoSize(AutoSize::Left);
  coverText_->setMouseEnabled(false);
  coverText_->setPosition((width - coverText_->width()) / 2,
                          coverBar_->y() + coverBar_->height() - kCoverTipLift * scale_);
}

void SeaGame::removeCover() {
  stage().gpuStage().setTouchable(true);
  if (cover_) std::exchange(cover_, nullptr)->removeFromParent();
  if (coverBar_) std::exchange(coverBar_, nullptr)->removeFromParent();
  if (coverText_) std::exchange(coverText_, nullptr)->removeFromParent();
}

void SeaGame::loadProgress(int frame) {
  if (coverBar_) coverBar_->clip("progressBar").gotoAndStop(std::clamp(frame, 1, 100));
}

void SeaGame::loadGameResource() {
  if (gameLayer_ || exited_ || !GlintPopUpManager::layer) return;
  gameLayer_ = GlintPopUpManager::layer->addChild(make<gpu::Sprite>());
  gameLayer_->setName("SeaGameLayer");
  // TODO(sea-game): hear the fish's SHOW_HURT_FLOAT (showHurtFloat) and the gem effects' REMOVE_GEM_SKILL_EFF
  // (removeGemSkillEff) here too.
  gameLayer_->addEventListener(SeaFish::REMOVE_SEA_FISH, this, &SeaGame::onRemoveSeaFish);
  SeaResouceLoadManager::loadBackground(weak(this, &SeaGame::onBackground));
}

void SeaGame::onBackground(const Ref<DisplayObject>& picture) {
  if (!gameLayer_ || backgroundLayer_ || exited_) return;
  buildLayers(picture);
  buildHud();
  uiLayer_->addEventListener(TouchEvent::TOUCH, this, &SeaGame::onUiTouch);
  removeCover();
  app_.playMusic(kMusic);
  readyGame();
}

void SeaGame::buildLayers(const Ref<DisplayObject>& picture) {
  backgroundLayer_ = newLayer(gameLayer_, "backgroundLayer", true);
  backEffectLayer_ = newLayer(gameLayer_, "backEffectLayer", false);
  fullEffectLayer_ = newLayer(gameLayer_, "fullEffectLayer", false);
  fishLayer_ = newLayer(gameLayer_, "fishLayer", true);
  effectLayer_ = newLayer(gameLayer_, "effectLayer", false);
  toolsLayer_ = newLayer(gameLayer_, "toolsLayer", false);
  bulletLayer_ = newLayer(gameLayer_, "bulletLayer", false);
  floatLayer_ = newLayer(gameLayer_, "floatLayer", false);
  uiLayer_ = newLayer(gameLayer_, "uiLayer", true);
  backgroundLayer_->addChild(picture);
  // TODO(sea-game): the rising bubbles, a PaoPaoEffect on "sea.PaoPao", not touchable, on fullEffectLayer_, shown.
}

void SeaGame::buildHud() {
  const Ref<SeaModel> model = model_.lock();
  const double width = StageInstance::width;
  const double height = StageInstance::height;
  const double s = scale_;

  toolbar_ = toolsLayer_->addChild(image("sea.ToolbarUI"));
  const Rect bar = toolbar_->bounds();
  toolbar_->setPosition((width - bar.width) / 2 - bar.x + toolbar_->x(), height - bar.height - bar.y + toolbar_->y());
  buildGems();

  gun_ = bulletLayer_->addChild(make<SeaGun>(model ? model->curGun : nullptr, 24));
  gun_->setPosition(width / 2, height - 16 * s);
  gun_->setRotation(std::numbers::pi / 2);
  firingOrigin_ = gun_->position();

  const std::vector<Ref<SingleTexture>> pause = FarmAssetsManager::getBatchTextures("common.Pause.Btn");
  if (pause.size() >= 2) {
    pauseBtn_ = uiLayer_->addChild(make<TabButton>(pause[0]->texture(), pause[1]->texture()));
    pauseBtn_->setName("PauseBtn");
    pauseBtn_->setScale(s);
    pauseBtn_->setPosition(880 * s - pauseBtn_->width() / 2, 20 * s);
  }
  // TODO(sea-game): the skill buttons: dot (SeaSkill 6) centred on 950 × S with its bottom 15 × S above the screen's
  // bottom; slow (7) with the same left edge above it, overlapping it by 15 × S; freeze (8) left of slow, overlapping
  // it by 20 × S, level with dot; all for model->seaLevel, in skills_.
  // TODO(sea-game): the power gauge (SeaPowerBar on "sea.PowerBG" and "sea.PowerBar", 128 wide, gap 2, "Lv." or
  // "等级:" and the gun's level), pivot at its bottom centre, scale S, at (W / 2, H + 5 × S), not touchable.
  // TODO(sea-game): the next-target card (NextTarget) at (10 × S, 10 × S); the clock (SeaTimeBar for
  // model->gameLoopTime, scale S) 20 × S right of the card, its top at half its height - 15 × S, setProgress(100),
  // "timeCount" to onTimeCount and "timeOut" to onTimeOut; the score bar (ScoreBar) centred on 700 × S, top at
  // 20 × S; then scoreDestination_, the left middle of its tf on the stage. None of them touchable.
}

void SeaGame::buildGems() {
  const Ref<SeaModel> model = model_.lock();
  const double s = scale_;
  const Rect bar = toolbar_->bounds();
  const auto place = [&](int slot) {
    return Point{bar.x + 52 * s * (slot + 1) + (slot >= 3 ? 147 * s : 0), bar.y + 44 * s};
  };
  for (int slot = 0; model && slot < std::ssize(model->gemSlots) && slot < kGemSlots; ++slot) {
    const auto& stone = model->gemSlots[slot].stone;
    if (!stone || stone->stoneId <= 0) continue;
    auto gem = make<GemVO>();
    gem->setId(stone->stoneId);
    gem->level = stone->level;
    gem->num = stone->num;
    const Ref<GlintImage> icon =
        image("Gem_" + std::to_string(stone->stoneId) + "_" + std::to_string(std::max(1, stone->level)));
    if (!icon) continue;
    icon->setName("Gem" + std::to_string(slot));
    if (icon->height() > 0) icon->setScale(icon->scaleX() * kGemHeight * s / icon->height());
    const Rect local = icon->localBounds();
    icon->setPivot(local.x + local.width / 2, local.y + local.height / 2);
    icon->setPosition(place(slot));
    icon->setTouchable(false);
    toolsLayer_->addChild(icon);
    gemIcons_[gem->property("type").toInt()] = icon;
  }
  for (int slot = 0; slot < kGemSlots; ++slot) {
    const Ref<GlintImage> lock = image("sea.Lock");
    if (!lock) continue;
    lock->setName("SlotLock" + std::to_string(slot));
    const Rect local = lock->localBounds();
    lock->setPivot(local.x + local.width / 2, local.y + local.height / 2);
    lock->setPosition(place(slot));
    lock->setTouchable(false);
    lock->setVisible(!(model && slot < std::ssize(model->gemSlots) && model->gemSlots[slot].stone));
    toolsLayer_->addChild(lock);
    slotLocks_.push_back(lock);
  }
}

}  // namespace tillora
