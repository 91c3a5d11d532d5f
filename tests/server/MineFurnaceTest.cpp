/*
 * Drives the mine's furnaces, refining, smelting, pits and load books through two CGI endpoints
 * and checks the results against the seeded farmer. A test posts an action, checks ecode or the
 * wording of the answer, then posts act=index again to see what was really stored. Steps inside a
 * test build on one another: a price paid early decides what a later step can afford, so
 * reordering them changes the expected numbers. Where a state is hard to reach by requests,
 * withPlayer edits the player's records directly, and now_ is moved forward to let smelting time
 * pass.
 */
#include <map>

#include "runtime/core/Json.h"
#include "runtime/core/Text.h"
#include "runtime/core/Xml.h"
#include "server/Catalog.h"
#include "server/Refusal.h"
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

// The farmer: one bronze and four mithril keys, 200 star diamonds, 800 mine gems and 40 ingots; a locked suit 3
// among the free equipment; two diamond ores and one sapphire ore, four beginner's load books and one advanced one.
class MineFurnaceRules : public ServiceTest {
 protected:
  // The arguments travel in the URL here, while act() below sends them as a form body to the other
  // endpoint.
  Value equip(const std::string& query) { return post("/cgi-bin/cgi_equip_mine?" + query); }
  Value act(const std::string& form) { return post("/cgi-bin/cgi_ios_mine", form); }
  // Posts anew at each call, so material(), stock() and byKey(index()...) see the state after the
  // latest action, not a snapshot.
  Value index() { return post("/cgi-bin/cgi_ios_mine?act=index"); }
  // Returns the first entry whose key equals id, or an empty Value when none does; a caller that
  // checks for absence therefore tests isMap().
  static Value byKey(const Value& list, std::string_view key, int id) {
    for (const Value& entry : list.values()) {
      if (entry[key].toInt() == id) return entry;
    }
    return {};
  }
  // Reads equipRep, where the furnace materials lie: the tests use id 1 for shards, 4 for bronze
  // keys and 5 for mithril keys. Ores and books are in rep, which stock() reads.
  int material(int id) { return byKey(index()["equipRep"], "id", id)["num"].toInt(); }
  int stock(int id) { return byKey(index()["rep"], "id", id)["num"].toInt(); }
};

// One continuous story: the lingqi of the bronze draws carries over into the mithril draw, whose
// lingli then pays for the golden one.
TEST_F(MineFurnaceRules, FreeDrawsThenKeysAndEssenceTurnsIntoPower) {
  for (int n = 1; n <= 3; ++n) {
    const Value free = equip("act=qing_tong&id=1&resolve=");
    ASSERT_EQ(free["ecode"], Value(0)) << free["direction"].textOr();
    EXPECT_EQ(free["freeUseTimes"], Value(n));
  }
  EXPECT_EQ(material(4), 1) << "three free draws take no key";
  ASSERT_EQ(equip("act=qing_tong&id=1&resolve=")["ecode"], Value(0));
  EXPECT_EQ(material(4), 0);
  // The free draws and the key are both used up. Neither this refusal nor the next may add lingqi,
  // which the total of 12 = 4 * 3 below confirms.
  EXPECT_NE(equip("act=qing_tong&id=1&resolve=")["ecode"], Value(0)) << "no bronze key left";
  EXPECT_NE(equip("act=qing_tong&id=2&resolve=")["ecode"], Value(0));
  EXPECT_EQ(index()["lingqi"], Value(12)) << "+3 for each single draw";

  // Six keys at 32 cost 192 and leave 8 of the 200 star diamonds. With the four seeded mithril
  // keys that makes ten, just what the tenfold draw below takes.
  ASSERT_EQ(equip("act=exchange&id=2&num=6")["ecode"], Value(0));
  EXPECT_EQ(balance(Currency::Diamonds), 200 - 6 * 32);
  EXPECT_NE(equip("act=exchange&id=2&num=1")["ecode"], Value(0)) << "8 star diamonds do not buy a key";
  const Value ten = equip("act=miyin&id=2&resolve=3");
  ASSERT_EQ(ten["ecode"], Value(0)) << ten["direction"].textOr();
  ASSERT_EQ(ten["equipList"].size(), 10u);
  // The tenfold draw brings lingqi to 212; 200 of it become one lingli and 12 remain. That one
  // lingli is what the first golden draw spends, so the second is refused.
  const Value home = index();
  EXPECT_EQ(home["lingqi"], Value(12)) << "12 + 200 passes 200 once";
  EXPECT_EQ(home["lingli"], Value(1));
  for (const Value& drawn : ten["equipList"].values()) {
    // A negative idx marks a draw that was decomposed at once instead of joining the equipment.
    // Which qualities come up is chance, so the check applies to whatever was decomposed and holds
    // trivially if nothing was.
    if (drawn["idx"].toInt() >= 0) continue;
    EXPECT_TRUE(ten.has("resolve")) << "a decomposed draw brings its materials";
  }
  ASSERT_EQ(equip("act=jin_ding&id=1&resolve=")["ecode"], Value(0)) << "one golden power";
  EXPECT_NE(equip("act=jin_ding&id=1&resolve=")["ecode"], Value(0));
  // Refused draws leave no record: 4 + 10 + 1 = 15 counts the successful ones.
  EXPECT_EQ(equip("act=selfRecord")["self_record"].size(), 15u) << "four bronze, ten mithril and one golden";
  EXPECT_GE(equip("act=worldRecord")["word_record"].size(), 10u);
}

