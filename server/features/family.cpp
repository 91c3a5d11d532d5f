// Families: the lobby's lists, applying, creating, and a member's day (sign-in, the money tree, tasks, the shop), the
// offices, the hand-over and the dismissal, and the three buildings. Every act checks the caller's office. What the
// clock has finished (upgrades, hand-overs, dismissals, a new day) is settled before an act answers.
#include <algorithm>
#include <optional>

#include "runtime/core/Date.h"
#include "runtime/core/Json.h"
#include "runtime/core/Text.h"
#include "server/Catalog.h"
#include "server/Feature.h"
#include "server/Mailbox.h"
#include "server/World.h"
#include "server/features/family.h"

namespace tillora::server {
namespace {

// With `uin` as its key, family_members holds one family per player at most, and saveMember()
// replaces that row. An application has its own number, so a player can wait at several families.
// What has no column stands as JSON in `data`.
constexpr char kTables[] = R"(CREATE TABLE IF NOT EXISTS families (id INTEGER PRIMARY KEY, data TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS family_members (uin INTEGER PRIMARY KEY, family INTEGER NOT NULL, data TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS family_applies (id INTEGER PRIMARY KEY, uin INTEGER, family INTEGER, ts INTEGER,
  status INTEGER);
CREATE TABLE IF NOT EXISTS family_days (uin INTEGER PRIMARY KEY, data TEXT NOT NULL))";

// Offices.
constexpr int kPatriarch = 1;
// A lower number is a higher office. requireOffice() and manager() compare them as numbers, and
// the lists of officeCounts() and officeCaps() are indexed by office minus 1.
constexpr int kVice = 2;
constexpr int kElder = 3;
constexpr int kElite = 4;
constexpr int kMember = 5;
// Not an office: manager() takes it in the place of one to put a member out.
constexpr int kExpel = 6;

// Applications.
constexpr int kWaiting = 1;
// An acceptance has no status of its own, because it deletes all the player's applications.
constexpr int kRefused = 2;

constexpr int64_t kHandOverTime = 7 * kDay;
constexpr int64_t kDismissTime = 7 * kDay;
constexpr int64_t kServiceAnswers = kMinute;
constexpr int kCreateCardPrice = 500;
constexpr int kNameCardPrice = 200;
constexpr int kPaidSignPrice = 20;
constexpr int kRecommended = 8;
constexpr int kTasks = 2;
constexpr int kShopSlots = 8;
// Main building, house, shop: the same order as in kLevelFields and kStartFields, indexed by the
// building's type minus 1.
constexpr int kMaxLevels[] = {15, 5, 6};
constexpr char kCreateCards[] = "familyCreateCards";
constexpr char kNameCards[] = "familyNameCards";

// ---- The tables of the add-on file.

Xml config(World& world) { return world.catalog.addon().child("familyConfig"); }

// A level without a row reads as 0. Where 0 could pass for a real value, such as a price, ask
// hasRow() first, as upgrade() does.
int column(World& world, const char* table, int level, const char* name) {
  const Xml row = config(world).childWhere(table, "level", std::to_string(level));
  return row ? row.value(name).toInt() : 0;
}

bool hasRow(World& world, const char* table, int level) {
  return static_cast<bool>(config(world).childWhere(table, "level", std::to_string(level)));
}

// `memMax` is a total, so the last row up to the family's level counts and the rows must rise by
// level; a house's `effect` is an addition, so all rows up to its level add up. With totals of 20
// and 25 and effects of 3 and 4, level 2 with house 2 has 25 + 3 + 4 = 32 places.
int memberMax(World& world, int level, int house) {
  int places = 0;
  for (const Xml& row : config(world).children("family")) {
    if (row.value("level").toInt() <= level) places = row.value("memMax").toInt();
  }
  for (const Xml& row : config(world).children("house")) {
    if (row.value("level").toInt() <= house) places += row.value("effect").toInt();
  }
  return places;
}

// ---- Records.

int64_t num(const Value& record, std::string_view field) {
  // What is no finite number, or is huge, gives 0. The bound lies just below 2^53, about 9.007e15,
  // up to which a double holds each whole number exactly, so the cast neither overflows nor loses
  // a unit; a fraction is cut off.
  const double number = record[field].toNumber();
  return std::isfinite(number) && std::abs(number) < 9.0e15 ? static_cast<int64_t>(number) : 0;
}

std::optional<Value> family(World& world, int64_t id) {
  const std::optional<Row> row = world.database.row("SELECT data FROM families WHERE id = ?", {id});
  if (!row) return std::nullopt;
  return parseJson((*row)["data"].text());
}

// Replaces the whole record under the number that it carries itself. A record read earlier and
// saved later therefore overwrites what was saved in between.
void saveFamily(World& world, const Value& record) {
  world.database.run("REPLACE INTO families (id, data) VALUES (?, ?)", {num(record, "family_id"), toJson(record)});
}

struct Membership {
  int64_t family = 0;
  Value record;
};

std::optional<Membership> membership(World& world, int64_t uin) {
  const std::optional<Row> row = world.database.row("SELECT family, data FROM family_members WHERE uin = ?", {uin});
  if (!row) return std::nullopt;
  return Membership{(*row)["family"].number(), *parseJson((*row)["data"].text())};
}

void saveMember(World& world, int64_t uin, int64_t familyId, const Value& record) {
  world.database.run("REPLACE INTO family_members (uin, family, data) VALUES (?, ?, ?)",
                     {uin, familyId, toJson(record)});
}

// A finished list and not an open query, so that a loop over it can save members.
std::vector<std::pair<int64_t, Value>> members(World& world, int64_t familyId) {
  std::vector<std::pair<int64_t, Value>> found;
  for (const Row& row :
       world.database.rows("SELECT uin, data FROM family_members WHERE family = ? ORDER BY uin", {familyId})) {
    found.emplace_back(row["uin"].number(), *parseJson(row["data"].text()));
  }
  return found;
}

int64_t memberCount(World& world, int64_t familyId) {
  return world.database.number("SELECT COUNT(*) FROM family_members WHERE family = ?", {familyId});
}

// What a player has done today stays the player's when they leave a family: the sign-in, the shake, the claimed tasks
// and the shop's exchanges.
constexpr const char* kDayFields[] = {"sign_ts", "shake_ts", "task_day", "task_info", "shop"};

// Has to run while the member rows still exist. Leaving and joining again on one day thus gives no
// second sign-in: `sign_ts` comes back through newMember(). Contributions are not among the fields
// and are lost.
void keepDays(World& world, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    const Value record = *parseJson(row["data"].text());
    const Value day = Value::map();
    for (const char* field : kDayFields) {
      if (record.has(field)) day.set(field, record[field]);
    }
    world.database.run("REPLACE INTO family_days (uin, data) VALUES (?, ?)", {row["uin"].number(), toJson(day)});
  }
}

void leaveFamily(World& world, int64_t uin) {
  keepDays(world, world.database.rows("SELECT uin, data FROM family_members WHERE uin = ?", {uin}));
  world.database.run("DELETE FROM family_members WHERE uin = ?", {uin});
}

