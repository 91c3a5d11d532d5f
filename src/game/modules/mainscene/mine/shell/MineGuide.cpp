/*
 * Leads a new player through the mine scene in numbered steps, each with a speech bubble, a
 * highlight and sometimes an arrow. A tap reaches onTap(), which runs the action of the
 * highlighted spot if there is one and then has gotoStep() lay out the next step. Some actions
 * open a real game window; it is kept in _popupPanel so that the following steps can highlight,
 * operate and close it. initComponents() must have run before the first gotoStep(), because that
 * uses the clips it stores. Until the last step the tour keeps the GPU tree's touches off, so that
 * the scene beneath does not react.
 */
#include "game/modules/mainscene/mine/shell/MineGuide.h"

#include <array>
#include <numbers>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "game/modules/mainscene/mine/progress/ProgressPanel.h"
#include "game/modules/mainscene/mine/shop/RecruitmentPanel.h"
#include "game/modules/mainscene/mine/upgrade/UpgradeMinePanel.h"
#include "game/modules/mainscene/mine/worker/SelectMinerPanel.h"
#include "game/utils/Utils.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr uint32_t kVeilColour = 3355443;
constexpr double kVeilAlpha = 0.3;
constexpr double kFrameGrowth = 10;
constexpr Point kUpperLeft{30, 100};

// Indexed by step number, so entry 0 is a filler. An empty text makes gotoStep() leave the
// bubble's wording as it was.
constexpr std::array<std::string_view, MineGuide::LAST_STEP + 1> kTexts = {
    "",
    "欢迎来到神秘矿场，我是矿工蓝矮人。让我来告诉你如何建造一个采矿王国吧。",
    "这是你的矿场等级。它决定着你的采矿概率和采矿类型。点击看看升级信息吧。",
    "在自家开采会概率得到炼金石，炼金石可以升级矿场，从而提高采矿概率哦！",
    "矿场里有6个洞，最中间的矿洞是只能你自己开采的。开采可得矿石，此外概率掉落炼金石（升级矿山）。",
    "点击这个矿洞，派出一个工人来采矿吧，注意，此时会消耗1颗爱心。",
    "这是系统赠送的工人，选择它。",
    "点击“确定派出”，消耗1颗爱心，就可以采矿了。",
    "被使用的矿洞上方，会展示当前的开采信息。",
    "这里可以查看矿工开采的进度。",
    "",
    "收取后的东西，可以在仓库查看并出售。",
    "剩下五个矿洞，是提供给别人来你家开采的。当然，你会得到一些矿石作为开采费。",
    "当别人开采完毕，会留下一定的矿物作为开采费，开采费会自动装在这个木盒里，点击即可收取。",
    "你也需要去别人家开采，来得到更多矿石。流程和自家一样，找矿洞，选工人即可。",
    "在别人家开采的时候，可能会得到一些神秘的化石蛋。砸开化石蛋将有远古种子和超值道具。",
    "工人的属性不同，所以采矿数量也不同，但你可以在工人管理中培养他们。",
    "为了开采到更多矿石，你需要招聘更多工人。点击工人招聘，消耗宝石或者星钻可以得到更多工人。",
    "",
    "引导结束，系统已赠送部分宝石和爱心。你刚派出了蓝矮人采矿，记得去开采进度中查看收取哦。",
};

void setGpuTouch(bool on) { stage().gpuStage().setTouchable(on); }

}  // namespace

MineGuide::MineGuide(IFarmApplication& app, Ref<MineModel> model, const Ref<MineView>& view)
    : app_(app), model_(std::move(model)), view_(view), s_(Consts::GLINT_SCREEN_SCALE) {}

// The steps that return false need a tap on the highlight itself, since runHighlightAction() has
// work to do for them. Both switches must list the same steps: one missing here could be skipped
// by a tap elsewhere, leaving its window unopened or unclosed.
bool MineGuide::advancesOnAnyTap(int step) {
  switch (step) {
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 9:
    case 10:
    case 17:
    case 18: return false;
    default: return true;
  }
}

