// What one file under features/ adds to the service. Defining a Feature is all it takes; see docs/service.md.
#pragma once

#include <string>
#include <vector>

#include "runtime/core/Value.h"
#include "server/Call.h"
#include "server/Player.h"
#include "server/Refusal.h"

namespace tillora::server {

// What a request must bring. Without it the answer is -10004, or -20001 when only the farm is missing.
enum class Access {
  Farm,       // The login cookie and the signature, of an account that has a farm.
  Account,    // The cookie and the signature.
  Cookie,     // The cookie alone, for what the game sends outside its request service.
  Signature,  // The signature alone, for guests.
  Open,
};

struct Route {
  // A path, which may end in "*", and after a "?" the values that fields of the query or form must have. Of several
  // that fit, the one with the longest path and then the most fields wins.
  std::string pattern;
  // A map or a list is sent as JSON, a text as it stands, and undefined as "404 Not Found".
  Value (*handler)(Call& call);
  Access access = Access::Farm;
};

class Feature {
 public:
  struct Parts {
    std::string name;
    // "CREATE TABLE IF NOT EXISTS" statements.
    const char* tables = nullptr;
    std::vector<Route> routes;
    // Gives a farm its first state: once for each player, when the farm or this feature is new.
    void (*seed)(const Player& player) = nullptr;
    // Adds to the record of a player that home data and the friend list carry.
    void (*describe)(const Player& player, const Value& user) = nullptr;
    // Adds to the home data of `owner`'s farm, which call.player() is looking at.
    void (*homeData)(Call& call, const Player& owner, const Value& home) = nullptr;
  };

  explicit Feature(Parts parts);

  // By name.
  static const std::vector<Parts>& all();
  static const Route* findRoute(const Request& request);
};

// Runs the `seed` of every feature that has not met this player yet.
void seedFarm(const Player& player);
// The player's public record: number, name, experience, gold, coupons and whatever the features add.
Value describePlayer(const Player& player);

// An answer of success: `ecode` 0, `code` 1 and the given fields.
Value ok(std::initializer_list<Value::Entry> fields = {});
// A handler for requests that need nothing done.
Value acknowledge(Call& call);

}  // namespace tillora::server