// Builds the record without saving it. The counters start at 0 with today's day and week, so that
// settledMember() does not take them for old ones.
Value newMember(World& world, int office, int64_t uin = 0) {
  Value record = Value::map({{"level", office},
                             {"contribution", 0},
                             {"day_contribution", 0},
                             {"week_contribution", 0},
                             {"day", world.today()},
                             {"week", weekOf(world.today())},
                             {"sign_ts", 0},
                             {"shake_ts", 0},
                             {"task_day", world.today()},
                             {"task_info", 0},
                             {"ts", world.now}});
  // What was kept replaces the fresh values. Old entries lapse by themselves, since each is
  // checked against its own date: the two times by sameDay(), `task_info` by `task_day`, and the
  // shop by its `day`.
  if (const std::optional<Row> row = world.database.row("SELECT data FROM family_days WHERE uin = ?", {uin})) {
    const Value day = *parseJson((*row)["data"].text());
    for (const char* field : kDayFields) {
      if (day.has(field)) record.set(field, day[field]);
    }
  }
  return record;
}

// A family as it is founded: level 1 with an empty house and treasury, the badge it was given, nothing done today.
struct Founding {
  // Filled by position in create() and seedFamilies(): the three badge numbers are all ints, so
  // the compiler does not notice when they change places.
  int64_t id;
  std::string name;
  std::string notice;
  int64_t patriarch;
  int pattern;
  int colour;
  int border;
};

// Builds the record without saving it. A time of 0 means that nothing is under way, or that it has
// not happened yet. `answers` is left out, so the service does not answer for a family that a
// player founds.
Value newFamily(World& world, const Founding& founding) {
  return Value::map({{"family_id", founding.id},
                     {"name", founding.name},
                     {"comment", founding.notice},
                     {"Lumo", ""},
                     {"lv", 1},
                     {"rep_lv", 0},
                     {"shop_lv", 1},
                     {"coin", 0},
                     {"patriarch", founding.patriarch},
                     {"next_patriarch", 0},
                     {"out_patriarch_ts", 0},
                     {"dismiss_ts", 0},
                     {"upfamily_ts", 0},
                     {"rep_ts", 0},
                     {"shop_ts", 0},
                     {"huawen_id", founding.pattern},
                     {"huawen_color", founding.colour},
                     {"icon_id", 1},
                     {"icon_color", founding.border},
                     {"name_ts", 0},
                     {"comment_ts", 0},
                     {"day", world.today()},
                     {"sign_num", 0},
                     {"shake_num", 0},
                     {"tree_lv", 1},
                     {"tree_exp", 0},
                     {"lucky", Value::list()},
                     {"task_claims", Value::list({0, 0})}});
}

// ---- Settling what the clock has done.

int64_t stepSeconds(World& world, int type, int level) {
  // The main building's table tells under a level how long it takes to leave it, the other two
  // under a level how long it takes to reach it. From level 2 to 3, row 2 counts for the main
  // building and row 3 for the house. upgrade() picks its row in the same way, and the two must
  // agree.
  if (type == 1) return int64_t{column(world, "mainBuilding", level, "needTime")} * kHour;
  if (type == 2) return int64_t{column(world, "house", level + 1, "time")} * kHour;
  return int64_t{column(world, "shop", level + 1, "time")} * kHour;
}

constexpr const char* kLevelFields[] = {"lv", "rep_lv", "shop_lv"};
constexpr const char* kStartFields[] = {"upfamily_ts", "rep_ts", "shop_ts"};

// Days are kept before the members go, since keepDays() works on their rows. Applications go
// whatever their status, so they vanish from the players' own lists too.
void dissolve(World& world, int64_t familyId) {
  world.database.run("DELETE FROM families WHERE id = ?", {familyId});
  keepDays(world, world.database.rows("SELECT uin, data FROM family_members WHERE family = ?", {familyId}));
  world.database.run("DELETE FROM family_members WHERE family = ?", {familyId});
  world.database.run("DELETE FROM family_applies WHERE family = ?", {familyId});
}

// Answers the family as it stands now, or nothing when it is gone.
std::optional<Value> settledFamily(World& world, int64_t familyId) {
  std::optional<Value> record = family(world, familyId);
  if (!record) return std::nullopt;
  // A Value shares its contents, so what is set through `f` is in `record` too, and in what the
  // caller gets.
  const Value& f = *record;
  const int64_t dismissed = num(f, "dismiss_ts");
  // A dismissal comes first: once its seven days are over, no upgrade or hand-over matters.
  // Exactly seven days are enough.
  if (dismissed > 0 && dismissed + kDismissTime <= world.now) {
    dissolve(world, familyId);
    return std::nullopt;
  }
  // One step at most for each building, since upgrade() refuses a second start while one runs. The
  // level is read before it is raised, because the waiting time belongs to the step from the old
  // level.
  for (int type = 1; type <= 3; ++type) {
    const int64_t start = num(f, kStartFields[type - 1]);
    const int level = static_cast<int>(num(f, kLevelFields[type - 1]));
    if (start > 0 && start + stepSeconds(world, type, level) <= world.now) {
      f.set(kStartFields[type - 1], 0);
      if (level < kMaxLevels[type - 1]) f.set(kLevelFields[type - 1], level + 1);
    }
  }
  const int64_t successor = num(f, "next_patriarch");
  // The heir may have left through out() in these seven days. Then the hand-over lapses and the
  // patriarch stays; both fields are cleared in either case, so a new one can begin.
  if (successor > 0 && num(f, "out_patriarch_ts") + kHandOverTime <= world.now) {
    const int64_t old = num(f, "patriarch");
    if (std::optional<Membership> heir = membership(world, successor); heir && heir->family == familyId) {
      heir->record.set("level", kPatriarch);
      saveMember(world, successor, familyId, heir->record);
      // The rows are saved here with their new offices, which is why mine() and index() read the
      // caller's membership again after settling.
      if (std::optional<Membership> former = membership(world, old)) {
        former->record.set("level", kVice);
        saveMember(world, old, familyId, former->record);
      }
      f.set("patriarch", successor);
    }
    f.set("next_patriarch", 0);
    f.set("out_patriarch_ts", 0);
  }
  // Runs once however many days have passed, as `shake_num` is added once and then set to 0.
  if (num(f, "day") != world.today()) {
    // Yesterday's shakes grow the tree.
    int64_t experience = num(f, "tree_exp") + num(f, "shake_num");
    // Leaving level n costs 500 * n, and `treeLevel++` multiplies by the level being left. At
    // level 2 with 620 and 400 shakes, 1020 covers the 1000: level 3, with 20 over. A level below
    // 1 counts as 1.
    int64_t treeLevel = std::max<int64_t>(num(f, "tree_lv"), 1);
    while (experience >= 500 * treeLevel) experience -= 500 * treeLevel++;
    f.set("tree_exp", experience);
    f.set("tree_lv", treeLevel);
    f.set("day", world.today());
    f.set("sign_num", 0);
    f.set("shake_num", 0);
    f.set("lucky", Value::list());
    f.set("task_claims", Value::list({0, 0}));
  }
  // Saves on each call, changed or not. A caller that goes on working with the record must save
  // its own changes after this.
  saveFamily(world, f);
  return record;
}

// `task_day` has a check of its own apart from `day`: a member who joins again gets today's `day`
// but may bring an older `task_day` along. The answer is the same shared record as in `member`, so
// whoever changes it for display clones it first.
Value settledMember(World& world, int64_t uin, Membership& member) {
  const Value& m = member.record;
  if (num(m, "day") != world.today()) {
    m.set("day", world.today());
    m.set("day_contribution", 0);
  }
  if (num(m, "week") != weekOf(world.today())) {
    m.set("week", weekOf(world.today()));
    m.set("week_contribution", 0);
  }
  if (num(m, "task_day") != world.today()) {
    m.set("task_day", world.today());
    m.set("task_info", 0);
  }
  saveMember(world, uin, member.family, m);
  return m;
}

