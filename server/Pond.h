// What the shops need of the fish pond.
#pragma once

#include "runtime/core/Value.h"
#include "server/Player.h"

namespace tillora::server {

// The pond's level times ten, plus its stars, as Fish::poolLevel asks for it.
int pondLevel(const Player& owner);

// Puts as many of the fry into the pond as it has room for, and the others on the player's shelf. Answers the list
// of those in the pond, as a purchase's `plantfish`.
Value deliverFry(const Player& owner, const Fish& kind, int count);

}  // namespace tillora::server
