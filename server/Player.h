// A handle to one account: who it is, what it owns, and its friends. Every call reads or writes the database, so two
// handles to one player never disagree. Whatever takes something away refuses the request when there is too little.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Value.h"
#include "server/World.h"

namespace tillora::server {

// The numbers of these three enumerations are stored.
enum class Role {
  Farmer,
  Newcomer,
  Veteran,
  Neighbour,  // Played by the service, and everyone's friend.
  Stranger,   // Played by the service, and nobody's friend at first.
};

enum class Currency { Gold, Diamonds, Coupons, Experience, LandExperience };

enum class Shelf { Seeds, Crops, Fertilisers, Fry, Fish, FishFood, VirtualItems };

struct Stock {
  int id = 0;
  int amount = 0;
  bool locked = false;
};

class Player {
 public:
  static const char* const kTables;

  static std::optional<Player> byUin(World& world, int64_t uin);
  static std::optional<Player> byUId(World& world, int64_t uId);
  static std::optional<Player> byAccount(World& world, const std::string& account);
  static std::vector<Player> withFarms(World& world);

  World& world() const { return *world_; }
  int64_t uin() const { return uin_; }
  int64_t uId() const { return uId_; }
  const std::string& name() const { return name_; }
  Role role() const { return role_; }
  bool isPlayedByService() const { return role_ == Role::Neighbour || role_ == Role::Stranger; }
  bool hasFarm() const;
  bool operator==(const Player& other) const { return uin_ == other.uin_; }

  int level() const;
  void requireLevel(int level) const;

  int64_t balance(Currency currency) const;
  void earn(Currency currency, int64_t amount) const;
  void spend(Currency currency, int64_t amount) const;

  int count(Shelf shelf, int id) const;
  // What lies there, by id.
  std::vector<Stock> stock(Shelf shelf) const;
  void add(Shelf shelf, int id, int amount) const;
  void take(Shelf shelf, int id, int amount) const;
  void setLocked(Shelf shelf, int id, bool locked) const;
  // Gives a prize named by an item type code: a currency, goods for their shelf, or the mine's gems.
  void grant(int itemType, int id, int amount) const;

  // A counter that starts from 0 every day.
  int countToday(const std::string& counter) const;
  // Adds as much of `amount` as stays within `limit`, and answers how much that was.
  int addToday(const std::string& counter, int amount, int limit) const;

  // A JSON value under a feature's own key, for state that needs no table. Undefined until it is first set.
  Value record(const std::string& key) const;
  void setRecord(const std::string& key, const Value& value) const;

  std::vector<Player> friends() const;
  bool isFriendOf(const Player& other) const;
  // Friendship is mutual.
  void setFriend(const Player& other, bool friends) const;

 private:
  Player(World& world, const Row& row);
  static std::optional<Player> find(World& world, const char* sql, const Cell& key);
  static std::vector<Player> list(World& world, const std::vector<Row>& rows);
  Database& database() const { return world_->database; }
  // Into the mine's record, which is refused while the mine lies in ruins.
  void earnMineGems(int64_t amount) const;

  World* world_;
  int64_t uin_;
  int64_t uId_;
  std::string name_;
  Role role_;
};

}  // namespace tillora::server
