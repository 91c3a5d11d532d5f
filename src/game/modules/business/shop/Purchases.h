// Steps of a purchase that the gold shop and the coupon shop have in common.
#pragma once

#include "runtime/core/Value.h"

namespace tillora {

class IFarmApplication;

namespace purchases {

// Whether the host has the level; if not, the player is told.
bool checkLevel(IFarmApplication& app, int levelNeeded);
// Shows the fry that the server has put straight into the pond, credits their experience, and answers their number.
int stockPond(IFarmApplication& app, const Value& plantfish);

}  // namespace purchases
}  // namespace tillora
