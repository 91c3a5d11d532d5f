#include "runtime/reflect/Convert.h"

namespace tillora::reflect {

void throwWrongType(const Value& value) {
  // Not textOf(): that may be the very call whose argument was wrong.
  throw Error("TypeError: " + value.toText() + " is not of the type that is needed here");
}

}  // namespace tillora::reflect
