// The loading cover, the game layer with its nine layers, and the HUD.
#include <algorithm>
#include <numbers>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImage.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/gpu/GlintPopUpManager.h"
#include "game/gpu/SingleTexture.h"
#include "game/gpu/TabButton.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/effects/SeaBaseEffect.h"
#include "game/modules/mainscene/sea/game/SeaFish.h"
#include "game/modules/mainscene/sea/game/SeaGame.h"
#include "game/modules/mainscene/sea/game/SeaResouceLoadManager.h"
#include "game/modules/mainscene/sea/game/hud/SeaHud.h"
#include "game/modules/mainscene/sea/game/hud/SeaSkill.h"
#include "game/modules/mainscene/sea/gem/GemVO.h"
#include "game/modules/mainscene/sea/gun/GunVO.h"
#include "game/modules/mainscene/sea/gun/SeaGun.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/Utils.h"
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

// Returns null when the factory gives no picture for the name, so callers that can do without it
// test the result. The default scale of 0 leaves the picture's scale as the factory set it.
Ref<GlintImage> image(std::string_view name, double scale = 0) {
  const Ref<GlintImage> picture = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(name));
  if (picture) {
    picture->setName(name);
    if (scale > 0) picture->setScale(scale);
  }
  return picture;
}

}  // namespace

// Touch on the GPU stage is switched off before the early return, so a repeated call blocks touch
// again without building a second cover. removeCover is the counterpart that switches it back on.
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
  // Centres the drawn area rather than the clip's origin. With a width of 960, a clip at x 10 and
  // bounds centred on 140, the new x is 480 - 140 + 10 = 350, a shift of 340 that brings the
  // centre to 480.
  coverBar_->setPosition(width / 2 - bounds.center().x + coverBar_->x(),
                         height / 2 - bounds.center().y + coverBar_->y());
  coverBar_->clip("progressBar").gotoAndStop(1);

  coverText_ = app_.appStage()->addChild(make<TextField>(
      TextFormat{.font = EmbedFont::fontName, .size = kCoverTipSize * scale_, .color = 0xFFFFFF}, kCoverTip));
  coverText_->setAutoSize(AutoSize::Left);
  coverText_->setMouseEnabled(false);
  // Centring uses the measured width, so auto-sizing is set before it. A bar at y 300 that is 80
  // high puts the text at 356 when the scale is 1.
  coverText_->setPosition((width - coverText_->width()) / 2,
                          coverBar_->y() + coverBar_->height() - kCoverTipLift * scale_);
}

// Each member is emptied before its object leaves the stage, so a second call only enables touch
// again, and a later showCover builds a fresh cover.
void SeaGame::removeCover() {
  stage().gpuStage().setTouchable(true);
  if (cover_) std::exchange(cover_, nullptr)->removeFromParent();
  if (coverBar_) std::exchange(coverBar_, nullptr)->removeFromParent();
  if (coverText_) std::exchange(coverText_, nullptr)->removeFromParent();
}

void SeaGame::loadProgress(int frame) {
  // Progress that arrives without a cover is dropped. A frame of 0 becomes 1 and one of 130
  // becomes 100.
  if (coverBar_) coverBar_->clip("progressBar").gotoAndStop(std::clamp(frame, 1, 100));
}

// Does its work once: an existing game layer, a game already left or a missing pop-up layer ends
// it. The layer must be stored before the background is requested, because onBackground gives up
// when gameLayer_ is empty.
void SeaGame::loadGameResource() {
  if (gameLayer_ || exited_ || !GlintPopUpManager::layer) return;
  gameLayer_ = GlintPopUpManager::layer->addChild(make<gpu::Sprite>());
  gameLayer_->setName("SeaGameLayer");
  gameLayer_->addEventListener(SeaFish::SHOW_HURT_FLOAT, this, &SeaGame::showHurtFloat);
  gameLayer_->addEventListener(SeaFish::REMOVE_SEA_FISH, this, &SeaGame::onRemoveSeaFish);
  gameLayer_->addEventListener(REMOVE_GEM_SKILL_EFF, this, &SeaGame::removeGemSkillEff);
  SeaResouceLoadManager::loadBackground(weak(this, &SeaGame::onBackground));
}

