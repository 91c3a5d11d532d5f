// The variables of one activity runtime, and their substitution into the texts of its actions. A name is looked up in
// the last answer, then among the local variables, then among the built-in names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace tillora {

class IFarmApplication;

class ConfigurableActivityRuntimeData {
 public:
  explicit ConfigurableActivityRuntimeData(IFarmApplication& app) : app_(app) {}

  // Replaces each "{name}" or "{dotted.path}" with its value, or with "null".
  std::string convert(std::string_view text) const;
  std::optional<std::string> getData(std::string_view name) const;

  // `text` may be null, which hides a built-in name too.
  void setLocalData(std::string_view key, Value text) { locals_.set(key, std::move(text)); }
  // A text is read as JSON; the empty text changes nothing.
  void setResponseVariables(const Value& answer);
  void destroy();

 private:
  Value lookUp(std::string_view name) const;
  Value playerVariable(std::string_view name) const;

  IFarmApplication& app_;
  Value answer_;
  Value locals_ = Value::map();
};

}  // namespace tillora
