/*
 * Lays out the hive's window, animates its bees and shows the countdown, all on the orders of a
 * controller. The fixed pictures and title come with init(), the remaining controls with the first
 * update(), so methods that need those controls test for them or must come later. Bees are
 * replaced as a set by createBee(), which also takes any flight under way with it. Taps, the end
 * of a harvest flight and the end of the countdown go out as events, and the controller decides
 * what follows.
 */
#include "game/modules/mainscene/farmland/hive/main/HiveMainView.h"

#include <algorithm>

#include "game/app/Consts.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/common/HiveDialogInfo.h"
#include "game/modules/mainscene/farmland/hive/HiveConsts.h"
#include "game/modules/mainscene/farmland/hive/HiveModel.h"
#include "game/modules/mainscene/farmland/hive/main/HiveBee.h"
#include "game/modules/mainscene/farmland/hive/main/HiveControls.h"
#include "game/modules/mainscene/farmland/hive/viewParts/HiveGirl.h"
#include "game/modules/mainscene/farmland/hive/viewParts/HiveWidgets.h"
#include "game/services/texture/TextureConsts.h"
#include "game/utils/EffHelper.h"
#include "game/utils/Utils.h"
#include "runtime/core/Random.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr double kBackgroundDensity = 0.6;
constexpr double kEdgeMargin = 20;
constexpr double kCloseX = 1150;
constexpr double kCloseScale = 1.4;
constexpr double kBottleX = 1200;
constexpr double kBottleTop = 470;
constexpr Point kGirlNeck(190, 590);
constexpr double kPollenTop = 116;
constexpr double kOpButtonRise = 100;
constexpr double kProgressGap = 30;

constexpr double kBeeScale = 1.5;
constexpr double kLeaveSeconds = 5;
constexpr double kFlightSeconds = 0.75;
constexpr double kSecondsBetweenBees = 0.2;
constexpr double kPourHeight = 86;

// The bee is drawn facing right, so a negative x scale mirrors it. The y scale stays positive,
// which the bee's bobbing relies on when it divides by it.
void face(HiveBee& bee, bool right) { bee.setScale(right ? kBeeScale : -kBeeScale, kBeeScale); }

}  // namespace

HiveMainView::HiveMainView(Ref<HiveModel> model)
    : model_(std::move(model)), area_(0, 0, StageInstance::width / Consts::GLINT_SCREEN_SCALE_V, Utils::HEIGHT) {}

void HiveMainView::init() {
  setName("hiveMainView");
  setClipRect(area_.inflated(1, 1));
  addChild(make<gpu::Quad>(area_.width, area_.height, kBackgroundColor));
  const auto background = addChild(hive::picture("HiveBackground"));
  background->setScale(Consts::GLINT_SCREEN_SCALE / Consts::GLINT_SCREEN_SCALE_V / kBackgroundDensity);
  background->setPosition((area_.width - background->width()) / 2, area_.height - background->height());
  const auto sign = addChild(hive::picture("HiveSign"));
  sign->setX((area_.width - sign->width()) / 2);

  title_ = addChild(make<HiveTitle>());
  title_->setPosition(kEdgeMargin, kEdgeMargin);
  title_->initialize();

  closeBtn_ = addChild(hive::image(TextureConsts::CLOSEBTN));
  closeBtn_->setScale(closeBtn_->scaleX() * kCloseScale);
  placeRight(*closeBtn_, kCloseX, kEdgeMargin);
  reportTap(*closeBtn_, HiveDialogInfo::CLOSE_DIALOG);
  addEventListener(Event::ADDED_TO_STAGE, this, [this] { followLayer(true); });
  addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { followLayer(false); });
}

void HiveMainView::followLayer(bool shown) {
  // The old layer is dropped before the new one is taken, so moving the window never leaves it
  // listening to two.
  if (const auto layer = layer_.lock()) layer->removeEventListeners(this);
  layer_ = shown ? parent() : nullptr;
  if (const auto layer = layer_.lock()) {
    layer->addEventListener(Event::ADDED, this, &HiveMainView::onLayerChanged);
    layer->addEventListener(Event::REMOVED, this, &HiveMainView::onLayerChanged);
  }
}