// The order matters: the HUD is added to the layers that buildLayers makes, and readyGame runs
// last, when everything is in place and the cover is gone. backgroundLayer_ doubles as the mark
// that the screen is built, so a second answer is ignored.
void SeaGame::onBackground(const Ref<DisplayObject>& picture) {
  if (!gameLayer_ || backgroundLayer_ || exited_) return;
  buildLayers(picture);
  buildHud();
  uiLayer_->addEventListener(TouchEvent::TOUCH, this, &SeaGame::onUiTouch);
  removeCover();
  app_.playMusic(kMusic);
  readyGame();
}

// newLayer appends to the game layer, so the order of these calls is the stacking order, with the
// background at the bottom and the UI on top. Only the background, fish and UI layers are
// touchable; effects and bullets drawn over the fish take no touches.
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
  bubbles_ = make<PaoPaoEffect>("sea.PaoPao");
  bubbles_->setTouchable(false);
  fullEffectLayer_->addChild(bubbles_);
  bubbles_->show();
}

void SeaGame::buildHud() {
  // The model may be gone. The HUD is then built with no gun record, sea level 1, gun level 0 and
  // a 90 count on the clock.
  const Ref<SeaModel> model = model_.lock();
  const double width = StageInstance::width;
  const double height = StageInstance::height;
  const double s = scale_;
  // Places drawn for the phone's width keep their distance from the right edge on a wider screen.
  const auto fromRight = [&](double x) { return width - (Utils::WIDTH - x) * s; };

  toolbar_ = toolsLayer_->addChild(image("sea.ToolbarUI"));
  const Rect bar = toolbar_->bounds();
  // Centres the bar and rests its drawn bottom on the screen's bottom edge. With a screen 640
  // high, a bar 100 high, bounds starting at -20 and y 0, the new y is 560, so the art spans 540
  // to 640. buildGems measures the toolbar, so it has to follow this move.
  toolbar_->setPosition((width - bar.width) / 2 - bar.x + toolbar_->x(), height - bar.height - bar.y + toolbar_->y());
  buildGems();

  gun_ = bulletLayer_->addChild(make<SeaGun>(model ? model->curGun : nullptr, 24));
  gun_->setPosition(width / 2, height - 16 * s);
  gun_->setRotation(std::numbers::pi / 2);
  // Copied once the gun has its final position; moving the gun later does not move this point.
  firingOrigin_ = gun_->position();

  const std::vector<Ref<SingleTexture>> pause = FarmAssetsManager::getBatchTextures("common.Pause.Btn");
  // The button needs two textures, one for each state. With fewer, pauseBtn_ stays empty.
  if (pause.size() >= 2) {
    pauseBtn_ = uiLayer_->addChild(make<TabButton>(pause[0]->texture(), pause[1]->texture()));
    pauseBtn_->setName("PauseBtn");
    pauseBtn_->setScale(s);
    pauseBtn_->setPosition(fromRight(880) - pauseBtn_->width() / 2, 20 * s);
  }
  const uint32_t seaLevel = model ? model->seaLevel : 1;
  // The three skills take types 6, 7 and 8, so index i always holds type 6 + i.
  for (int i = 0; i < 3; ++i) {
    skills_[i] = uiLayer_->addChild(make<SeaSkill>(6 + i, seaLevel));
    skills_[i]->setName(std::string("skill.") + SeaSkill::skillWord(6 + i));
  }
  const Ref<SeaSkill>& dot = skills_[0];
  const Ref<SeaSkill>& slow = skills_[1];
  const Ref<SeaSkill>& freeze = skills_[2];
  // The other two icons are placed from this one, so it goes first. With scale 1, a y of 500 here
  // and an icon 100 high above it, that icon gets y 415 and reaches 15 into this one.
  dot->setPosition(fromRight(950) - dot->textureWidth / 2, height - 15 * s - dot->textureHeight);
  slow->setPosition(dot->x(), dot->y() - slow->textureHeight + 15 * s);
  freeze->setPosition(slow->x() - freeze->textureWidth + 20 * s, dot->y());
  // A separate loop, because each skill needs the final icon bounds of the other two to keep its
  // marks off them and on the screen.
  for (const Ref<SeaSkill>& skill : skills_) {
    std::vector<Rect> others;
    for (const Ref<SeaSkill>& other : skills_) {
      if (other != skill) others.push_back(other->iconBounds());
    }
    skill->keepMarksWithin(Rect(0, 0, width, height), others);
  }

  const uint32_t gunLevel = model && model->curGun ? model->curGun->level() : 0;
  powerBar_ =
      uiLayer_->addChild(make<SeaPowerBar>("sea.PowerBG", "sea.PowerBar", 128, 0, 2,
                                           (Consts::COPYRIGHT_VERSION ? "等级:" : "Lv.") + std::to_string(gunLevel)));
  powerBar_->setName("SeaPowerBar");
  const Rect gauge = powerBar_->localBounds();
  // The pivot is the middle of the gauge's bottom edge, so scaling grows it upwards and sideways,
  // and the position below puts that edge 5 scaled units under the screen.
  powerBar_->setPivot(gauge.x + gauge.width / 2, gauge.y + gauge.height);
  powerBar_->setScale(s);
  powerBar_->setPosition(width / 2, height + 5 * s);
  powerBar_->setTouchable(false);

  nextTarget_ = uiLayer_->addChild(make<NextTarget>());
  nextTarget_->setName("NextTarget");
  nextTarget_->setPosition(10 * s, 10 * s);
  nextTarget_->setTouchable(false);

  // A negative loop time is raised to 0 before the cast, which would otherwise wrap it to a huge
  // unsigned number.
  timeBar_ = uiLayer_->addChild(make<SeaTimeBar>(static_cast<uint32_t>(model ? std::max(0, model->gameLoopTime) : 90)));
  timeBar_->setName("SeaTimeBar");
  timeBar_->setScale(s);
  const Rect clock = timeBar_->bounds();
  // Subtracting the bounds' origin places the drawn edge, not the clip's origin. With scale 1 and
  // a clock 60 high, the top lands at 30 - 15 = 15.
  timeBar_->setPosition(nextTarget_->x() + nextTarget_->textureWidth + 20 * s - clock.x,
                        clock.height / 2 - 15 * s - clock.y);
  timeBar_->setProgress(100);
  timeBar_->setTouchable(false);
  timeBar_->addEventListener(SeaTimeBar::TIME_COUNT, this, &SeaGame::onTimeCount);
  timeBar_->addEventListener(SeaTimeBar::TIME_OUT, this, &SeaGame::onTimeOut);

  scoreBar_ = uiLayer_->addChild(make<ScoreBar>());
  scoreBar_->setName("ScoreBar");
  const Rect score = scoreBar_->bounds();
  scoreBar_->setPosition(fromRight(700) - score.width / 2 - score.x, 20 * s - score.y);
  scoreBar_->setTouchable(false);
  if (scoreBar_->tf) {
    // Read after the bar has been placed, since it depends on that position. The destination is
    // the middle of the text's left edge.
    const Rect text = scoreBar_->tf->getBounds(nullptr);
    scoreDestination_ = {text.x, text.y + text.height / 2};
  }
}