// Families whose patriarch the service plays answer an application after a minute; every other one waits for its
// patriarch.
void letTheServiceAnswer(World& world, int64_t uin) {
  // Oldest first, and the first acceptance ends the loop. An application sent at second 1000 is
  // due from second 1060 on.
  for (const Row& apply :
       world.database.rows("SELECT * FROM family_applies WHERE uin = ? AND status = ? AND ts <= ? ORDER BY id",
                           {uin, kWaiting, world.now - kServiceAnswers})) {
    const std::optional<Value> f = family(world, apply["family"].number());
    if (!f) continue;
    // Seeding sets this field; where it is missing or empty, the application waits for a person.
    const std::string answers = (*f)["answers"].textOr();
    if (answers != "accept" && answers != "refuse") continue;
    const bool full = memberCount(world, num(*f, "family_id")) >= memberMax(world, num(*f, "lv"), num(*f, "rep_lv"));
    const bool accept = answers == "accept" && !full && !membership(world, uin);
    if (accept) {
      saveMember(world, uin, num(*f, "family_id"), newMember(world, kMember, uin));
      // Clears the player's applications everywhere, so the rows left in this loop no longer exist
      // and the function returns below.
      world.database.run("DELETE FROM family_applies WHERE uin = ?", {uin});
      const std::optional<Player> player = Player::byUin(world, uin);
      const std::optional<Player> patriarch = Player::byUin(world, num(*f, "patriarch"));
      if (player && patriarch) {
        const std::string name = (*f)["name"].textOr();
        const std::string deed =
            name.empty() ? "同意了你加入家族的申请。" : "同意了你加入家族“" + escapeMarkup(name) + "”的申请。";
        // The note gets the age of the answer and not of this call: for an application 600 seconds
        // old it is 540.
        noteVisit(*player, *patriarch, deed, std::max<int64_t>(0, world.now - apply["ts"].number() - kServiceAnswers));
      }
      return;
    }
    // The row stays, so that myApplies() can show the refusal.
    world.database.run("UPDATE family_applies SET status = ? WHERE id = ?", {kRefused, apply["id"]});
  }
}

// ---- What a call needs.

struct Context {
  // Both records are shared with whoever holds them, and changes last only when saveMember() or
  // saveFamily() follows.
  Membership member;
  Value family;
  int office() const { return static_cast<int>(num(member.record, "level")); }
  int64_t id() const { return member.family; }
};

// Opens each act of a member. First come due applications, since one may make the caller a member
// this moment; then the family, then the member.
Context mine(Call& call) {
  letTheServiceAnswer(call.world, call.player().uin());
  std::optional<Membership> member = membership(call.world, call.player().uin());
  if (!member) throw Refusal("您还没有加入家族。");
  std::optional<Value> f = settledFamily(call.world, member->family);
  if (!f) throw Refusal("家族已解散。");
  // Read again, because settling the family can have changed the caller's office in a hand-over;
  // the first copy would write the old office back.
  member = membership(call.world, call.player().uin());
  if (!member) throw Refusal("您已经不在这个家族了。");
  settledMember(call.world, call.player().uin(), *member);
  return Context{*member, *f};
}

void requireOffice(const Context& context, int lowest, const char* refusal = "您的职位没有操作权限！") {
  if (context.office() > lowest) throw Refusal(refusal);
}

Value officeCounts(World& world, int64_t familyId) {
  std::vector<int64_t> counts(5, 0);
  for (const auto& [uin, record] : members(world, familyId)) {
    const int64_t office = num(record, "level");
    if (office >= 1 && office <= 5) ++counts[office - 1];
  }
  Value list = Value::list();
  for (const int64_t count : counts) list.push(count);
  return list;
}

// Same order as officeCounts(), so manager() can compare entry by entry. Levels outside 1 to 15
// take the nearest row. The last entry is the family's `memMax` without the house's places.
Value officeCaps(World& world, int level) {
  const int row = std::clamp(level, 1, 15);
  return Value::list({column(world, "family", row, "zzNum"), column(world, "family", row, "fzzNum"),
                      column(world, "family", row, "zlNum"), column(world, "family", row, "jyNum"),
                      column(world, "family", row, "memMax")});
}

// The family as the client reads it.
Value described(World& world, const Value& f) {
  // A clone, since removing fields from `f` itself would strip the record that a caller may still
  // save.
  const Value shown = f.clone();
  for (const char* hidden : {"answers", "day", "lucky", "task_claims", "tree_lv", "tree_exp"}) shown.remove(hidden);
  shown.set("curr_num", memberCount(world, num(f, "family_id")));
  shown.set("manager", officeCounts(world, num(f, "family_id")));
  shown.set("m_config", officeCaps(world, static_cast<int>(num(f, "lv"))));
  return shown;
}

Value listEntry(World& world, const Value& f) {
  return Value::map({{"family_id", f["family_id"]},
                     {"name", f["name"]},
                     {"lv", f["lv"]},
                     {"rep_lv", f["rep_lv"]},
                     {"patriarch", f["patriarch"]},
                     {"memNum", memberCount(world, num(f, "family_id"))}});
}

// Settling saves and can delete families, so the numbers are read as a complete list before.
// Families whose dismissal is over drop out here.
std::vector<Value> allFamilies(World& world) {
  std::vector<Value> found;
  for (const Row& row : world.database.rows("SELECT id FROM families ORDER BY id")) {
    if (std::optional<Value> f = settledFamily(world, row["id"].number())) found.push_back(*f);
  }
  return found;
}

std::vector<Value> ranking(World& world) {
  std::vector<Value> ranked = allFamilies(world);
  // Higher level, then more coins, then the lower number; numbers are unique, so the order is
  // fully determined and the pages of rank() fit together.
  std::ranges::stable_sort(ranked, [](const Value& a, const Value& b) {
    if (num(a, "lv") != num(b, "lv")) return num(a, "lv") > num(b, "lv");
    if (num(a, "coin") != num(b, "coin")) return num(a, "coin") > num(b, "coin");
    return num(a, "family_id") < num(b, "family_id");
  });
  return ranked;
}

// `contribution` is what the shop spends; the other two just sum up the day and the week. Needs a
// settled member, or today's amount would join yesterday's sum. The caller saves.
void addContribution(const Value& member, int64_t amount) {
  for (const char* field : {"contribution", "day_contribution", "week_contribution"}) {
    member.set(field, num(member, field) + amount);
  }
}

int localHour(int64_t now) { return Date::at(double(now) * 1000).hours; }

