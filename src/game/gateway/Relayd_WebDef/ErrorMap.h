// The results of encoding and decoding a gateway package.
#pragma once

#include <string_view>

namespace tillora::Relayd_WebDef {

struct ErrorMap {
  enum Code : int {
    NO_ERROR = 0,
    ERR_PARTIAL_MSG = -1,
    ERR_INVALIED_CUTOFF_VERSION = -2,
    ERR_REFERENCE_IS_NULL = -3,
    ERR_NO_BUF_FOR_SIZEINFO = -4,
    ERR_NO_BUF_FOR_INDICATOR = -5,
    ERR_STR_SURPASS_DEFINED_SIZE = -6,
    ERR_ARRAY_REFER_IS_NULL = -7,
    ERR_REFER_BIGGER_THAN_COUNT = -8,
    ERR_ARRAY_ELEMENT_UNDEFIND = -9,
    ERR_MINUS_REFER_VALUE = -10,
  };

  // An unknown code reads as no error.
  static std::string_view getErrorString(int code);
};

}  // namespace tillora::Relayd_WebDef
