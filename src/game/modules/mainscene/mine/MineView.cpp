// The scene itself: building it, dragging it, the pits, the countdowns and the tips. The top bar, the menus and the
// openers are in MineViewMenus.cpp, the visited mine in MineViewVisit.cpp.
#include "game/modules/mainscene/mine/MineView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/mobile/StageInstance.h"
#include "game/model/PlayerData.h"
#include "game/modules/common/JuBaoPanel.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineSceneLayout.h"
#include "game/modules/mainscene/mine/PopupPanel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/kit/MineLabels.h"
#include "game/modules/mainscene/mine/upgrade/ConstructionPanel.h"
#include "game/services/resource/NatImage.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/HeadPicLoader.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Bitmap.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

using namespace mine_layout;

// The subscriptions start here, before loadGameResource has built any layer, so an event can
// arrive with nothing drawn yet. That is why showTips, onUpgradeWarehouse, onUpgradeMinecar and
// onRemoveMinercarDiamond test _backgroudLayer first. The seven listeners put on the application
// are taken off again in destory, matched by event and method, so a new one needs a line in both
// places.
MineView::MineView(IFarmApplication& app, const Ref<MineModel>& mineModel)
    : _app(app), _mineModel(mineModel), _scale(Consts::GLINT_SCREEN_SCALE) {
  _app.addEventListener(REFRESH_KD, this, &MineView::refreshKuangDing);
  _app.addEventListener(REFRESH_DIAMOND, this, &MineView::refreshDiamond);
  _app.addEventListener(REFRESH_HEART, this, &MineView::refreshHeart);
  _app.addEventListener(REMOVE_MINERCAR_DIAMOND, this, &MineView::onRemoveMinercarDiamond);
  _app.addEventListener(UPDATE_TIPS, this, &MineView::showTips);
  _app.addEventListener(UPGRADE_WAREHOUSE, this, &MineView::onUpgradeWarehouse);
  _app.addEventListener(UPGRADE_MINECAR, this, &MineView::onUpgradeMinecar);
}

// The player's own mine, even while another one is on show. The bag, the warehouse, the countdowns
// and the tips read this one.
const MineHomeData& MineView::ownHome() const { return _mineModel->_homeData; }

// The mine on the screen: the pits, their signs and the working popup read this one, so the same
// drawing code serves both the player's mine and a visited one.
const MineHomeData& MineView::shownHome() const {
  return _isInOthersHome ? _mineModel->_othersHomeData : _mineModel->_homeData;
}

void MineView::loadGameResource() {
  _gameLayer = StageInstance::moduleLayer->addChild(make<gpu::Sprite>());
  _gameLayer->setName("mineView");
  buildScene();
}

// The order matters. The background must exist before anything is placed or fitted, since
// positions and zoom come from its size; the menus must exist before showTips, which hangs tips on
// their buttons; and the menus' layer is added second so that it lies over the scene.
void MineView::buildScene() {
  _backgroudLayer = _gameLayer->addChild(make<gpu::Sprite>());
  _backgroudLayer->setName("mineScene");
  _UILayer = _gameLayer->addChild(make<gpu::Sprite>());
  _UILayer->setName("mineMenus");
  buildSceneObjects();
  fitSceneLayer();
  buildTopBar();
  buildMenus();
  refreshPitInfo();
  refreshPitSerial();
  setWorkTimer();
  // The test keeps a single interval running if the scene is built again; a second one would count
  // the shifts down twice as fast.
  if (!_timer) _timer = setInterval(this, kClockMs, &MineView::onTick);
  showTips();
}

// removeAllEventListeners drops what others have attached to this view. The listeners this view
// has put on the application are a separate matter and are removed one by one below.
void MineView::destory() {
  removeAllEventListeners();
  if (_gameLayer) {
    _gameLayer->removeChildren(true);
    _gameLayer->removeFromParent(true);
    _gameLayer = nullptr;
  }
  _workTimer.clear();
  // The field is emptied before the timer is stopped, so buildScene would find it null and start a
  // new one.
  if (_timer) std::exchange(_timer, nullptr)->stop();
  _app.removeEventListener(REFRESH_KD, this, &MineView::refreshKuangDing);
  _app.removeEventListener(REFRESH_DIAMOND, this, &MineView::refreshDiamond);
  _app.removeEventListener(REFRESH_HEART, this, &MineView::refreshHeart);
  _app.removeEventListener(REMOVE_MINERCAR_DIAMOND, this, &MineView::onRemoveMinercarDiamond);
  _app.removeEventListener(UPDATE_TIPS, this, &MineView::showTips);
  _app.removeEventListener(UPGRADE_WAREHOUSE, this, &MineView::onUpgradeWarehouse);
  _app.removeEventListener(UPGRADE_MINECAR, this, &MineView::onUpgradeMinecar);
}

// ---- The scene's objects.

Point MineView::placeOf(double fx, double fy) const { return {fx * _background->width(), fy * _background->height()}; }

// Positions are taken from the background's size inside the layer, before the layer's own zoom: on
// a background 2006 wide, an fx of 0.04 gives x = 80.24. The name given here is what
// onSceneObjectTap, the tips and the tour later find the picture by, so a renamed picture must be
// renamed there too.
Ref<gpu::Image> MineView::addScenePicture(std::string_view texture, std::string_view name, double fx, double fy,
                                          double zoom, bool tappable) {
  auto picture = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(texture));
  // Callers that go on to move the picture must allow for null, as minecarPicture and addOwnerPlus
  // do.
  if (!picture) return nullptr;
  picture->setName(name);
  // The zoom multiplies the scale the new image already has instead of replacing it, so any scale
  // set by the factory is kept.
  picture->setScale(picture->scaleX() * zoom, picture->scaleY() * zoom);
  picture->setPosition(placeOf(fx, fy));
  picture->setTouchable(tappable);
  if (tappable) picture->addEventListener(TouchEvent::TOUCH, this, &MineView::onSceneTap);
  return _backgroudLayer->addChild(picture);
}

