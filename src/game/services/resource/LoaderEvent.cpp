/*
 * Renders an event as one line of text, with "null" for a missing item or loader and the message
 * only when there is one; tags and byte counts are left out.
 */
#include "game/services/resource/LoaderEvent.h"

#include <fmt/core.h>

#include "game/services/resource/Resource.h"
#include "runtime/core/Numbers.h"

namespace tillora {

std::string LoaderEvent::toString() const {
  return fmt::format(
      "[LoaderEvent type={} percentQueue={} percentItem={} item={} queue_count={} fail_count={} queue_length={} "
      "loader={}{}]",
      type, toText(percentQueue), toText(percentItem), item ? item->toString() : "null", queue_count, fail_count,
      queue_length, loader ? "[LoadManager]" : "null", msg.empty() ? "" : " msg=" + msg);
}

}  // namespace tillora
