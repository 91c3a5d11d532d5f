#include "game/control/http/RequestEvent.h"

namespace tillora {

std::string RequestResultEvent::errorText(std::string_view fallback) const {
  return data["errorContent"].textOr(data["direction"].textOr(fallback));
}

}  // namespace tillora
