// The smelting furnace, the pits' levels and the tool books: smelting rare ores into ingots over time, finishing early
// for star diamonds and collecting, the furnace's level, a pit's level for ingots and gems, training a miner's caps
// with tool books, and combining three books into one of the next star grade.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/Text.h"
#include "runtime/core/Xml.h"
#include "server/Feature.h"
#include "server/features/mineRecords.h"

namespace tillora::server {
namespace {

constexpr int64_t kSecondsPerUnitLevel1 = 120 * 60;
constexpr int64_t kLessPerLevel = 10 * 60;
constexpr int64_t kSecondsPerGem = 240;
constexpr int64_t kSecondsPerDiamond = 600;
constexpr int64_t kClockAllowance = 3;  // A game whose clock runs a little ahead finds the smelt done.
constexpr int kBooksPerCombine = 3;
constexpr int kCapRaise = 2;  // A full 100 of training raises the cap by this much, up to the ceiling.

Xml mineCfg(World& world) { return world.catalog.addon().child("mineCfg"); }
Xml itemCfg(World& world, int id) { return mineCfg(world).child("items").childWhere("item", "id", std::to_string(id)); }
Xml furnaceRow(World& world, int level) {
  return mineCfg(world).child("mine_ronglian").childWhere("rl", "level", std::to_string(level));
}

int64_t held(const Value& mine, int id) { return entryOf(mine["rep"], "id", id)["num"].toInt64(); }

void addItem(const Value& mine, int id, int64_t amount) {
  if (const Value row = entryOf(mine["rep"], "id", id); row.isMap()) {
    row.set("num", row["num"].toInt64() + amount);
  } else {
    mine["rep"].push(Value::map({{"id", id}, {"num", amount}}));
  }
}

void takeItem(const Value& mine, int id, int64_t amount, const char* shortage) {
  if (held(mine, id) < amount) throw Refusal(shortage, ecode::kCannotAfford);
  addItem(mine, id, -amount);
}

void spendMine(const Value& mine, std::string_view key, int64_t amount, const char* shortage) {
  if (mine[key].toInt64() < amount) throw Refusal(shortage, ecode::kCannotAfford);
  mine.set(key, mine[key].toInt64() - amount);
}

int furnaceLevel(const Value& mine) { return mine["rl_lv"].toInt() + 1; }

// "id_count|id_count": the ores of one smelt, within the furnace's limit, every one owned and smeltable.
Value smelt(Call& call) {
  const Player player = call.player();
  const Value mine = mineOf(player, {"rep"});
  if (mine["kd_t"].toInt64() > 0) throw Refusal("熔炉正在熔炼");
  World& world = call.world;
  const int level = furnaceLevel(mine);
  const Xml row = furnaceRow(world, level);
  const int limit = row ? row.value("stones").toInt() : 3;
  std::map<int, int64_t> ores;
  int64_t units = 0;
  for (const std::string& entry : split(call.text("s"), "|")) {
    const std::vector<std::string> parts = split(entry, "_");
    if (parts.size() != 2) throw Refusal("参数错误", ecode::kMalformed);
    const int id = Value(parts[0]).toInt();
    const int64_t count = Value(parts[1]).toInt64();
    if (count <= 0 || ores.contains(id)) throw Refusal("参数错误", ecode::kMalformed);
    if (itemCfg(world, id).value("rl").toInt() <= 0) throw Refusal("这种矿石不能熔炼");
    ores[id] = count;
    // Each count is checked before it is added, so that no sum of counts can overflow.
    if (count > limit - units) throw Refusal("每次最多熔炼" + std::to_string(limit) + "个矿石哦。");
    units += count;
  }
  if (units <= 0) throw Refusal("请选择您要熔炼的矿石。");
  const int64_t seconds = (kSecondsPerUnitLevel1 - (level - 1) * kLessPerLevel) * units;
  if (seconds <= 0) throw Refusal("熔炉等级错误");
  const int64_t fee = (seconds + kSecondsPerGem - 1) / kSecondsPerGem;
  int64_t value = 0;
  for (const auto& [id, count] : ores) {
    takeItem(mine, id, count, "矿石不足");
    value += itemCfg(world, id).value("rl").toInt() * count;
  }
  spendMine(mine, "baoshi", fee, "您的宝石不足。");
  const int64_t yield = value * (100 - row.value("gl").toInt()) / 100;
  mine.set("kd_t", world.now + seconds).set("kd_num", yield);
  player.setRecord("mine", mine);
  return ok({{"kd_num", yield}, {"baoshi", mine["baoshi"]}});
}

// Collects a smelt that is done, or with "id" 1 one that is still running, for star diamonds.
Value collectIngots(Call& call) {
  const Player player = call.player();
  const Value mine = mineOf(player, {"rep"});
  const int64_t end = mine["kd_t"].toInt64();
  if (end <= 0) throw Refusal("熔炉里没有矿锭");
  const int64_t remaining = end - call.world.now;
  int64_t paid = 0;
  if (call.has("id") && call.integer("id", 1, 1) == 1) {
    if (remaining > 0) paid = std::max<int64_t>(1, (remaining + kSecondsPerDiamond - 1) / kSecondsPerDiamond);
    player.spend(Currency::Diamonds, paid);
  } else if (remaining > kClockAllowance) {
    throw Refusal("熔炼还没有完成");
  }
  const int64_t got = mine["kd_num"].toInt64();
  mine.set("kd", mine["kd"].toInt64() + got).set("kd_t", 0).set("kd_num", 0);
  player.setRecord("mine", mine);
  return ok({{"get", got}, {"zuan", -paid}});
}

Value raiseFurnace(Call& call) {
  const Player player = call.player();
  const Value mine = mineOf(player, {"rep"});
  const int level = furnaceLevel(mine);
  const int top = std::max(1, static_cast<int>(mineCfg(call.world).child("mine_ronglian").children("rl").size()));
  if (level >= top) throw Refusal("熔炉已达最高等级。");
  player.spend(Currency::Diamonds, furnaceRow(call.world, level + 1).value("zuan").toInt());
  mine.set("rl_lv", mine["rl_lv"].toInt() + 1);
  player.setRecord("mine", mine);
  return ok();
}

// A pit's next level for ingots and gems.
Value raisePit(Call& call) {
  const Player player = call.player();
  const Value mine = mineOf(player, {"rep"});
  const int index = call.integer("index", 1, 6);
  const Value pit = entryOf(mine["pitlist"], "id", index);
  if (!pit.isMap()) throw Refusal("还没有这个矿洞");
  const Xml table = mineCfg(call.world).child("mine_pit_level");
  const int level = pit["p_lv"].toInt();
  if (level >= table.value("max_level").toInt()) throw Refusal("该矿洞已达最高等级。");
  Xml row;
  for (const Xml& candidate : table.children()) {
    if (candidate.value("type").toInt() == (index == 1 ? 1 : 2) && candidate.value("level").toInt() == level + 1) {
      row = candidate;
    }
  }
  spendMine(mine, "kd", row.value("need_kd").toInt(), "您的矿锭不足。");
  spendMine(mine, "baoshi", row.value("need_baoshi").toInt(), "您的宝石不足。");
  pit.set("p_lv", level + 1);
  player.setRecord("mine", mine);
  return ok();
}

struct Trained {
  int pid;
  const char* counter;
  const char* cap;
  const char* answer;
  const char* maxAttribute;  // Of the miner type: its maximum, and with "_ex" the ceiling's room above it.
};
constexpr Trained kTrained[] = {{1, "ex1", "ex_max_load", "max_load", "load"},
                                {2, "ex2", "ex_rate", "rate", "rate"},
                                {3, "ex3", "ex_f_rate", "pk", "pk"},
                                {4, "ex4", "ex_power", "power", "pow"},
                                {5, "ex5", "ex_v", "v", "v"}};

// One tool book trains its attribute; each full 100 raises the cap, never above the type's ceiling.
Value useBook(Call& call) {
  const Player player = call.player();
  const Value mine = mineOf(player, {"rep"});
  const Value miner = entryOf(mine["miner"], "id", call.integer("id"));
  if (!miner.isMap()) throw Refusal("没有这个矿工");
  const int bookId = call.integer("eid");
  const Xml book = itemCfg(call.world, bookId);
  if (book.value("add_exp").toInt() <= 0) throw Refusal("这不是工具书");
  const auto trained = std::ranges::find(kTrained, book.value("pid").toInt(), &Trained::pid);
  if (trained == std::end(kTrained)) throw Refusal("这不是工具书");
  if (book.value("star").toInt() != miner["star"].toInt()) {
    throw Refusal(book.attribute("name") + "只能强化" + book.attribute("star") + "星工人。");
  }
  const Xml type = mineCfg(call.world).child("minerlist").childWhere("miner", "id", miner["id"].textOr());
  const int64_t maximum = type.value(std::string(trained->maxAttribute) + "_max").toInt();
  const int64_t ceiling = maximum + type.value(std::string(trained->maxAttribute) + "_ex").toInt();
  const int64_t cap = maximum + miner[trained->cap].toInt64();
  if (cap >= ceiling) throw Refusal("工人此属性已达强化上限。");
  takeItem(mine, bookId, 1, "道具不足。");
  int64_t counter = miner[trained->counter].toInt64() + book.value("add_exp").toInt();
  Value answer = ok();
  for (const Trained& each : kTrained) answer.set(each.answer, 0);
  if (counter >= 100) {
    counter -= 100;
    const int64_t raise = std::min<int64_t>(kCapRaise, ceiling - cap);
    miner.set(trained->cap, miner[trained->cap].toInt64() + raise);
    answer.set(trained->answer, raise);
  }
  miner.set(trained->counter, counter);
  player.setRecord("mine", mine);
  return answer;
}

// Three equal books and the ingot price make the book "eid", one star grade up.
Value combineBooks(Call& call) {
  const Player player = call.player();
  const Value mine = mineOf(player, {"rep"});
  World& world = call.world;
  const int target = call.integer("eid");
  const Xml made = itemCfg(world, target);
  if (made.value("add_exp").toInt() <= 0) throw Refusal("这不是工具书");
  int source = 0;
  for (const Xml& item : mineCfg(world).child("items").children("item")) {
    if (item.value("add_exp").toInt() > 0 && item.value("pid").toInt() == made.value("pid").toInt() &&
        item.value("star").toInt() + 1 == made.value("star").toInt()) {
      source = item.value("id").toInt();
      break;
    }
  }
  if (source == 0) throw Refusal("此工具书已达最高星级。");
  takeItem(mine, source, kBooksPerCombine, "3本完全相同的工具书可以合成更高星级的工具书哦。");
  const int price = mineCfg(world).child("mine_ronglian").value("compose_kd").toInt();
  spendMine(mine, "kd", price, "矿锭不足");
  addItem(mine, target, 1);
  player.setRecord("mine", mine);
  return ok({{"kd", mine["kd"]}, {"book_id", target}});
}

const Feature kFeature({
    .name = "mineSmelt",
    .routes = {{"/cgi-bin/cgi_ios_mine?act=rl", smelt},
               {"/cgi-bin/cgi_ios_mine?act=rlget", collectIngots},
               {"/cgi-bin/cgi_ios_mine?act=rllv", raiseFurnace},
               {"/cgi-bin/cgi_ios_mine?act=plvup", raisePit},
               {"/cgi-bin/cgi_ios_mine?act=qh", useBook},
               {"/cgi-bin/cgi_ios_mine?act=hcbook", combineBooks}},
});

}  // namespace
}  // namespace tillora::server