std::string_view MineGuide::stepText(int step) { return step >= 1 && step <= LAST_STEP ? kTexts[step] : ""; }

void MineGuide::initComponents(Ref<MovieClip> talk, Ref<MovieClip> arrow, Ref<MovieClip> light, Ref<MovieClip> light2) {
  talk_ = std::move(talk);
  arrow_ = std::move(arrow);
  light_ = std::move(light);
  light2_ = std::move(light2);
  // Without mouse children a tap on a light targets the light itself, and the arrow, disabled
  // altogether, does not catch taps meant for what it points at.
  light_->setMouseChildren(false);
  light2_->setMouseChildren(false);
  arrow_->setMouseEnabled(false);
  arrow_->setMouseChildren(false);
  for (const Ref<MovieClip>& clip : {talk_, arrow_, light_, light2_}) clip->setScale(s_);

  // Added first, so it lies beneath the other tour clips, and drawn once at the stage size of this
  // moment.
  veil_ = make<Sprite>();
  veil_->setName("guideVeil");
  veil_->graphics()
      .beginFill(kVeilColour, kVeilAlpha)
      .drawRect(0, 0, StageInstance::width, StageInstance::height)
      .endFill();
  light2_->setVisible(false);
  for (const Ref<DisplayObject>& child :
       {Ref<DisplayObject>(veil_), Ref<DisplayObject>(talk_), Ref<DisplayObject>(arrow_), Ref<DisplayObject>(light_),
        Ref<DisplayObject>(light2_)}) {
    addChild(child);
  }
  addEventListener(MouseEvent::CLICK, this, &MineGuide::onTap);
  // The requests of the tour's windows turn the GPU tree's touches on again when they end; the tour keeps them off
  // until its last step lets go.
  addEventListener(Event::ENTER_FRAME, this, [this] {
    if (_nowStep < LAST_STEP && isOnStage()) setGpuTouch(false);
  });
}

// At the last step any tap reports COMPLETE and nothing else. Before that, a tap on the usable
// light runs the step's action first and moves on second, as runHighlightAction() picks its case
// by the step being left. At step 4 any tap leads to step 5, while step 5 waits for one on the
// light.
void MineGuide::onTap(MouseEvent& tap) {
  tap.stopPropagation();
  if (_nowStep >= LAST_STEP) return dispatch(COMPLETE);
  const Ref<DisplayObject> target = tap.targetObject();
  const bool onLight = target && light_->mouseEnabled() && light_->visible() && target->isWithin(light_.get());
  if (onLight) {
    runHighlightAction();
    return gotoStep(_nowStep + 1);
  }
  if (advancesOnAnyTap(_nowStep)) gotoStep(_nowStep + 1);
}