// A time of 0 falls in 1970 and so counts as not today, which is how a fresh member has not signed
// in yet.
bool sameDay(int64_t first, int64_t second) {
  const Date a = Date::at(double(first) * 1000), b = Date::at(double(second) * 1000);
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

bool sameMonth(int64_t first, int64_t second) {
  const Date a = Date::at(double(first) * 1000), b = Date::at(double(second) * 1000);
  return a.year == b.year && a.month == b.month;
}

// The ampersand's own escape is undone last. Done first, it could form a new escape with the text
// behind it, which would then be undone a second time.
std::string plain(std::string_view escaped) {
  return replaceAll(replaceAll(replaceAll(escaped, "&lt;", "<"), "&gt;", ">"), "&amp;", "&");
}

// A family's chat group number: up to twelve digits.
void requireGroupNumber(const std::string& lumo) {
  if (lumo.empty() || lumo.size() > 12 || !std::ranges::all_of(lumo, ::isdigit)) throw Refusal("群号只能是数字。");
}

// ---- The lobby.

Value index(Call& call) {
  World& world = call.world;
  // Before the ranking and the membership are read, since an acceptance changes both the member
  // counts and whether the caller has a family.
  letTheServiceAnswer(world, call.player().uin());
  // Each family is read and settled once.
  const std::vector<Value> ranked = ranking(world);
  const Value answer = ok({{"rankNum", static_cast<int64_t>(ranked.size())},
                           {"createCard", call.player().record(kCreateCards).toInt()},
                           {"nameCard", call.player().record(kNameCards).toInt()}});
  std::optional<Membership> member = membership(world, call.player().uin());
  std::optional<Value> f = member ? settledFamily(world, member->family) : std::nullopt;
  // Read again after settling, which can change the caller's office. Whoever has no family left
  // falls through to the recommendations.
  if (member && f && (member = membership(world, call.player().uin()))) {
    // A clone, so that `task_num` goes to the client and not into the stored record.
    Value my = settledMember(world, call.player().uin(), *member).clone();
    my.set("task_num", kTasks);
    answer.set("family", described(world, *f));
    answer.set("my", my);
    return answer;
  }
  const Value recommend = Value::list();
  for (const Value& candidate : ranked) {
    const bool full = memberCount(world, num(candidate, "family_id")) >=
                      memberMax(world, num(candidate, "lv"), num(candidate, "rep_lv"));
    if (!full && recommend.size() < kRecommended) recommend.push(listEntry(world, candidate));
  }
  answer.set("recommend", recommend);
  return answer;
}

// Positions count from 0 with both ends included. Beyond the last family the list just ends: 8 to
// 15 among ten families gives two entries.
Value rank(Call& call) {
  const int first = call.integer("min", 0);
  const int last = call.integer("max", first);
  const std::vector<Value> ranked = ranking(call.world);
  const Value entries = Value::list();
  for (int position = first; position <= last && position < static_cast<int>(ranked.size()); ++position) {
    entries.push(listEntry(call.world, ranked[position]));
  }
  return ok({{"rank", entries}});
}

Value found(Call& call, const std::string& field) {
  const std::optional<Value> f = settledFamily(call.world, call.number(field));
  if (!f) throw Refusal("没有找到这个家族。");
  return ok({{"family", described(call.world, *f)}});
}

Value lookFamily(Call& call) { return found(call, "fid"); }
Value searchFamily(Call& call) { return found(call, "id"); }

Value apply(Call& call) {
  World& world = call.world;
  const int64_t uin = call.player().uin();
  if (membership(world, uin)) throw Refusal("您已经加入了家族。");
  const std::optional<Value> f = settledFamily(world, call.number("id"));
  if (!f) throw Refusal("没有找到这个家族。");
  const int64_t familyId = num(*f, "family_id");
  if (memberCount(world, familyId) >= memberMax(world, num(*f, "lv"), num(*f, "rep_lv"))) {
    throw Refusal("该家族成员已满。");
  }
  if (world.database.number("SELECT COUNT(*) FROM family_applies WHERE uin = ? AND family = ? AND status = ?",
                            {uin, familyId, kWaiting}) > 0) {
    throw Refusal("您已经申请过这个家族了，请耐心等待。");
  }
  // Takes away an earlier refusal, so a player has one row per family, and the new `ts` starts the
  // service's minute afresh.
  world.database.run("DELETE FROM family_applies WHERE uin = ? AND family = ?", {uin, familyId});
  world.database.run("INSERT INTO family_applies (uin, family, ts, status) VALUES (?, ?, ?, ?)",
                     {uin, familyId, world.now, kWaiting});
  return ok();
}

// Makes no checks of its own; `ago`, in seconds, dates the application back.
void addApplicant(World& world, int64_t uin, int64_t familyId, int64_t ago) {
  world.database.run("INSERT INTO family_applies (uin, family, ts, status) VALUES (?, ?, ?, ?)",
                     {uin, familyId, world.now - ago, kWaiting});
}

Value create(Call& call) {
  World& world = call.world;
  const int64_t uin = call.player().uin();
  if (membership(world, uin)) throw Refusal("您已经加入了家族。");
  const int cards = call.player().record(kCreateCards).toInt();
  if (cards < 1) throw Refusal("创建令不足，请购买创建令后再创建家族。");
  const std::string name = call.text("name");
  const std::string notice = call.text("comment");
  if (trim(plain(name)).empty()) throw Refusal("请输入家族名字。");
  if (utf16Length(name) > 6) throw Refusal("家族名字不能大于6个字。");
  if (trim(notice).empty()) throw Refusal("请设置家族说明。");
  if (utf16Length(notice) > 20) throw Refusal("家族公告不能大于20个字。");
  // The game founds a family without a group number; one that comes is checked as a change of it is.
  const std::string lumo = call.text("lumo", "");
  if (!lumo.empty()) requireGroupNumber(lumo);
  const int pattern = call.integer("huawen_id", 1, 14);
  const int colour = call.integer("huawen_color", 1, 4);
  const int border = call.integer("icon_color", 1, 4);
  // One above the highest number in use, and at least 1001: with the seeded families up to 1010
  // the next is 1011.
  const int64_t familyId = std::max<int64_t>(world.database.number("SELECT MAX(id) FROM families"), 1000) + 1;
  const Value family = newFamily(world, {familyId, name, notice, uin, pattern, colour, border});
  family.set("Lumo", lumo);
  saveFamily(world, family);
  saveMember(world, uin, familyId, newMember(world, kPatriarch, uin));
  call.player().setRecord(kCreateCards, cards - 1);
  // The founder has a family now, so applications elsewhere must not be answered any more.
  world.database.run("DELETE FROM family_applies WHERE uin = ?", {uin});
  // Two players who have no family yet ask to join at once.
  for (const int64_t applicant : {30003, 30004}) {
    if (!membership(world, applicant)) addApplicant(world, applicant, familyId, 0);
  }
  return ok();
}

Value buyCard(Call& call) {
  const int kind = call.integer("id", 1, 2);
  call.player().spend(Currency::Diamonds, kind == 1 ? kCreateCardPrice : kNameCardPrice);
  const char* key = kind == 1 ? kCreateCards : kNameCards;
  call.player().setRecord(key, call.player().record(key).toInt() + 1);
  return ok();
}

Value myApplies(Call& call) {
  World& world = call.world;
  // Answers due applications first, so the list shows a refusal that has just fallen due.
  letTheServiceAnswer(world, call.player().uin());
  const Value records = Value::list();
  for (const Row& apply :
       world.database.rows("SELECT * FROM family_applies WHERE uin = ? ORDER BY id", {call.player().uin()})) {
    const std::optional<Value> f = family(world, apply["family"].number());
    if (!f) continue;
    records.push(Value::map({{"id", apply["family"].number()},
                             {"family_name", (*f)["name"]},
                             {"apply_ts", apply["ts"].number()},
                             {"status", apply["status"].number()}}));
  }
  return ok({{"myrecord", records}});
}

// Also takes a refused application off the list, as the status is not asked. The number sent is
// the family's; the inner query turns it into one row, the oldest.
Value cancelApply(Call& call) {
  const int64_t familyId = call.number("id");
  const int removed = call.world.database.run(
      "DELETE FROM family_applies WHERE id = (SELECT id FROM family_applies WHERE uin = ? AND family = ? ORDER BY id "
      "LIMIT 1)",
      {call.player().uin(), familyId});
  if (removed == 0) throw Refusal("没有找到这份申请。");
  return ok();
}

// ---- A member's day.

Value sign(Call& call) {
  Context context = mine(call);
  const Value& me = context.member.record;
  if (sameDay(num(me, "sign_ts"), call.world.now)) throw Refusal("今天已经签到过了。");
  // Way 2 costs 20 diamonds and gains 50, way 1 is free and gains 10. The member's contribution
  // and the family's fund each get the full amount.
  const bool paid = call.integer("id", 1, 2) == 2;
  if (paid) call.player().spend(Currency::Diamonds, kPaidSignPrice);
  const int gained = paid ? 50 : 10;
  addContribution(me, gained);
  me.set("sign_ts", call.world.now);
  saveMember(call.world, call.player().uin(), context.id(), me);

  const Value& f = context.family;
  const int64_t signs = num(f, "sign_num") + 1;
  // Places, not members: the marks move with the family's level and house and stay where they are
  // when someone joins.
  const int64_t places = memberMax(call.world, num(f, "lv"), num(f, "rep_lv"));
  int64_t fund = num(f, "coin") + gained;
  // Each reward mark pays its share of the level's sign-in fund once, when the day's sign-ins reach it.
  const double shares[] = {0.2, 0.4, 0.65, 0.9};
  const int qdcc = column(call.world, "family", std::clamp(static_cast<int>(num(f, "lv")), 1, 15), "qdcc");
  for (int mark = 1; mark <= 4; ++mark) {
    // With 20 places the marks are 4, 8, 13 and 18 sign-ins. They pay 10, 20, 30 and 40 percent,
    // so a `qdcc` of 1000 gives 100, 200, 300 and 400, together all of it. `signs` rises by one
    // each time, so the equality hits a mark once; a test for "at least" would pay it again with
    // each later sign-in.
    if (signs == static_cast<int64_t>(std::floor(places * shares[mark - 1]))) fund += qdcc * mark / 10;
  }
  f.set("sign_num", signs);
  f.set("coin", fund);
  saveFamily(call.world, f);
  return ok({{"coin", fund}});
}

Value treeRecord(const Context& context) {
  const Value& f = context.family;
  const Value lucky = f["lucky"].isList() ? f["lucky"] : Value::list();
  int64_t best = 0;
  for (const Value& pair : lucky.values()) best = std::max(best, num(Value::map({{"v", pair[1]}}), "v"));
  return ok({{"tree_lv", std::max<int64_t>(num(f, "tree_lv"), 1)},
             {"tree_exp", num(f, "tree_exp")},
             {"shake_num", num(f, "shake_num")},
             {"shake_ts", num(context.member.record, "shake_ts")},
             {"max_hongbao", best},
             {"max_hongbaoNum", static_cast<int64_t>(lucky.size())},
             {"lucky_rank", lucky}});
}

Value shakeTree(Call& call) {
  Context context = mine(call);
  if (call.text("shake_type") == "query") return treeRecord(context);
  if (call.text("shake_type") != "exchange") throw Refusal("没有这种操作。");
  const Value& me = context.member.record;
  if (sameDay(num(me, "shake_ts"), call.world.now)) throw Refusal("今天已经摇过了");
  const int hour = localHour(call.world.now);
  if (hour < 11) throw Refusal("摇钱树11点以后才能摇哦。");
  // The amount goes to the member's contribution and to the family's fund alike; the tree itself
  // grows by the count of shakes, once the next day is settled.
  const int won = call.world.roll(20, 120);
  addContribution(me, won);
  me.set("shake_ts", call.world.now);
  saveMember(call.world, call.player().uin(), context.id(), me);
  const Value& f = context.family;
  f.set("coin", num(f, "coin") + won);
  f.set("shake_num", num(f, "shake_num") + 1);
  Value lucky = f["lucky"].isList() ? f["lucky"] : Value::list();
  lucky.push(Value::list({call.player().uin(), won}));
  // Sorts the list in place, best first; with equal amounts the earlier shake stays ahead.
  Value::List& pairs = lucky.items();
  std::ranges::stable_sort(pairs, [](const Value& a, const Value& b) { return a[1].toNumber() > b[1].toNumber(); });
  f.set("lucky", lucky);
  saveFamily(call.world, f);
  return ok({{"shake_num", num(f, "shake_num")}, {"shake_ts", call.world.now}, {"hongbao", won}});
}

struct Task {
  const char* name;
  int stars;
  int reward;
  const char* doneBy;  // The member's field that shows it done today.
};
// A task's position fixes its number in `draw_id`, its bit in `task_info` and its entry in
// `task_claims`, so the tasks must not change places.
constexpr Task kTaskList[kTasks] = {{"完成今日家族签到", 1, 30, "sign_ts"}, {"摇一次家族摇钱树", 2, 50, "shake_ts"}};

Value tasks(Call& call) {
  Context context = mine(call);
  const Value& me = context.member.record;
  const Value& f = context.family;
  const Value claims = f["task_claims"].isList() ? f["task_claims"] : Value::list({0, 0});
  if (call.text("task_type") == "exchange") {
    const int drawn = call.integer("draw_id", 1, kTasks);
    const Task& task = kTaskList[drawn - 1];
    // Task 1 has the bit of value 1 and task 2 that of 2, so 3 means both claimed. settledMember()
    // clears the bits on a new day, before this test.
    if (num(me, "task_info") & (int64_t{1} << (drawn - 1))) throw Refusal("这个任务已经领取过了。");
    if (!sameDay(num(me, task.doneBy), call.world.now)) throw Refusal("任务还没有完成。");
    me.set("task_info", num(me, "task_info") | (int64_t{1} << (drawn - 1)));
    addContribution(me, task.reward);
    saveMember(call.world, call.player().uin(), context.id(), me);
    // Counts the claims of this task today across the whole family.
    claims.setAt(static_cast<size_t>(drawn - 1), num(Value::map({{"v", claims[drawn - 1]}}), "v") + 1);
    f.set("task_claims", claims);
    f.set("coin", num(f, "coin") + task.reward);
    saveFamily(call.world, f);
    return ok();
  }
  if (call.text("task_type") != "query") throw Refusal("没有这种操作。");
  const Value list = Value::list();
  for (int n = 1; n <= kTasks; ++n) {
    const Task& task = kTaskList[n - 1];
    list.push(Value::map({{"taskLv", task.stars},
                          {"taskName", task.name},
                          {"compeleted_num", sameDay(num(me, task.doneBy), call.world.now) ? 1 : 0},
                          {"needNum", 1},
                          {"bit", (num(me, "task_info") >> (n - 1)) & 1}}));
  }
  // Two fixed fields: a third task needs one more here, and a longer `task_claims` where it is set
  // to two zeros.
  return ok({{"task", list}, {"process1", claims[0]}, {"process2", claims[1]}});
}

// ---- The shop.

struct Goods {
  int type, id;
  const char* name;
  int price;
  // shop() pays `rewardType` 6 as gold, 39 as coupons and any other as experience, so a new kind
  // needs a branch there too.
  int rewardType, amount;
  const char* rewardName;
};
// What the family shop offers: each pack holds gold (type 6), coupons (39) or experience (20). Its type and id are
// among the family's own item pictures, and its name and that picture say what it holds. A member's offer keeps
// positions in this list, so new goods go at its end.
constexpr Goods kGoods[] = {
    {110, 1, "金币小包", 20, 6, 1000, "金币"}, {110, 2, "金币红包", 50, 6, 3000, "金币"},
    {110, 3, "点券袋", 40, 39, 10, "点券"},    {110, 5, "经验书", 30, 20, 200, "经验"},
    {97, 3, "金币钱袋", 60, 6, 4000, "金币"},  {111, 109, "点券礼盒", 80, 39, 25, "点券"},
    {97, 4, "经验礼包", 45, 20, 400, "经验"},  {97, 5, "点券大礼包", 100, 39, 40, "点券"},
    {97, 6, "经验宝典", 70, 20, 700, "经验"},  {111, 1111, "金币宝箱", 120, 6, 9000, "金币"},
};

int exchangeLimit(int64_t shopLevel) {
  static constexpr int kLimits[] = {3, 5, 8, 12, 16, 20};
  return shopLevel >= 1 && shopLevel <= 6 ? kLimits[shopLevel - 1] : 20;
}

Value shopState(World& world, const Context& context) {
  const Value& me = context.member.record;
  Value shop = me["shop"].isMap() ? me["shop"] : Value::map();
  // A new day drops the offer, the refreshes and the exchanges together. The comparison uses the
  // shop's own `day`, as it can come from an earlier membership.
  if (num(shop, "day") != world.today() || !shop["offer"].isList()) {
    shop = Value::map({{"day", world.today()}, {"refresh_time", 0}, {"draws", 0}, {"offer", Value::list()}});
  }
  // Shop level 1 gives 3 slots and level 6 the full 8.
  const int64_t slots = std::min<int64_t>(kShopSlots, 2 + std::max<int64_t>(num(context.family, "shop_lv"), 1));
  // The size alone decides: an empty offer is a new day or a refresh, a short one means that the
  // shop has risen since. A risen shop keeps the day's refreshes and exchanges.
  if (static_cast<int64_t>(shop["offer"].size()) != slots) {
    const Value offer = Value::list();
    // With ten goods and no refresh, slots 0 to 2 show goods 0, 3 and 6; after one refresh 7, 0
    // and 3. Since 3 and 10 share no divisor, up to ten slots show different goods; a list of a
    // length divisible by 3 could repeat some. No dice, so members with the same refreshes and
    // slots get the same offer.
    for (int64_t slot = 0; slot < slots; ++slot)
      offer.push((slot * 3 + num(shop, "refresh_time") * 7) % std::size(kGoods));
    shop.set("offer", offer);
  }
  me.set("shop", shop);
  return shop;
}

Value shopAnswer(const Value& shop, const Value& pkg = {}) {
  const Value gifts = Value::list();
  const Value prices = Value::list();
  for (const Value& chosen : shop["offer"].values()) {
    const Goods& goods = kGoods[chosen.toInt()];
    gifts.push(Value::map({{"type", goods.type}, {"id", goods.id}, {"num", 1}, {"name", goods.name}}));
    prices.push(goods.price);
  }
  const Value answer = ok({{"refresh_time", shop["refresh_time"]}, {"daily_shop_draw", shop["draws"]}});
  if (pkg.isList()) {
    answer.set("pkg", pkg);
  } else {
    answer.set("gifts", gifts);
    answer.set("conf", prices);
  }
  return answer;
}

Value shop(Call& call) {
  Context context = mine(call);
  const Value& me = context.member.record;
  Value shop = shopState(call.world, context);
  const std::string kind = call.text("shop_type");
  if (kind == "query") {
    // Even a query saves, for shopState() may have started the day's shop.
    saveMember(call.world, call.player().uin(), context.id(), me);
    return shopAnswer(shop);
  }
  if (kind == "refresh") {
    // 10, 20, 30 and so on through the day. A refresh brings no more exchanges, since `draws`
    // stays.
    const int64_t cost = (num(shop, "refresh_time") + 1) * 10;
    if (num(me, "contribution") < cost) throw Refusal("您的个人贡献不足。");
    me.set("contribution", num(me, "contribution") - cost);
    shop.set("refresh_time", num(shop, "refresh_time") + 1);
    // The empty offer makes shopState() build a new one, which it computes from the raised count;
    // so both are set before the call.
    shop.set("offer", Value::list());
    me.set("shop", shop);
    shop = shopState(call.world, context);
    saveMember(call.world, call.player().uin(), context.id(), me);
    return shopAnswer(shop);
  }
  if (kind != "exchange") throw Refusal("没有这种操作。");
  const int drawn = call.integer("draw_id", 1, static_cast<int>(shop["offer"].size()));
  if (num(shop, "draws") >= exchangeLimit(num(context.family, "shop_lv"))) throw Refusal("今日兑换次数已用完。");
  const Goods& goods = kGoods[shop["offer"][drawn - 1].toInt()];
  if (num(me, "contribution") < goods.price) throw Refusal("您的个人贡献不足。");
  me.set("contribution", num(me, "contribution") - goods.price);
  shop.set("draws", num(shop, "draws") + 1);
  me.set("shop", shop);
  saveMember(call.world, call.player().uin(), context.id(), me);
  call.player().earn(goods.rewardType == 6    ? Currency::Gold
                     : goods.rewardType == 39 ? Currency::Coupons
                                              : Currency::Experience,
                     goods.amount);
  return shopAnswer(
      shop, Value::list({Value::map(
                {{"id", goods.id}, {"type", goods.rewardType}, {"num", goods.amount}, {"name", goods.rewardName}})}));
}

// ---- Offices.

Value manager(Call& call) {
  Context context = mine(call);
  World& world = call.world;
  if (call.text("manager_type") == "look") {
    const Value list = Value::list();
    // Each member is settled, because those who have not called today still carry the sums of an
    // earlier day.
    for (auto& [uin, record] : members(world, context.id())) {
      const std::optional<Player> player = Player::byUin(world, uin);
      Membership member{context.id(), record};
      const Value shown = settledMember(world, uin, member).clone();
      shown.remove("shop");
      shown.set("uin", uin);
      // Members without a player get a level from their number, the same at each look: 40001 gives
      // 1 + 1 = 2.
      shown.set("farm_lv", player ? player->level() : 1 + uin % 40);
      shown.set("status", player && player->isPlayedByService() ? uin % 2 : (player ? 1 : 0));
      list.push(shown);
    }
    return ok({{"member", list}});
  }
  if (call.text("manager_type") != "modify") throw Refusal("没有这种操作。");
  requireOffice(context, kElder);
  const int office = call.integer("id", kVice, kExpel);
  const int64_t uin = call.number("member");
  std::optional<Membership> target = membership(world, uin);
  if (!target || target->family != context.id()) throw Refusal("这位玩家不在您的家族里。");
  const int theirs = static_cast<int>(num(target->record, "level"));
  // Before the next test, which would also catch the caller and give the wrong reason.
  if (uin == call.player().uin()) throw Refusal("不能操作自己的职位！");
  if (theirs <= context.office()) throw Refusal("您不能操作职位高的成员。");
  // The heir has to stay a vice until the hand-over is settled, so no one moves or expels them
  // here meanwhile.
  if (num(context.family, "next_patriarch") == uin) throw Refusal("取消传位后才能操作此成员哦。");
  // To make a vice takes the patriarch, to make an elder or to expel at least a vice, and to give
  // the two lower offices at least an elder.
  const int lowestAllowed = office == kVice ? kPatriarch : office == kElder || office == kExpel ? kVice : kElder;
  requireOffice(context, lowestAllowed);
  if (office == kExpel) {
    leaveFamily(world, uin);
    return ok();
  }
  if (office < kMember) {
    const Value counts = officeCounts(world, context.id());
    const Value caps = officeCaps(world, static_cast<int>(num(context.family, "lv")));
    if (counts[office - 1].toInt() >= caps[office - 1].toInt()) throw Refusal("该职位人数已满。");
  }
  target->record.set("level", office);
  saveMember(world, uin, context.id(), target->record);
  return ok();
}

// Hands over the patriarch's office or, with `id` 2, calls that off. Leaving the family is out().
Value leave(Call& call) {
  Context context = mine(call);
  requireOffice(context, kPatriarch, "您的权限不足，族长才有权限哦。");
  const Value& f = context.family;
  if (call.integer("id", 1, 2) == 2) {
    if (num(f, "next_patriarch") == 0) throw Refusal("现在没有传位。");
    f.set("next_patriarch", 0);
    f.set("out_patriarch_ts", 0);
  } else {
    const int64_t heir = call.number("user");
    const std::optional<Membership> target = membership(call.world, heir);
    if (!target || target->family != context.id()) throw Refusal("这位玩家不在您的家族里。");
    // This makes the change a swap of two offices in settledFamily(), and the count of vices stays
    // the same.
    if (num(target->record, "level") != kVice) throw Refusal("只能传位给副族长。");
    if (num(f, "next_patriarch") > 0) throw Refusal("已经在传位中了。");
    f.set("next_patriarch", heir);
    f.set("out_patriarch_ts", call.world.now);
  }
  saveFamily(call.world, f);
  return ok();
}

Value dismiss(Call& call) {
  Context context = mine(call);
  requireOffice(context, kPatriarch, "您的权限不足，族长才有权限哦。");
  const bool order = call.integer("id", 1, 2) == 1;
  // Refuses whatever would change nothing: an order while one runs, or a withdrawal when none
  // does.
  if (order == (num(context.family, "dismiss_ts") > 0))
    throw Refusal(order ? "家族已经在解散中了。" : "家族没有在解散。");
  context.family.set("dismiss_ts", order ? call.world.now : 0);
  saveFamily(call.world, context.family);
  return ok();
}

Value out(Call& call) {
  Context context = mine(call);
  // Otherwise the record's `patriarch` would name someone who is no member. An heir may go;
  // settledFamily() then drops the hand-over.
  if (context.office() == kPatriarch) throw Refusal("需要转移族长职务才能推出！");
  leaveFamily(call.world, call.player().uin());
  return ok();
}

Value familyApplies(Call& call) {
  Context context = mine(call);
  requireOffice(context, kElder);
  const Value records = Value::list();
  for (const Row& apply : call.world.database.rows(
           "SELECT * FROM family_applies WHERE family = ? AND status = ? ORDER BY id", {context.id(), kWaiting})) {
    const int64_t uin = apply["uin"].number();
    const std::optional<Player> player = Player::byUin(call.world, uin);
    const int level = player ? player->level() : 1;
    // `Lumo` carries the applicant's uin here, not a group number. `pasture_lv` is made from the
    // farm's level: 20 gives 6, and levels below 6 give 1.
    records.push(Value::map({{"Lumo", uin},
                             {"apply_ts", apply["ts"].number()},
                             {"farm_lv", level},
                             {"pasture_lv", std::max(1, level / 3)}}));
  }
  return ok({{"record", records}});
}

Value check(Call& call) {
  Context context = mine(call);
  requireOffice(context, kElder);
  const int64_t uin = call.number("user");
  // Asks for a waiting one, so two officers cannot decide on the same application one after the
  // other.
  const std::optional<Row> apply = call.world.database.row(
      "SELECT * FROM family_applies WHERE family = ? AND uin = ? AND status = ?", {context.id(), uin, kWaiting});
  if (!apply) throw Refusal("这份申请已经处理过了。");
  if (call.integer("id", 1, 2) == 2) {
    call.world.database.run("UPDATE family_applies SET status = ? WHERE id = ?", {kRefused, (*apply)["id"]});
    return ok();
  }
  if (membership(call.world, uin)) {
    call.world.database.run("DELETE FROM family_applies WHERE id = ?", {(*apply)["id"]});
    throw Refusal("这位玩家已经加入了别的家族。");
  }
  const Value& f = context.family;
  if (memberCount(call.world, context.id()) >= memberMax(call.world, num(f, "lv"), num(f, "rep_lv"))) {
    throw Refusal("家族成员已满。");
  }
  saveMember(call.world, uin, context.id(), newMember(call.world, kMember, uin));
  // Goes by player and not by application, so those at other families end too.
  call.world.database.run("DELETE FROM family_applies WHERE uin = ?", {uin});
  return ok();
}

Value refuseAll(Call& call) {
  Context context = mine(call);
  requireOffice(context, kPatriarch, "您的权限不足，族长才有权限哦。");
  call.world.database.run("UPDATE family_applies SET status = ? WHERE family = ? AND status = ?",
                          {kRefused, context.id(), kWaiting});
  return ok();
}

// ---- The family's information and buildings.

Value modify(Call& call) {
  Context context = mine(call);
  requireOffice(context, kVice);
  const Value& f = context.family;
  switch (call.integer("id", 1, 4)) {
    case 1: {
      const std::string name = call.text("data");
      if (trim(plain(name)).empty()) throw Refusal("请输入家族名字。");
      // Counts the unescaped text, so an escaped sign counts as one character and not as several.
      if (utf16Length(plain(name)) > 6) throw Refusal("家族名字不能大于6个字。");
      // By calendar month, not by 30 days: after a change on the 31st the 1st is free again.
      if (sameMonth(num(f, "name_ts"), call.world.now)) throw Refusal("本月已经改过名了。");
      const int cards = call.player().record(kNameCards).toInt();
      if (cards < 1) throw Refusal("您的家族改名卡不足。");
      call.player().setRecord(kNameCards, cards - 1);
      f.set("name", name);
      f.set("name_ts", call.world.now);
      break;
    }
    case 2: {
      const std::string notice = call.text("data");
      if (trim(notice).empty()) throw Refusal("请设置家族说明。");
      if (utf16Length(notice) > 20) throw Refusal("家族公告不能大于20个字。");
      if (sameDay(num(f, "comment_ts"), call.world.now)) throw Refusal("您已经修改过了。");
      f.set("comment", notice);
      f.set("comment_ts", call.world.now);
      break;
    }
    case 3:
      f.set("icon_id", 1);
      f.set("icon_color", call.integer("icon_color", 1, 4));
      f.set("huawen_id", call.integer("huawen_id", 1, 14));
      f.set("huawen_color", call.integer("huawen_color", 1, 4));
      break;
    default: {
      const std::string lumo = call.text("lumo");
      requireGroupNumber(lumo);
      f.set("Lumo", lumo);
      break;
    }
  }
  saveFamily(call.world, f);
  return ok();
}

Value upgrade(Call& call) {
  Context context = mine(call);
  requireOffice(context, kVice, "族长或副族长才可升级建筑哦。");
  World& world = call.world;
  const Value& f = context.family;
  const int type = call.integer("id", 1, 3);
  const int level = static_cast<int>(num(f, kLevelFields[type - 1]));
  if (level >= kMaxLevels[type - 1]) throw Refusal("已达等级上限。");
  const char* table = type == 1 ? "mainBuilding" : type == 2 ? "house" : "shop";
  // The row that stepSeconds() uses for the time must be the one that the price comes from.
  const int row = type == 1 ? level : level + 1;
  // column() would give a price of 0 for a missing row, and the step would be free.
  if (!hasRow(world, table, row)) throw Refusal("已达等级上限。");
  // The main building's level is the family's own, so it has no family level to ask for; the house
  // and the shop wait until the family has reached the one in their row.
  const int needed = type == 1 ? 0 : column(world, table, row, "zjd");
  if (needed > num(f, "lv")) throw Refusal("需家族等级达到：" + std::to_string(needed) + "级");
  // One step at a time for each building, but the three can be under way together.
  if (num(f, kStartFields[type - 1]) > 0) throw Refusal("升级等待中。");
  const int cost = column(world, table, row, "zj");
  if (cost > num(f, "coin")) throw Refusal("家族资金不足。");
  f.set("coin", num(f, "coin") - cost);
  f.set(kStartFields[type - 1], world.now);
  saveFamily(world, f);
  return ok({{"upfamily_ts", num(f, "upfamily_ts")}, {"rep_ts", num(f, "rep_ts")}, {"shop_ts", num(f, "shop_ts")}});
}

// ---- Who is there at the start.

struct SeededFamily {
  int64_t id;
  const char* name;
  const char* notice;
  int level, house, shop;
  int64_t coin;
  int64_t patriarch;
  std::vector<int64_t> members;  // After the patriarch, with the offices below.
  std::vector<int> offices;
  int pattern, colour;
  const char* answers;  // How the service answers for its patriarch: "accept", "refuse", or "" for not at all.
};

// range(40001, 49) gives 40001 to 40049, the second value being the count and not the end.
std::vector<int64_t> range(int64_t first, int count) {
  std::vector<int64_t> uins;
  for (int i = 0; i < count; ++i) uins.push_back(first + i);
  return uins;
}

void seedFamilies(World& world) {
  // seed() comes here with each player it is given, yet the families are made once; a store that
  // has families is left alone.
  if (world.database.number("SELECT COUNT(*) FROM families") > 0) return;
  const std::vector<SeededFamily> families = {
      {1001,
       "晨露农庄",
       "欢迎新朋友，每天记得签到哦",
       3,
       1,
       2,
       52000,
       20001,
       {20002, 20003, 20004, 20005, 20006},
       {2, 3, 4, 5, 5},
       1,
       3,
       "accept"},
      {1002,
       "丰收联盟",
       "一起种地一起发财",
       11,
       3,
       4,
       260000,
       10003,
       {20007, 20008, 20009, 20010, 40301, 40302},
       {2, 3, 4, 5, 5, 5},
       8,
       1,
       ""},
      {1003, "满园春色", "人满啦，看看别的家族吧", 1, 0, 1, 8000, 20011, range(40001, 49), {}, 3, 2, "refuse"},
      {1004, "向日葵小队", "追着太阳跑", 5, 2, 2, 66000, 20012, range(40101, 12), {}, 3, 4, ""},
      {1005, "稻香村", "稻花香里说丰年", 2, 0, 1, 12000, 30001, range(40121, 5), {}, 1, 1, ""},
      {1006, "果园联盟", "果子熟了大家分", 7, 2, 3, 98000, 30002, range(40131, 20), {}, 4, 2, ""},
      {1007, "蜜蜂之家", "勤劳的小蜜蜂", 4, 1, 2, 33000, 30005, range(40161, 8), {}, 5, 4, "refuse"},
      {1008, "青青牧场", "草原上的好邻居", 6, 2, 2, 71000, 30006, range(40171, 15), {}, 11, 3, ""},
      {1009, "小小渔港", "刚刚起航", 1, 0, 1, 2000, 40401, range(40402, 2), {}, 6, 2, ""},
      {1010, "星空菜园", "夜里也在浇水", 9, 3, 4, 140000, 40501, range(40502, 30), {}, 7, 4, ""},
  };
  for (const SeededFamily& seeded : families) {
    const Value family = newFamily(
        world, {seeded.id, seeded.name, seeded.notice, seeded.patriarch, seeded.pattern, seeded.colour, seeded.colour});
    family.set("Lumo", seeded.id == 1002 ? "88012345" : "");
    family.set("lv", seeded.level);
    family.set("rep_lv", seeded.house);
    family.set("shop_lv", seeded.shop);
    family.set("coin", seeded.coin);
    // A third of the members, rounded down, counts as signed in: 6 give 2 and 49 give 16.
    family.set("sign_num", seeded.members.size() / 3);
    // Today the first member and the patriarch have shaken the tree, once each, which counts as their day's
    // contribution.
    constexpr int64_t kMemberShook = 86, kPatriarchShook = 45;
    const Value lucky = Value::list();
    if (!seeded.members.empty()) lucky.push(Value::list({seeded.members[0], kMemberShook}));
    lucky.push(Value::list({seeded.patriarch, kPatriarchShook}));
    family.set("shake_num", static_cast<int64_t>(lucky.size()));
    family.set("tree_lv", 2);
    family.set("tree_exp", 620);
    family.set("lucky", lucky);
    family.set("task_claims", Value::list({1, 0}));
    family.set("answers", seeded.answers);
    saveFamily(world, family);
    Value head = newMember(world, kPatriarch);
    head.set("contribution", 900);
    head.set("week_contribution", 210);
    head.set("shake_ts", world.now);
    head.set("day_contribution", kPatriarchShook);
    saveMember(world, seeded.patriarch, seeded.id, head);
    for (size_t i = 0; i < seeded.members.size(); ++i) {
      Value member = newMember(world, i < seeded.offices.size() ? seeded.offices[i] : kMember);
      // The product is reduced before the subtraction: the second member has 600 - 37 = 563, the
      // fifteenth 600 - 18 = 582, and none falls below 101.
      member.set("contribution", 600 - static_cast<int64_t>(i) * 37 % 500);
      member.set("week_contribution", 150 - static_cast<int64_t>(i) * 11 % 140);
      if (i == 0) member.set("shake_ts", world.now).set("day_contribution", kMemberShook);
      saveMember(world, seeded.members[i], seeded.id, member);
    }
  }
  // Two players without a family ask the veteran's family to take them.
  addApplicant(world, 30003, 1002, 3 * kHour);
  addApplicant(world, 30004, 1002, 26 * kHour);
}

void seed(const Player& player) { seedFamilies(player.world()); }

// Mind two names: `act=leave` passes on the patriarch's office, and `act=out` is how a member
// leaves.
const Feature kFeature({
    .name = "family",
    .tables = kTables,
    .routes =
        {
            {"/cgi-bin/cgi_farm_family?act=index", index},
            {"/cgi-bin/cgi_farm_family?act=rank", rank},
            {"/cgi-bin/cgi_farm_family?act=lookfamily", lookFamily},
            {"/cgi-bin/cgi_farm_family?act=search", searchFamily},
            {"/cgi-bin/cgi_farm_family?act=apply", apply},
            {"/cgi-bin/cgi_farm_family?act=create", create},
            {"/cgi-bin/cgi_farm_family?act=mobilebuy", buyCard},
            {"/cgi-bin/cgi_farm_family?act=shaketree", shakeTree},
            {"/cgi-bin/cgi_farm_family?act=shop", shop},
            {"/cgi-bin/cgi_farm_family?act=task", tasks},
            {"/cgi-bin/cgi_farm_family?act=manager", manager},
            {"/cgi-bin/cgi_farm_family?act=familyapply", familyApplies},
            {"/cgi-bin/cgi_farm_family?act=check", check},
            {"/cgi-bin/cgi_farm_family?act=leave", leave},
            {"/cgi-bin/cgi_farm_family?act=dismiss", dismiss},
            {"/cgi-bin/cgi_farm_family?act=refuseall", refuseAll},
            {"/cgi-bin/cgi_farm_family?act=out", out},
            {"/cgi-bin/cgi_farm_family?act=sign", sign},
            {"/cgi-bin/cgi_farm_family?act=modify", modify},
            {"/cgi-bin/cgi_farm_family?act=myapply", myApplies},
            {"/cgi-bin/cgi_farm_family?act=applycancel", cancelApply},
            {"/cgi-bin/cgi_farm_family?act=upgrade", upgrade},
        },
    .seed = seed,
});

}  // namespace

// Lets other code have a player's due applications answered without a call to a family route.
void answerFamilyApplications(World& world, int64_t uin) { letTheServiceAnswer(world, uin); }

}  // namespace tillora::server
