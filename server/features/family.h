// What other features ask of the families.
#pragma once

#include <cstdint>

#include "server/World.h"

namespace tillora::server {

// Lets the families that the service plays answer the player's applications whose minute is up. One that takes the
// player in leaves a message in the player's mailbox.
void answerFamilyApplications(World& world, int64_t uin);

}  // namespace tillora::server
