/*
 * Passes calls from the rest of the game on to one controller, which exists from initController()
 * to destroy(). Outside that span every call does nothing. Event bindings are kept on the
 * application with this module as their owner, so they can be removed singly by event name or all
 * together.
 */
#include "game/modules/configurableActivity/ModuleConfigurableActivity.h"

#include "game/app/IFarmApplication.h"
#include "game/modules/configurableActivity/ConfigurableActivityController.h"

namespace tillora {

void ModuleConfigurableActivity::initController() {
  controller_ = make<ConfigurableActivityController>(*app(), container());
  controller_->initialze();
  controller_->showEnter();
}

void ModuleConfigurableActivity::destroy() {
  if (!controller_) return;
  app()->removeEventListeners(this);
  FarmModule::destroy();
  // The member is null before finalize() runs, so a call that comes back to the module meanwhile,
  // such as listenEvent(), finds no controller and binds nothing.
  std::exchange(controller_, nullptr)->finalize();
}

void ModuleConfigurableActivity::showActivityEnter(bool value) {
  if (controller_) value ? controller_->showEnter() : controller_->hideEnter();
}

void ModuleConfigurableActivity::executeFun(const std::string& funID, const std::string& actId) {
  if (controller_) controller_->executeFun(funID, actId);
}

void ModuleConfigurableActivity::listenEvent(const std::string& evtName, const std::string& callFunId,
                                             const std::string& actId) {
  // Comes before the checks, so an empty callFunId just removes the event's binding.
  removeEvent(evtName);
  if (!controller_ || evtName.empty() || callFunId.empty()) return;
  app()->addEventListener(evtName, this, [this, callFunId, actId] { executeFun(callFunId, actId); });
}

void ModuleConfigurableActivity::removeEvent(const std::string& evtName) {
  if (controller_ && !evtName.empty()) app()->removeEventListeners(evtName, this);
}

}  // namespace tillora