void MineView::buildSceneObjects() {
  _background = _backgroudLayer->addChild(make<gpu::Image>(FarmAssetsManager::getTexture(kBackground)));
  _background->setName(kBackground);
  // The scene's pictures come at the screen scale; the background keeps their proportion to it on every screen.
  _background->setScale(Consts::GLINT_SCREEN_SCALE / kArtScreenScale);
  // The background is the lowest picture and covers the screen, so there is nothing behind it to
  // blend with.
  _background->setBlendMode(BlendMode::None);
  _background->addEventListener(TouchEvent::TOUCH, this, &MineView::onBackgroundTouch);

  const MineHomeData& home = ownHome();
  warehousePicture(home.max_rep(), true);
  minecarPicture(home.max_bag(), true);
  // The diamonds show only while the bag holds something; onRemoveMinercarDiamond takes the
  // picture away by its name.
  if (home.bag().size() > 0)
    addScenePicture(kMinecarDiamondTexture, "minecarDiamond", 0, kMinecarDiamondY, kObjectZoom, true);
  drawBagNum();
  addScenePicture(kRongluTexture, "ronglu", kRonglu.x, kRonglu.y, kObjectZoom, true);
  addScenePicture(kRemoteMinesTexture, "remoteminesBtn", kRemoteMines.x, kRemoteMines.y, 1, true);
  if (Addon::xml().child("openDreamyarena").value("open").toInt() == 1) {
    addScenePicture(kArenaTexture, "dreamyArenaEnterBtn", kArena.x, kArena.y, 1, true);
  }
  addScenePicture(kPlatformTexture, "platform", kPlatform.x, kPlatform.y, kObjectZoom, true);
}

// The configuration is looked up by capacity, not by level, and its look number is appended to the
// texture's name. A capacity without a row draws nothing.
Ref<gpu::Image> MineView::warehousePicture(int capacity, bool tappable) {
  const Xml row = MineCfg::getWarehouseUpgradeCfg(capacity);
  if (!row) return nullptr;
  const int look = row.value("look").toInt();
  // Remembered for the player's own mine alone: onUpgradeWarehouse compares against it, and a
  // visited warehouse's look would spoil that comparison.
  if (!_isInOthersHome) _myWarehouseImgIndex = look;
  return addScenePicture(std::string(kWarehouseTexture) + toText(look), "warehouse", kWarehouse.x, kWarehouse.y,
                         kObjectZoom, tappable);
}

namespace {

// Three levels share a look, up to the fifth: levels 1 to 3 give 1, level 4 gives ceil(1.33) = 2,
// level 13 gives 5, and level 16 would give 6 but is held at 5. Dividing by 3.0 matters, as
// whole-number division would round down before ceil could act.
int minecarLook(const Xml& row) {
  return std::min(kMinecarLooks, static_cast<int>(std::ceil(row.value("lv").toInt() / 3.0)));
}

}  // namespace

Ref<gpu::Image> MineView::minecarPicture(int capacity, bool tappable) {
  const Xml row = MineCfg::getWoodenboxUpgradeCfg(capacity);
  if (!row) return nullptr;
  const int look = minecarLook(row);
  if (!_isInOthersHome) _myMinecarImgIndex = look;
  auto picture = addScenePicture(std::string(kMinecarTexture) + toText(look), "minecar", 0, 0, kObjectZoom, tappable);
  // The y can be set only now, because it depends on the zoomed picture's height. With a
  // background 1128 high and a picture 200 high, y = 1128 - 200 * 0.92 = 944, so the picture's
  // last 16 units hang below the background.
  if (picture) picture->setY(_background->height() - picture->height() * (1 - kMinecarSunk));
  return picture;
}

// The label is made once and found again by its name; later calls change just its text, for
// example from "3/20" to "4/20". It takes no touches, so it does not block the minecar beneath it.
void MineView::drawBagNum() {
  const MineHomeData& home = ownHome();
  const std::string text = toText(home.bag().size()) + "/" + toText(home.max_bag());
  Ref<GlintImageTextField> label;
  if (auto existing = _backgroudLayer->getChildByName("bagNumTxt")) label = existing.as<GlintImageTextField>();
  if (!label) {
    const GlowFilter outline{.color = kInk, .blurX = 4, .blurY = 4, .strength = 8};
    label = _backgroudLayer->addChild(EmbedFont::createGlintImageTF(0, 0, _scale, kBagNumSize, 0xFFFFFF, {outline}));
    label->setName("bagNumTxt");
    label->setBold(true);
    label->setTouchable(false);
    label->setPosition(placeOf(kBagNum.x, kBagNum.y));
  }
  label->setText(text);
}

