// A stack of like gems of the warehouse, or an empty cell (id 0), over the gem's entry in the sea configuration.
#pragma once

#include <optional>

#include "game/gateway/Farm_DataIFC/Records.h"
#include "runtime/core/Event.h"

namespace tillora {

class DisplayObject;

class GemVO final : public EventDispatcher {
 public:
  int id() const { return id_; }
  // Fetches the configuration while none is held and the id is above 0.
  void setId(int id);

  // Undefined without an entry, and for a value that is missing, 0, false or empty.
  Value property(std::string_view key) const;
  const Value& cfg() const { return cfg_; }

  int level = 0;
  int num = 0;
  // The server's record of the stack; none for one added after a reward, and for gems made for display.
  std::optional<Farm_DataIFC::Stone> stone;
  Weak<Object> itemRenderer;
  Weak<DisplayObject> background;

 private:
  int id_ = 0;
  Value cfg_;
};

}  // namespace tillora
