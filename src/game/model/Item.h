// Anything that the shop sells or the warehouse holds.
#pragma once

#include <string>

#include "runtime/core/Event.h"

namespace tillora {

class Item : public EventDispatcher {
 public:
  // Fills the record from its form in an answer, and says whether all of it could be read.
  virtual bool importObject(const Value&) { return false; }
  // The picture's address, or for tools and fish food the name of a packaged symbol.
  std::string assetURL() const;

  int id = 0;
  int type = 0;  // One of Consts::ITEM_TYPE_*.
  std::string name;
};

}  // namespace tillora