// A child that is being removed is still there.
void HiveMainView::onLayerChanged(Event& event) {
  const auto layer = layer_.lock();
  if (!layer) return;
  bool covered = false;
  // Only children above the window can cover it. If a dialog at index 3 is being removed from over
  // the window at index 2, it is still in the list but is skipped, so nothing covers the window
  // and the close button returns.
  for (int index = layer->getChildIndex(this) + 1; index < layer->numChildren(); ++index) {
    const auto above = layer->getChildAt(index);
    covered = covered || !(event.type == Event::REMOVED && above == event.target());
  }
  closeBtn_->setVisible(!covered);
}

void HiveMainView::addControls() {
  girl_ = addChild(make<HiveGirl>());
  girl_->setPosition(kGirlNeck);
  EffHelper::breathGlowEffect(girl_, hive::kGold);
  reportTap(*girl_, "openHelper");
  workingLabel_ = addChild(hive::outlinedLabel("", 24, {0, 0, 200, 40}));
  workingLabel_->centerPivot();
  workingLabel_->setPosition(kGirlNeck - Point(0, 0.6 * girl_->height()));

  pollen_ = addChild(make<HivePollen>());
  pollen_->setPosition((area_.width - pollen_->width()) / 2, kPollenTop);

  bottle_ = addChild(make<HiveBottle>());
  placeRight(*bottle_, kBottleX, kBottleTop);
  EffHelper::breathGlowEffect(bottle_, hive::kGold);
  reportTap(*bottle_, "sellPollen");
  const auto sell = addChild(hive::greenButton("出售", 130, 50));
  sell->setPosition(bottle_->bounds().center().x, bottle_->bounds().bottom() + 0.7 * sell->height());
  reportTap(*sell, "sellPollen");

  opButton_ = addChild(make<HiveOpButton>(model_));
  opButton_->setPosition(area_.width / 2, area_.height - kOpButtonRise);
}

void HiveMainView::placeRight(DisplayObject& control, double x, double y) const {
  // For a control 60 wide and x = 1150 the left edge would be 1120; in an area 1024 wide the limit
  // is 1024 - 20 - 60 = 944, and the smaller value wins.
  control.setPosition(std::min(x - control.width() / 2, area_.width - kEdgeMargin - control.width()), y);
}

void HiveMainView::reportTap(DisplayObject& control, std::string type) {
  hive::report(*this, control, std::move(type), [this] { return Ref(this); });
}

void HiveMainView::update() {
  // opButton_ is made last in addControls() and so tells whether the controls exist.
  if (!opButton_) addControls();
  const HiveVO& record = model_->hiveVO;
  title_->setInfo(record.level);
  girl_->updateStatus(model_->helperWorking());
  workingLabel_->setText(model_->helperWorking() ? "工作中..." : "");
  pollen_->setVO(record);
  bottle_->setAmount(record.honey);
}

void HiveMainView::showErr() {
  // Repeated failures keep the one label instead of stacking them.
  if (error_) return;
  error_ = addChild(hive::label("蜂巢数据请求失败,请关闭窗口重试 !", 30, {0, 0.3 * area_.height, area_.width, 50}));
}

void HiveMainView::setOpBtnStatus(int status) {
  if (opButton_) opButton_->setNode(status);
}

// ---- The bees.

void HiveMainView::createBee(int status) {
  // Old bees go first, along with their flights, so the new set starts from the model's positions.
  removeBee();
  model_->beeTotal = std::min<uint32_t>(model_->hiveVO.level, HiveModel::kMostBees);
  for (uint32_t i = 0; i < model_->beeTotal; ++i) {
    const auto bee = bees_.emplace_back(make<HiveBee>());
    // Scaled before it is added, because being added to the stage starts the bobbing, whose height
    // is computed from the scale.
    bee->setScale(kBeeScale);
    addChild(bee)->setPosition(model_->beePos[i]);
  }
  // With -1 the bees keep the look they are made with: idle and facing right.
  if (status != -1) changeBeeStatus(status);
}

