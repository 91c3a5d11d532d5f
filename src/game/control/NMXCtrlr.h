// Controllers that features share without going through a module. They are found by class or by key, and last for the
// run.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeindex>

#include "runtime/core/Event.h"

namespace tillora {

class IFarmApplication;

class NMXCtrlr : public EventDispatcher {
 public:
  explicit NMXCtrlr(IFarmApplication& app) : app_(app) {}

 protected:
  virtual void onInit() {}

  IFarmApplication& app_;

 private:
  void init() final { onInit(); }
};

class NMXCtrlrManager {
 public:
  static NMXCtrlrManager& instance();

  // The application that controllers receive from now on.
  void initApp(IFarmApplication& app) { app_ = &app; }

  // Makes a controller, which replaces any earlier one of its class or key.
  template <class Controller>
  Ref<Controller> registerCtrlr(const std::string& key = {}) {
    auto controller = make<Controller>(app());
    store(typeid(Controller), key, controller);
    return controller;
  }
  template <class Controller>
  Ref<Controller> getCtrlr() const {
    return find(typeid(Controller)).as<Controller>();
  }
  Ref<NMXCtrlr> getCtrlrByKey(std::string_view key) const;

 private:
  IFarmApplication& app() const;
  void store(std::type_index type, const std::string& key, const Ref<NMXCtrlr>& controller);
  Ref<NMXCtrlr> find(std::type_index type) const;

  IFarmApplication* app_ = nullptr;
  std::map<std::type_index, Ref<NMXCtrlr>> byClass_;
  std::map<std::string, Ref<NMXCtrlr>, std::less<>> byKey_;
};

}  // namespace tillora
