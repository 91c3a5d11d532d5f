// The equipment furnace: draws from the bronze, mithril and golden furnaces, the free bronze draws, the golden essence
// and power, the key exchange, refining (decomposing), locking and unlocking, and the records of lucky draws. Every
// constant here is the one the game patches its records with.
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

// Turns keys, mine gems, star diamonds and golden power into equipment, and equipment back into
// materials, all within one player's "mine" record. A draw checks the request, takes the price,
// adds essence, rolls ids from the addon's weights and either stores the items or adds their
// materials to "equipRep". The handlers that change something work on the record in memory and
// save it with setRecord as their last step, so a refusal thrown on the way does not reach the
// save. The draw log that drawing fills feeds both record pages.
constexpr int kEquipLimit = 2000;
constexpr int kBronzeKey = 4;
constexpr int kMithrilKey = 5;
constexpr int kKeyPrice = 32;  // Star diamonds for a mithril key, mine gems for a bronze one.
// Items of this quality or higher are stored with lockStatus 1, and refine will not decompose them
// until a type 3 call unlocks them.
constexpr int kLockedQuality = 4;
constexpr size_t kOwnRecords = 50;
// Caps the real players' draws; the rows of kBotLuck are added after the cut, so an answer can
// hold 20 + 10 = 30 rows.
constexpr size_t kWorldRecords = 20;

// One row of settings per furnace. Type less 1 is the page that rollEquip reads, and key decides
// both how drawFrom charges and whether the draw adds essence.
struct Furnace {
  int type;         // 1 bronze, 2 mithril, 3 golden, as the own records number them.
  int key;          // 0 for golden power.
  int essenceOnce;  // Golden essence a single draw adds.
  // The amount for the whole draw of ten, not for one of its items.
  int essenceTen;
};
constexpr Furnace kBronze{1, kBronzeKey, 3, 30};
constexpr Furnace kMithril{2, kMithrilKey, 20, 200};
// The essence amounts go unread here, because drawFrom adds essence only for a furnace with a key.
constexpr Furnace kGolden{3, 0, 0, 0};

// Lucky draws of the players that the service plays, for the ticker to have something to scroll from the start.
struct Lucky {
  int64_t uin;  // 0 for a player who hides the name.
  // The own records number furnaces from 1, so worldRecords takes 1 off the players' types to
  // match these rows.
  int furnace;  // From 0.
  int id;
};
constexpr Lucky kBotLuck[] = {{20001, 1, 3},  {20002, 0, 8},  {20003, 2, 21}, {0, 1, 15},     {20005, 2, 24},
                              {20006, 0, 11}, {20007, 1, 18}, {20008, 2, 6},  {20009, 0, 17}, {20010, 1, 9}};

Xml equipCfg(World& world, int id) {
  return world.catalog.addon().child("equipList").childWhere("equip", "equipID", std::to_string(id));
}

int quality(World& world, int id) { return equipCfg(world, id).value("pinzhi").toInt(); }

int setting(World& world, std::string_view element) {
  return world.catalog.addon().child(element).value("num").toInt();
}

int64_t stockOf(const Value& mine, int id) { return entryOf(mine["equipRep"], "id", id)["num"].toInt64(); }

// Also takes away when the amount is negative, as takeStock uses it; there is no floor here, so
// the caller must test the balance first. A row that reaches 0 stays in the list.
void addStock(const Value& mine, int id, int64_t amount) {
  if (const Value row = entryOf(mine["equipRep"], "id", id); row.isMap()) {
    row.set("num", row["num"].toInt64() + amount);
  } else {
    mine["equipRep"].push(Value::map({{"id", id}, {"num", amount}}));
  }
}

// Tests before it subtracts, so a refusal leaves the stock as it was. A stock equal to the amount
// is enough: 10 keys pay for a draw of ten and leave 0.
void takeStock(const Value& mine, int id, int64_t amount, const char* shortage) {
  if (stockOf(mine, id) < amount) throw Refusal(shortage, ecode::kCannotAfford);
  addStock(mine, id, -amount);
}

