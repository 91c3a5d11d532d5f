/*
 * Seeds the database with a fixed table of accounts and keeps their sign-ins. createAccounts has
 * to run first, as it makes the tables that the rest read and write. signIn then hands out a
 * random token and stores its digest beside the player's uin and an expiry. findLogin hashes the
 * token it is given and looks for that digest, and signOut deletes it.
 */
#include "server/Accounts.h"

#include <algorithm>

#include "runtime/core/Codecs.h"
#include "runtime/core/Text.h"
#include "server/Secrets.h"

namespace tillora::server {
namespace {

constexpr int64_t kLoginLife = 90 * kDay;
constexpr size_t kTokenLength = 32;
// A farm's id is its account number plus this, so that a mix-up of the two shows.
constexpr int64_t kFarmIdOffset = 500'000;

struct Account {
  int64_t uin;
  const char* account;
  const char* name;
  Role role;
  int level;
  int gold;
  int diamonds;
  int coupons;
};

// The rows of neighbours and strangers stop after the gold, which leaves their diamonds and
// coupons at zero.
constexpr Account kAccounts[] = {
    {10001, "farmer", "麦田守望", Role::Farmer, 30, 120'000, 200, 300},
    {10002, "newcomer", "小芽", Role::Newcomer, 0, 500, 10, 3000},  // Coupons for the repair of the mine.
    {10003, "veteran", "老把式", Role::Veteran, 80, 9'000'000, 9000, 20'000},
    {20001, "neighbour1", "桃花阿婆", Role::Neighbour, 58, 860'000},
    {20002, "neighbour2", "南瓜大叔", Role::Neighbour, 47, 420'000},
    {20003, "neighbour3", "青禾", Role::Neighbour, 39, 210'000},
    {20004, "neighbour4", "稻草人", Role::Neighbour, 34, 150'000},
    {20005, "neighbour5", "山间小溪", Role::Neighbour, 28, 76'000},
    {20006, "neighbour6", "豆豆", Role::Neighbour, 24, 52'000},
    {20007, "neighbour7", "晚风", Role::Neighbour, 20, 33'000},
    {20008, "neighbour8", "胖萝卜", Role::Neighbour, 16, 21'000},
    {20009, "neighbour9", "采蘑菇的猫", Role::Neighbour, 12, 9800},
    {20010, "neighbour10", "阿牛", Role::Neighbour, 9, 5400},
    {20011, "neighbour11", "蒲公英", Role::Neighbour, 6, 2600},
    {20012, "neighbour12", "小满", Role::Neighbour, 3, 900},
    {30001, "stranger1", "远山", Role::Stranger, 26, 61'000},
    {30002, "stranger2", "柳叶儿", Role::Stranger, 14, 15'000},
    {30003, "stranger3", "赶集人", Role::Stranger, 7, 3100},
    {30004, "stranger4", "牧羊姑娘", Role::Stranger, 41, 240'000},
    {30005, "stranger5", "石磨坊", Role::Stranger, 19, 28'000},
    {30006, "stranger6", "雨后春笋", Role::Stranger, 5, 1800},
};

// Experience is earned as a total counted from zero. Level 30 starts at 100 * 30 * 31 = 93,000,
// and 80 * 30 = 2,400 more puts the player part of the way to level 31, which by the same formula
// starts at 99,200. Level 0 gets none.
void fund(const Player& player, const Account& account) {
  const int levelStart = 100 * account.level * (account.level + 1);
  const int partOfLevel = 80 * account.level;
  player.earn(Currency::Experience, levelStart + partOfLevel);
  player.earn(Currency::Gold, account.gold);
  player.earn(Currency::Diamonds, account.diamonds);
  player.earn(Currency::Coupons, account.coupons);
}

// Worked out from the uin alone, so it is the same at every sign-in and needs no column.
std::string openIdOf(const Player& player) { return toUpper(md5Hex("open id " + std::to_string(player.uin()))); }

}  // namespace

void createAccounts(World& world) {
  world.database.runScript(Player::kTables);
  world.database.runScript("CREATE TABLE IF NOT EXISTS logins (digest TEXT PRIMARY KEY, uin INTEGER, expiry INTEGER)");
  for (const Account& account : kAccounts) {
    // An account that is already there is ignored and counts as no changed row, so a restart does
    // not fund it a second time.
    const bool isNew = world.database.run("INSERT OR IGNORE INTO players VALUES (?, ?, ?, ?, ?, ?)",
                                          {account.uin, account.uin + kFarmIdOffset, account.account, account.name,
                                           int(account.role), account.role != Role::Newcomer});
    if (isNew) fund(*Player::byUin(world, account.uin), account);
  }
}

bool hasAccount(const std::string& account) {
  return std::ranges::any_of(kAccounts, [&](const Account& known) { return account == known.account; });
}

Login signIn(const Player& player) {
  World& world = player.world();
  Login login{openIdOf(player), randomText(kTokenLength), world.now + kLoginLife};
  // Clears out the expired logins of all players. findLogin asks for expiry > now, so a login ends
  // at the very moment of its expiry in both places.
  world.database.run("DELETE FROM logins WHERE expiry <= ?", {world.now});
  world.database.run("INSERT INTO logins VALUES (?, ?, ?)", {sha256Hex(login.token), player.uin(), login.expiry});
  return login;
}

std::optional<Player> findLogin(World& world, const std::string& openId, const std::string& token) {
  // Without a live login the query gives 0, a uin that no account in the table has.
  std::optional<Player> player = Player::byUin(
      world,
      world.database.number("SELECT uin FROM logins WHERE digest = ? AND expiry > ?", {sha256Hex(token), world.now}));
  return player && openIdOf(*player) == openId ? player : std::nullopt;
}

void signOut(World& world, const std::string& token) {
  world.database.run("DELETE FROM logins WHERE digest = ?", {sha256Hex(token)});
}

}  // namespace tillora::server
