// What turns a raw answer into the object that the caller receives.
#pragma once

#include <stdexcept>
#include <string>

#include "game/control/http/RequestEvent.h"

namespace tillora {

class IParser : public Object {
 public:
  // Undefined or null for an answer that cannot be read. May throw ServerLogicError.
  virtual Value parser(const Value& raw) = 0;
};

// Thrown by a parser to have a refusal reported as a failure.
class ServerLogicError : public std::runtime_error {
 public:
  explicit ServerLogicError(const std::string& message, int id = 0, Ref<ServerLogicErrorVO> refusal = {})
      : std::runtime_error(message), id(id), serverLogicErrorVO(std::move(refusal)) {}

  int id;
  Ref<ServerLogicErrorVO> serverLogicErrorVO;
};

}  // namespace tillora
