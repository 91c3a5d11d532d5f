// How every file of the mine finds its records.
#pragma once

#include <initializer_list>
#include <string_view>

#include "runtime/core/Value.h"
#include "server/Player.h"

namespace tillora::server {

// The entry of `list` whose `key` is `id`; null when it has none.
Value entryOf(const Value& list, std::string_view key, int64_t id);
// The player's mine record, with each of `lists` made an empty list where it is none. Refused while the mine lies in
// ruins.
Value mineOf(const Player& player, std::initializer_list<const char*> lists = {});

}  // namespace tillora::server
