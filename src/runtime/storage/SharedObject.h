// A named map that lasts from run to run. It is written on flush() and when the application exits.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

namespace tillora {

class SharedObject final : public Object {
 public:
  // The same object for the same name; empty for a name that is no plain file name. A damaged file is moved aside and
  // the store starts empty.
  static Ref<SharedObject> getLocal(std::string_view name);
  static void flushAll();

  explicit SharedObject(std::string name);

  // A map of plain values, lists and maps.
  const Value& data() const { return data_; }
  // Throws std::runtime_error, saying why, when the file cannot be written.
  void flush();
  void clear();

 private:
  std::string name_;
  Value data_;
};

}  // namespace tillora
