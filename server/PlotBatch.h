// Requests whose `place` is one plot or a comma list of them.
#pragma once

#include "server/Call.h"
#include "server/Farm.h"

namespace tillora::server {

// Works on one plot, and throws its Refusal, if any, before it changes anything.
using PlotOperation = Value (*)(Call& call, Farm& farm, Plot& plot);

// Runs the operation on each plot of `owner` that the request names. One plot gets one answer, and several get a list
// in which a refused plot does not stop the others. Every answer names its plot and tells its weeds, pests and water.
Value forEachPlace(Call& call, const Player& owner, PlotOperation operation);

}  // namespace tillora::server