void MineView::fitSceneLayer() {
  const double width = StageInstance::width;
  const double height = StageInstance::height;
  // The larger of the two ratios makes the background cover the screen in both directions, with
  // the excess cut off. For 1280 by 720 and a background of 2006 by 1128 they are 0.6381 and
  // 0.6383, so the height decides and the layer is 1280.4 wide.
  const double zoom = std::max(height / _background->height(), width / _background->width());
  _backgroudLayer->setScale(zoom);
  const double layerWidth = _background->width() * zoom;
  const double layerHeight = _background->height() * zoom;
  _backgroudLayer->setX((width - layerWidth) / 2);
  // The wider the screen, the more of the background's height is cut off, and the ratio decides
  // where. At 2340 by 1080 the ratio is 2.17 and the layer is about 1316 high, so y = (1080 -
  // 1316) / 3, about -79: a third of the excess goes above the screen. From 1.9 to 2.1 it is split
  // evenly, and below 1.9 the top stays at the screen's top.
  const double ratio = width / height;
  if (ratio > kIphoneXRatio) {
    _backgroudLayer->setY((height - layerHeight) / 3);
  } else if (ratio >= kLargeSceneRatio) {
    _backgroudLayer->setY((height - layerHeight) / 2);
  } else {
    _backgroudLayer->setY(0);
  }
}

void MineView::scrollIntoView(std::string_view name) {
  const Ref<DisplayObject> object = _backgroudLayer->getChildByName(name);
  const NatLocation found = getNatLocationXY(name);
  // Points of the tour, such as "plusImg", are found but have no size, so there is no frame to
  // bring into view and the scene stays where it is.
  if (!object || !found.found || !found.sized) return;
  // The object itself and the tour's frame of it, which may stand a little to one side.
  const Rect place = object->getBounds(nullptr).united({found.x, found.y, found.width, found.height});
  // With the layer at x = -100 and the object's left edge at -40, x becomes -60 and the edge lands
  // on 0. The left and top edges are tested first, so an object larger than the screen shows its
  // beginning.
  double x = _backgroudLayer->x();
  double y = _backgroudLayer->y();
  // Only as far as the object needs, and only along the axis where it stands off the screen.
  if (place.x < 0)
    x -= place.x;
  else if (place.x + place.width > StageInstance::width)
    x -= place.x + place.width - StageInstance::width;
  if (place.y < 0)
    y -= place.y;
  else if (place.y + place.height > StageInstance::height)
    y -= place.y + place.height - StageInstance::height;
  const Point clamped = clampScene(x, y);
  // An axis that needed no move is left alone. clampScene also cuts fractions and keeps the bottom
  // margin, so writing its result back regardless could shift the scene along an axis where the
  // object was already in view.
  if (x != _backgroudLayer->x()) _backgroudLayer->setX(clamped.x);
  if (y != _backgroudLayer->y()) _backgroudLayer->setY(clamped.y);
}

Point MineView::scenePosition() const { return _backgroudLayer->position(); }

void MineView::setScenePosition(Point position) { _backgroudLayer->setPosition(position); }

// The scene never shows past its edges, and its bottom 15 units stay out of view. A scene less than 15 units taller
// than the screen cannot do both: there it covers the screen with its top at the screen's, rather than leave a band
// with nothing drawn above it.
Point MineView::clampScene(double x, double y) const {
  // The background's width is measured inside the layer, so the layer's scale is applied here to
  // get the size on the screen.
  const double layerWidth = _background->width() * _backgroudLayer->scaleX();
  const double layerHeight = _background->height() * _backgroudLayer->scaleY();
  // On a screen 720 high, a layer 800 high may have y from 720 - 800 + 15 = -65 up to 0, so a
  // wanted -100 becomes -65. A layer 725 high has a lower limit of 10, above the upper one; the
  // outer min comes last and settles it at 0. Swapping the min and max there would open a band
  // above the scene.
  return {std::max(std::min(std::trunc(x), 0.0), StageInstance::width - layerWidth),
          std::min(std::max(std::trunc(y), StageInstance::height - layerHeight + kHiddenBottom), 0.0)};
}

void MineView::onBackgroundTouch(TouchEvent& touch) {
  // Measured in the game layer, which stays still during a drag. In the scene layer's own
  // coordinates, the finger's position would change with the very movement it causes.
  const Point finger = touch.positionIn(*_gameLayer);
  if (touch.began()) {
    _preTouchX = finger.x;
    _preTouchY = finger.y;
  } else if (touch.moved()) {
    // The scene moves by the finger's step since the last event, not by its distance from the
    // start. Movement lost at an edge is therefore forgotten, and the scene follows at once when
    // the finger turns back.
    _backgroudLayer->setPosition(
        clampScene(_backgroudLayer->x() + finger.x - _preTouchX, _backgroudLayer->y() + finger.y - _preTouchY));
    _preTouchX = finger.x;
    _preTouchY = finger.y;
  } else {
    _preTouchX = _preTouchY = 0;
  }
}

// A touch that ends where it began, give or take a shaking finger, on what it began on: a drag across the scene opens
// nothing.
bool MineView::isTap(const TouchEvent& touch, const Ref<DisplayObject>& target) {
  // The limit grows with the screen scale. At 1.25 it is 25 pixels, so a finger that slid by (15,
  // 20), a distance of exactly 25, still taps.
  const Point moved = touch.position - touch.start;
  return touch.isOn(target) && std::hypot(moved.x, moved.y) <= kTapMove * Consts::GLINT_SCREEN_SCALE;
}

// A tap acts on release; most things shrink a little while they are pressed.
void MineView::onSceneTap(TouchEvent& touch) {
  // Held as a reference for the whole handler, because name refers into the object and the tap may
  // lead to its removal.
  const Ref<DisplayObject> target = touch.currentTarget().as<DisplayObject>();
  const std::string& name = target->name();
  // These pictures act without shrinking. The signs are matched by prefix because their names end
  // in the pit's number.
  const bool feedback = name != "remoteminesBtn" && name != "dreamyArenaEnterBtn" && name != "minecarDiamond" &&
                        !name.starts_with("pit_pz_");
  if (touch.began()) {
    if (feedback) target->setScale(target->scaleX() * kPressedZoom, target->scaleY() * kPressedZoom);
  } else if (touch.ended()) {
    // Restored on release whether or not it counts as a tap, since the shrinking has already
    // happened. The division undoes the multiplication at the start, so both must use the same
    // factor and the same feedback test.
    if (feedback) target->setScale(target->scaleX() / kPressedZoom, target->scaleY() / kPressedZoom);
    if (isTap(touch, target)) onSceneObjectTap(name);
  }
}

