// The farm view's one panel: how a crop is doing and, on the host's farm, what can be done to it.
#include "game/app/IFarmApplication.h"
#include "game/guest/GuestModeManager.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/business/warehouse/bag/OperatePanel.h"
#include "game/modules/mainscene/farmland/FarmLand.h"
#include "game/modules/mainscene/farmland/FarmLandView.h"
#include "game/modules/mainscene/farmland/IFarmlandViewDelegate.h"
#include "game/modules/mainscene/farmland/SoilRender.h"
#include "game/utils/EffHelper.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr double kZoomInSeconds = 0.5;
constexpr double kStatusLift = 50;
constexpr std::string_view kSpeedUp = "speed";

}  // namespace

void FarmLandView::playStatusBubbleAt(int index, const Ref<FarmLand>& land) {
  const Plot* plot = plotAt(index);
  if (!plot) return;
  // A panel of the other kind is replaced, while one of this kind stays and is only given the new
  // plot, so going from crop to crop does not rebuild it.
  if (!panel_.as<StatusInfoPanel>()) openPanel(make<StatusInfoPanel>());
  showInPanel(land, plot->soil->center() - Point(0, kStatusLift * Consts::GLINT_SCREEN_SCALE));
}

void FarmLandView::playSpeedStatusBubbleAt(int index, const Ref<FarmLand>& land) {
  const Plot* plot = plotAt(index);
  if (!plot || !land) return;
  if (!panel_.as<LandOpetatePanel>()) {
    openPanel(make<LandOpetatePanel>(1, GuestModeManager::gi().guestMode()));
    // The listeners are added only when the panel is made, so showing another plot in the same
    // panel does not register them twice.
    panel_->addEventListener(Consts::EVENT_BAG_CLICK_MATURE, this,
                             [this](Event& event) { removeStatusInfo(kSpeedUp, event.data.as<FarmLand>()); });
    panel_->addEventListener(Consts::EVENT_BAG_CLICK_OTHER, this, &FarmLandView::onFertiliseChosen);
    panel_->addEventListener(Consts::EVENT_BAG_CLICK_CLEAR, this, &FarmLandView::onClearChosen);
    app_.closeBag();
  }
  showInPanel(land, plot->soil->center());
}

void FarmLandView::openPanel(const Ref<StatusInfoBase>& panel) {
  dropPanel();
  panel_ = StageInstance::statusLayer->addChild(panel);
  panel_->setName("plotPanel");
}

// A panel that is closing opens again; a speed-up that was chosen on it goes ahead.
void FarmLandView::showInPanel(const Ref<FarmLand>& land, Point position) {
  // The exchange stands first so that the closing flag is cleared in either case. An open panel
  // that already shows this land skips the zoom and only has its data set again.
  if (std::exchange(panelClosing_, false) || panel_->data() != land) {
    killTweensOf(panel_);
    panel_->setScale(0);
    panel_->setPosition(position);
    hideBubbleLayer(true);
    tween(panel_, kZoomInSeconds).scale(Consts::GLINT_SCREEN_SCALE).ease(Ease::BackOut);
  }
  panel_->setData(land);
  notify(std::exchange(afterPanelClosed_, {}));
}

void FarmLandView::updateStatus() {
  if (panel_) panel_->update();
}

bool FarmLandView::getStatusInfoVisible() const { return panel_ && panel_->visible(); }

void FarmLandView::removeStatusInfo(std::string_view operation, const Ref<FarmLand>& land) {
  // Setting the flag within the test turns a second call during the zoom-out into a no-op, so
  // neither the closing nor a chosen speed-up is started twice.
  if (!panel_ || std::exchange(panelClosing_, true)) return;
  if (const auto operatePanel = panel_.as<OperatePanel>(); operatePanel && land && operation == kSpeedUp) {
    // The price is read while the panel that shows it is still there; by the time this runs,
    // another panel may have taken its place.
    afterPanelClosed_ = [this, land, price = operatePanel->cashValue()] { delegate_->speedMature(land, price); };
  }
  killTweensOf(panel_);
  EffHelper::DisplayZoomOut(panel_, weak(this, &FarmLandView::onPanelClosed), !delegate_->getBagShowFlag());
}

void FarmLandView::onPanelClosed() {
  // Taken out of the member before it runs, so the same speed-up cannot run again at the next
  // closing.
  notify(std::exchange(afterPanelClosed_, {}));
  dropPanel();
  hideBubbleLayer(false);
}

// Removes the panel at once, without the zoom-out. A stored speed-up is left alone: when another
// panel takes over, showInPanel() runs it.
void FarmLandView::dropPanel() {
  panelClosing_ = false;
  if (const auto panel = std::exchange(panel_, nullptr)) {
    killTweensOf(panel);
    panel->removeFromParent(true);
  }
}

void FarmLandView::onFertiliseChosen(Event& event) {
  const auto land = event.data.as<FarmLand>();
  const Plot* plot = land ? plotAt(land->index) : nullptr;
  if (!plot) return;
  liftAboveBag(app_, plot->soil->localToGlobal({}).y);
  app_.showBag(land);
}

void FarmLandView::onClearChosen(Event& event) {
  // The clearing does not wait for the zoom-out to end, as a speed-up does.
  removeStatusInfo();
  if (const auto land = event.data.as<FarmLand>(); land && !land->isEmpty()) delegate_->clearCrop(land->index);
}

}  // namespace tillora
