/*
 * Shows how many rolls are left and, on a tap on againBtn, either marks a new roll in the model
 * and has the panel closed or, with none left, opens the pay panel.
 */
#include "game/modules/superskywheel/panels/SkyWheelOneAgainPanel.h"

#include "game/mobile/StageInstance.h"
#include "game/modules/superskywheel/SuperSkywheelModel.h"
#include "game/modules/superskywheel/panels/SuperSkywheelPanels.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kBottomGap = 30;

}  // namespace

void SkyWheelOneAgainPanel::init() {
  m_skinUI = addChild(art::clip("OneAgainPanel"));
  SkyWheelBasePanel::init();
  MovieClip& counter = m_skinUI->clip("rc1");
  counter.gotoAndStop(1);
  counter.text("timeTxt").setText(std::to_string(m_model->remainLotteryTimes()));
  // Frame 2 is for when free rolls remain, frame 1 for when none do; the count is written on frame
  // 1, before this choice.
  counter.gotoAndStop(m_model->freeLotteryTimes() > 0 ? 2 : 1);
  tweenDisplayObject(m_skinUI->find("rc1"), 0);
}

void SkyWheelOneAgainPanel::updatePosition() { setY(StageInstance::stage->stageHeight() - height() - kBottomGap); }

void SkyWheelOneAgainPanel::onClickTarget(const std::string& name) {
  if (name != "againBtn") return;
  click();
  auto panels = m_fatherPanels.lock();
  if (!panels || !m_model) return;
  if (m_model->hasRemainLotteryTimes()) {
    // Set before the event goes out, so that its listeners already find the mark.
    m_model->bLottery = true;
    panels->dispatch(SuperSkywheelPanels::CLOSE_ONEAGAIN_PANEL);
    panels->closeCurrentPanel();
  } else {
    panels->showPayPanel();
  }
}

}  // namespace tillora
