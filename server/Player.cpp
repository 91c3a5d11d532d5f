/*
 * Keeps the players and what they own in the world's database. A Player holds just the ids, name
 * and role of its row; balances, stock, counters, records and friendships are read and written
 * with SQL at each call, so several objects for one player see the same state. That is also why
 * methods that change things are const. Those that take something away check first and throw a
 * Refusal before they write. Larger features store their data as JSON through record() and
 * setRecord().
 */
#include "server/Player.h"

#include <fmt/core.h>

#include <algorithm>

#include "runtime/core/Json.h"
#include "server/Refusal.h"

namespace tillora::server {
namespace {

// The game keeps amounts in 32 bits.
constexpr int64_t kMostOfAnything = 2'000'000'000;
// Indexed by the Currency's number, so the order must follow that enum.
constexpr const char* kCurrencyNames[] = {"金币", "星钻", "点券", "经验", "经验"};

// A negative amount would turn spending into earning and slip past the checks for enough money or
// goods, so each change of an amount starts here.
void requireNotNegative(int64_t amount) {
  if (amount < 0) throw Refusal("数量不正确。", ecode::kMalformed);
}

}  // namespace

// The primary keys do more than identify: REPLACE and ON CONFLICT below rely on them to find the
// row to overwrite. Several statements fill columns by position, so a new or moved column means
// changing those too.
const char* const Player::kTables = R"(
  CREATE TABLE IF NOT EXISTS players (
    uin INTEGER PRIMARY KEY, uid INTEGER UNIQUE, account TEXT UNIQUE, name TEXT, role INTEGER, has_farm INTEGER);
  CREATE TABLE IF NOT EXISTS balances (uin INTEGER, currency INTEGER, amount INTEGER, PRIMARY KEY (uin, currency));
  CREATE TABLE IF NOT EXISTS stock (
    uin INTEGER, shelf INTEGER, id INTEGER, amount INTEGER, locked INTEGER DEFAULT 0, PRIMARY KEY (uin, shelf, id));
  CREATE TABLE IF NOT EXISTS daily (uin INTEGER, counter TEXT, day INTEGER, amount INTEGER, PRIMARY KEY (uin, counter));
  CREATE TABLE IF NOT EXISTS records (uin INTEGER, key TEXT, json TEXT, PRIMARY KEY (uin, key));
  CREATE TABLE IF NOT EXISTS friendships (uin INTEGER, friend INTEGER, PRIMARY KEY (uin, friend));
)";

// Keeps a pointer to the world, which must outlive the player.
Player::Player(World& world, const Row& row)
    : world_(&world),
      uin_(row["uin"].number()),
      uId_(row["uid"].number()),
      name_(row["name"].text()),
      role_(Role(row["role"].integer())) {}

// The statement must take one parameter, the key. No row gives nullopt.
std::optional<Player> Player::find(World& world, const char* sql, const Cell& key) {
  const std::optional<Row> row = world.database.row(sql, {key});
  return row ? std::optional(Player(world, *row)) : std::nullopt;
}

std::vector<Player> Player::list(World& world, const std::vector<Row>& rows) {
  std::vector<Player> players;
  for (const Row& row : rows) players.push_back(Player(world, row));
  return players;
}

std::optional<Player> Player::byUin(World& world, int64_t uin) {
  return find(world, "SELECT * FROM players WHERE uin = ?", uin);
}

std::optional<Player> Player::byUId(World& world, int64_t uId) {
  return find(world, "SELECT * FROM players WHERE uid = ?", uId);
}

std::optional<Player> Player::byAccount(World& world, const std::string& account) {
  return find(world, "SELECT * FROM players WHERE account = ?", account);
}

std::vector<Player> Player::withFarms(World& world) {
  return list(world, world.database.rows("SELECT * FROM players WHERE has_farm ORDER BY uin"));
}

