#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

// The farmer's explorer (miner 10) is away in 20003's remote mine 1301 for three more hours, and has won 25 fragments
// of skill 5, 12 of skill 2 and 30 of its own there. It has innate skill 4 and skill 5.
class RemoteTeamRules : public ServiceTest {
 protected:
  Value distant(const std::string& act, const std::string& query) {
    return post("/cgi-bin/cgi_distant_mine?act=" + act + "&" + query);
  }
  Value index() { return post("/cgi-bin/cgi_ios_mine?act=index"); }
  static Value byId(const Value& list, std::string_view key, int id) {
    for (const Value& entry : list.values()) {
      if (entry[key].toInt() == id) return entry;
    }
    return {};
  }
  int stock(int id) { return byId(index()["rep"], "id", id)["num"].toInt(); }
};

TEST_F(RemoteTeamRules, ATeamIsCollectedOnceItsStayIsOver) {
  const Value sofar = distant("queryReward", "fuin=20003&mineid=1301");
  ASSERT_EQ(sofar["ecode"], Value(0));
  EXPECT_EQ(sofar["mineId"], Value(4));
  EXPECT_EQ(sofar["mineNum"], Value(34));  // An hour of efficiency 29 at 120 %.
  EXPECT_EQ(distant("queryReward", "fuin=20004&mineid=1301")["ecode"], Value(-101));
  EXPECT_EQ(distant("reward", "fuin=20003&mineid=1301")["ecode"], Value(-102)) << "still mining";
  now_ += 3 * 3600;
  const int silver = stock(4);
  const Value collected = distant("reward", "fuin=20003&mineid=1301");
  ASSERT_EQ(collected["ecode"], Value(0));
  // Bags of load 80 hold 40; the robbed silver and coins come with it.
  EXPECT_EQ(byId(collected["reward_list"], "id", 4)["num"], Value(40));
  const Value home = index();
  EXPECT_EQ(byId(home["rep"], "id", 4)["num"].toInt(), silver + 43);
  EXPECT_EQ(home["cb_coin"].toInt(), 30);
  EXPECT_EQ(byId(home["miner"], "id", 10)["dispatch_t"], Value(0));
  EXPECT_EQ(distant("reward", "fuin=20003&mineid=1301")["ecode"], Value(-101)) << "collected once";
  EXPECT_EQ(post("/cgi-bin/cgi_distant_mine?act=progress")["progress"].size(), 0u);
}

TEST_F(RemoteTeamRules, SkillsAreLearntRaisedAndRemovedForFragments) {
  EXPECT_EQ(distant("skill", "type=1&miner=10&id=2")["ecode"], Value(-105)) << "no fragments yet";
  now_ += 3 * 3600;
  ASSERT_EQ(distant("reward", "fuin=20003&mineid=1301")["ecode"], Value(0));
  // Three stars and an innate skill: three slots, of which one is free.
  EXPECT_EQ(distant("skill", "type=1&miner=10&id=5")["ecode"], Value(-106)) << "learnt already";
  EXPECT_EQ(distant("skill", "type=1&miner=10&id=2")["ecode"], Value(0));
  EXPECT_EQ(stock(1402), 2);
  EXPECT_EQ(distant("skill", "type=1&miner=10&id=6")["ecode"], Value(-107)) << "no free slot";
  EXPECT_EQ(distant("skill", "type=1&miner=1&id=6")["ecode"], Value(-105)) << "no fragments of that skill";
  EXPECT_EQ(distant("skill", "type=1&miner=1&id=9")["ecode"], Value(-104));
  EXPECT_EQ(distant("skill", "type=1&miner=99&id=5")["ecode"], Value(-103));
  // Level 1 to 2 takes 10 of each, 2 to 3 takes 15 skill and 20 miner fragments.
  ASSERT_EQ(distant("skill", "type=3&miner=10&id=5")["ecode"], Value(0));
  ASSERT_EQ(distant("skill", "type=3&miner=10&id=5")["ecode"], Value(0));
  EXPECT_EQ(stock(1405), 0);
  EXPECT_EQ(stock(1010), 0);
  EXPECT_EQ(distant("skill", "type=3&miner=10&id=5")["ecode"], Value(-105)) << "too few fragments";
  EXPECT_EQ(byId(byId(index()["miner"], "id", 10)["skill_list"], "skillId", 5)["lv"], Value(3));
  // The innate skill stays; a learnt one goes and gives back miner fragments.
  EXPECT_EQ(distant("skill", "type=2&miner=10&id=4")["ecode"], Value(-110));
  const Value removed = distant("skill", "type=2&miner=10&id=5");
  ASSERT_EQ(removed["ecode"], Value(0));
  EXPECT_EQ(removed["id"], Value(1010));
  EXPECT_EQ(removed["num"], Value(17));
  EXPECT_EQ(stock(1010), 17);
  EXPECT_EQ(byId(index()["miner"], "id", 10)["skill_list"].size(), 2u);
}

}  // namespace
}  // namespace tillora::server
