// What the mine's files share of each other's records.
#pragma once

#include "runtime/core/Value.h"
#include "server/World.h"
#include "server/features/mineRecords.h"

namespace tillora::server {

// A new miner of a type, at its starting values.
Value newMiner(World& world, int id);
// Adds to a warehouse entry of the mine record, or appends one; nothing for an amount of 0 or less.
void addItem(const Value& mine, int id, int amount);
// The offers of a new mine, the same for every mine.
Value firstMinerOffers();

}  // namespace tillora::server