// Names are the whole link between a picture and its action; a name not listed here does nothing.
// Numbered names are matched by their prefix.
void MineView::onSceneObjectTap(const std::string& name) {
  if (name == "warehouse") return showWarehousePanel();
  if (name == "minecar" || name == "minecarDiamond") return showMineCarPanel();
  if (name == "platform") return showBreakEggPanel();
  if (name == "ronglu") return showRongLuPanel();
  if (name == "remoteminesBtn") {
    if (_isInOthersHome) return;
    // Without a configuration row for this player the remote mines are not open to them, and a
    // message is shown instead of the query. A missing host player is looked up as an empty uin.
    if (!MineCfg::getDistantMinePeopleXml(_app.hostPlayer() ? _app.hostPlayer()->uin : "")) {
      return showAlert("敬请期待！");
    }
    return queryRemoteMine();
  }
  if (name == "dreamyArenaEnterBtn") {
    if (!_isInOthersHome) _app.dispatch(kArenaStart);
    return;
  }
  if (name == "plusImg") return showSelectWorkerPanel();
  if (name.starts_with("tipArea")) {
    return showAlert(_isInOthersHome ? "这个位置只能该矿山主人开采" : "这个位置只能别人来你家开采哟");
  }
  // The last character is the pit's number, so "pit_pz_4" gives 4. This holds while pit numbers
  // have one digit.
  if (name.starts_with("pit_pz_")) return onPitSignTap(name.back() - '0');
}

// ---- The pits.

void MineView::removePitVisuals() {
  for (const Ref<DisplayObject>& child : _backgroudLayer->children()) {
    const std::string& name = child->name();
    if (name.starts_with("workingVisual") || name.starts_with("unlockVisual") || name.starts_with("workInOthers") ||
        name.starts_with("tipArea") || name == "plusImg") {
      _backgroudLayer->removeChild(child, true);
    }
  }
}

void MineView::refreshPitInfo() {
  removePitVisuals();
  const MineHomeData& home = shownHome();
  // Among pits 4 to 6, one without a record is still locked. The first three never get a lock.
  for (int pit = kFirstLockablePit; pit <= kPitCount; ++pit) {
    if (!home.pit(pit)) addLockMark(pit);
  }
  for (const PitRecord& pit : home.pits()) {
    // The number serves as an index into kPits, so a record outside 1 to 6 has to be dropped
    // before any drawing.
    if (pit.id() < 1 || pit.id() > kPitCount) continue;
    // A start time above zero means someone is working there. An empty pit depends on whose mine
    // it is: pit 1 is for the owner and the others are for visitors, so the plus goes to whoever
    // may use the pit and the other side gets a touch area that explains the rule.
    if (pit.b_t() > 0) {
      drawWorkVisual(pit);
    } else if (pit.id() == 1) {
      _isInOthersHome ? addTipArea(1) : addOwnerPlus();
    } else {
      _isInOthersHome ? addVisitorPlus(pit.id()) : addTipArea(pit.id());
    }
  }
}

void MineView::addLockMark(int pit) {
  auto holder = _backgroudLayer->addChild(make<gpu::Sprite>());
  // The holder carries the name that removePitVisuals and showTips search for; the picture inside
  // is named by the bare pit number.
  holder->setName("unlockVisual" + toText(pit));
  holder->setPosition(placeOf(kPits[pit - 1].lock.x, kPits[pit - 1].lock.y));
  auto lock = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(kLockTexture));
  if (!lock) return;
  lock->setName(toText(pit));
  lock->setScale(lock->scaleX() * kMarkZoom, lock->scaleY() * kMarkZoom);
  holder->addChild(lock);
  if (_isInOthersHome) {
    // In someone else's mine the lock is just a picture, and the visitor cannot open the panel.
    holder->setTouchable(false);
    return;
  }
  lock->addEventListener(TouchEvent::TOUCH, this, [this, pit](TouchEvent& touch) {
    if (!touch.ended() || !isTap(touch, touch.currentTarget().as<DisplayObject>())) return;
    openNative(make<UnlockPosPanel>(_app, _mineModel, Weak<MineView>(this), pit));
  });
}

void MineView::addOwnerPlus() {
  // Both refreshPitInfo and reloadHome ask for the plus, so a second one must not be stacked on
  // the first.
  if (_backgroudLayer->getChildByName("plusImg")) return;
  auto plus = addScenePicture(kPlusTexture, "plusImg", 0, 0, kMarkZoom, true);
  if (!plus) return;
  // With the pivot in the middle, the plus shrinks towards its centre when pressed. Half its size
  // is then added to the position so that its top-left corner still falls on the layout's
  // fraction: a plus 60 wide is moved 30 to the right.
  plus->centerPivot();
  plus->setPosition(placeOf(kOwnerPlus.x, kOwnerPlus.y) + Point(plus->width() / 2, plus->height() / 2));
}

