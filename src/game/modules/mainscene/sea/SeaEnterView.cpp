/*
 * Shows the fish house at the pond with its water shadows, and a small form of the same house for
 * a window. SeaEnterView takes its places from a marker clip once, in the constructor; update()
 * then picks the picture for the sea level and switches between the player's own farm and a
 * friend's. FishHouse swaps its picture only when the tier changes and keeps one transparent
 * square as its touch target. A touch that ends there raises ENTER_SEA, unless the player is a
 * guest.
 */
#include "game/modules/mainscene/sea/SeaEnterView.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/gpu/TextureClip.h"
#include "game/guest/GuestModeManager.h"
#include "game/model/PlayerData.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr double kClickSide = 100;
constexpr double kBob = 30;
constexpr double kBobSeconds = 0.75;
constexpr int kShadowFps = 24;

}  // namespace

FishHouse::FishHouse(uint32_t level, bool isNull) { setTexture(level, isNull); }

int FishHouse::tierOf(uint32_t level) { return level < 4 ? 1 : level <= 6 ? 2 : 3; }

void FishHouse::setTexture(uint32_t level, bool isNull) {
  const int tier = tierOf(level);
  // Levels 4, 5 and 6 share tier 2, so moving between them rebuilds nothing and update() can call
  // this freely. The starting value of -1 matches no tier, so the first call gets past this line.
  if (tier == _houseID) return;
  _houseID = tier;
  if (house) removeChild(house, true);
  house = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("FishHouse_" + std::to_string(tier)));
  if (!house) return;
  // Takes the screen scale out again: with a screen scale of 2, a picture scaled to 1 goes to 0.5,
  // and the window's owner applies its own scale.
  if (isNull)
    house->setScale(house->scaleX() / Consts::GLINT_SCREEN_SCALE, house->scaleY() / Consts::GLINT_SCREEN_SCALE);
  house->setTouchable(false);
  // Index 0 keeps a new picture beneath the touch square, which stays from the first picture on.
  addChildAt(house, 0);
  if (!_clickArea) {
    const double side = kClickSide * Consts::GLINT_SCREEN_SCALE;
    _clickArea = addChild(make<gpu::Quad>(side, side, 0xffffff));
    _clickArea->setAlpha(0);
    _clickArea->setName("fishHouse");
  }
  const Rect picture = house->bounds();
  // The tiers' pictures may differ in size, so the square is centred again after each swap: 100
  // wide over a picture from 0 to 160, it starts at 30.
  _clickArea->setPosition(picture.x + (picture.width - _clickArea->width()) / 2,
                          picture.y + (picture.height - _clickArea->height()) / 2);
}

void FishHouse::dispose() {
  removeChildren(true);
  gpu::Sprite::dispose();
}

SeaHouseLevel::SeaHouseLevel(uint32_t level) {
  background = addChild(GlintFactory::newDisplay(art::clip("SeaHouseBackground"), "SeaHouseBG"));
  house = addChild(make<FishHouse>(level, true));
  const Rect picture = house->bounds();
  // The picture need not begin at the house's origin. With a background of 300 and a picture from
  // 20 to 120, the house goes to 150 - 70 = 80, which puts the picture's middle at 150 and its top
  // at 0.
  house->setPosition(background->width() / 2 - (picture.x + picture.width / 2), -picture.y);
}

void SeaHouseLevel::dispose() {
  removeChildren(true);
  gpu::Sprite::dispose();
}

