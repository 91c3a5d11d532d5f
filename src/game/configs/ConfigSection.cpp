/*
 * Lets callers read settings without stopping at gaps: a missing section is logged and still
 * returned, as an element that tests false, and an unreadable number becomes 0.
 */
#include "game/configs/ConfigSection.h"

#include <fmt/core.h>

#include "game/debug/Debugger.h"
#include "runtime/core/Numbers.h"

namespace tillora {

void logBadSection(std::string_view section) {
  Debugger::log(fmt::format("configuration section \"{}\" is missing or malformed", section), LogType::WARNING);
}

Xml expectSection(const Xml& document, std::string_view section) {
  Xml element = document.child(section);
  if (!element) logBadSection(section);
  return element;
}

int intAttribute(const Xml& element, std::string_view name) { return toInt(parseInt(element.attribute(name))); }

}  // namespace tillora