void MineView::addTipArea(int pit) {
  auto area = _backgroudLayer->addChild(make<gpu::Quad>(kTipAreaSize * _scale, kTipAreaSize * _scale));
  area->setName("tipArea" + toText(pit));
  // Made invisible through its alpha and not hidden, because it has to go on receiving touches.
  area->setAlpha(0);
  area->setPosition(placeOf(kPits[pit - 1].tipArea.x, kPits[pit - 1].tipArea.y));
  area->addEventListener(TouchEvent::TOUCH, this, &MineView::onSceneTap);
}

// The holder keeps the touch area, the frame and the avatar together, so removing it by name
// clears the whole visual. The parts are placed relative to it.
void MineView::drawWorkVisual(const PitRecord& pit) {
  const int id = pit.id();
  auto holder = _backgroudLayer->addChild(make<gpu::Sprite>());
  holder->setName("workingVisual" + toText(id));
  holder->setPosition(placeOf(kPits[id - 1].work.x, kPits[id - 1].work.y));

  auto area = holder->addChild(make<gpu::Quad>(kWorkAreaWidth, kWorkAreaHeight));
  area->setName(toText(id));
  area->setAlpha(0);
  // The pit's number is captured, not the record, so the popup reads the data as it stands at the
  // time of the tap.
  area->addEventListener(TouchEvent::TOUCH, this, [this, id](TouchEvent& touch) {
    if (touch.ended() && isTap(touch, touch.currentTarget().as<DisplayObject>())) showWorkingPopup(id);
  });
  Ref<DisplayObject> frame = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(kHeadFrameTexture));
  if (frame) {
    frame->setTouchable(false);
    holder->addChild(frame);
  }
  // The portrait may arrive after the visual is gone. The callback therefore holds weak
  // references, which neither keep the old pictures alive nor reach into freed ones.
  const Weak<DisplayObject> weakFrame(frame);
  const double q = Consts::TEXTURE_LEVEL == "MQ" ? kMQ : 1;
  const Weak<gpu::Sprite> weakHolder(holder);
  HeadPicLoader::getUserPortraitUrl(_app, toText(pit.uin()),
                                    weak(this,
                                         [this, weakHolder, weakFrame, q, id](const Ref<Bitmap>& picture) {
                                           const Ref<gpu::Sprite> alive = weakHolder.lock();
                                           // A holder that is alive but has no parent was already
                                           // taken out of the scene, and a late portrait is
                                           // dropped.
                                           if (!picture || !picture->bitmapData() || !alive || !alive->parent()) return;
                                           auto avatar = GlintFactory::newDisplay(picture->bitmapData(),
                                                                                  "mineAvatar" + toText(id));
                                           if (!avatar) return;
                                           avatar->setPosition(kAvatarInset * _scale * q, kAvatarInset * _scale * q);
                                           avatar->setScale(kWorkAvatarZoom * q);
                                           avatar->setTouchable(false);
                                           // Added at the end so that the avatar lies above the
                                           // frame and the touch area; being untouchable, it lets
                                           // the tap through to the area.
                                           alive->addChildAt(avatar, alive->numChildren());
                                           // The frame's size follows the avatar's, whatever its pixels.
                                           if (const Ref<DisplayObject> frame = weakFrame.lock()) {
                                             const Rect face = avatar->bounds();
                                             // At a scale of 1.25 with q = 1 the rim is 5. An
                                             // avatar 50 wide at x = 2.5 gets a frame at -2.5 that
                                             // is 60 wide, which leaves 5 on either side.
                                             const double rim = kHeadFrameRim * _scale * q;
                                             frame->setPosition(face.x - rim, face.y - rim);
                                             frame->setSize(face.width + 2 * rim, face.height + 2 * rim);
                                           }
                                         }),
                                    NatImage::HeadImageType);
  // A duel is offered only in a visited mine, not against the worker in pit 1 and not against the
  // player's own miner.
  if (_isInOthersHome && id > 1 && !isHost(pit.uin())) addDuelButton(*holder, pit);
}

// The two sides store the number differently, one as an integer and one as text, so they are
// compared as text. Without a host player nobody counts as the host.
bool MineView::isHost(uint32_t uin) const { return _app.hostPlayer() && toText(uin) == _app.hostPlayer()->uin; }

// The yield so far, rounded up and capped at half the maximum load, itself rounded up. For 3600
// seconds, v = 100 and percent = 0.3: 60 * 100 / 300 = 20, times 0.3 is 6, times 5 is 30. A
// maxLoad of 100 leaves 30, while a maxLoad of 40 caps it at 20.
int MineView::estimateOre(double elapsed, int v, double percent, int maxLoad) {
  const double count = std::ceil(elapsed / 60 * v / 300 * percent * 5);
  return static_cast<int>(std::min(count, std::ceil(maxLoad / 2.0)));
}

