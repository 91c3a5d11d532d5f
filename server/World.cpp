/*
 * Numbers the local calendar days by reading local clock fields as UTC.
 */
#include "server/World.h"

#include "runtime/core/Date.h"
#include "runtime/core/Numbers.h"

namespace tillora::server {

int64_t World::today() const { return toInt64(Date::at(double(now) * 1000).timeUtc() / 1000) / kDay; }

}  // namespace tillora::server
