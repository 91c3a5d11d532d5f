// An application event: a type and one value of any kind. Every Event carries data, so dispatch(type, data) does as
// well.
#pragma once

#include "runtime/core/Event.h"

namespace tillora {

using CommonEvent = Event;

}  // namespace tillora
