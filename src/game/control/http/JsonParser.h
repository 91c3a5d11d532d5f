// The default answer parser, and the base of the parsers that build records from JSON.
#pragma once

#include "game/control/http/IParser.h"

namespace tillora {

class JsonParser : public IParser {
 public:
  // The decoded text, whatever its `ecode`. What is not strict JSON gets a second, lenient reading.
  Value parser(const Value& raw) override;
};

}  // namespace tillora
