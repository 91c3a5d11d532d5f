// The running modules by name, for views that have no application at hand. The application keeps it up to date.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/control/IModule.h"

namespace tillora {

class ModuleManager {
 public:
  static ModuleManager& gi();

  // Throws when the name is taken.
  void registerModule(const std::string& name, Ref<IModule> module);
  Ref<IModule> getModule(std::string_view name) const;
  void delModule(const std::string& name) { modules_.erase(name); }

 private:
  std::map<std::string, Ref<IModule>, std::less<>> modules_;
};

}  // namespace tillora
