// The base of the controllers of the hive's windows and of its place on the farm. They share the application, the
// model and a registry through which they find each other; all three stay until the next farm scene replaces them.
#pragma once

#include <string>
#include <string_view>

#include "game/modules/mainscene/farmland/hive/HiveModel.h"
#include "game/modules/mainscene/farmland/hive/HivePopUp.h"

namespace tillora {

class HiveSubController : public Object {
 public:
  static void setApp(IFarmApplication& app);
  static void setModel(Ref<HiveModel> model);

  // Each controller class names its key in `kKey`.
  template <class Controller>
  static Ref<Controller> registerCtrl(Ref<Controller> controller) {
    store(Controller::kKey, controller);
    return controller;
  }
  template <class Controller>
  static Ref<Controller> getCtrl() {
    return find(Controller::kKey).template as<Controller>();
  }

  virtual void initialize() {}
  virtual void destory() {}

 protected:
  static IFarmApplication& app();
  static HiveModel& model();

  // Has the "dialogEvent"s of a window, and of the controls in it, go to dialogHandler().
  void listenTo(EventDispatcher& window);
  void showDialog(HivePopUp& place, const Ref<DisplayObject>& dialog);
  virtual void dialogHandler(const std::string& /*type*/, const Ref<EventDispatcher>& /*window*/) {}

 private:
  static void store(std::string_view key, Ref<HiveSubController> controller);
  static Ref<HiveSubController> find(std::string_view key);
  void onDialogEvent(Event& event);
};

}  // namespace tillora