// The probability notice states, furnace by furnace and colour by colour, the chances that the draws follow; every
// drawn item has all five qualities' colours to be told by, a slot that is open, and attributes that the totals read.
TEST_F(MineFurnaceRules, TheNoticeStatesTheChancesThatEachFurnaceDrawsBy) {
  withPlayer([](const Player& player) {
    const Xml addon = player.world().catalog.addon();
    const Xml equips = addon.child("equipList");
    // Slots are numbered from 0, so an item can be worn if its type is below this limit.
    const int open = addon.child("equipOpenCount").value("limit").toInt();
    std::map<int, int> byQuality;
    for (const Xml& equip : equips.children("equip")) {
      ++byQuality[equip.value("pinzhi").toInt()];
      for (const char* list : {"starList", "qiangHuaList"}) {
        for (const Xml& row : equip.child(list).children()) {
          // An attrValue is a list of triples joined by "|", each of the form
          // type_value_valueType. Types 6 to 9 must carry valueType 1 and the others 0: 7_50_1
          // would pass, 7_50_0 would not.
          for (const std::string& triple : split(row.attribute("attrValue"), "|")) {
            const std::vector<std::string> parts = split(triple, "_");
            ASSERT_EQ(parts.size(), 3u) << equip.attribute("name");
            const int type = Value(parts[0]).toInt();
            const int valueType = Value(parts[2]).toInt();
            EXPECT_EQ(valueType, type >= 6 && type <= 9 ? 1 : 0) << equip.attribute("name") << " " << triple;
          }
        }
      }
    }
    for (int q = 1; q <= 5; ++q) EXPECT_EQ(byQuality[q], 8) << "one item of quality " << q << " for each slot";

    const char* const kColours[] = {"白色", "绿色", "蓝色", "紫色", "橙色"};
    const char* const kFurnaces[] = {"青铜熔炉", "秘银熔炉", "金鼎熔炉"};
    const std::vector<std::string> lines = split(addon.child("gaiLvGongShi").text(), "\n");
    const std::vector<Xml> lists = addon.child("awardList").children("list");
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(lists.size(), 3u);
    for (size_t page = 0; page < 3; ++page) {
      std::map<int, int> shares;  // Per quality, in thousandths of a per cent.
      int next = 0;
      // The ranges must follow one another from 0 without gap or overlap, each starting one past
      // the end of the one before, and reach 99999 at the end. Otherwise some rolls would have no
      // item or two.
      for (const Xml& range : lists[page].children("jiLv")) {
        EXPECT_EQ(range.value("startIndex").toInt(), next) << kFurnaces[page];
        next = range.value("endIndex").toInt() + 1;
        int quality = 0;
        for (const int64_t id : numberList(range.attribute("idList"))) {
          const Xml equip = equips.childWhere("equip", "equipID", std::to_string(id));
          ASSERT_TRUE(equip) << id;
          EXPECT_LT(equip.value("type").toInt(), open) << equip.attribute("name") << " could not be worn";
          // The first item sets the colour of the range and the rest must match it, since the
          // whole width of the range is counted for that one quality.
          if (quality == 0) quality = equip.value("pinzhi").toInt();
          EXPECT_EQ(equip.value("pinzhi").toInt(), quality) << "one range, one colour";
        }
        // next is already one past endIndex here, so the difference is the width with both ends
        // included. A range from 0 to 49999 adds 50000, which the notice would state as 50%.
        shares[quality] += next - range.value("startIndex").toInt();
      }
      EXPECT_EQ(next, 100000) << kFurnaces[page];
      std::string stated = std::string(kFurnaces[page]) + "：";
      bool first = true;
      // Rebuilds the notice line from white to orange, leaving out colours that the furnace does
      // not give. The comparison is exact, so the order and the full-width punctuation count too.
      for (int q = 1; q <= 5; ++q) {
        if (shares[q] == 0) continue;
        ASSERT_EQ(shares[q] % 1000, 0) << "whole per cents";
        stated += (first ? "" : "，") + std::string(kColours[q - 1]) + std::to_string(shares[q] / 1000) + "%";
        first = false;
      }
      EXPECT_EQ(lines[page], stated);
    }
  });
}

