// What the configuration tables share when they read their sections.
#pragma once

#include <string_view>

#include "runtime/core/Xml.h"

namespace tillora {

// Logs a warning that names a section which is missing or malformed.
void logBadSection(std::string_view section);

// The document's section of that name. One that it lacks is logged.
Xml expectSection(const Xml& document, std::string_view section);

// The whole number that an attribute begins with, or 0.
int intAttribute(const Xml& element, std::string_view name);

}  // namespace tillora
