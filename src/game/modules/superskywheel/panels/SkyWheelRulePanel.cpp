/*
 * Shows a sheet that listens on the whole stage, so a click anywhere leads back to the one-again
 * bar. init adds that listener and destory takes it off again, so the two must stay paired.
 */
#include "game/modules/superskywheel/panels/SkyWheelRulePanel.h"

#include "game/mobile/StageInstance.h"
#include "game/modules/superskywheel/panels/SuperSkywheelPanels.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace tillora {
namespace {

constexpr double kTop = 100;

}  // namespace

void SkyWheelRulePanel::init() {
  m_skinUI = addChild(art::clip("RulePanel"));
  SkyWheelBasePanel::init();
  if (StageInstance::stage)
    StageInstance::stage->addEventListener(MouseEvent::CLICK, this, &SkyWheelRulePanel::onStageTap);
}

// Runs after the layer has centred the panel, so only the height changes and the horizontal
// centring stays.
void SkyWheelRulePanel::updatePosition() { setY(kTop); }

void SkyWheelRulePanel::onStageTap() {
  if (tornDown()) return;
  if (auto panels = m_fatherPanels.lock()) panels->showOneAgainPanel();
}

void SkyWheelRulePanel::destory() {
  if (StageInstance::stage) StageInstance::stage->removeEventListeners(this);
  SkyWheelBasePanel::destory();
}

}  // namespace tillora
