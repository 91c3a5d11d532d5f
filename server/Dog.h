// The watch dog. It keeps watch while it has food; a farm without a dog gets one with its first food.
#pragma once

#include <cstdint>

#include "server/Player.h"

namespace tillora::server {

bool isDogAwake(const Player& owner);
void feedDog(const Player& owner, int64_t seconds);

}  // namespace tillora::server
