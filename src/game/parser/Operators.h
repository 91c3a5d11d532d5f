// What the script language's operators make of two values.
#pragma once

#include <string_view>

#include "runtime/core/Value.h"

namespace tillora {

// One of + - * / % & | << >>.
Value calculate(std::string_view op, const Value& left, const Value& right);
// One of == != < > <= >= is instanceof as in.
Value compare(std::string_view op, const Value& left, const Value& right);

}  // namespace tillora
