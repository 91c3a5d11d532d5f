// One request as its handler sees it: who asks, and the fields of its form and query. Reading a field that is missing
// or malformed refuses the request.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/Http.h"
#include "server/Player.h"

namespace tillora::server {

class Call {
 public:
  Call(World& world, const Request& request, std::optional<Player> player)
      : world(world), request(request), player_(std::move(player)) {}

  World& world;
  const Request& request;
  // Of an answer that is a text.
  std::string contentType = "text/plain; charset=utf-8";

  // Who is signed in.
  const Player& player() const { return player_.value(); }
  // Whose farm the request is about: the friend that `ownerId` names, or else the player.
  Player owner() const;
  // The player, who must also be the owner.
  const Player& playerAtHome() const;
  bool isFromIos() const { return text("platform", "") == "13"; }

  bool has(const std::string& name) const { return request.field(name) != nullptr; }
  std::string text(const std::string& name) const;
  std::string text(const std::string& name, const std::string& fallback) const;
  int64_t number(const std::string& name) const;
  int integer(const std::string& name, int lowest = 0, int highest = INT32_MAX) const;
  // A comma list.
  std::vector<int64_t> numbers(const std::string& name) const;

 private:
  std::optional<Player> player_;
};

}  // namespace tillora::server