void HiveMainView::removeBee() {
  for (const auto& bee : std::exchange(bees_, {})) removeChild(bee, true);
}

void HiveMainView::changeBeeStatus(int status, bool play) {
  for (const auto& bee : bees_) {
    face(*bee, status == HiveConsts::BEE_ACT);
    bee->setNode(status);
    if (play) bee->play();
  }
}

void HiveMainView::toWork() {
  // Idle bees face left, the way they leave. The target lies a whole window's width beyond the
  // left edge, so they are out of sight before the tween ends.
  changeBeeStatus(HiveConsts::BEE_IDLE);
  for (const auto& bee : bees_) tween(bee, kLeaveSeconds).x(-area_.width);
}

void HiveMainView::flyToBottle() {
  beesBack_ = 0;
  changeBeeStatus(HiveConsts::BEE_ACT);
  // The bees start one after another: the first at once, the eighth after 7 * 0.2 = 1.4 seconds.
  for (size_t i = 0; i < bees_.size(); ++i) carryHoney(bees_[i], kSecondsBetweenBees * i);
}

// A bee that is removed on the way takes its tweens and its timer with it.
void HiveMainView::carryHoney(const Ref<HiveBee>& bee, double delay) {
  const Rect jar = bottle_->bounds();
  // The random part spreads the bees a little, so that they don't all pour from the same point.
  const Point overJar(jar.x + 0.45 * jar.width - 20 + 10 * randomNumber(), jar.y - kPourHeight);
  // The bee's position is taken now, before its flight starts, and is the home to which it
  // returns.
  auto flyBack = [this, bee = bee.get(), home = bee->position()] {
    bee->setNode(HiveConsts::BEE_IDLE);
    face(*bee, false);
    tween(bee, kFlightSeconds).position(home).onComplete(weak(this, [this, bee] { onBeeBack(*bee); }));
  };
  // The bobbing rests during the flight and the pouring, until onBeeBack() resumes it.
  bee->stop();
  tween(bee, kFlightSeconds).delay(delay).position(overJar).onComplete([bee = bee.get(), then = weak(this, flyBack)] {
    bee->playPail(then);
  });
}

void HiveMainView::onBeeBack(HiveBee& bee) {
  bee.play();
  // Bees are counted rather than timed, so the event waits for the last one whatever the delays.
  if (++beesBack_ == bees_.size()) dispatch(HiveDialogInfo::EVENT, make<HiveDialogInfo>("harvestComplete"), true);
}

// ---- The countdown.

void HiveMainView::createProgress() {
  // The bar is placed by the operation button and so can't be made before it. An existing bar is
  // kept, which lets the controller call this at each redraw.
  if (progress_ || !opButton_) return;
  progress_ = addChild(make<HiveProgress>(model_->remainProgress(), model_->remainTimeStr()));
  // Centred over the button. A bar 40 high starts 20 + 30 = 50 units above the button's top and
  // ends 10 above it.
  progress_->setPosition(opButton_->x() - progress_->width() / 2,
                         opButton_->bounds().y - progress_->height() / 2 - kProgressGap);
}

void HiveMainView::removeProgress() { removeChild(std::exchange(progress_, nullptr), true); }

void HiveMainView::countTime() {
  if (!progress_) return;
  progress_->setInfo(model_->remainProgress(), model_->remainTimeStr());
  if (progress_->p() < 1) return;
  // Removed before the event goes out: the handler may begin a new phase, and createProgress()
  // does nothing while an old bar is still there.
  removeProgress();
  dispatch(HiveDialogInfo::EVENT, make<HiveDialogInfo>("countTimeEnd"), true);
}

}  // namespace tillora