// One equipment id by the weights of furnace page 0, 1 or 2.
int rollEquip(World& world, int page) {
  const std::vector<Xml> lists = world.catalog.addon().child("awardList").children("list");
  if (page < 0 || page >= static_cast<int>(lists.size())) throw Refusal("熔炉暂未开放");
  // The ranges of a page share the numbers 0 to 99999, so one from 0 to 999 stands for 1 draw in
  // 100.
  const int r = world.roll(0, 99999);
  for (const Xml& range : lists[static_cast<size_t>(page)].children("jiLv")) {
    // Both ends belong to the range. Where ranges overlap, the first in the list that has ids
    // wins.
    if (range.value("startIndex").toInt() > r || r > range.value("endIndex").toInt()) continue;
    const std::vector<int64_t> ids = numberList(range.attribute("idList"));
    // Within the range the ids are equally likely. A range without ids does not end the search,
    // and if no later one fits, the draw is refused below.
    if (!ids.empty())
      return static_cast<int>(ids[static_cast<size_t>(world.roll(0, static_cast<int>(ids.size()) - 1))]);
  }
  throw Refusal("熔炉暂未开放");
}

// What decomposing an item yields: its star's and its strengthening level's materials.
std::map<int, int64_t> yieldsOf(World& world, const Value& item) {
  // Adds up a material that both rows name: 3 of id 7 from the star and 2 from the level give one
  // entry of 5. The map also keeps the ids ascending for yieldsText.
  std::map<int, int64_t> sums;
  const Xml cfg = equipCfg(world, item["id"].toInt());
  const Xml star = cfg.child("starList").childWhere("star", "lv", std::to_string(item["star"].toInt()));
  const Xml level = cfg.child("qiangHuaList").childWhere("qiangHua", "lv", std::to_string(item["lv"].toInt()));
  for (const Xml& row : {star, level}) {
    const std::vector<int64_t> ids = numberList(row.attribute("fenjieID"));
    const std::vector<int64_t> counts = numberList(row.attribute("fenjieNum"));
    // Ids and counts pair up by position, and whatever one list has beyond the other is ignored.
    for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
      if (counts[i] > 0) sums[static_cast<int>(ids[i])] += counts[i];
    }
  }
  return sums;
}

// Ten of id 4 and five of id 7 become "4X10 7X5".
std::string yieldsText(const std::map<int, int64_t>& sums) {
  std::vector<std::string> tokens;
  for (const auto& [id, num] : sums) tokens.push_back(std::to_string(id) + "X" + std::to_string(num));
  return join(tokens, " ");
}

// One past the highest number held, or 0 for an empty list: 0, 1 and 5 give 6. A gap is not
// filled, but the highest number comes round again once its item is decomposed.
int nextIdx(const Value& mine) {
  int next = 0;
  for (const Value& item : mine["equipList"].values()) next = std::max(next, item["idx"].toInt() + 1);
  return next;
}

void remember(World& world, const Value& mine, int type, int id) {
  if (!mine["drawLog"].isList()) mine.set("drawLog", Value::list());
  Value::List& log = mine["drawLog"].items();
  log.insert(log.begin(), Value::map({{"type", type}, {"id", id}, {"t", world.now}}));
  // New draws go in at the front, so cutting the tail drops the oldest.
  if (log.size() > kOwnRecords) log.resize(kOwnRecords);
}

// The qualities to decompose at once: those that the draw page offers, 2 and 3, each once, joined by "_".
std::vector<int> decomposedQualities(Call& call) {
  const std::string resolve = call.text("resolve", "");
  std::vector<int> qualities;
  // Without the parameter nothing is decomposed and the drawn items are all kept.
  if (resolve.empty()) return qualities;
  for (const std::string& part : split(resolve, "_")) {
    // 0 marks a part that is neither quality, so "2_3" passes while "4" and "2_2" are refused.
    const int q = part == "2" ? 2 : part == "3" ? 3 : 0;
    if (q == 0 || std::ranges::find(qualities, q) != qualities.end()) throw Refusal("参数错误", ecode::kMalformed);
    qualities.push_back(q);
  }
  return qualities;
}