SeaEnterView::SeaEnterView(IFarmApplication& app) : app_(app), _scale(Consts::GLINT_SCREEN_SCALE) {
  // The clip is never added to the view; its children only mark places, in units that still need
  // the screen scale.
  const Ref<MovieClip> markers = art::clip("MainScenePresenter");
  shadows_ = addChild(make<gpu::Sprite>());
  shadows_->setTouchable(false);
  for (const Ref<DisplayObject>& child : markers->children()) {
    if (!child->name().starts_with("shadow")) continue;
    auto shadow = shadows_->addChild(make<TextureClip>(FarmAssetsManager::getBatchTextures("WaterShadow"), kShadowFps));
    shadow->setPosition(child->position() * _scale);
    shadow->play();
  }

  const uint32_t level = app_.currentPlayer() ? app_.currentPlayer()->seaLevel : 0;
  _fishHouse = addChild(make<FishHouse>(level));
  _fishHouse->setName("seaEnter");
  _fishHouse->setPosition(markers->child("fishHouse").position() * _scale);
  _fishHouse->addEventListener(TouchEvent::TOUCH, this, &SeaEnterView::onClickFishRender);

  const Rect bounds = _fishHouse->bounds();
  const GlowFilter glow{.color = 0x3a1a04, .blurX = 4, .blurY = 4, .strength = 6};
  _levelLabel = addChild(EmbedFont::createGlintImageTF(0, 0, 1, 18 * _scale, 0xffffff, {glow}, bounds));
  _levelLabel->setAlign(TextAlign::Center);
  _levelLabel->setText(levelText(level, false));
  _levelLabel->setVisible(false);
  _levelLabel->setTouchable(false);
}

std::string SeaEnterView::levelText(uint32_t level, bool friends) const {
  const std::string prefix =
      Consts::COPYRIGHT_VERSION ? (friends ? "捕鱼池等级:" : "等级:") : (friends ? "捕鱼池Lv." : "Lv.");
  return prefix + std::to_string(level);
}

void SeaEnterView::update() {
  const uint32_t level = app_.currentPlayer() ? app_.currentPlayer()->seaLevel : 0;
  _fishHouse->setTexture(level);
  if (app_.isHostPlayer()) {
    setTouchable(true);
    _levelLabel->setVisible(false);
    // The bubble and its tween outlive repeated updates on the own farm, so a second endless tween
    // is never started.
    if (_bubble) return;
    _bubble = addChild(GlintFactory::newImage(FarmAssetsManager::getBatchTexture("BubbleSeaPool")));
    if (!_bubble) return;
    _bubble->setTouchable(false);
    const Rect house = _fishHouse->bounds();
    // At the lowest of its bob it just reaches the roof.
    const double top = house.y - _bubble->height() - kBob * _scale / 2;
    // At a scale of 1 the bubble's bottom moves between 15 above the top of the house's bounds and
    // 15 below it.
    _bubble->setPosition(house.x + (house.width - _bubble->width()) / 2, top);
    _efftl = TweenSequence::endless();
    _efftl->append(_bubble, kBobSeconds).y(top + kBob * _scale).ease(Ease::QuadIn);
    _efftl->append(_bubble, kBobSeconds).y(top).ease(Ease::QuadOut);
  } else {
    setTouchable(false);
    // The tween goes first, as it still moves the bubble that is removed next.
    if (_efftl) std::exchange(_efftl, nullptr)->kill();
    if (_bubble) removeChild(std::exchange(_bubble, nullptr), true);
    _levelLabel->setText(levelText(level, true));
    // Measured after setTexture() and setText(), since a new tier or another number of digits
    // changes the sizes that centre the label.
    const Rect house = _fishHouse->bounds();
    _levelLabel->setPosition(house.x + (house.width - _levelLabel->width()) / 2,
                             house.y + (house.height - _levelLabel->height()) / 2);
    _levelLabel->setVisible(true);
  }
}

void SeaEnterView::onClickFishRender(TouchEvent& event) {
  if (!event.ended()) return;
  // A guest gets the alert and no ENTER_SEA.
  if (GuestModeManager::gi().guestMode()) return app_.showAlert("请登录游戏账号，体验更多精彩玩法！");
  dispatch(ENTER_SEA);
}

void SeaEnterView::dispose() {
  if (_efftl) std::exchange(_efftl, nullptr)->kill();
  removeChildren(true);
  gpu::Sprite::dispose();
}

}  // namespace tillora