// Does what the highlighted control would do, because the tap lands on the light and not on the
// control. The callbacks given to popUpWin() test for the step after the one that opened the
// window, so they place the highlight only if they run after gotoStep() has moved on.
void MineGuide::runHighlightAction() {
  switch (_nowStep) {
    case 2: {
      auto panel = make<UpgradeMinePanel>(view_, app_, model_);
      _popupPanel = panel;
      panel->addEventListener(MineViewBase::CLOSE_PANEL, this, &MineGuide::onPanelClosed);
      app_.popUpWin(panel, Utils::createNatModal, weak(this, [this] {
                      // By the time of this callback the window may be closed or the tour further
                      // on; the highlight must then stay where the current step put it.
                      if (!_popupPanel || _nowStep != 3) return;
                      const Rect place = _popupPanel->getBounds(nullptr);
                      // Measured back from the window's right edge: with x 100, width 800 and s_
                      // 1, the light starts at 804 and ends at 900.
                      setHighlight(place.x + place.width - 96 * s_, place.y + 30 * s_, 96 * s_, 96 * s_);
                      pointArrow(Edge::Bottom);
                    }));
      break;
    }
    case 5: {
      auto panel = make<SelectMinerPanel>(view_, 1, app_, model_, false);
      _popupPanel = panel;
      panel->addEventListener(MineViewBase::CLOSE_PANEL, this, &MineGuide::onPanelClosed);
      app_.popUpWin(panel, Utils::createNatModal, weak(this, [this] {
                      if (!_popupPanel || _nowStep != 6) return;
                      const Rect place = _popupPanel->getBounds(nullptr);
                      setHighlight(place.x + 210 * s_, place.y + 197 * s_, 60 * s_, 60 * s_);
                      pointArrow(Edge::Right);
                    }));
      break;
    }
    case 6:
      // If the window is gone or of another type the cast gives null and nothing is selected, yet
      // the tour still advances.
      if (auto* panel = dynamic_cast<SelectMinerPanel*>(_popupPanel.get())) panel->selectWorkerIndex(1);
      break;
    case 7:
      if (auto* panel = dynamic_cast<SelectMinerPanel*>(_popupPanel.get())) panel->sendWorker();
      setGpuTouch(false);
      break;
    case 9: {
      auto panel = make<ProgressPanel>(nullptr, app_, model_);
      _popupPanel = panel;
      panel->addEventListener(GlintMainViewBase::CLOSE_PANEL, this, &MineGuide::onPanelClosed);
      // Placed by its middle; the highlight falls where the tour's figure puts it, at the window's top right.
      app_.popUpWin(panel, Utils::createGltModal, weak(this, [this] {
                      setGpuTouch(false);
                      if (!_popupPanel || _nowStep != 10) return;
                      const Rect size = _popupPanel->getBounds(_popupPanel->parent());
                      setHighlight(_popupPanel->x() / 2 + size.width - 50 * s_,
                                   _popupPanel->y() - size.height / 2 - 60 * s_, 80 * s_, 80 * s_);
                      pointArrow(Edge::Bottom);
                    }));
      setGpuTouch(false);
      break;
    }
    case 17: {
      auto panel = make<RecruitmentPanel>(app_, model_);
      _popupPanel = panel;
      panel->addEventListener(MineViewBase::CLOSE_PANEL, this, &MineGuide::onPanelClosed);
      app_.popUpWin(panel, Utils::createNatModal, weak(this, [this] {
                      if (!_popupPanel || _nowStep != 18) return;
                      const Rect place = _popupPanel->getBounds(nullptr);
                      setHighlight(place.x + place.width - 85 * s_, place.y + 30 * s_, 80 * s_, 80 * s_);
                      pointArrow(Edge::Bottom);
                    }));
      break;
    }
    case 3:
    case 10:
    case 18:
      // These steps highlight a spot near the open window's top right, and the tap on it closes
      // the window from here.
      closeOpenPanel();
      setGpuTouch(false);
      break;
    default: break;
  }
}

