/*
 * Holds what the hive's controllers share, in one Shared record reached through perRun, and routes
 * window events to them. setApp() and setModel() must run before app() or model(), which
 * dereference what they find without a test. A window's event arrives in onDialogEvent(), which
 * passes its type and the window on to the controller's dialogHandler().
 */
#include "game/modules/mainscene/farmland/hive/HiveSubController.h"

#include <map>

#include "game/modules/common/HiveDialogInfo.h"
#include "runtime/core/Run.h"

namespace tillora {
namespace {

struct Shared {
  Weak<IFarmApplication> app;
  Ref<HiveModel> model;
  // Keys are views, not copies; they point at the static kKey arrays, which last as long as the
  // program.
  std::map<std::string_view, Ref<HiveSubController>> registry;
};

}  // namespace

void HiveSubController::setApp(IFarmApplication& app) { perRun<Shared>().app = &app; }

void HiveSubController::setModel(Ref<HiveModel> model) { perRun<Shared>().model = std::move(model); }

IFarmApplication& HiveSubController::app() { return *perRun<Shared>().app.lock(); }

HiveModel& HiveSubController::model() { return *perRun<Shared>().model; }

void HiveSubController::store(std::string_view key, Ref<HiveSubController> controller) {
  perRun<Shared>().registry[key] = std::move(controller);
}

// An unknown key gives null, and operator[] leaves an empty entry for it.
Ref<HiveSubController> HiveSubController::find(std::string_view key) { return perRun<Shared>().registry[key]; }

void HiveSubController::listenTo(EventDispatcher& window) {
  window.addEventListener(HiveDialogInfo::EVENT, this, &HiveSubController::onDialogEvent);
}

void HiveSubController::showDialog(HivePopUp& place, const Ref<DisplayObject>& dialog) {
  listenTo(*dialog);
  place.show(dialog);
}

void HiveSubController::onDialogEvent(Event& event) {
  dialogHandler(event.data.as<HiveDialogInfo>()->type, event.currentTarget());
}

}  // namespace tillora
