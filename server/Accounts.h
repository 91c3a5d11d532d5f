// The accounts that the service starts with, and their sign-ins. Nobody has a password here: whoever can reach the
// loopback port may play any account. Only a digest of each token is stored.
#pragma once

#include <optional>
#include <string>

#include "server/Player.h"

namespace tillora::server {

// Creates what is missing of the tables and the accounts.
void createAccounts(World& world);
bool hasAccount(const std::string& account);

struct Login {
  std::string openId;
  std::string token;
  int64_t expiry = 0;
};

Login signIn(const Player& player);
// Whose login this is; nothing for one that is unknown or has run out.
std::optional<Player> findLogin(World& world, const std::string& openId, const std::string& token);
void signOut(World& world, const std::string& token);

}  // namespace tillora::server
