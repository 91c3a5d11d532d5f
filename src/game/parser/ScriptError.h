// A syntax error in a script, or an error while it runs.
#pragma once

#include <stdexcept>

namespace tillora {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tillora