bool Player::hasFarm() const { return database().number("SELECT has_farm FROM players WHERE uin = ?", {uin_}) != 0; }

// Level n takes 100 * n * (n + 1) experience in all: 200 for level 1, 600 for level 2, 1200 for
// level 3. With 599 the loop stops at 1. The 64-bit factor keeps the product from overflowing.
int Player::level() const {
  const int64_t experience = balance(Currency::Experience);
  int level = 0;
  while (int64_t{100} * (level + 1) * (level + 2) <= experience) ++level;
  return level;
}

void Player::requireLevel(int needed) const {
  if (level() < needed) throw Refusal(fmt::format("您的等级不足，需要{}级。", needed));
}

int64_t Player::balance(Currency currency) const {
  return database().number("SELECT amount FROM balances WHERE uin = ? AND currency = ?", {uin_, int(currency)});
}

// REPLACE serves for the first earning as for later ones. What goes beyond the cap is lost:
// 1,999,999,990 and 100 more make 2,000,000,000.
void Player::earn(Currency currency, int64_t amount) const {
  requireNotNegative(amount);
  database().run("REPLACE INTO balances VALUES (?, ?, ?)",
                 {uin_, int(currency), std::min(balance(currency) + amount, kMostOfAnything)});
}

void Player::spend(Currency currency, int64_t amount) const {
  requireNotNegative(amount);
  // Checked before the update, which would otherwise take the balance below zero.
  if (balance(currency) < amount) {
    throw Refusal(fmt::format("您的{}不足。", kCurrencyNames[int(currency)]), ecode::kCannotAfford);
  }
  database().run("UPDATE balances SET amount = amount - ? WHERE uin = ? AND currency = ?",
                 {amount, uin_, int(currency)});
}

int Player::count(Shelf shelf, int id) const {
  return int(
      database().number("SELECT amount FROM stock WHERE uin = ? AND shelf = ? AND id = ?", {uin_, int(shelf), id}));
}

std::vector<Stock> Player::stock(Shelf shelf) const {
  std::vector<Stock> goods;
  for (const Row& row :
       database().rows("SELECT * FROM stock WHERE uin = ? AND shelf = ? ORDER BY id", {uin_, int(shelf)})) {
    goods.push_back({row["id"].integer(), row["amount"].integer(), row["locked"].number() != 0});
  }
  return goods;
}

void Player::add(Shelf shelf, int id, int amount) const {
  requireNotNegative(amount);
  // Otherwise an empty row would appear and be listed by stock().
  if (amount == 0) return;
  // New goods start unlocked by the column's default. For goods already there only the amount
  // changes, so a lock stays.
  database().run(
      "INSERT INTO stock (uin, shelf, id, amount) VALUES (?, ?, ?, ?) "
      "ON CONFLICT DO UPDATE SET amount = min(amount + excluded.amount, ?)",
      {uin_, int(shelf), id, amount, kMostOfAnything});
}

// Does not look at the lock; a caller to whom it matters has to ask for it.
void Player::take(Shelf shelf, int id, int amount) const {
  requireNotNegative(amount);
  if (count(shelf, id) < amount) throw Refusal("您没有足够的物品。");
  database().run("UPDATE stock SET amount = amount - ? WHERE uin = ? AND shelf = ? AND id = ?",
                 {amount, uin_, int(shelf), id});
  // An item that is used up loses its row and with it its lock, so it comes back unlocked.
  database().run("DELETE FROM stock WHERE uin = ? AND amount = 0", {uin_});
}

void Player::setLocked(Shelf shelf, int id, bool locked) const {
  // An update that touches no row means the player has none of the item, as take() leaves no empty
  // rows.
  if (!database().run("UPDATE stock SET locked = ? WHERE uin = ? AND shelf = ? AND id = ?",
                      {locked, uin_, int(shelf), id})) {
    throw Refusal("您没有这种物品。");
  }
}