void MineView::showWorkingPopup(int pitId) {
  const PitRecord pit = shownHome().pit(pitId);
  if (!pit) return;
  // Left empty for the player's own miner. That emptiness hides the report button further down and
  // makes the button's callback return early.
  currPlayerData = isHost(pit.uin()) ? PitRecord() : pit;
  if (pit.m_id() == 0) return;

  // The callback reads currPlayerData when the button is pressed, so it reports whoever the field
  // holds at that moment. The report panel is made on first use and then kept.
  auto popup = PopupPanel::create(PopupPanel::POPUP_WORKING_PANEL, weak(this, [this](const Ref<DisplayObject>& button) {
                                    if (button->name() != "reportBt" || !currPlayerData) return;
                                    if (!jubao) jubao = make<JuBaoPanel>(JuBaoPanel::Type::Player);
                                    jubao->show();
                                    jubao->getPlayerDataByUin(toText(currPlayerData.uin()));
                                  }));
  popup->initBtnEx("closeBtn");
  popup->initBtnEx("reportBt");
  const std::string cut = cutName(pit.userName(), kOccupantNameLength);
  popup->initText("title", cut + "开采中");
  if (const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(pit.m_id())) {
    popup->initText("txt1", type->name + "(" + type->starName() + ")");
  }
  popup->initText("txt2", toText(pit.pk()));
  popup->initText("txt3", toText(pit.rate()));
  popup->initText("txt4", toText(pit.power()));
  popup->initText("txt5", toText(pit.v()));
  popup->initText("txt6", toText(pit.max_load()));

  // power is in minutes and the times are in seconds. With power 150 the shift is 9000 seconds;
  // after 4000 of them the popup shows 1 h 6 min worked and 1 h 23 min left. Both are rounded
  // down, so they can add up to a minute less than the shift.
  const double shift = pit.power() * 60.0;
  // Clamped so that a start slightly ahead of the server's time shows as zero, and a finished
  // shift shows no negative time left.
  const double elapsed = std::clamp(_app.serverTime() - static_cast<double>(pit.b_t()), 0.0, shift);
  const double left = shift - elapsed;
  popup->initText("txt7", toText(std::floor(elapsed / 3600)));
  popup->initText("txt8", toText(std::floor(std::fmod(elapsed, 3600) / 60)));
  popup->initText("txt9", toText(std::floor(left / 3600)));
  popup->initText("txt10", toText(std::floor(std::fmod(left, 3600) / 60)));

  const int level = shownHome().lv();
  // The configuration gives whole percents, so 30 becomes 0.3. The attribute name must be spelled
  // as it is in the configuration. A mine without a level falls back to 0.3.
  const double percent =
      level > 0 ? MineCfg::getMineUpgradeCfg(level).value("pencent").toNumber() / 100 : kDefaultPercent;
  const int count = estimateOre(elapsed, pit.v(), percent, pit.max_load());
  const Xml item = MineCfg::getItemCfg(pit.out_id());
  popup->initText("txt11", item.attribute("name"));
  popup->initText("txt12", "x" + toText(count));
  popup->initText("txt13", toText(std::floor(count * item.value("price").toNumber())));
  // With no player to report, as for the player's own miner, the button is hidden.
  popup->setVisible("reportBt", static_cast<bool>(currPlayerData));
  openNative(popup);
}

// Signs are drawn for all six pits, locked ones included: a pit without a record counts as level
// 0, so locked pit 4 uses "mine.mineView.paizi_0" and "mine.mineView.kdnum0_4". The old ones go
// first, otherwise the new would pile up on them.
void MineView::refreshPitSerial() {
  for (const Ref<DisplayObject>& child : _backgroudLayer->children()) {
    if (child->name().starts_with("pit_pz_") || child->name().starts_with("pit_num_")) {
      _backgroudLayer->removeChild(child, true);
    }
  }
  const MineHomeData& home = shownHome();
  for (int pit = 1; pit <= kPitCount; ++pit) {
    const PitRecord record = home.pit(pit);
    const int level = record ? record.p_lv() : 0;
    addScenePicture(std::string(kSignTexture) + toText(level), "pit_pz_" + toText(pit), kPits[pit - 1].sign.x,
                    kPits[pit - 1].sign.y, 1, !_isInOthersHome);
    // The number lies over the sign and takes no touches, so a tap on it reaches the sign.
    addScenePicture(std::string(kLevelNumberTexture) + toText(level) + "_" + toText(pit), "pit_num_" + toText(pit),
                    kPits[pit - 1].number.x, kPits[pit - 1].number.y, 1, false);
  }
}

void MineView::onPitSignTap(int pitId) {
  if (_isInOthersHome) return;
  const PitRecord pit = ownHome().pit(pitId);
  // A locked pit has no record, and its sign does nothing; unlocking goes through the lock.
  if (!pit) return;
  if (pit.p_lv() < _mineModel->getPitMaxLevel()) return showPitLevelUpPanel(pitId);
  showAlert("矿洞已达最高等级。");
}

// ---- Countdowns.

void MineView::setWorkTimer() {
  // Rebuilt from the records each time, which also corrects any drift of the once-a-second
  // countdown against the server's time.
  _workTimer.clear();
  const double now = _app.serverTime();
  for (const MinerRecord& miner : ownHome().miners()) {
    // Miners who have not started, or whose output is already there, have nothing to count down.
    if (miner.b_t() <= 0 || miner.output() != 0) continue;
    // Seconds left in the shift: power 90 is 5400 seconds, so a miner who began 5000 seconds ago
    // has 400 left. Shifts already over are not queued, or the next tick would ask for a reload at
    // once.
    const int left = toInt(miner.power() * 60 - (now - static_cast<double>(miner.b_t())));
    if (left > 0) _workTimer.push_back(left);
  }
}

void MineView::onTick() {
  int finished = 0;
  // The predicate counts down as well as selects: each entry loses a second, and those that reach
  // zero are dropped and counted.
  std::erase_if(_workTimer, [&finished](int& left) {
    if (--left > 0) return false;
    ++finished;
    return true;
  });
  // Reloading waits until the list has been gone through, since the reload's answer rebuilds
  // _workTimer.
  for (int i = 0; i < finished; ++i) reloadHome();
}

