// Requests and answers as they may be written to the log: credentials and personal details keep their names and lose
// their values.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace tillora {

std::string loggableUrl(std::string_view url);
// "name : value, " for each field.
std::string loggableForm(const Value& form);
// The text of an answer, without the credentials among its JSON fields.
std::string loggableAnswer(std::string_view text);

}  // namespace tillora
