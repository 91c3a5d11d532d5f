// The head of a field in the tagged codec: its tag and its wire type. Tags below 15 share one byte with the type; for
// the others that half-byte is all ones and the tag follows in a byte of its own.
#pragma once

#include "runtime/core/ByteArray.h"

namespace tillora {

struct DataHead {
  enum Type {
    EM_INT8 = 0,
    EM_INT16 = 1,
    EM_INT32 = 2,
    EM_INT64 = 3,
    EM_FLOAT = 4,
    EM_DOUBLE = 5,
    EM_STRING1 = 6,
    EM_STRING4 = 7,
    EM_MAP = 8,
    EM_LIST = 9,
    EM_STRUCTBEGIN = 10,
    EM_STRUCTEND = 11,
    EM_ZERO = 12,
    EM_SIMPLELIST = 13,
    // Kinds of value that travel as one of the types above.
    EM_U_INT8 = 200,
    EM_U_INT16 = 201,
    EM_U_INT32 = 202,
    EM_BOOLEAN = 203,
  };

  static void writeTo(ByteArray& buffer, int tag, int type);
  void readFrom(ByteArray& buffer);
  // Leaves the position alone, and answers the head's size.
  size_t peekFrom(ByteArray& buffer);

  int tag = 0;
  int type = 0;
};

}  // namespace tillora
