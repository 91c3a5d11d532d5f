// How every file of the mine finds its records.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "runtime/core/Value.h"
#include "server/Player.h"
#include "server/World.h"

namespace tillora::server {

// The entry of `list` whose `key` is `id`; null when it has none.
Value entryOf(const Value& list, std::string_view key, int64_t id);
// The player's mine record, in the current mining week, with each of `lists` made an empty list where it is none.
// Refused while the mine lies in ruins.
Value mineOf(const Player& player, std::initializer_list<const char*> lists = {});

// A miner of the owner's that went out with a co-operative team's crew is home once the crew's trip is over, whether
// or not anyone has collected: frees it in `mine`, the owner's mine record, which the caller saves.
void bringCrewMinerHome(World& world, const Player& owner, const Value& mine);

// The miner that wears an item of the equipment list: the one it names that also has it on; null when none does.
Value wearerOf(const Value& mine, const Value& item);
// Takes off everything that a miner wears, with the bonuses that it gave.
void takeOffEquipment(World& world, const Value& mine, const Value& miner);
// What the items that a miner wears add to attributes 6 to 10, as the equipment screen's totals count them: critical
// hit, hit, dodge and toughness in per mille, healing in HP.
std::array<int64_t, 5> wornBattleBonus(World& world, const Value& mine, const Value& miner);

}  // namespace tillora::server
