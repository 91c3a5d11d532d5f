#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

// The farmer's blaster (miner 7, two stars) is away in 20003's remote mine 1301 for three more hours, and has won 25
// fragments each of skills 5 and 2 and 30 of its own there. It knows skill 5, which fills its one slot.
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

TEST_F(RemoteTeamRules, TheBlastersTeamIsCollectedOnceItsStayIsOver) {
  const Value sofar = distant("queryReward", "fuin=20003&mineid=1301");
  ASSERT_EQ(sofar["ecode"], Value(0));
  EXPECT_EQ(byId(sofar["rob_list"], "id", 1405)["num"], Value(25));
  EXPECT_NE(distant("reward", "fuin=20003&mineid=1301")["ecode"], Value(0)) << "still mining";
  now_ += 3 * 3600;
  ASSERT_EQ(distant("reward", "fuin=20003&mineid=1301")["ecode"], Value(0));
  const Value home = index();
  EXPECT_EQ(byId(home["miner"], "id", 7)["dispatch_t"], Value(0));
  EXPECT_EQ(byId(home["rep"], "id", 1007)["num"], Value(30));
  EXPECT_EQ(post("/cgi-bin/cgi_distant_mine?act=progress")["progress"].size(), 0u);
}

// The team mines its hole at the rate that the mine's configuration gives that hole, which the mine's picture shows.
TEST_F(RemoteTeamRules, TheBlastersTeamMinesAtItsHolesRate) {
  const Value teams = post("/cgi-bin/cgi_distant_mine?act=progress")["progress"];
  ASSERT_EQ(teams.size(), 1u);
  const Value team = teams[0];
  ASSERT_EQ(team["mineId"], Value(1301));
  ASSERT_EQ(team["idx"], Value(2));
  std::vector<int> rates;
  service_->transact([&](World& world) {
    for (const Xml& hole : world.catalog.cooperative()
                               .child("distant_mine_configlist")
                               .childWhere("distant_mine_config", "toolId", "1301")
                               .children("holeEff"))
      rates.push_back(hole.value("rate").toInt());
  });
  ASSERT_EQ(rates.size(), 3u);
  EXPECT_EQ(team["h_eff"], Value(rates[1]));
  EXPECT_EQ(rates[1], 105);
}

// The blaster went out an hour before the run began: that is one of its three dispatches of the day, and the day's
// limit refuses the fourth.
TEST_F(RemoteTeamRules, TheBlastersSeededDispatchCountsForTheDay) {
  EXPECT_EQ(byId(index()["miner"], "id", 7)["limit"], Value(1));
  now_ += 3 * 3600;
  ASSERT_EQ(distant("reward", "fuin=20003&mineid=1301")["ecode"], Value(0));
  withPlayer([](const Player& player) {
    const Value mine = player.record("mine");
    mine["rep"].push(Value::map({{"id", 1300}, {"num", 100}}));
    player.setRecord("mine", mine.set("love", 40));
  });
  ASSERT_EQ(post("/cgi-bin/cgi_distant_mine?act=compound&type=1&id=1300")["ecode"], Value(0));
  const std::string toOwnMine = "mineid=1300&type=1&idx=2&destuin=10001&mineList=7&fetterId=0";
  for (int sent = 2; sent <= 3; ++sent) {
    const Value out = distant("dispatch", toOwnMine);
    ASSERT_EQ(out["ecode"], Value(0)) << out["direction"].textOr();
    EXPECT_EQ(byId(index()["miner"], "id", 7)["limit"], Value(sent));
    ASSERT_EQ(distant("cancelDispatch", "mineid=1300&idx=2&destuin=10001")["ecode"], Value(0));
  }
  const Value fourth = distant("dispatch", toOwnMine);
  EXPECT_EQ(fourth["direction"].textOr(), "矿工达到每日派遣限制。");
  EXPECT_EQ(byId(index()["miner"], "id", 7)["limit"], Value(3));
}

TEST_F(RemoteTeamRules, SkillsAreLearntRaisedAndRemovedForFragments) {
  EXPECT_EQ(distant("skill", "type=1&miner=1&id=2")["ecode"], Value(-105)) << "no fragments yet";
  now_ += 3 * 3600;
  ASSERT_EQ(distant("reward", "fuin=20003&mineid=1301")["ecode"], Value(0));
  EXPECT_EQ(distant("skill", "type=1&miner=7&id=5")["ecode"], Value(-106)) << "learnt already";
  EXPECT_EQ(distant("skill", "type=1&miner=7&id=2")["ecode"], Value(-107)) << "no free slot";
  EXPECT_EQ(distant("skill", "type=1&miner=1&id=6")["ecode"], Value(-105)) << "no fragments of that skill";
  EXPECT_EQ(distant("skill", "type=1&miner=1&id=9")["ecode"], Value(-104));
  EXPECT_EQ(distant("skill", "type=1&miner=99&id=5")["ecode"], Value(-103));
  // A learnt skill goes and gives back miner fragments; then another takes the slot.
  const Value removed = distant("skill", "type=2&miner=7&id=5");
  ASSERT_EQ(removed["ecode"], Value(0));
  EXPECT_EQ(removed["id"], Value(1007));
  EXPECT_EQ(removed["num"], Value(2));
  EXPECT_EQ(stock(1007), 32);
  ASSERT_EQ(distant("skill", "type=1&miner=7&id=2")["ecode"], Value(0));
  EXPECT_EQ(stock(1402), 15);
  // Level 1 to 2 takes 10 of each; 2 to 3 would take 15 skill fragments.
  ASSERT_EQ(distant("skill", "type=3&miner=7&id=2")["ecode"], Value(0));
  EXPECT_EQ(stock(1402), 5);
  EXPECT_EQ(stock(1007), 22);
  EXPECT_EQ(distant("skill", "type=3&miner=7&id=2")["ecode"], Value(-105)) << "too few fragments";
  EXPECT_EQ(stock(1402), 5) << "a refusal takes nothing";
  EXPECT_EQ(byId(byId(index()["miner"], "id", 7)["skill_list"], "skillId", 2)["lv"], Value(2));
  // Removing a skill of level 2 gives back half of the 10 miner fragments that its level took, and 2.
  const Value again = distant("skill", "type=2&miner=7&id=2");
  EXPECT_EQ(again["num"], Value(7));
  // An innate skill stays.
  withPlayer([](const Player& player) {
    const Value mine = player.record("mine");
    byId(mine["miner"], "id", 1)
        .set("skill_list", Value::list({Value::map({{"skillId", 4}, {"lv", 1}, {"isGenius", 1}})}));
    player.setRecord("mine", mine);
  });
  EXPECT_EQ(distant("skill", "type=2&miner=1&id=4")["ecode"], Value(-110));
  EXPECT_EQ(byId(index()["miner"], "id", 1)["skill_list"].size(), 1u);
}

}  // namespace
}  // namespace tillora::server
