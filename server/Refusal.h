// Thrown to turn a request down. Whatever the request had changed is undone, and the game is told `ecode`, `code` 0
// and the text in `direction`.
#pragma once

#include <string>
#include <utility>

#include "runtime/core/Value.h"

namespace tillora::server {

namespace ecode {
inline constexpr int kRefused = -1;
inline constexpr int kMalformed = -2;
inline constexpr int kCannotAfford = -101;
inline constexpr int kBusy = -10000;
inline constexpr int kBadLogin = -10004;
inline constexpr int kNoFarm = -20001;
}  // namespace ecode

class Refusal {
 public:
  // `extra` is a map of further fields for the answer.
  explicit Refusal(const std::string& direction, int ecode = ecode::kRefused, const Value& extra = {})
      : answer_(Value::map({{"ecode", ecode}, {"code", 0}, {"direction", direction}})) {
    for (const auto& [key, value] : extra.entries()) answer_.set(key, value);
  }

  const Value& answer() const { return answer_; }

 private:
  Value answer_;
};

}  // namespace tillora::server
