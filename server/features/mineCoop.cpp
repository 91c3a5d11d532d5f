// The mine's co-operative teams: the lobby of teams with their presidents, vice presidents and members, applications,
// founding and dissolving, the team's coins, warehouse and three tools, each member's contribution points and shop,
// and the team's mine, where a crew of up to five miners digs for two hours. A team is one record; who belongs where
// is read from the records, so a player is in at most one team. The service's players run most teams: the president
// of 1002 takes in whoever applies after a minute, and a team founded in the game gets two applicants at once.
#include <algorithm>
#include <array>
#include <optional>

#include "runtime/core/Json.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/core/Xml.h"
#include "server/Feature.h"
#include "server/features/mineRecords.h"

namespace tillora::server {
namespace {

// A team is a single row, and its members, applications, crew, tools and warehouse all sit inside
// the JSON in `data`. No column holds a player, so finding someone's team means reading the
// records through.
constexpr char kTables[] = "CREATE TABLE IF NOT EXISTS mine_teams (id INTEGER PRIMARY KEY, data TEXT NOT NULL)";

// The positions are also ranks, where a smaller number stands higher. manage() relies on that
// order when it compares two positions, so a new position has to fit into it.
constexpr int kPresident = 1;
constexpr int kVice = 2;
constexpr int kMember = 3;
constexpr int kMaxVice = 2;
constexpr int kFoundingPrice = 300;  // Star diamonds, for a mine of level 65 or less or a second team.
// The bound is inclusive: a mine of level 65 still pays, and one of level 66 founds its first team
// for nothing.
constexpr int kFreeFoundingLevel = 65;
constexpr int kRenamePrice = 100;
// Both lengths are compared with utf16Length, so a common Chinese character counts as one and not
// as its three UTF-8 bytes.
constexpr int kNameLength = 6;
constexpr int kNoticeLength = 20;
// How long a dissolution stays pending. Until settle() finds this time over, dissolve() with type
// 3 can still call it off.
constexpr int64_t kDissolveTime = kDay;
constexpr int kRefreshPrice = 20;  // Contribution points.
// Must not exceed the size of kStock, because drawShop() takes this many different entries from
// it.
constexpr int kShopOffers = 8;
constexpr int kRecommended = 7;
constexpr int kCrew = 5;
constexpr int64_t kTripTime = 2 * kHour;
constexpr int64_t kAcceptAfter = kMinute;
// The lowest number that create() gives out, even when the table holds no team.
constexpr int kFirstSerial = 1001;
constexpr int kMineItem = 99;   // The type code of an ore.
constexpr int kMineTool = 111;  // The type code of a mine tool or prop.
// Item ids below this are shown as ores and the others as tools: 14 is listed with kMineItem, 106
// with kMineTool.
constexpr int kFirstTool = 100;

// Sent by index() as an ordinary answer, not thrown, so that the cleared notice flag is stored.
constexpr int kDissolved = -111;
constexpr int kOneMinerEach = -105;

// The three tools: base bonus per level; strengthening adds 5 per cent of the base per level.
constexpr std::array<int, 3> kToolBase{40, 25, 15};
constexpr int kIntensifyShare = 5;

// Reads the field in 64 bits, as needed for times, coins and uins; toInt() serves for small
// figures such as levels and positions.
int64_t num(const Value& record, std::string_view key) { return record[key].toInt64(); }

// Takes out all entries that match, not just the first, and leaves the list as it is when there
// are none. The change is made in the list itself, so the caller still has to save the record
// around it.
void removeWhere(const Value& list, std::string_view key, int64_t id) {
  std::erase_if(list.items(), [&](const Value& entry) { return num(entry, key) == id; });
}

// ---- Configuration.

const Xml& coopCfg(World& world) { return world.catalog.cooperative(); }

// The number of rows serves as the highest level, which holds as long as their ids run from 1
// without gaps. raiseTool() also uses it as the number of cost rows for one tool.
int maxLevel(World& world) {
  return static_cast<int>(coopCfg(world).child("cooperation_upLvlist").children("cooperation_upLv").size());
}

// A row's id is the level it describes. The result tests false when there is no such row, as
// maxMembers() does.
Xml levelRow(World& world, int id) {
  return coopCfg(world).child("cooperation_upLvlist").childWhere("cooperation_upLv", "id", std::to_string(id));
}

// A level without a row in the configuration still gets a limit, 15, so the team can go on taking
// members.
int maxMembers(World& world, int level) {
  const Xml row = levelRow(world, level);
  return row ? row.value("maxTeamMember").toInt() : 15;
}

// The unit price of an item in one of the two sale lists, or 0.
int salePrice(World& world, const char* list, const char* entry, int id) {
  // The items lie one step down, inside the sale entries, so the search goes through the entries
  // in order and the first one that lists the item sets the price.
  for (const Xml& sale : coopCfg(world).child(list).children(entry)) {
    if (const Xml item = sale.childWhere("itemlist", "itemId", std::to_string(id))) return item.value("num").toInt();
  }
  // Callers read 0 as "not for sale" and refuse or skip the item.
  return 0;
}
// What one item from the team's warehouse brings, in team coins.
int teamSalePrice(World& world, int id) {
  return salePrice(world, "self_warehouse_salelist", "self_warehouse_sale", id);
}
// What one item handed to the team earns its giver, in contribution points. It also decides which
// of a player's own items warehouse() shows.
int contributionPrice(World& world, int id) {
  return salePrice(world, "cooperation_tool_salelist", "cooperation_tool_sale", id);
}

// An id that the configuration does not know gets a general name, so a list with such an item can
// still be shown.
std::string itemName(World& world, int id) {
  const Xml item = world.catalog.addon().child("mineCfg").child("items").childWhere("item", "id", std::to_string(id));
  return item ? item.attribute("name") : "矿山道具";
}

// ---- Records.

std::optional<Value> team(World& world, int64_t id) {
  // The result is empty both when the number is unknown and when the stored text does not parse.
  // The record is a copy read from the table: changes to it last only if save() follows.
  const std::optional<Row> row = world.database.row("SELECT data FROM mine_teams WHERE id = ?", {id});
  if (!row) return std::nullopt;
  return parseJson((*row)["data"].text());
}

// Writes the whole record over the old row, or as a new row if the serial is not there yet. One
// call therefore keeps changes made anywhere inside the record, and replaces whatever was stored
// since it was read.
void save(World& world, const Value& record) {
  world.database.run("REPLACE INTO mine_teams (id, data) VALUES (?, ?)", {num(record, "serialId"), toJson(record)});
}

// Rows that do not parse are passed over. The order by id is what gives the lobby lists their
// order and decides which team teamOf() meets first.
std::vector<Value> teams(World& world) {
  std::vector<Value> found;
  for (const Row& row : world.database.rows("SELECT data FROM mine_teams ORDER BY id")) {
    if (std::optional<Value> record = parseJson(row["data"].text())) found.push_back(*record);
  }
  return found;
}

// Falls back to the number itself, so lists can name uins that have no player behind them.
std::string nameOf(World& world, int64_t uin) {
  const std::optional<Player> player = Player::byUin(world, uin);
  return player ? player->name() : std::to_string(uin);
}

// An unknown player has level 0. A player without a mine record gets a made-up level from 1 to 20
// that stays the same for its uin: for 20001, 140007 % 20 is 7, so the level is 8.
int mineLevelOf(World& world, int64_t uin) {
  const std::optional<Player> player = Player::byUin(world, uin);
  if (!player) return 0;
  const Value mine = player->record("mine");
  return mine.isMap() ? mine["lv"].toInt() : 1 + static_cast<int>(uin * 7 % 20);
}

// `contribution` is the balance that the shop spends, while `historyContribution` is not reduced
// by spending and `thisWeekContribution` goes back to 0 when settle() sees a new week.
Value newMember(int64_t uin, int position) {
  return Value::map({{"uin", uin},
                     {"position", position},
                     {"thisWeekContribution", 0},
                     {"historyContribution", 0},
                     {"contribution", 0}});
}

// The president is recorded twice, as `leaderUin` and as a member with kPresident, and the two
// must change together. Tools start at level 1 without strengthening, one for each entry of
// kToolBase, because toolSlot() pairs them by index.
Value newTeam(World& world, int64_t serial, const std::string& name, const std::string& notice, int64_t leader) {
  const Value tools = Value::list();
  for (size_t i = 0; i < kToolBase.size(); ++i) tools.push(Value::map({{"equipmentLv", 1}, {"intensifyLv", 0}}));
  return Value::map({{"serialId", serial},
                     {"teamName", name},
                     {"announcement", notice},
                     {"lumoGroup", ""},
                     {"teamLv", 1},
                     {"coin", 0},
                     {"leaderUin", leader},
                     {"dessolveTime", 0},
                     {"acceptsAfterMinute", false},
                     {"member_list", Value::list({newMember(leader, kPresident)})},
                     {"applies", Value::list()},
                     {"warehouse", Value::list()},
                     {"tools", tools},
                     {"crew", Value::list()},
                     {"departureTime", 0},
                     {"day", world.today()},
                     {"week", weekOf(world.today())}});
}

// A departure time of 0 means that the crew has not set out. The trip counts as over from the
// exact moment that start plus kTripTime is reached, and stays so until harvest() sets the time
// back to 0.
bool tripOver(const Value& record, int64_t now) {
  const int64_t start = num(record, "departureTime");
  return start != 0 && start + kTripTime <= now;
}

// A crew miner that is back is free again in its owner's mine. Each comes home once, so that a miner who has gone out
// again since is left at its work.
void freeCrewMiner(const Value& mine, const Value& entry) {
  // The mark on the crew entry is what makes this happen once. Neither the mine nor the team's
  // record is stored here, so the caller has to store both, or the miner would be freed again
  // later.
  if (entry["home"].truthy()) return;
  entry.set("home", true);
  // A miner that is no longer in the mine is simply passed over; the entry is marked as home all
  // the same.
  if (const Value own = entryOf(mine["miner"], "id", num(entry, "mineId")); own.isMap()) own.set("dispatch_t", 0);
}

void comeHome(World& world, const Value& entry) {
  // Checked before the owner is loaded, so that settling a team whose crew waits for the harvest
  // does not rewrite the owners' mines at each request.
  if (entry["home"].truthy()) return;
  if (std::optional<Player> owner = Player::byUin(world, num(entry, "uin"))) {
    if (const Value mine = owner->record("mine"); mine.isMap()) {
      freeCrewMiner(mine, entry);
      owner->setRecord("mine", mine);
    }
  }
  // Also set when the owner or the mine is missing, where freeCrewMiner() was not reached.
  // Otherwise the entry would be tried again each time the team is settled.
  entry.set("home", true);
}

// Ends a dissolution that has run its time, and lets the president of a welcoming team take in who waited a minute.
// Every player of a dissolved team is told so once, at the next index.
bool settle(World& world, const Value& record) {
  // The crew comes first, as its return must not depend on whether the team lives on. Then come
  // the dissolution, the change of day or week and the applicants, and the record is saved at the
  // end.
  if (tripOver(record, world.now)) {
    for (const Value& entry : record["crew"].values()) comeHome(world, entry);
  }
  const int64_t started = num(record, "dessolveTime");
  if (started != 0 && started + kDissolveTime <= world.now) {
    for (const Value& member : record["member_list"].values()) {
      if (std::optional<Player> player = Player::byUin(world, num(member, "uin")); player) {
        Value coop = player->record("coop");
        // A player who has no record of this kind yet gets one here, so the notice reaches members
        // who never opened the shop or founded a team.
        if (!coop.isMap()) coop = Value::map();
        coop.set("dissolved", true);
        player->setRecord("coop", coop);
      }
    }
    // Frees the crew even if its trip is still running or it never set out. With the record
    // deleted, nothing would be left to clear `dispatch_t`, and the miners would stay busy.
    for (const Value& entry : record["crew"].values()) comeHome(world, entry);
    world.database.run("DELETE FROM mine_teams WHERE id = ?", {num(record, "serialId")});
    // Tells the caller that the team is gone. The record must not be saved after this, since
    // REPLACE would bring the deleted row back.
    return false;
  }
  if (num(record, "day") != world.today()) {
    // A team kept from before it knew its week has never seen a day change, so its week is that of its day.
    const int64_t was = record.has("week") ? num(record, "week") : weekOf(num(record, "day"));
    record.set("day", world.today());
    const int64_t week = weekOf(world.today());
    // The counters are cleared when the week differs, whatever the day. Several weeks without a
    // visit therefore lead to one reset, at the next time the team is settled.
    if (was != week) {
      record.set("week", week);
      for (const Value& member : record["member_list"].values()) member.set("thisWeekContribution", 0);
    }
  }
  if (record["acceptsAfterMinute"].truthy()) {
    // Those who have to go on waiting are gathered in a new list, which replaces the old one after
    // the loop, so the list is not changed while it is being read.
    const Value waiting = Value::list();
    for (const Value& apply : record["applies"].values()) {
      const int64_t uin = num(apply, "uin");
      // Reads the plain records with teams(). settledTeams() or teamOf() would call settle() again
      // for this same team and never come to an end.
      const bool free = std::ranges::none_of(
          teams(world), [&](const Value& other) { return entryOf(other["member_list"], "uin", uin).isMap(); });
      // Worked out anew for each applicant, because the push below fills a place. With 14 members
      // of 15, the first one who qualifies gets in and the next one waits.
      const bool room = static_cast<int>(record["member_list"].size()) < maxMembers(world, record["teamLv"].toInt());
      // Someone who applied at time t can be taken in from t + kAcceptAfter on. Applicants who
      // have joined another team, or for whom there is no room, stay on the list and are looked at
      // again next time.
      if (num(apply, "date") + kAcceptAfter > world.now || !free || !room) {
        waiting.push(apply);
        continue;
      }
      record["member_list"].push(newMember(uin, kMember));
    }
    record.set("applies", waiting);
  }
  // Saved even if nothing changed. The marks that comeHome() put on the crew entries also reach
  // the table through this line.
  save(world, record);
  return true;
}

// An empty result stands both for an unknown number and for a team whose dissolution was completed
// by this very call.
std::optional<Value> settled(World& world, int64_t id) {
  std::optional<Value> record = team(world, id);
  if (record && !settle(world, *record)) return std::nullopt;
  return record;
}

// Settling can write to the mine and `coop` records of players in any team. A handler should
// therefore read those records after this call; a copy read before it and stored afterwards would
// undo what was settled.
std::vector<Value> settledTeams(World& world) {
  std::vector<Value> found;
  for (const Value& record : teams(world)) {
    if (settle(world, record)) found.push_back(record);
  }
  return found;
}

// Looks through all teams after settling them, so a player whose team has just been dissolved
// counts as free. The record returned is the caller's copy, to be stored with save().
std::optional<Value> teamOf(World& world, int64_t uin) {
  for (const Value& record : settledTeams(world)) {
    if (entryOf(record["member_list"], "uin", uin).isMap()) return record;
  }
  return std::nullopt;
}

// `member` is the caller's own entry inside `team`, so a change made through it is kept by saving
// `team`.
struct Membership {
  Value team;
  Value member;
  int position() const { return member["position"].toInt(); }
};

// The usual first step of a member's request: it settles the teams, finds the caller's and refuses
// a player who has none. An entry from here is thus a real one, and handlers do not test it again.
Membership membership(Call& call) {
  std::optional<Value> record = teamOf(call.world, call.player().uin());
  if (!record) throw Refusal("您还没有加入合作社");
  return {*record, entryOf((*record)["member_list"], "uin", call.player().uin())};
}

// Only the president, or with `orVice` also a vice president.
void requireOffice(const Membership& member, bool orVice) {
  if (member.position() == kPresident || (orVice && member.position() == kVice)) return;
  throw Refusal("您的职位没有操作权限！");
}

// A player without the record gets an empty map that is not stored yet; it lasts only if the
// caller passes it to setRecord().
Value coopRecord(const Player& player) {
  const Value coop = player.record("coop");
  return coop.isMap() ? coop : Value::map();
}

// Builds a new map on each call, so overview() can add its own fields without touching the team's
// record. The leader's name is looked up now rather than taken from the record.
Value summary(World& world, const Value& record) {
  const int64_t leader = num(record, "leaderUin");
  return Value::map({{"serialId", record["serialId"]},
                     {"teamName", record["teamName"]},
                     {"leaderName", nameOf(world, leader)},
                     {"leaderUin", leader},
                     {"teamLv", record["teamLv"]},
                     {"memberCount", static_cast<int64_t>(record["member_list"].size())},
                     {"announcement", record["announcement"]}});
}

// ---- The lobby.

Value index(Call& call) {
  const Player& player = call.player();
  // A dissolution that has just run out is told at once.
  const std::vector<Value> all = settledTeams(call.world);
  // Read after the teams are settled, because settle() may have set the `dissolved` flag during
  // this same request.
  const Value coop = coopRecord(player);
  if (coop["dissolved"].truthy()) {
    // Cleared and stored before the notice goes out, so the next call shows the lobby as usual.
    coop.set("dissolved", false);
    player.setRecord("coop", coop);
    // Not a refusal: the notice is kept.
    return Value::map({{"ecode", kDissolved}, {"code", 0}, {"direction", "原社团已解散成功"}});
  }
  // Uses the list that is already settled; teamOf() would settle all teams a second time.
  const bool joined = std::ranges::any_of(
      all, [&](const Value& record) { return entryOf(record["member_list"], "uin", player.uin()).isMap(); });
  const Value recommended = Value::list();
  for (const Value& record : all) {
    // Full teams are passed over without using up a place, so the answer holds the first seven
    // teams by number that still have room, or fewer if there are not as many.
    if (static_cast<int>(recommended.size()) >= kRecommended) break;
    if (static_cast<int>(record["member_list"].size()) >= maxMembers(call.world, record["teamLv"].toInt())) continue;
    recommended.push(summary(call.world, record));
  }
  return ok({{"isJoin", joined ? 1 : 0},
             {"recommendData", recommended},
             {"createCooperationCount", coop["created"].toInt()}});
}

Value search(Call& call) {
  const std::optional<Value> record = settled(call.world, call.number("id"));
  if (!record) throw Refusal("没有找到这个编号的合作社");
  return ok({{"searchData", summary(call.world, *record)}});
}

Value ranking(Call& call) {
  const Value list = Value::list();
  for (const Value& record : settledTeams(call.world)) list.push(summary(call.world, record));
  return ok({{"rank_list", list}});
}

Value apply(Call& call) {
  const int64_t uin = call.player().uin();
  if (teamOf(call.world, uin)) throw Refusal("您已经加入了合作社");
  const int64_t leader = call.number("joinUin");
  // The team is chosen by its president's uin, not by its serial, so this depends on handOver()
  // keeping `leaderUin` up to date.
  for (const Value& record : settledTeams(call.world)) {
    if (num(record, "leaderUin") != leader) continue;
    if (static_cast<int>(record["member_list"].size()) >= maxMembers(call.world, record["teamLv"].toInt()))
      throw Refusal("该合作社人数已满");
    // Keeps an applicant on the list once, since settle() and approve() both work from these
    // entries.
    if (entryOf(record["applies"], "uin", uin).isMap()) throw Refusal("您已经申请过这个合作社了");
    // The date starts the minute that a welcoming team lets pass before it takes the applicant in.
    record["applies"].push(Value::map({{"uin", uin}, {"date", call.world.now}}));
    save(call.world, record);
    return ok();
  }
  throw Refusal("没有找到这个合作社");
}

Value create(Call& call) {
  const Player& player = call.player();
  // The refusals all stand before the price is taken, so a name that is too long or a missing mine
  // costs nothing.
  if (teamOf(call.world, player.uin())) throw Refusal("您已经加入了合作社");
  const Value mine = player.record("mine");
  if (!mine.isMap()) throw Refusal("矿山还没有修复", -101);
  // The founding form sends what was typed, blanks included: a team is named by what lies between them.
  const std::string name = trim(call.text("name"));
  const std::string notice = trim(call.text("announcement"));
  if (name.empty()) throw Refusal("请输入合作社名字。");
  if (notice.empty()) throw Refusal("请设置合作社说明。");
  if (utf16Length(name) > kNameLength) throw Refusal("合作社名字不能大于6个字。");
  if (utf16Length(notice) > kNoticeLength) throw Refusal("合作社公告不能大于20个字。");
  // The number of teams founded before decides the price along with the mine's level. At level 70
  // the first team is free and the second costs 300; at level 60 both cost 300.
  const Value coop = coopRecord(player);
  // The game takes the price by the same rule.
  if (mine["lv"].toInt() <= kFreeFoundingLevel || coop["created"].toInt() != 0)
    player.spend(Currency::Diamonds, kFoundingPrice);
  // One more than the highest number in the table, and never below 1001. After the eight seeded
  // teams the next one is 1009.
  const int64_t serial =
      std::max<int64_t>(call.world.database.number("SELECT MAX(id) FROM mine_teams"), kFirstSerial - 1) + 1;
  const Value record = newTeam(call.world, serial, name, notice, player.uin());
  // An applicant who already belongs to a team is left out, as nobody may be in two teams.
  for (const int64_t applicant : {30003, 30004}) {
    if (!teamOf(call.world, applicant))
      record["applies"].push(Value::map({{"uin", applicant}, {"date", call.world.now}}));
  }
  save(call.world, record);
  // Counted up after the price was decided above, so the founding under way does not make itself a
  // paid one.
  coop.set("created", coop["created"].toInt() + 1);
  player.setRecord("coop", coop);
  return ok({{"serialId", serial}});
}

// ---- The hall.

Value overview(World& world, const Membership& self) {
  const Value& record = self.team;
  const Value members = Value::list();
  // Mine levels are looked up at each request and not kept in the team, so they follow the
  // members' progress.
  for (const Value& member : record["member_list"].values()) {
    members.push(Value::map({{"uin", member["uin"]},
                             {"position", member["position"]},
                             {"mineLv", mineLevelOf(world, num(member, "uin"))},
                             {"thisWeekContribution", member["thisWeekContribution"]},
                             {"historyContribution", member["historyContribution"]}}));
  }
  const Value base = summary(world, record);
  base.set("maxTeamMember", maxMembers(world, record["teamLv"].toInt()));
  base.set("lumoGroup", record["lumoGroup"]);
  // The caller's spendable points are given here alone; the member list shows just the weekly and
  // the total figures.
  base.set("contribution", self.member["contribution"]);
  base.set("refreshCoastContribute", kRefreshPrice);
  base.set("dessolveTime", record["dessolveTime"]);
  base.set("dessolveTotalTime", kDissolveTime);
  return ok({{"baseInfo", base}, {"coin", record["coin"]}, {"member_list", members}});
}

Value selfTeam(Call& call) { return overview(call.world, membership(call)); }

Value modify(Call& call) {
  const Membership self = membership(call);
  requireOffice(self, false);
  // Type 1 changes the name, 2 the announcement and 3 the group number, which comes in the
  // parameter `uin`.
  const int type = call.integer("type", 1, 3);
  if (type == 3) {
    const std::string group = call.text("uin");
    // Accepts 1 to 12 ASCII digits. The number is kept as text, so leading zeros survive.
    if (group.empty() || group.size() > 12 || !std::ranges::all_of(group, [](char c) { return c >= '0' && c <= '9'; }))
      throw Refusal("输入合作社Lumo群号。");
    self.team.set("lumoGroup", group);
  } else {
    const std::string content = trim(call.text("content"));
    const int limit = type == 1 ? kNameLength : kNoticeLength;
    if (content.empty()) throw Refusal(type == 1 ? "输入合作社名称。" : "输入合作社公告。");
    if (utf16Length(content) > limit)
      throw Refusal(type == 1 ? "合作社名字不能大于6个字。" : "合作社公告不能大于20个字。");
    const char* field = type == 1 ? "teamName" : "announcement";
    // Compared before the payment, so that sending the unchanged name is refused and not charged.
    // The announcement costs nothing.
    if (self.team[field].textOr() == content) throw Refusal("和原来的一样哦");
    if (type == 1) call.player().spend(Currency::Diamonds, kRenamePrice);
    self.team.set(field, content);
  }
  save(call.world, self.team);
  return ok();
}

Value raiseLevel(Call& call) {
  const Membership self = membership(call);
  requireOffice(self, false);
  const int level = self.team["teamLv"].toInt();
  if (level >= maxLevel(call.world)) throw Refusal("该社团已达到最高等级！");
  // The price stands in the row of the level to be reached: going from 3 to 4 reads row 4. The
  // check above makes sure that there is a next level.
  const int cost = levelRow(call.world, level + 1).value("costNum").toInt();
  if (num(self.team, "coin") < cost) throw Refusal("社团金币不足");
  self.team.set("coin", num(self.team, "coin") - cost).set("teamLv", level + 1);
  save(call.world, self.team);
  return ok({{"teamLv", level + 1}, {"coin", self.team["coin"]}});
}

// A member's miner leaves the crew and is free again; while the crew is out, it stays with the crew until the crew
// comes home.
void releaseCrewMiner(World& world, const Value& record, int64_t uin) {
  const Value miner = entryOf(record["crew"], "uin", uin);
  // Once the crew is out, the entry stays even if the member leaves the team, and settle() frees
  // the miner when the trip is over. The departure time is 0 again only after harvest(), which
  // also empties the crew.
  if (!miner.isMap() || num(record, "departureTime") != 0) return;
  // The team's record is changed but not saved here; that is up to the caller. The owner's mine is
  // stored below. `miner` is still usable after the removal, as it holds its entry by itself.
  removeWhere(record["crew"], "uin", uin);
  if (std::optional<Player> owner = Player::byUin(world, uin)) {
    const Value mine = owner->record("mine");
    if (const Value own = entryOf(mine["miner"], "id", num(miner, "mineId")); own.isMap()) {
      own.set("dispatch_t", 0);
      owner->setRecord("mine", mine);
    }
  }
}

Value dissolve(Call& call) {
  const Membership self = membership(call);
  // Type 1 starts a dissolution, 2 is a member leaving, 3 calls a dissolution off.
  const int type = call.integer("type", 1, 3);
  // The president named by the game must still be the president.
  if (call.number("uin") != num(self.team, "leaderUin")) throw Refusal("社长已经换人了，请重新打开");
  const bool pending = num(self.team, "dessolveTime") != 0;
  if (type == 2) {
    // A president has to hand the office over first, since a team without one could not be managed
    // or dissolved.
    if (self.position() == kPresident) throw Refusal("社长不能退出合作社");
    releaseCrewMiner(call.world, self.team, call.player().uin());
    removeWhere(self.team["member_list"], "uin", call.player().uin());
  } else {
    requireOffice(self, false);
    if (type == 1 && pending) throw Refusal("合作社已经在解散中了");
    if (type == 3 && !pending) throw Refusal("合作社没有在解散");
    // The team stays in use while the dissolution runs; settle() compares this start time with the
    // clock and deletes the team once the day is over.
    self.team.set("dessolveTime", type == 1 ? call.world.now : 0);
  }
  save(call.world, self.team);
  return ok();
}

Value applications(Call& call) {
  const Membership self = membership(call);
  const Value list = Value::list();
  for (const Value& apply : self.team["applies"].values()) {
    const int64_t uin = num(apply, "uin");
    list.push(Value::map({{"uin", uin},
                          {"name", nameOf(call.world, uin)},
                          {"mineLv", mineLevelOf(call.world, uin)},
                          {"date", apply["date"]}}));
  }
  return ok({{"member_list", list}});
}

Value approve(Call& call) {
  const Membership self = membership(call);
  requireOffice(self, true);
  const int64_t uin = call.number("uin");
  const int type = call.integer("type", 1, 2);
  if (!entryOf(self.team["applies"], "uin", uin).isMap()) throw Refusal("该申请已经不在了");
  // Either answer uses up the application. The removal becomes final with the save at the end, so
  // the refusal for a full team leaves the application on the list.
  removeWhere(self.team["applies"], "uin", uin);
  Value answer = ok();
  if (type == 2) {
    // The applicant may have joined another team since applying. The application is then dropped
    // and the answer says so, without a refusal, which would skip the save.
    if (teamOf(call.world, uin)) {
      answer.set("joinOtherTeam", 1);
    } else {
      if (static_cast<int>(self.team["member_list"].size()) >= maxMembers(call.world, self.team["teamLv"].toInt()))
        throw Refusal("合作社人数已满");
      self.team["member_list"].push(newMember(uin, kMember));
    }
  }
  save(call.world, self.team);
  return answer;
}

Value manage(Call& call) {
  const Membership self = membership(call);
  requireOffice(self, true);
  // Type 1 makes a member vice president, 2 makes a vice president a member again, 3 removes the
  // member.
  const int type = call.integer("type", 1, 3);
  const int64_t uin = call.number("uin");
  if (uin == call.player().uin()) throw Refusal("不能操作自己的职位！");
  const Value target = entryOf(self.team["member_list"], "uin", uin);
  if (!target.isMap()) throw Refusal("该成员已经不在合作社了");
  // Ranks must differ in the caller's favour. A vice president (2) may act on a member (3), but
  // not on another vice president, as 2 <= 2 is refused.
  if (target["position"].toInt() <= self.position()) throw Refusal("您不能操作职位高的成员.");
  if (type == 1) {
    if (target["position"].toInt() != kMember) throw Refusal("该成员已经是副社长了");
    const auto vices = std::ranges::count_if(self.team["member_list"].values(),
                                             [](const Value& member) { return member["position"].toInt() == kVice; });
    if (vices >= kMaxVice) throw Refusal("副社长人数已满");
    target.set("position", kVice);
  } else if (type == 2) {
    if (target["position"].toInt() != kVice) throw Refusal("该成员不是副社长");
    target.set("position", kMember);
  } else {
    // Frees a miner that is still waiting to set out; without this it would keep its place in the
    // crew and stay busy in its owner's mine.
    releaseCrewMiner(call.world, self.team, uin);
    removeWhere(self.team["member_list"], "uin", uin);
  }
  save(call.world, self.team);
  return ok();
}

Value handOver(Call& call) {
  const Membership self = membership(call);
  requireOffice(self, false);
  const int64_t uin = call.number("uin");
  const Value target = entryOf(self.team["member_list"], "uin", uin);
  // The caller is ruled out as a target because both position changes below would then hit the
  // same entry, the second one leaving the team without a president.
  if (uin == call.player().uin() || !target.isMap()) throw Refusal("该成员已经不在合作社了");
  target.set("position", kPresident);
  // The former president becomes a plain member, not a vice president, so the limit on vice
  // presidents cannot be exceeded here.
  self.member.set("position", kMember);
  // apply() and dissolve() go by this field and not by the positions, so it has to change along
  // with them.
  self.team.set("leaderUin", uin);
  save(call.world, self.team);
  return ok();
}

// ---- The contribution shop: eight offers a day for each member, drawn again by a paid refresh.

struct Offer {
  int type;
  int itemId;
  int num;
  // In contribution points, taken from the member's own balance.
  int price;
};
// Every offer is a mine item, which the game draws from its own icons.
constexpr std::array<Offer, 12> kStock{{{kMineTool, 106, 1, 30},
                                        {kMineTool, 109, 1, 60},
                                        {kMineTool, 201, 1, 45},
                                        {kMineTool, 211, 1, 70},
                                        {kMineItem, 2, 1, 15},
                                        {kMineItem, 3, 1, 20},
                                        {kMineItem, 4, 1, 25},
                                        {kMineItem, 5, 1, 40},
                                        {kMineItem, 11, 1, 50},
                                        {kMineItem, 12, 1, 100},
                                        {kMineItem, 13, 1, 90},
                                        {kMineItem, 14, 1, 110}}};

Value drawShop(World& world) {
  // Shuffles the indices of the stock and takes the first eight. No article can thus appear twice
  // in a draw, which picking at random eight times would not ensure.
  std::vector<size_t> order(kStock.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Goes from the last place down to 1, swapping each place with one at or before it. Place 0
  // needs no swap, and stopping there also keeps the unsigned index from running below zero.
  for (size_t i = order.size() - 1; i > 0; --i) std::swap(order[i], order[static_cast<size_t>(world.roll(0, int(i)))]);
  const Value offers = Value::list();
  for (size_t i = 0; i < kShopOffers; ++i) {
    const Offer& offer = kStock[order[i]];
    offers.push(Value::map({{"itemId", offer.itemId},
                            {"type", offer.type},
                            {"num", offer.num},
                            {"desc", itemName(world, offer.itemId)},
                            {"coastNum", offer.price},
                            {"isBuy", 0}}));
  }
  return offers;
}

Value shopOf(Call& call) {
  // Returns the whole `coop` record, not just the shop inside it, so that callers can change the
  // shop and store it with setRecord() without losing the other fields.
  const Value coop = coopRecord(call.player());
  Value shop = coop["shop"];
  // A missing shop or one from another day is replaced as a whole, which also sets the count of
  // purchases back to 0. It is stored at once, so the offers stay the same when the shop is opened
  // again that day.
  if (!shop.isMap() || num(shop, "day") != call.world.today()) {
    shop = Value::map({{"day", call.world.today()}, {"draws", 0}, {"offers", drawShop(call.world)}});
    coop.set("shop", shop);
    call.player().setRecord("coop", coop);
  }
  return coop;
}

Value shopAnswer(const Value& coop) {
  const Value offers = Value::list();
  for (const Value& offer : coop["shop"]["offers"].values()) {
    offers.push(Value::map({{"itemId", offer["itemId"]},
                            {"type", offer["type"]},
                            {"desc", offer["desc"]},
                            {"coastNum", offer["coastNum"]},
                            {"isBuy", offer["isBuy"]}}));
  }
  return ok({{"shop_list", offers}, {"daily_shop_draw", coop["shop"]["draws"]}});
}

Value shop(Call& call) {
  // Called for its refusal alone: players without a team have no shop.
  membership(call);
  return shopAnswer(shopOf(call));
}

Value refreshShop(Call& call) {
  const Membership self = membership(call);
  if (num(self.member, "contribution") < kRefreshPrice) throw Refusal("您的个人贡献不足。");
  self.member.set("contribution", num(self.member, "contribution") - kRefreshPrice);
  save(call.world, self.team);
  const Value coop = shopOf(call);
  // Replaces the offers but leaves `draws` alone, so a refresh brings new goods without allowing
  // more purchases that day.
  coop["shop"].set("offers", drawShop(call.world));
  call.player().setRecord("coop", coop);
  return shopAnswer(coop);
}

void addStock(const Value& list, int id, int amount) {
  // Serves the team's warehouse and a mine's `rep` alike, both being lists of id and number. The
  // list is changed in place and the caller stores the record that holds it.
  if (const Value entry = entryOf(list, "id", id); entry.isMap()) {
    entry.set("num", num(entry, "num") + amount);
  } else {
    list.push(Value::map({{"id", id}, {"num", amount}}));
  }
}

Value buy(Call& call) {
  const Membership self = membership(call);
  const Value coop = shopOf(call);
  const int index = call.integer("index", 1, kShopOffers);
  const Value offer = coop["shop"]["offers"][static_cast<size_t>(index - 1)];
  // The place and the item must both match. If the offers were drawn again since the game showed
  // them, the same place may hold something else at another price.
  if (!offer.isMap() || num(offer, "itemId") != call.number("id")) throw Refusal("商品已经刷新了");
  if (offer["isBuy"].toInt() != 0) throw Refusal("该商品已经兑换过了");
  // A member may buy the team's level plus two offers a day: 3 in a team of level 1, 7 at level 5.
  if (num(coop["shop"], "draws") >= self.team["teamLv"].toInt() + 2) throw Refusal("今日兑换次数已用完");
  const int price = offer["coastNum"].toInt();
  if (num(self.member, "contribution") < price) throw Refusal("您的个人贡献不足。");
  self.member.set("contribution", num(self.member, "contribution") - price);
  save(call.world, self.team);
  offer.set("isBuy", 1);
  coop["shop"].set("draws", num(coop["shop"], "draws") + 1);
  call.player().setRecord("coop", coop);
  const int type = offer["type"].toInt();
  const int amount = offer["num"].toInt();
  const Value mine = call.player().record("mine");
  if (!mine.isMap()) throw Refusal("矿山还没有修复", -101);
  addStock(mine["rep"], offer["itemId"].toInt(), amount);
  call.player().setRecord("mine", mine);
  return ok({{"daily_shop_draw", coop["shop"]["draws"]},
             {"pkg", Value::list({Value::map(
                         {{"id", offer["itemId"]}, {"type", type}, {"num", amount}, {"name", offer["desc"]}})})}});
}

// ---- Warehouses and sales.

Value warehouse(Call& call) {
  const Membership self = membership(call);
  const Value list = Value::list();
  const auto add = [&](const Value& entry) {
    const int id = entry["id"].toInt();
    // Selling or giving away a player's last piece can leave an entry with 0, as selfSale() does;
    // such entries are not shown.
    if (num(entry, "num") <= 0) return;
    const int type = id < kFirstTool ? kMineItem : kMineTool;
    list.push(Value::map({{"id", id}, {"num", entry["num"]}, {"type", type}, {"desc", itemName(call.world, id)}}));
  };
  // Type 1 lists the team's warehouse, 2 the caller's own items, and of those just the ones that
  // selfSale() would accept.
  if (call.integer("type", 1, 2) == 1) {
    for (const Value& entry : self.team["warehouse"].values()) add(entry);
  } else {
    const Value mine = call.player().record("mine");
    for (const Value& entry : mine["rep"].values()) {
      if (contributionPrice(call.world, entry["id"].toInt()) > 0) add(entry);
    }
  }
  return ok({{"item_list", list}});
}

Value teamSale(Call& call) {
  const Membership self = membership(call);
  requireOffice(self, true);
  const int id = call.integer("id", 1);
  const int amount = call.integer("num", 1);
  const int price = teamSalePrice(call.world, id);
  const Value entry = entryOf(self.team["warehouse"], "id", id);
  if (price <= 0) throw Refusal("该物品不能出售");
  if (!entry.isMap() || num(entry, "num") < amount) throw Refusal("社团仓库里没有这么多");
  entry.set("num", num(entry, "num") - amount);
  // An emptied entry leaves the warehouse. Until here nothing is stored; the one save below keeps
  // the goods and the coins in step.
  if (num(entry, "num") == 0) removeWhere(self.team["warehouse"], "id", id);
  // Widened before the multiplication, so a large amount times the price is worked out in 64 bits.
  self.team.set("coin", num(self.team, "coin") + int64_t{amount} * price);
  save(call.world, self.team);
  return ok({{"coin", self.team["coin"]}});
}

Value selfSale(Call& call) {
  const Membership self = membership(call);
  const int id = call.integer("id", 1);
  const int amount = call.integer("num", 1);
  const int price = contributionPrice(call.world, id);
  if (price <= 0) throw Refusal("该物品不能贡献");
  const Value mine = call.player().record("mine");
  const Value entry = entryOf(mine["rep"], "id", id);
  if (!entry.isMap() || num(entry, "num") < amount) throw Refusal("您的仓库里没有这么多");
  entry.set("num", num(entry, "num") - amount);
  call.player().setRecord("mine", mine);
  // The goods move from the player's mine to the team, and the giver is paid in points while the
  // team's coins stay as they are. The coins come later, when an officer sells the goods with
  // teamSale().
  addStock(self.team["warehouse"], id, amount);
  // The same sum goes to all three counters: three items at 5 points raise the balance, the week's
  // figure and the total by 15 each.
  const int64_t points = int64_t{amount} * price;
  for (const char* field : {"contribution", "thisWeekContribution", "historyContribution"})
    self.member.set(field, num(self.member, field) + points);
  save(call.world, self.team);
  return ok({{"contribution", self.member["contribution"]}});
}

// ---- The three tools.

Value toolSlot(const Value& tool, size_t slot) {
  // `slot` counts from 0. The first tool at level 3 with strengthening 2 shows 3 * 40 = 120 and 2
  // * 5 = 10, and for the next step 160 and 15.
  const int64_t level = num(tool, "equipmentLv");
  const int64_t strength = num(tool, "intensifyLv");
  return Value::map({{"equipmentLv", level},
                     {"intensifyLv", strength},
                     {"equipmentLvAttr", level * kToolBase[slot]},
                     {"intensifyLvAttr", strength * kIntensifyShare},
                     {"equipmentNextLvAttr", (level + 1) * kToolBase[slot]},
                     {"intensifyNextLvAttr", (strength + 1) * kIntensifyShare}});
}

Value tools(Call& call) {
  const Membership self = membership(call);
  const Value list = Value::list();
  for (size_t slot = 0; slot < kToolBase.size(); ++slot) list.push(toolSlot(self.team["tools"][slot], slot));
  return ok({{"shop_list", list}});
}

// The price item that stands for the team's coins.
constexpr int kTeamCoin = 96;

Value raiseTool(Call& call, bool strengthen) {
  const Membership self = membership(call);
  requireOffice(self, true);
  const int slot = call.integer("id", 1, static_cast<int>(kToolBase.size()));
  const Value tool = self.team["tools"][static_cast<size_t>(slot - 1)];
  const char* field = strengthen ? "intensifyLv" : "equipmentLv";
  const int level = tool[field].toInt();
  const int top = maxLevel(call.world);
  if (level >= top) throw Refusal(strengthen ? "该社团装备强化已达到最高等级！" : "该社团装备升级已达到最高等级！");
  // The cost rows lie tool after tool, `top` rows for each, and the row is that of the level to be
  // reached. If `top` were 10, the second tool at level 3 would read row 3 + 10 + 1 = 14.
  // Strengthening uses the same rows with its own level, which starts at 0, so its first step
  // reads the first row of the block.
  const Xml cost =
      coopCfg(call.world)
          .child("cooperation_equipment_upLv_costlist")
          .childWhere("cooperation_equipment_upLv_cost", "id", std::to_string(level + (slot - 1) * top + 1));
  // A step's price is its row's list of items; the team's coins are the item of type kTeamCoin.
  int64_t coins = 0;
  // The two kinds of step have separate lists in the same row. Coin entries are added up if there
  // are several.
  for (const Xml& item : cost.children(strengthen ? "intensifyLvList" : "equipmentLvList")) {
    if (item.value("type").toInt() == kTeamCoin) coins += item.value("num").toInt64();
  }
  if (num(self.team, "coin") < coins) throw Refusal("社团金币不足");
  self.team.set("coin", num(self.team, "coin") - coins);
  tool.set(field, level + 1);
  save(call.world, self.team);
  const Value answer = toolSlot(tool, static_cast<size_t>(slot - 1));
  // The result fields go into the tool's own map, so the game finds the new figures at the top
  // level of the answer and not in a list.
  answer.set("ecode", 0).set("code", 1).set("coin", self.team["coin"]);
  return answer;
}
Value upgradeTool(Call& call) { return raiseTool(call, false); }
Value strengthenTool(Call& call) { return raiseTool(call, true); }

// ---- The team's mine: the crew digs deeper the stronger its miners, and brings up ore by the depth.

int depthOf(const Value& record, int64_t now) {
  const int64_t start = num(record, "departureTime");
  if (start == 0) return 0;
  // The time is capped at the length of the trip, so a late harvest brings no more than a punctual
  // one.
  const int64_t elapsed = std::min(now - start, kTripTime);
  int64_t strength = 0;
  for (const Value& miner : record["crew"].values()) strength += num(miner, "mineDepth");
  // Works from left to right in whole numbers: full minutes, times the crew's strength, divided by
  // 5. A crew with a strength of 5 reaches 120 * 5 / 5 = 120 after two hours; a started minute
  // does not count.
  return static_cast<int>(elapsed / 60 * strength / 5);
}

// Ores 1 to 5 by the depth, and a rare ore past 200 metres.
Value outputOf(int depth) {
  const Value list = Value::list();
  for (int ore = 1; ore <= 5; ++ore) {
    // Higher ores need more depth for each piece. At 120 the counts for ores 1 to 5 are 6, 3, 2, 1
    // and 1; an ore that comes to 0 is left out.
    const int count = depth / (ore * 20);
    if (count > 0) list.push(Value::map({{"type", kMineItem}, {"id", ore}, {"num", count}}));
  }
  // The kind of rare ore changes every 400 metres and runs through ids 11 to 14. At 500 it is 11 +
  // 1 = 12, and the number is 1 + 500 / 300 = 2.
  if (depth > 200) list.push(Value::map({{"type", kMineItem}, {"id", 11 + depth / 400 % 4}, {"num", 1 + depth / 300}}));
  return list;
}

Value crewList(World& world, const Value& record) {
  const Value list = Value::list();
  for (const Value& miner : record["crew"].values()) {
    // Cloned because the internal mark is removed for the answer; taking it off the record's own
    // entry could lead to the miner being freed a second time.
    const Value shown = miner.clone();
    shown.remove("home");
    shown.set("nickName", nameOf(world, num(miner, "uin")));
    list.push(shown);
  }
  return list;
}

Value mineData(Call& call, const Membership& self) {
  const int depth = depthOf(self.team, call.world.now);
  // `member_list` holds the ores here, not people. They are worked out for the present moment, so
  // the list is empty before departure and grows while the crew digs.
  return ok({{"maxDepth", depth},
             {"member_list", outputOf(depth)},
             {"miner_list", crewList(call.world, self.team)},
             {"departureTime", self.team["departureTime"]},
             {"needMineTime", kTripTime},
             {"position", self.position()}});
}

Value teamMine(Call& call) { return mineData(call, membership(call)); }

Value crewAnswer(Call& call, const Value& record) { return ok({{"miner_list", crewList(call.world, record)}}); }

Value crew(Call& call) { return crewAnswer(call, membership(call).team); }

Value sendMiner(Call& call) {
  const Membership self = membership(call);
  if (num(self.team, "departureTime") != 0) throw Refusal("团队已出发，下次早点来哦！");
  if (entryOf(self.team["crew"], "uin", call.player().uin()).isMap())
    throw Refusal("每个玩家只能派遣一个矿工", kOneMinerEach);
  if (static_cast<int>(self.team["crew"].size()) >= kCrew) throw Refusal("队伍已满");
  // Read after membership(), which may just have brought this player's miner home and written the
  // same mine record.
  const Value mine = call.player().record("mine");
  const Value miner = entryOf(mine["miner"], "id", call.number("id"));
  if (!miner.isMap()) throw Refusal("没有这个矿工");
  // Any of the three fields marks a miner as busy. `dispatch_t` is the one set below, and it keeps
  // the miner from being sent twice until it is released or comes home.
  if (num(miner, "b_t") != 0 || num(miner, "output") != 0 || num(miner, "dispatch_t") != 0)
    throw Refusal("该矿工正在忙碌");
  miner.set("dispatch_t", call.world.now);
  call.player().setRecord("mine", mine);
  Value entry = Value::map({{"mineId", miner["id"]}, {"uin", call.player().uin()}});
  // The figures are put into the crew entry, so the team's pages and the depth can be worked out
  // without loading each owner's mine.
  for (const char* field : {"pk", "rate", "power", "v", "max_load"}) entry.set(field, miner[field]);
  // A tenth of `v`, but at least 1, so that a weak miner adds something too: 30 gives 3, and 7
  // gives 1.
  entry.set("mineDepth", std::max<int64_t>(1, num(miner, "v") / 10));
  self.team["crew"].push(entry);
  save(call.world, self.team);
  return crewAnswer(call, self.team);
}

Value withdrawMiner(Call& call) {
  const Membership self = membership(call);
  // Needed before the release below, which would quietly do nothing for a crew that is out, while
  // this answer would look like a success.
  if (num(self.team, "departureTime") != 0) throw Refusal("团队已出发，不能撤回了");
  if (!entryOf(self.team["crew"], "uin", call.player().uin()).isMap()) throw Refusal("您没有派遣矿工");
  releaseCrewMiner(call.world, self.team, call.player().uin());
  save(call.world, self.team);
  return crewAnswer(call, self.team);
}

Value setOut(Call& call) {
  const Membership self = membership(call);
  requireOffice(self, true);
  if (num(self.team, "departureTime") != 0) throw Refusal("团队已经出发了");
  if (self.team["crew"].size() == 0) throw Refusal("队伍里还没有矿工");
  // This one field closes the crew: from now on no miner can join or be withdrawn until harvest()
  // sets it back to 0.
  self.team.set("departureTime", call.world.now);
  save(call.world, self.team);
  return mineData(call, self);
}

// The one who harvests takes the whole output into the mine's warehouse, once.
Value harvest(Call& call) {
  const Membership self = membership(call);
  const int64_t start = num(self.team, "departureTime");
  if (start == 0) throw Refusal("团队还没有出发");
  // The same limit as in tripOver(), so the crew has been brought home by membership() above
  // whenever this check is passed.
  if (start + kTripTime > call.world.now) throw Refusal("还没有开采完成");
  const Value output = outputOf(depthOf(self.team, call.world.now));
  // Read after membership(), which may have freed this player's miner in the same record. An
  // earlier copy, stored below, would make the miner busy again.
  const Value mine = call.player().record("mine");
  if (!mine.isMap()) throw Refusal("矿山还没有修复", -101);
  const Value rewards = Value::list();
  for (const Value& entry : output.values()) {
    addStock(mine["rep"], entry["id"].toInt(), entry["num"].toInt());
    rewards.push(Value::map({{"desc", itemName(call.world, entry["id"].toInt())}, {"num", entry["num"]}}));
  }
  call.player().setRecord("mine", mine);
  // The crew came home when its trip ended, whoever was there to see it.
  self.team.set("departureTime", 0);
  // Emptied together with the departure time. Entries left behind would take up the five places
  // and keep their owners from sending another miner.
  self.team.set("crew", Value::list());
  save(call.world, self.team);
  return ok({{"reward_list", rewards}});
}

// ---- Who is there at the start.

struct SeededTeam {
  int64_t serial;
  const char* name;
  const char* notice;
  int level;
  int64_t coin;
  std::vector<std::pair<int64_t, int>> members;  // The president first.
  // Becomes `acceptsAfterMinute`, by which settle() takes applicants in without an officer.
  bool accepts;
};

Value botMiner(int64_t uin, int type, int v) {
  // Has the fields that sendMiner() gives a crew entry, worked out from `v`: 30 makes a pk of 150,
  // a rate of 95 and a depth of 3.
  return Value::map({{"mineId", type},
                     {"uin", uin},
                     {"pk", 120 + v},
                     {"rate", 80 + v / 2},
                     {"power", 90 + v},
                     {"v", v},
                     {"max_load", 150 + v},
                     {"mineDepth", std::max(1, v / 10)}});
}

void seedTeams(World& world) {
  // Seeding is asked for with a player but fills a table shared by all, so it runs just while the
  // table is empty. Existing teams are not written over.
  if (world.database.number("SELECT COUNT(*) FROM mine_teams") > 0) return;
  const std::vector<SeededTeam> seeded = {
      {1001,
       "金石同心",
       "一起挖矿，一起发财！",
       3,
       1800,
       {{20001, kPresident}, {10001, kVice}, {20002, kMember}, {20003, kMember}, {20004, kMember}, {20005, kMember}},
       false},
      {1002, "掘金小队", "新人随时欢迎", 2, 600, {{20006, kPresident}, {20007, kMember}}, true},
      {1003, "深山探宝", "每周贡献前三有奖", 5, 5200, {{20008, kPresident}, {20009, kVice}}, false},
      {1004, "", "", 1, 0, {{20010, kPresident}}, false},
      {1005, "铁镐兄弟", "镐不离手", 4, 3100, {{20011, kPresident}, {20012, kMember}}, false},
      {1006, "晨光矿场", "早起的矿工有矿挖", 2, 900, {{30001, kPresident}}, false},
      {1007, "水晶之心", "只收勤快的矿工", 5, 6400, {{30002, kPresident}, {30005, kMember}}, false},
      {1008, "老街矿工", "慢慢挖", 1, 100, {{30006, kPresident}}, false},
  };
  for (const SeededTeam& entry : seeded) {
    // The first member is taken as the leader, so the list must not be empty and must begin with
    // the president.
    const Value record = newTeam(world, entry.serial, entry.name, entry.notice, entry.members.front().first);
    record.set("teamLv", entry.level).set("coin", entry.coin).set("acceptsAfterMinute", entry.accepts);
    // newTeam() has already entered the leader as a member; without a new list the leader would
    // appear twice.
    record.set("member_list", Value::list());
    for (size_t i = 0; i < entry.members.size(); ++i) {
      const auto& [uin, position] = entry.members[i];
      Value member = newMember(uin, position);
      // Gives the members different but fixed figures: the first has 40, the second 57 and the
      // third 74, with six times as much in total.
      const int64_t week = 40 + int64_t(i) * 17 % 90;
      member.set("thisWeekContribution", week).set("historyContribution", week * 6);
      if (uin == 10001) member.set("contribution", 120);
      record["member_list"].push(member);
    }
    if (entry.serial == 1001) {
      record.set("lumoGroup", "66881234");
      record.set("tools", Value::list({Value::map({{"equipmentLv", 3}, {"intensifyLv", 2}}),
                                       Value::map({{"equipmentLv", 2}, {"intensifyLv", 1}}),
                                       Value::map({{"equipmentLv", 1}, {"intensifyLv", 0}})}));
      // These miners wait in a crew that has not set out, which leaves three of the five places
      // for others.
      record["crew"].push(botMiner(20001, 4, 30));
      record["crew"].push(botMiner(20003, 9, 20));
      // Both applications are older than a minute, but this team does not take applicants in by
      // itself, so they stay until an officer answers them.
      record["applies"].push(Value::map({{"uin", 30003}, {"date", world.now - 3 * kHour}}));
      record["applies"].push(Value::map({{"uin", 30004}, {"date", world.now - kDay}}));
      for (const auto& [id, amount] : {std::pair{2, 12}, {5, 3}, {106, 2}, {14, 1}})
        addStock(record["warehouse"], id, amount);
    }
    save(world, record);
  }
}

void seed(const Player& player) { seedTeams(player.world()); }

// Ties the handlers above to the `act` names of the requests, together with the table they need
// and the seeding.
const Feature kFeature({
    .name = "mineCoop",
    .tables = kTables,
    .routes = {{"/cgi-bin/cgi_mine_cooperation?act=index", index},
               {"/cgi-bin/cgi_mine_cooperation?act=search", search},
               {"/cgi-bin/cgi_mine_cooperation?act=rank", ranking},
               {"/cgi-bin/cgi_mine_cooperation?act=Join", apply},
               {"/cgi-bin/cgi_mine_cooperation?act=create", create},
               {"/cgi-bin/cgi_mine_cooperation?act=selfTeam", selfTeam},
               {"/cgi-bin/cgi_mine_cooperation?act=modify", modify},
               {"/cgi-bin/cgi_mine_cooperation?act=upLv", raiseLevel},
               {"/cgi-bin/cgi_mine_cooperation?act=dissolve", dissolve},
               {"/cgi-bin/cgi_mine_cooperation?act=applyList", applications},
               {"/cgi-bin/cgi_mine_cooperation?act=approve", approve},
               {"/cgi-bin/cgi_mine_cooperation?act=manager", manage},
               {"/cgi-bin/cgi_mine_cooperation?act=modifyLeader", handOver},
               {"/cgi-bin/cgi_mine_cooperation?act=shop", shop},
               {"/cgi-bin/cgi_mine_cooperation?act=refresh", refreshShop},
               {"/cgi-bin/cgi_mine_cooperation?act=buy", buy},
               {"/cgi-bin/cgi_mine_cooperation?act=warehouse", warehouse},
               {"/cgi-bin/cgi_mine_cooperation?act=teamSale", teamSale},
               {"/cgi-bin/cgi_mine_cooperation?act=selfSale", selfSale},
               {"/cgi-bin/cgi_mine_cooperation?act=equip_index", tools},
               {"/cgi-bin/cgi_mine_cooperation?act=equipUpLv", upgradeTool},
               {"/cgi-bin/cgi_mine_cooperation?act=equipIntensify", strengthenTool},
               {"/cgi-bin/cgi_mine_cooperation?act=mine_index", teamMine},
               {"/cgi-bin/cgi_mine_cooperation?act=queryMinerList", crew},
               {"/cgi-bin/cgi_mine_cooperation?act=dispatch_miner", sendMiner},
               {"/cgi-bin/cgi_mine_cooperation?act=cancelDispatch", withdrawMiner},
               {"/cgi-bin/cgi_mine_cooperation?act=work", setOut},
               {"/cgi-bin/cgi_mine_cooperation?act=reward", harvest}},
    .seed = seed,
});

}  // namespace

void bringCrewMinerHome(World& world, const Player& owner, const Value& mine) {
  // Looks at all teams, because an owner who left while the crew was out still has a miner in the
  // former team's crew. It uses teams() and not settledTeams(): settling would store the owner's
  // mine behind the caller's back, and the caller's copy would then be out of date.
  for (const Value& record : teams(world)) {
    if (!tripOver(record, world.now)) continue;
    const Value entry = entryOf(record["crew"], "uin", owner.uin());
    if (!entry.isMap() || entry["home"].truthy()) continue;
    // Changes the mine that the caller passed in and does not store it; that is left to the
    // caller. The team is saved here, so that its mark keeps settle() from freeing the miner again
    // after it has been sent elsewhere.
    freeCrewMiner(mine, entry);
    save(world, record);
  }
}

}  // namespace tillora::server