// The draw itself, once the price is paid: new items, or their materials for the qualities to decompose.
Value drawItems(Call& call, const Value& mine, const Furnace& furnace, int count, const std::vector<int>& decomposed) {
  World& world = call.world;
  Value drawn = Value::list();
  std::map<int, int64_t> yields;
  for (int n = 0; n < count; ++n) {
    const int id = rollEquip(world, furnace.type - 1);
    const int q = quality(world, id);
    // Logged before the choice below, so a draw that is decomposed at once still shows in the
    // records.
    remember(world, mine, furnace.type, id);
    if (std::ranges::find(decomposed, q) != decomposed.end()) {
      for (const auto& [material, num] : yieldsOf(world, Value::map({{"id", id}, {"lv", 1}, {"star", 0}}))) {
        yields[material] += num;
        addStock(mine, material, num);
      }
      // Stored items are numbered from 0, so -1 tells the game that this one was not kept.
      drawn.push(Value::map({{"id", id}, {"idx", -1}}));
      continue;
    }
    // Worked out anew for each item, since the one pushed before it has raised the highest number.
    const int idx = nextIdx(mine);
    mine["equipList"].push(Value::map({{"idx", idx},
                                       {"id", id},
                                       {"type", equipCfg(world, id).value("type").toInt()},
                                       {"lv", 1},
                                       {"star", 0},
                                       {"useMiner", 0},
                                       {"lockStatus", q >= kLockedQuality ? 1 : 0}}));
    drawn.push(Value::map({{"id", id}, {"idx", idx}}));
  }
  Value answer = ok({{"equipList", drawn}});
  // Left out when no materials came of the draw, even if the request named qualities to decompose.
  if (!yields.empty()) answer.set("resolve", yieldsText(yields));
  return answer;
}

// Essence past the maximum turns into one golden power.
void addEssence(World& world, const Value& mine, int amount) {
  const int most = setting(world, "equipSystemMaxLingQi");
  int64_t essence = mine["lingqi"].toInt64() + amount;
  // Reaching the maximum exactly counts too: with a maximum of 100, 90 + 20 leaves 10 and 90 + 10
  // leaves 0, each with one more power. Testing for a positive maximum also keeps the remainder
  // from dividing by zero.
  if (most > 0 && essence >= most) {
    essence %= most;
    mine.set("lingli", mine["lingli"].toInt64() + 1);
  }
  mine.set("lingqi", essence);
}

Value drawFrom(Call& call, const Furnace& furnace) {
  const Player player = call.player();
  const Value mine = mineOf(player, {"equipList", "equipRep"});
  const int kind = call.integer("id", 1, 2);
  const int count = kind == 2 ? 10 : 1;
  // Parsed before anything is paid, so a malformed request costs nothing.
  const std::vector<int> decomposed = decomposedQualities(call);
  if (static_cast<int>(mine["equipList"].size()) >= kEquipLimit) throw Refusal("您的装备数量已经达到上限");
  bool free = false;
  if (furnace.type == kBronze.type && kind == 1) {
    // freeUseTimes counts the free draws already used. With a setting of 3, counts 0, 1 and 2 draw
    // free and 3 takes a key; a draw of ten is never free.
    free = mine["freeUseTimes"].toInt() < setting(call.world, "equipSystemFreeTime");
  }
  if (free) {
    mine.set("freeUseTimes", mine["freeUseTimes"].toInt() + 1);
  } else if (furnace.key > 0) {
    takeStock(mine, furnace.key, count, furnace.key == kBronzeKey ? "青铜钥匙不足" : "秘银钥匙不足");
  } else {
    if (mine["lingli"].toInt64() < count) throw Refusal("金鼎灵力不足", ecode::kCannotAfford);
    mine.set("lingli", mine["lingli"].toInt64() - count);
  }
  // Depends on the furnace and not on the payment, so a free bronze draw earns its essence as
  // well.
  if (furnace.key > 0) addEssence(call.world, mine, kind == 2 ? furnace.essenceTen : furnace.essenceOnce);
  Value answer = drawItems(call, mine, furnace, count, decomposed);
  if (furnace.type == kBronze.type) answer.set("freeUseTimes", mine["freeUseTimes"].toInt());
  player.setRecord("mine", mine);
  return answer;
}