// Sends each type of item to its shelf or currency, where negative amounts are refused. A type or
// mine item without a place throws std::invalid_argument and not a Refusal, as the fault lies with
// the caller's data and not with the player.
void Player::grant(int itemType, int id, int amount) const {
  switch (itemType) {
    case item_type::kSeed: return add(Shelf::Seeds, id, amount);
    case item_type::kFertiliser: return add(Shelf::Fertilisers, id, amount);
    case item_type::kFish: return add(Shelf::Fry, id, amount);
    case item_type::kFishFood: return add(Shelf::FishFood, id, amount);
    case item_type::kVirtual: return add(Shelf::VirtualItems, id, amount);
    case item_type::kGold: return earn(Currency::Gold, amount);
    case item_type::kExperience: return earn(Currency::Experience, amount);
    case item_type::kCoupons: return earn(Currency::Coupons, amount);
    case item_type::kDiamonds: return earn(Currency::Diamonds, amount);
    case item_type::kMine:
      if (id == item_type::kMineGems) return earnMineGems(amount);
      throw std::invalid_argument(fmt::format("the mine's item {} is given nowhere", id));
    default: throw std::invalid_argument(fmt::format("there is no shelf for items of type {}", itemType));
  }
}

void Player::earnMineGems(int64_t amount) const {
  requireNotNegative(amount);
  const Value mine = record("mine");
  // A player without the record gets a null value from record(), which is no map.
  if (!mine.isMap()) throw Refusal("矿山还没有修复", -101);
  mine.set("baoshi", std::min(mine["baoshi"].toInt64() + amount, kMostOfAnything));
  // The record is a copy parsed from JSON; the gems count only once it is stored again.
  setRecord("mine", mine);
}

// Nothing resets the counters: a row from another day does not match, and the next addToday()
// overwrites it.
int Player::countToday(const std::string& counter) const {
  return int(database().number("SELECT amount FROM daily WHERE uin = ? AND counter = ? AND day = ?",
                               {uin_, counter, world_->today()}));
}

int Player::addToday(const std::string& counter, int amount, int limit) const {
  const int before = countToday(counter);
  // With 8 counted, a limit of 10 and an amount of 5, 2 are added and returned; the next call adds
  // 0. The outer max covers a count already above the limit. Callers must go by the result, not by
  // the amount they asked for.
  const int added = std::max(0, std::min(amount, limit - before));
  database().run("REPLACE INTO daily VALUES (?, ?, ?, ?)", {uin_, counter, world_->today(), before + added});
  return added;
}

// Null when there is no such record or its text is not valid JSON.
Value Player::record(const std::string& key) const {
  const std::optional<Row> row = database().row("SELECT json FROM records WHERE uin = ? AND key = ?", {uin_, key});
  return row ? parseJson((*row)["json"].text()).value_or(Value()) : Value();
}

void Player::setRecord(const std::string& key, const Value& value) const {
  database().run("REPLACE INTO records VALUES (?, ?, ?)", {uin_, key, toJson(value)});
}

std::vector<Player> Player::friends() const {
  return list(
      *world_,
      database().rows("SELECT * FROM players WHERE uin IN (SELECT friend FROM friendships WHERE uin = ?) ORDER BY uin",
                      {uin_}));
}

bool Player::isFriendOf(const Player& other) const {
  return database().number("SELECT 1 FROM friendships WHERE uin = ? AND friend = ?", {uin_, other.uin_}) != 0;
}

// Writes or removes both directions in one statement, so friendship stays mutual. The numbered
// parameters let two values fill both pairs, and befriending twice changes nothing.
void Player::setFriend(const Player& other, bool friends) const {
  database().run(friends ? "REPLACE INTO friendships VALUES (?1, ?2), (?2, ?1)"
                         : "DELETE FROM friendships WHERE (uin, friend) IN (VALUES (?1, ?2), (?2, ?1))",
                 {uin_, other.uin_});
}

}  // namespace tillora::server
