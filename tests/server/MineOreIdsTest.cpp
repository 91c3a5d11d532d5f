/*
 * Puts a save back into its state with the old rare ore ids, restarts the service and checks that
 * loading moved them: 6 to 11, 7 to 12, 8 to 13 and 9 to 14. The ids sit in several places, namely
 * the player's mine and coop records and the team's row in the database, and the fixture plants an
 * old one in each. SetUp only prepares the data; the move happens when a test calls startAgain().
 */
#include "runtime/core/Json.h"
#include "server/Database.h"
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

// Gives the first match, or an empty Value if there is none, so absence shows as isMap() being
// false. Being limited to the first match, it cannot reveal duplicates.
Value entry(const Value& list, std::string_view key, int id) {
  for (const Value& one : list.values()) {
    if (one[key].toInt() == id) return one;
  }
  return {};
}

// Both the row and the parsed JSON are dereferenced unchecked, so the team must exist and its data
// must parse.
Value team(World& world, int id) {
  return *parseJson((*world.database.row("SELECT data FROM mine_teams WHERE id = ?", {id}))["data"].text());
}

// The farmer's save as it was before the rare ores became items 11 to 14: beside the seeded 13 and 14 and the
// handbook's 11, old ores in the warehouse, the handbook, a finished stint, today's co-op shop and the team's
// warehouse.
class OldSave : public ServiceTest {
 protected:
  void SetUp() override {
    withPlayer([](const Player& player) {
      const Value mine = player.record("mine");
      // Old 8 becomes 13, which the farmer already holds, so the counts have to be merged: 1 + 3 =
      // 4. Old 6 becomes 11, which is new to the warehouse.
      mine["rep"].push(Value::map({{"id", 8}, {"num", 3}}));
      mine["rep"].push(Value::map({{"id", 6}, {"num", 2}}));
      // Old 6 becomes 11, already in the handbook, and must not be listed twice; old 7 becomes 12,
      // which is added.
      mine["history"].push(Value::map({{"id", 6}}));
      mine["history"].push(Value::map({{"id", 7}}));
      mine["miner"][0].set("xiyou_output", 9);
      player.setRecord("mine", mine);
      // The description is left empty so that the test can see it filled in along with the new
      // itemId.
      const Value offer =
          Value::map({{"itemId", 7}, {"type", 99}, {"num", 1}, {"desc", ""}, {"coastNum", 100}, {"isBuy", 0}});
      player.setRecord("coop", Value::map({{"shop", Value::map({{"day", player.world().today()},
                                                                {"draws", 0},
                                                                {"offers", Value::list({offer})}})}}));
      // The team's warehouse is no player record, so it is changed in the JSON of its own row and
      // written back by SQL.
      const Value founded = team(player.world(), 1001);
      founded["warehouse"].push(Value::map({{"id", 9}, {"num", 2}}));
      player.world().database.run("UPDATE mine_teams SET data = ? WHERE id = 1001", {toJson(founded)});
      // Clears the mark that the move was done; without this the service would take the save as
      // already moved.
      player.setRecord("seeded.mineOreIds", false);
    });
  }

  // Loads the save afresh, then signs in again so that later requests go out as the farmer.
  void startAgain() {
    restartService();
    signIn("farmer");
  }
};

// Restarting twice shows that a second load adds nothing: a repeated merge would spoil the counts
// checked below.
TEST_F(OldSave, TheServiceMovesOldRareOresToTheirNewIdsWhenItLoadsTheSave) {
  startAgain();
  startAgain();  // Moved once only.
  withPlayer([](const Player& player) {
    const Value mine = player.record("mine");
    EXPECT_EQ(entry(mine["rep"], "id", 13)["num"], Value(4)) << "added to the seeded one";
    EXPECT_EQ(entry(mine["rep"], "id", 11)["num"], Value(2));
    for (const int old : {6, 7, 8, 9}) {
      EXPECT_FALSE(entry(mine["rep"], "id", old).isMap()) << old;
      EXPECT_FALSE(entry(mine["history"], "id", old).isMap()) << old;
    }
    // Counted by hand because entry() stops at the first match and would miss a second 11.
    int elevens = 0;
    for (const Value& sold : mine["history"].values()) elevens += sold["id"].toInt() == 11 ? 1 : 0;
    EXPECT_EQ(elevens, 1) << "a kind sold is listed once";
    EXPECT_TRUE(entry(mine["history"], "id", 12).isMap());
    EXPECT_EQ(mine["miner"][0]["xiyou_output"], Value(14));
    const Value offer = player.record("coop")["shop"]["offers"][0];
    EXPECT_EQ(offer["itemId"], Value(12));
    EXPECT_EQ(offer["desc"], Value("红宝石原石"));
    const Value warehouse = team(player.world(), 1001)["warehouse"];
    EXPECT_EQ(entry(warehouse, "id", 14)["num"], Value(3));
    EXPECT_FALSE(entry(warehouse, "id", 9).isMap());
  });
  // What was moved is sold as what it is now.
  const Value sold = post("/cgi-bin/cgi_ios_mine", "act=sale&id=11&num=2");
  // The two sold are the ones stored as item 6 before, so the sale works only if the moved stack
  // is a full item 11.
  EXPECT_EQ(sold["ecode"], Value(0)) << sold["direction"].textOr();
}

}  // namespace
}  // namespace tillora::server
