// The hosts, identifiers and keys that come from settings.toml; docs/settings.example.toml explains each.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace tillora {

// All of this run's settings: a map of sections, each a map.
const Value& settings();
// One setting by its dotted name, such as "hosts.asset"; the empty text when it is not set.
std::string setting(std::string_view name);
void setSetting(std::string_view name, Value value);

}  // namespace tillora