// The exchange window starts at no key when the balance buys none, and its minus button goes down to none.
TEST_F(MineFurnaceRules, AnExchangeOfNoKeyIsAnsweredInTheGamesWords) {
  // Kind 2 is paid in star diamonds and kind 1 in gems. The same request is sent with a full and
  // with a short balance, as the answer to num=0 depends on whether one key could be bought.
  const auto noKey = [&](const char* kind) { return equip(std::string("act=exchange&num=0&id=") + kind); };
  EXPECT_EQ(noKey("2")["direction"], Value("请选择要兑换的钥匙数量。"));
  EXPECT_EQ(noKey("1")["direction"], Value("请选择要兑换的钥匙数量。"));
  withPlayer([](const Player& player) {
    // Leaves 31 star diamonds, one short of the price of 32, and 31 gems, too few for a key as
    // well.
    player.spend(Currency::Diamonds, player.balance(Currency::Diamonds) - 31);
    const Value mine = player.record("mine");
    player.setRecord("mine", mine.set("baoshi", 31));
  });
  for (const auto& [kind, shortage] : {std::pair{"2", "您的星钻不足。"}, {"1", "您的宝石不足。"}}) {
    const Value answer = noKey(kind);
    EXPECT_EQ(answer["ecode"], Value(ecode::kCannotAfford)) << kind;
    EXPECT_EQ(answer["direction"], Value(shortage)) << kind;
  }
  EXPECT_EQ(balance(Currency::Diamonds), 31);
  EXPECT_EQ(material(5), 4);
}

// Qualities 2 and 3 may be named, once each and joined by "_". The refused values cover other
// qualities, repeats, text that is no number and a separator with nothing around it.
TEST_F(MineFurnaceRules, OnlyTheQualitiesThatTheDrawPageOffersAreDecomposed) {
  for (const char* resolve : {"1", "4", "5", "2_2", "2_3_3", "x", "_"}) {
    EXPECT_EQ(equip(std::string("act=qing_tong&id=1&resolve=") + resolve)["ecode"], Value(ecode::kMalformed))
        << resolve;
  }
  // Checked before the valid draw below, which would itself use up a free one.
  EXPECT_EQ(index()["freeUseTimes"].toInt(), 0) << "nothing was drawn";
  EXPECT_EQ(equip("act=qing_tong&id=1&resolve=2_3")["ecode"], Value(0));
}

// A list entry is idx_id, and both parts must match the item held. Type 3 releases the lock and
// type 1 refines.
TEST_F(MineFurnaceRules, RefiningChecksOwnershipLocksAndWear) {
  EXPECT_NE(equip("act=jing_lian&type=1&list=3_9")["ecode"], Value(0)) << "the suit is locked";
  EXPECT_NE(equip("act=jing_lian&type=1&list=0_5")["ecode"], Value(0)) << "item 0 is a hat of another id";
  EXPECT_NE(equip("act=jing_lian&type=1&list=0_2,0_2")["ecode"], Value(0)) << "an item twice";
  ASSERT_EQ(equip("act=jing_lian&type=3&list=3_9")["ecode"], Value(0));
  // Read after unlocking and right before refining, so that the gain can come from the refining
  // alone.
  const int shards = material(1);
  const Value refined = equip("act=jing_lian&type=1&list=3_9");
  ASSERT_EQ(refined["ecode"], Value(0)) << refined["direction"].textOr();
  EXPECT_FALSE(refined["tool_list"].textOr().empty());
  EXPECT_GT(material(1), shards);
  EXPECT_FALSE(byKey(index()["equipList"], "idx", 3).isMap());
  ASSERT_EQ(equip("act=dress&type=1&miner=8&idx=0&id=2&cellId=0")["ecode"], Value(0));
  EXPECT_NE(equip("act=jing_lian&type=1&list=0_2")["ecode"], Value(0)) << "a worn item is not refined";
}