// Each case sets only what differs from the step before; highlight, arrow, bubble and veil
// otherwise carry over. Step 6 has no case at all, since the callback of the window opened at step
// 5 places its highlight.
void MineGuide::gotoStep(int step) {
  _nowStep = step;
  const Ref<MineView> view = view_.lock();
  const MineView::BackgroundScale scale = view ? view->getBackgroundScale() : MineView::BackgroundScale{};
  const double W = scale.wscaleX * scale.scaleX;
  const double H = scale.wscaleY * scale.scaleY;
  if (!stepText(step).empty()) talk_->text("msgT").setText(stepText(step));
  // Step 4 turns this off again for itself, so the light must be made usable anew at every step.
  light_->setMouseEnabled(true);

  switch (step) {
    case 1:
      light_->setVisible(false);
      pointArrow(Edge::Hidden);
      placeBubble(Bubble::Bottom);
      break;
    case 2:
      light_->setVisible(true);
      setHighlight(10 * s_, 10 * s_, 220 * s_, 110 * s_);
      pointArrow(Edge::Right);
      break;
    case 3:
      // No later step raises the alpha again, so the veil stays clear from here on. It remains in
      // place as a child and is not hidden.
      veil_->setAlpha(0);
      placeBubble(Bubble::Bottom);
      break;
    case 4:
      pointArrow(Edge::Hidden);
      highlightAtPoint("plusImg", 305 * W, 276 * H);
      light_->setMouseEnabled(false);
      break;
    // Keeps the highlight that step 4 put on the mine hole; only now does it accept the tap.
    case 5: pointArrow(Edge::Top); break;
    case 7:
      if (_popupPanel) {
        const Rect panel = _popupPanel->getBounds(nullptr);
        // Frames a spot at the bottom middle of the window: with x 200, width 600 and s_ 1, the
        // light runs from 430 to 575.
        setHighlight(panel.x + panel.width / 2 - 70 * s_, panel.y + panel.height - 100 * s_, 145 * s_, 45 * s_);
      }
      pointArrow(Edge::Right);
      placeBubble(Bubble::UpperLeft);
      break;
    case 8:
      pointArrow(Edge::Hidden);
      highlightAtPoint("plusImg_head", 330 * W, 124 * H);
      placeBubble(Bubble::Bottom);
      break;
    case 9:
      veil_->setAlpha(0);
      frameAround("progressBtn");
      pointArrow(Edge::Left);
      break;
    case 10: placeBubble(Bubble::Hidden); break;
    case 11:
      frameAround("warehouse");
      pointArrow(Edge::Hidden);
      // Step 10 hid the bubble. It is only shown again, not placed, so it returns where it last
      // stood.
      talk_->setVisible(true);
      break;
    case 12:
      highlightAtPoint("oMineform", 236 * W, 268 * H);
      pointArrow(Edge::Hidden);
      break;
    case 13:
      frameAround("minecar");
      pointArrow(Edge::Hidden);
      break;
    case 14:
      frameAround("othersMineBtn");
      placeBubble(Bubble::UpperLeft);
      break;
    case 15:
      frameAround("platform");
      placeBubble(Bubble::UpperLeft);
      break;
    case 16:
      frameAround("myWorkerPanel");
      placeBubble(Bubble::Bottom);
      break;
    case 17:
      frameAround("recruitmentBtn");
      pointArrow(Edge::Top);
      placeBubble(Bubble::UpperLeft);
      break;
    case 18: veil_->setAlpha(0); break;
    case 19:
      pointArrow(Edge::Hidden);
      frameAround("progressBtn");
      // The second light is shown only in this step, at a fixed place on the screen, beside the
      // one around the progress button.
      light2_->setVisible(true);
      light2_->setPosition(665 * s_, 10 * s_);
      light2_->setSize(365 * s_, 60 * s_);
      break;
    default: break;
  }
  // Repeats the remembered edge after the case has run, so the arrow sits on the light's final box
  // even when the case moved the light without touching the arrow. The "click" hint then shows
  // just when there is no arrow.
  pointArrow(arrowEdge_);
  talk_->child("click").setVisible(!arrow_->visible());
}

void MineGuide::setHighlight(double x, double y, double width, double height) {
  light_->setPosition(x, y);
  light_->setSize(width, height);
}

void MineGuide::frameAround(std::string_view name) {
  const Ref<MineView> view = view_.lock();
  if (!view) return;
  // Scrolling comes first because the location is read afterwards and would otherwise be that of
  // the old scroll position. If the name is not found, the light keeps its former place.
  view->scrollIntoView(name);
  const MineView::NatLocation place = view->getNatLocationXY(name);
  if (!place.found) return;
  const double grow = kFrameGrowth * s_;
  // Widens the box on all four sides: at s_ 2 the growth is 20, so a box at 100, 50 of 80 by 40
  // becomes one at 80, 30 of 120 by 80.
  setHighlight(place.x - grow, place.y - grow, place.width + 2 * grow, place.height + 2 * grow);
}