void SeaGame::buildGems() {
  const Ref<SeaModel> model = model_.lock();
  const double s = scale_;
  const Rect bar = toolbar_->bounds();
  // Slots are 52 scaled units apart, with an extra gap of 147 after the third. With scale 1, slot
  // 2 lies 156 from the bar's left edge and slot 3 lies 208 + 147 = 355 from it.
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
    // The level in the texture name is at least 1, so a stone of level 0 shows the level 1
    // picture.
    const Ref<GlintImage> icon =
        image("Gem_" + std::to_string(stone->stoneId) + "_" + std::to_string(std::max(1, stone->level)));
    if (!icon) continue;
    icon->setName("Gem" + std::to_string(slot));
    // Multiplies the present scale, so a picture already scaled still ends 32 scaled units high: a
    // height of 64 at scale 1 gives 0.5.
    if (icon->height() > 0) icon->setScale(icon->scaleX() * kGemHeight * s / icon->height());
    const Rect local = icon->localBounds();
    icon->setPivot(local.x + local.width / 2, local.y + local.height / 2);
    icon->setPosition(place(slot));
    icon->setTouchable(false);
    toolsLayer_->addChild(icon);
    // Keyed by the gem's type, not its slot, so of two gems with the same type the later one is
    // the entry kept here.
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
    // Locks are made for all six slots and merely hidden where the model has a stone, so
    // slotLocks_ keeps slot order. Any stone object hides the lock, even one whose id is 0 and
    // which got no icon above.
    lock->setVisible(!(model && slot < std::ssize(model->gemSlots) && model->gemSlots[slot].stone));
    toolsLayer_->addChild(lock);
    slotLocks_.push_back(lock);
  }
}

}  // namespace tillora