// The order in s is id_count pairs joined by "|"; 14 is the diamond ore and 13 the sapphire ore.
// Refused orders must leave ores and gems alone, or the valid order further down would fail.
TEST_F(MineFurnaceRules, SmeltingWithinTheLimitForGemsAndCollectingForDiamonds) {
  EXPECT_NE(act("act=rl&s=14_3")["ecode"], Value(0)) << "two diamond ores are held";
  EXPECT_NE(act("act=rl&s=1_1")["ecode"], Value(0)) << "stone ore cannot be smelted";
  EXPECT_NE(act("act=rl&s=14_2|13_1|14_1")["ecode"], Value(0));
  // Both counts are the largest int64_t, so adding them up unchecked would overflow. The answer
  // must still be the one about the limit of three.
  const Value huge = act("act=rl&s=14_9223372036854775807|13_9223372036854775807");
  EXPECT_EQ(huge["direction"].textOr(), "每次最多熔炼3个矿石哦。");
  EXPECT_NE(act("act=rlget")["ecode"], Value(0)) << "nothing is smelting";
  const Value started = act("act=rl&s=14_2|13_1");
  ASSERT_EQ(started["ecode"], Value(0)) << started["direction"].textOr();
  // 21 * 0.72 = 15.12, rounded down to 15.
  EXPECT_EQ(started["kd_num"], Value(15)) << "21 less 28 per cent";
  EXPECT_EQ(started["baoshi"], Value(800 - 90));
  EXPECT_NE(act("act=rl&s=13_1")["ecode"], Value(0)) << "the furnace is busy";
  EXPECT_NE(act("act=rlget")["ecode"], Value(0)) << "not done yet";
  // Smelting takes six hours, so this stops 601 seconds before the end, one second past a full ten
  // minutes. Collecting then needs id=1, which pays to finish early.
  now_ += 6 * 3600 - 601;
  const Value early = act("act=rlget&id=1");
  ASSERT_EQ(early["ecode"], Value(0));
  EXPECT_EQ(early["zuan"], Value(-2)) << "601 seconds left cost two star diamonds";
  EXPECT_EQ(early["get"], Value(15));
  // The 15 ingots join the 40 seeded ones.
  EXPECT_EQ(index()["kd"], Value(55));
  EXPECT_EQ(balance(Currency::Diamonds), 198);

  ASSERT_EQ(act("act=rllv")["ecode"], Value(0));
  EXPECT_EQ(balance(Currency::Diamonds), 198 - 40);
  EXPECT_EQ(index()["rl_lv"], Value(1));
}

// The pit upgrade comes first on purpose: its 12 ingots bring the farmer down to the 28 that the
// combining check below speaks of.
TEST_F(MineFurnaceRules, PitsBooksAndCombiningCheckTheirPrices) {
  EXPECT_NE(act("act=plvup&index=4")["ecode"], Value(0)) << "pit 4 is not open";
  ASSERT_EQ(act("act=plvup&index=2")["ecode"], Value(0));
  EXPECT_EQ(index()["kd"], Value(40 - 12));
  EXPECT_EQ(byKey(index()["pitlist"], "id", 2)["p_lv"], Value(2));

  // Miner 8 has not the one star that book 201 is for, so the refusal names the book and its star.
  // The last line of the test confirms that no book was used up.
  const Value wrongStar = act("act=qh&id=8&eid=201");
  EXPECT_NE(wrongStar["ecode"], Value(0));
  EXPECT_EQ(wrongStar["direction"].textOr(), "负重手册·初级只能强化1星工人。");
  EXPECT_NE(act("act=qh&id=99&eid=203")["ecode"], Value(0)) << "no such miner";
  const Value trained = act("act=qh&id=8&eid=203");
  ASSERT_EQ(trained["ecode"], Value(0)) << trained["direction"].textOr();
  EXPECT_EQ(trained["max_load"], Value(2));
  EXPECT_EQ(stock(203), 0);
  EXPECT_NE(act("act=qh&id=8&eid=203")["ecode"], Value(0)) << "the book is used up";

  EXPECT_NE(act("act=hcbook&eid=202")["ecode"], Value(0)) << "28 ingots are short of 50";
  EXPECT_NE(act("act=hcbook&eid=201")["ecode"], Value(0)) << "no book makes the lowest grade";
  // Still the seeded four: neither the refused training nor the refused combining took a book.
  EXPECT_EQ(stock(201), 4);
}

}  // namespace
}  // namespace tillora::server