// The three handlers differ only in the settings they pass on; a rule for one furnace belongs in
// drawFrom.
Value drawBronze(Call& call) { return drawFrom(call, kBronze); }
Value drawMithril(Call& call) { return drawFrom(call, kMithril); }
Value drawGolden(Call& call) { return drawFrom(call, kGolden); }

// Id 2 buys mithril keys for star diamonds, id 1 bronze keys for mine gems.
Value exchangeKeys(Call& call) {
  const Player player = call.player();
  const Value mine = mineOf(player, {"equipList", "equipRep"});
  const int kind = call.integer("id", 1, 2);
  const int num = call.integer("num", 0, 10000);
  // The exchange window offers no key when the balance buys none, and its minus button goes down to none.
  if (num == 0) {
    // Tells the two cases apart by the price of a single key: with 31 the answer is a shortage,
    // with 32 a request to choose a number.
    const bool broke =
        kind == 2 ? player.balance(Currency::Diamonds) < kKeyPrice : mine["baoshi"].toInt64() < kKeyPrice;
    if (!broke) throw Refusal("请选择要兑换的钥匙数量。");
    throw Refusal(kind == 2 ? "您的星钻不足。" : "您的宝石不足。", ecode::kCannotAfford);
  }
  const int64_t price = int64_t{kKeyPrice} * num;
  if (kind == 2) {
    // Spending comes before the keys are added, so none are credited if it throws.
    player.spend(Currency::Diamonds, price);
    addStock(mine, kMithrilKey, num);
  } else {
    if (mine["baoshi"].toInt64() < price) throw Refusal("您的宝石不足。", ecode::kCannotAfford);
    mine.set("baoshi", mine["baoshi"].toInt64() - price);
    addStock(mine, kBronzeKey, num);
  }
  player.setRecord("mine", mine);
  return ok();
}

// Type 1 decomposes the listed items, 2 locks and 3 unlocks them; each is "idx_id" and must be the player's.
Value refine(Call& call) {
  const Player player = call.player();
  const Value mine = mineOf(player, {"equipList", "equipRep"});
  const int type = call.integer("type", 1, 3);
  std::vector<Value> items;
  for (const std::string& entry : split(call.text("list"), ",")) {
    const std::vector<std::string> parts = split(entry, "_");
    if (parts.size() != 2) throw Refusal("参数错误", ecode::kMalformed);
    const Value item = entryOf(mine["equipList"], "idx", Value(parts[0]).toInt64());
    // The id must match as well as the number, because nextIdx can give a decomposed item's number
    // to a new one.
    if (!item.isMap() || item["id"].textOr() != parts[1]) throw Refusal("没有这件装备");
    // A repeated item would have its materials counted twice but be removed once.
    if (std::ranges::any_of(items, [&](const Value& seen) { return seen["idx"] == item["idx"]; })) {
      throw Refusal("参数错误", ecode::kMalformed);
    }
    items.push_back(item);
  }
  if (items.empty()) throw Refusal("请选择装备", ecode::kMalformed);
  Value answer = ok();
  if (type == 1) {
    std::map<int, int64_t> yields;
    // This pass only checks and sums. Stock and list change after all the items have passed, so
    // one worn or locked item stops the whole request with nothing changed.
    for (const Value& item : items) {
      if (wearerOf(mine, item).isMap()) throw Refusal("请先卸下装备再进行精炼");
      if (item["lockStatus"].toInt() == 1) throw Refusal("请先解锁再进行精炼");
      for (const auto& [material, num] : yieldsOf(call.world, item)) yields[material] += num;
    }
    for (const auto& [material, num] : yields) addStock(mine, material, num);
    // Matches by number, which is what tells apart two items of the same configuration id.
    std::erase_if(mine["equipList"].items(), [&](const Value& held) {
      return std::ranges::any_of(items, [&](const Value& item) { return item["idx"] == held["idx"]; });
    });
    answer.set("tool_list", yieldsText(yields));
  } else {
    // Locking a locked item or unlocking a free one changes nothing and is no error, and worn
    // items are accepted too.
    for (const Value& item : items) item.set("lockStatus", type == 2 ? 1 : 0);
  }
  player.setRecord("mine", mine);
  return answer;
}

