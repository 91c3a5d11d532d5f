#include "game/gateway/Relayd_WebDef/ErrorMap.h"

namespace tillora::Relayd_WebDef {

std::string_view ErrorMap::getErrorString(int code) {
  switch (code) {
    case ERR_PARTIAL_MSG: return "data in buffer do not cover a complete package";
    case ERR_INVALIED_CUTOFF_VERSION: return "version-indicator is invalid";
    case ERR_REFERENCE_IS_NULL: return "reference is null";
    case ERR_NO_BUF_FOR_SIZEINFO: return "refer to an invalid position, when set sizeinfo";
    case ERR_NO_BUF_FOR_INDICATOR: return "refer to an invalid position, when set version-indicator";
    case ERR_STR_SURPASS_DEFINED_SIZE: return "length of string surpass customed-size";
    case ERR_ARRAY_REFER_IS_NULL: return "array-type reference is null";
    case ERR_REFER_BIGGER_THAN_COUNT: return "value of refer is bigger than that of count";
    case ERR_ARRAY_ELEMENT_UNDEFIND: return "element of array is undefined";
    case ERR_MINUS_REFER_VALUE: return "value of refer is minus";
    default: return "no error";
  }
}

}  // namespace tillora::Relayd_WebDef