// Runs when a shift ends. The drawing waits for the server's answer, and the weak wrapper drops
// the answer if the view no longer exists.
void MineView::reloadHome() {
  _mineModel->loadHomePage(weak(this, [this] {
    if (!_backgroudLayer) return;
    for (const Ref<DisplayObject>& child : _backgroudLayer->children()) {
      if (child->name().starts_with("workingVisual")) _backgroudLayer->removeChild(child, true);
    }
    // Copied, so the loops below work on one fixed set of records.
    const std::vector<PitRecord> pits = ownHome().pits();
    if (!pits.empty()) {
      // The first record is taken as pit 1. A uin of zero means nobody works there and the plus
      // returns; otherwise the plus gives way to the worker.
      if (pits.front().uin() == 0) {
        addOwnerPlus();
      } else {
        _backgroudLayer->removeChild(_backgroudLayer->getChildByName("plusImg"), true);
        drawWorkVisual(pits.front());
      }
    }
    for (const PitRecord& pit : pits) {
      if (pit.id() >= 2 && pit.id() <= kPitCount && pit.b_t() > 0) drawWorkVisual(pit);
    }
    // Last, so that the countdowns start from the records just received.
    setWorkTimer();
  }));
}

// ---- Tips.

void MineView::setTip(std::string_view name, bool shown, DisplayObject* over, Point offset, Point pivot) {
  // Tips are kept by name and used again, so repeated calls move or hide one picture instead of
  // adding more.
  Ref<gpu::Image> tip;
  for (const Ref<gpu::Image>& each : tips_) {
    if (each->name() == name) tip = each;
  }
  // No object to point at counts as hidden. Callers can therefore pass the result of a failed
  // search, such as the lock of a pit since opened.
  if (!shown || !over) {
    if (tip) tip->setVisible(false);
    return;
  }
  if (!tip) {
    tip = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(kTipTexture));
    if (!tip) return;
    tip->setName(name);
    tip->setTouchable(false);
    tips_.push_back(tip);
  }
  // The tip joins its object's own parent, so it shares that coordinate space and moves along when
  // the scene is dragged.
  Container* layer = over->parent();
  if (!layer) return;
  layer->addChild(tip);
  // The pivot is the share of the tip's size to step back by. For an object at (300, 200), an
  // offset of (0, 30), a pivot of (1, 0.5) and a tip of 40 by 40, the tip lands at (260, 210).
  tip->setPosition(over->position() + offset - Point{pivot.x * tip->width(), pivot.y * tip->height()});
  tip->setVisible(true);
}

void MineView::showTips() {
  if (!_backgroudLayer || !_UILayer) return;
  const MineHomeData& home = ownHome();
  const int lv = home.lv();
  const Xml next = MineCfg::getMineUpgradeCfg(lv + 1);
  // The next level's row must exist, and the player must meet all three needs; having exactly the
  // needed amount is enough.
  const bool upgrade = lv < kTopMineLevel && next && next.value("need").toInt() <= home.ljs() &&
                       next.value("need2").toNumber() <= _app.hostPlayerMoney() &&
                       next.value("need3").toNumber() <= _app.hostCoupon();
  if (infoVisual_) {
    setTip("upgradeTip", upgrade, infoVisual_.get(),
           {infoVisual_->width() / 2 - kTipInset * _scale, -infoVisual_->height() / 2});
  }

  bool harvestable = false;
  // One miner with output waiting is enough to show the tip.
  for (const MinerRecord& miner : home.miners()) harvestable = harvestable || miner.output() > 0;
  if (auto progress = _UILayer->getChildByName("progressBtn")) {
    // Just left of the button, level with its middle.
    setTip("progressTip", harvestable, progress.get(), {0, progress->height() / 2}, {1, 0.5});
  }

  // The three item numbers are matched by position with item1Num to item3Num in the row, so their
  // order in the calls matters.
  auto has = [this](const Xml& row, std::array<int, 3> items) {
    constexpr const char* kNeeds[] = {"item1Num", "item2Num", "item3Num"};
    for (size_t i = 0; i < items.size(); ++i) {
      if (_mineModel->getItemNum(items[i]) < row.value(kNeeds[i]).toInt()) return false;
    }
    return true;
  };
  // The rows are keyed by capacity, so the next step is found by adding 30: a capacity of 60 looks
  // for the row of 90. At the top there is no such row and the tip stays hidden.
  const Xml warehouseRow = MineCfg::getWarehouseUpgradeCfg(home.max_rep() + kWarehouseStep);
  const auto warehouse = _backgroudLayer->getChildByName("warehouse");
  // The offset is worked out before setTip can check the object, hence the test for null here.
  setTip("wareHoureTip", warehouseRow && has(warehouseRow, {101, 102, 103}), warehouse.get(),
         {warehouse ? warehouse->width() / 2 : 0, 0});
  const Xml minecarRow = MineCfg::getWoodenboxUpgradeCfg(home.max_bag() + kMinecarStep);
  // A full bag shows the minecar's tip by itself, even when no upgrade is affordable or left.
  const bool full = static_cast<int>(home.bag().size()) >= home.max_bag();
  const auto minecar = _backgroudLayer->getChildByName("minecar");
  setTip("minecarTip", (minecarRow && has(minecarRow, {101, 102, 105})) || full, minecar.get(),
         {minecar ? minecar->width() / 2 : 0, 0});

  const bool unlockable =
      _mineModel->getItemNum(101) >= 7 && _mineModel->getItemNum(102) >= 7 && _mineModel->getItemNum(104) >= 8;
  // Each lock has a tip of its own name. Once a pit is open its holder is gone, the search finds
  // nothing and setTip hides the tip.
  for (int pit = kFirstLockablePit; pit <= kPitCount; ++pit) {
    const auto lock = _backgroudLayer->getChildByName("unlockVisual" + toText(pit));
    setTip("unLockTip" + toText(pit), unlockable && lock, lock.get(), {kLockTipOffset * _scale, 0});
  }
}