Value ownRecords(Call& call) {
  const Value mine = mineOf(call.player());
  Value records = Value::list();
  for (const Value& draw : mine["drawLog"].values()) {
    // The log is already newest first, so it needs no sorting here; the time is left out of the
    // answer.
    records.push(Value::map({{"type", draw["type"]}, {"id", draw["id"]}}));
  }
  return ok({{"self_record", records}});
}

// Draws of quality 3 and more by every player, newest first, then those of the players the service plays.
Value worldRecords(Call& call) {
  World& world = call.world;
  std::vector<Value> lucky;
  for (const Player& one : Player::withFarms(world)) {
    const Value mine = one.record("mine");
    if (!mine.isMap()) continue;
    for (const Value& draw : mine["drawLog"].values()) {
      // The log holds no quality, so it is looked up in the configuration at each request.
      if (quality(world, draw["id"].toInt()) < 3) continue;
      lucky.push_back(
          Value::map({{"name", one.name()}, {"type", draw["type"].toInt() - 1}, {"id", draw["id"]}, {"t", draw["t"]}}));
    }
  }
  // Needed because the draws were gathered player by player. Draws of the same time keep the order
  // in which they were gathered.
  std::ranges::stable_sort(lucky, [](const Value& a, const Value& b) { return a["t"].toInt64() > b["t"].toInt64(); });
  // Must follow the sort, or the cut would keep the first players' draws instead of the newest.
  if (lucky.size() > kWorldRecords) lucky.resize(kWorldRecords);
  Value records = Value::list();
  for (const Value& draw : lucky) {
    records.push(Value::map({{"name", draw["name"]}, {"type", draw["type"]}, {"id", draw["id"]}}));
  }
  for (const Lucky& bot : kBotLuck) {
    // A number that finds no player gives an empty name, the same as a hidden one.
    const std::optional<Player> who = bot.uin > 0 ? Player::byUin(world, bot.uin) : std::nullopt;
    records.push(Value::map({{"name", who ? who->name() : std::string()}, {"type", bot.furnace}, {"id", bot.id}}));
  }
  return ok({{"word_record", records}});
}

const Feature kFeature({
    .name = "mineFurnace",
    .routes = {{"/cgi-bin/cgi_equip_mine?act=qing_tong", drawBronze},
               {"/cgi-bin/cgi_equip_mine?act=miyin", drawMithril},
               {"/cgi-bin/cgi_equip_mine?act=jin_ding", drawGolden},
               {"/cgi-bin/cgi_equip_mine?act=exchange", exchangeKeys},
               {"/cgi-bin/cgi_equip_mine?act=jing_lian", refine},
               {"/cgi-bin/cgi_equip_mine?act=worldRecord", worldRecords},
               {"/cgi-bin/cgi_equip_mine?act=selfRecord", ownRecords}},
});

}  // namespace
}  // namespace tillora::server
