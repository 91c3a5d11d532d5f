/*
 * Holds the application and container between startup() and destroy(), and leaves the building to
 * initController().
 */
#include "game/control/Module.h"

#include "game/app/IFarmApplication.h"

namespace tillora {

void Module::startup(IApplication& app, Ref<Container> container, Ref<Resource>) {
  // Both fields are set first because initController() may already use them.
  app_ = &app;
  container_ = std::move(container);
  initController();
}

void Module::destroy() {
  app_ = nullptr;
  container_ = nullptr;
}

void Module::initController() { throw std::logic_error("pls implements by sub class"); }

// Also empty when the application is not an IFarmApplication.
Ref<IFarmApplication> FarmModule::app() const { return dynamic_cast<IFarmApplication*>(application()); }

}  // namespace tillora