// Takes only the position from the scene and the size from the caller, and does not scroll, unlike
// frameAround().
void MineGuide::highlightAtPoint(std::string_view name, double width, double height) {
  const Ref<MineView> view = view_.lock();
  if (!view) return;
  const MineView::NatLocation place = view->getNatLocationXY(name);
  if (place.found) setHighlight(place.x, place.y, width, height);
}

// Puts the arrow at the middle of one side of the light's present box, so the light must be placed
// first. For a box at 100, 50 of 200 by 100, Right gives 300, 100. Rotations are in radians, and
// the unturned arrow serves the left side. The edge is remembered for the next gotoStep().
void MineGuide::pointArrow(Edge edge) {
  arrowEdge_ = edge;
  arrow_->setVisible(edge != Edge::Hidden);
  const Rect box = light_->bounds();
  switch (edge) {
    case Edge::Left:
      arrow_->setPosition(box.x, box.y + box.height / 2);
      arrow_->setRotation(0);
      break;
    case Edge::Right:
      arrow_->setPosition(box.x + box.width, box.y + box.height / 2);
      arrow_->setRotation(std::numbers::pi);
      break;
    case Edge::Top:
      arrow_->setPosition(box.x + box.width / 2, box.y);
      arrow_->setRotation(std::numbers::pi / 2);
      break;
    case Edge::Bottom:
      arrow_->setPosition(box.x + box.width / 2, box.y + box.height);
      arrow_->setRotation(-std::numbers::pi / 2);
      break;
    case Edge::Hidden: break;
  }
}

void MineGuide::placeBubble(Bubble where) {
  switch (where) {
    case Bubble::Bottom: {
      talk_->setVisible(true);
      const Rect box = talk_->bounds();
      // The clip's drawn box need not begin at its origin, so the clip is moved by the distance
      // the box has to travel. On a stage 1000 wide, a box 600 wide at 40 belongs at 200, so x
      // grows by 160.
      talk_->setPosition(talk_->x() + (StageInstance::width - box.width) / 2 - box.x,
                         talk_->y() + StageInstance::height - box.bottom());
      break;
    }
    case Bubble::UpperLeft: {
      talk_->setVisible(true);
      const Rect box = talk_->bounds();
      talk_->setPosition(talk_->x() + kUpperLeft.x * s_ - box.x, talk_->y() + kUpperLeft.y * s_ - box.y);
      break;
    }
    case Bubble::Hidden: talk_->setVisible(false); break;
    case Bubble::Same: break;
  }
}

void MineGuide::onClosePanel() { closeOpenPanel(); }

// Closed the way its own close button closes it, so that its own clean-up runs; onPanelClosed() then removes it.
void MineGuide::closeOpenPanel() {
  // With no window, or one that is not on the stage, there is nothing to close and no event is
  // sent.
  if (!_popupPanel || !_popupPanel->isOnStage()) return;
  _popupPanel->dispatch(MineViewBase::CLOSE_PANEL);
}

void MineGuide::onPanelClosed() {
  // The member is emptied before anything else, so a repeated close event ends at the next check
  // and a late popUpWin() callback finds no window to highlight.
  const Ref<DisplayObject> panel = std::exchange(_popupPanel, nullptr);
  if (!panel) return;
  panel->removeEventListener(MineViewBase::CLOSE_PANEL, this, &MineGuide::onPanelClosed);
  // The removal ends after its animation, by when the tour may be gone: only a tour on the stage keeps the GPU tree
  // still.
  app_.removePopUpWin(panel, weak(this, [this] {
                        if (isOnStage()) setGpuTouch(false);
                      }));
}

}  // namespace tillora