void MineView::clearAllTips() {
  // Hidden but kept in the list, so the next showTips can bring them back without loading them
  // again.
  for (const Ref<gpu::Image>& tip : tips_) tip->setVisible(false);
}

// ---- Picture variants.

void MineView::onUpgradeWarehouse() {
  const Xml row = MineCfg::getWarehouseUpgradeCfg(ownHome().max_rep());
  const auto picture = _backgroudLayer ? _backgroudLayer->getChildByName("warehouse").as<gpu::Image>() : nullptr;
  // An upgrade often keeps the same look, and then the picture is left untouched.
  if (!row || !picture || row.value("look").toInt() == _myWarehouseImgIndex) return;
  _myWarehouseImgIndex = row.value("look").toInt();
  GlintFactory::setTexture(
      picture, FarmAssetsManager::getBatchTexture(std::string(kWarehouseTexture) + toText(_myWarehouseImgIndex)));
  // The zoom is applied again after the new texture is set, as addScenePicture does for a new
  // picture.
  picture->setScale(picture->scaleX() * kObjectZoom, picture->scaleY() * kObjectZoom);
}

void MineView::onUpgradeMinecar() {
  const Xml row = MineCfg::getWoodenboxUpgradeCfg(ownHome().max_bag());
  const auto picture = _backgroudLayer ? _backgroudLayer->getChildByName("minecar").as<gpu::Image>() : nullptr;
  if (row && picture && minecarLook(row) != _myMinecarImgIndex) {
    _myMinecarImgIndex = minecarLook(row);
    GlintFactory::setTexture(
        picture, FarmAssetsManager::getBatchTexture(std::string(kMinecarTexture) + toText(_myMinecarImgIndex)));
    picture->setScale(picture->scaleX() * kObjectZoom, picture->scaleY() * kObjectZoom);
  }
  // Outside the test above, because the capacity in the text changes even when the look does not,
  // as from "3/20" to "3/25".
  if (_backgroudLayer) drawBagNum();
}

void MineView::onRemoveMinercarDiamond() {
  if (!_backgroudLayer) return;
  _backgroudLayer->removeChild(_backgroudLayer->getChildByName("minecarDiamond"), true);
  drawBagNum();
}

// ---- For the tour.

MineView::BackgroundScale MineView::getBackgroundScale() const {
  // Two separate ratios: the first pair is the layer's zoom to cover the screen, the second the
  // background's size against its design of 2006 by 1128. A point of the design needs both to
  // reach the screen.
  return {.scaleX = _backgroudLayer->scaleX(),
          .scaleY = _backgroudLayer->scaleY(),
          .wscaleX = _background->width() / kDesignWidth,
          .wscaleY = _background->height() / kDesignHeight};
}

MineView::NatLocation MineView::getNatLocationXY(std::string_view name) const {
  const auto layer = _backgroudLayer;
  const double zoom = layer->scaleX();
  // Turns a box inside the layer into one on the screen: scaled by the layer, then shifted by its
  // position. The extra width is added before scaling, so it grows with the scene.
  auto onLayer = [&](const DisplayObject& object, double extraWidth) {
    const Rect box = object.bounds();
    return NatLocation{.found = true,
                       .sized = true,
                       .x = layer->x() + box.x * zoom,
                       .y = layer->y() + box.y * layer->scaleY(),
                       .width = (box.width + extraWidth) * zoom,
                       .height = box.height * layer->scaleY()};
  };
  // Design units are first turned into the background's size, then scaled and shifted with the
  // layer. With a background 2006 wide, a zoom of 0.6383 and the layer at 0, 960 lands at about
  // 613. sized stays unset, which marks a point without a frame.
  auto point = [&](double px, double py) {
    return NatLocation{.found = true,
                       .x = layer->x() + px / kDesignWidth * _background->width() * layer->scaleX(),
                       .y = layer->y() + py / kDesignHeight * _background->height() * layer->scaleY()};
  };
  if (name == "warehouse" || name == "minecar" || name == "platform") {
    const auto object = layer->getChildByName(name);
    if (!object) return {};
    if (name == "warehouse") {
      NatLocation place = onLayer(*object, kWarehouseExtra);
      // The frame starts 10 units further right and is also 10 wider, so it reaches 20 units past
      // the picture's right edge: a picture from 80 to 380 gets a frame from 90 to 400, before the
      // zoom.
      place.x = layer->x() + (object->bounds().x + kWarehouseExtra) * zoom;
      return place;
    }
    return onLayer(*object, name == "minecar" ? kMinecarExtra : 0);
  }
  if (name == "plusImg") return point(kPlusPoint.x, kPlusPoint.y);
  if (name == "plusImg_head") return point(kPlusHeadPoint.x, kPlusHeadPoint.y);
  if (name == "oMineform") return point(kOtherPitsPoint.x, kOtherPitsPoint.y);
  if (name == "progressBtn" || name == "othersMineBtn" || name == "recruitmentBtn" || name == "myWorkerPanel") {
    const auto button = _UILayer->getChildByName(name);
    if (!button) return {};
    // The menus do not move with the scene, so their box is taken straight in the stage's
    // coordinates, without the layer's zoom.
    const Rect box = button->getBounds(nullptr);
    return {.found = true, .sized = true, .x = box.x, .y = box.y, .width = box.width, .height = box.height};
  }
  // An unknown name comes back with found unset, which callers must check before using the
  // numbers.
  return {};
}

void MineView::showAlert(const std::string& message) { _app.showAlert(message); }

}  // namespace tillora
