// What has lately happened on a player's farm, as their mailbox lists it.
#pragma once

#include <string>

#include "server/Player.h"

namespace tillora::server {

// Notes "<visitor> <deed>" for the owner, `ago` seconds back. What owners do themselves is not noted, nor is the same
// thing twice within a minute.
void noteVisit(const Player& owner, const Player& visitor, const std::string& deed, int64_t ago = 0);

// The latest first: maps of the time "t" and the marked-up text "cn".
Value mailOf(const Player& owner);

}  // namespace tillora::server
