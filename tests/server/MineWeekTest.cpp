#include "server/features/mineWeek.h"

#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

// The week starts on Monday 15 June at noon; the service's players on the farmer's board have mined, most first,
// 666 (20011), 629, 592, 555, 407, 370, 333, 296, 185 and 148 (20009) above the farmer's 120, and 111 and 74 below.
constexpr int64_t kToMonday = 6 * kDay + 12 * kHour;
constexpr int kPrizeItem = 853;

using Line = std::pair<int64_t, int64_t>;

class MineWeek : public ServiceTest {
 protected:
  Value mine(const std::string& act, const std::string& query = "") {
    return post("/cgi-bin/cgi_ios_mine?act=" + act + (query.empty() ? "" : "&" + query));
  }
  // The board as the signed-in player's leaderboard shows it: who, and what each mined.
  std::vector<Line> board() {
    std::vector<Line> lines;
    for (const Value& entry : mine("rank")["rank"].values()) {
      lines.emplace_back(entry["uin"].toInt64(), entry["score"].toInt64());
    }
    return lines;
  }
  int64_t scoreOf(int64_t uin) {
    for (const auto& [who, score] : board()) {
      if (who == uin) return score;
    }
    return -1;
  }
  int64_t gems() { return mine("index")["baoshi"].toInt64(); }
  void setMined(int64_t value) {
    withPlayer(
        [&](const Player& player) { player.setRecord("mine", player.record("mine").set("sum_harvest", value)); });
  }
  // The miner waits with what it found in pit 2 of 南瓜大叔's mine.
  void found(int id, int ore, int count, int rare) {
    withPlayer([&](const Player& player) {
      const Value record = player.record("mine");
      for (const Value& miner : record["miner"].values()) {
        if (miner["id"].toInt() != id) continue;
        miner.set("output", count).set("out_id", ore).set("xiyou_output", rare).set("s_output", 2);
        miner.set("f_uin", 20002).set("f_index", 2).set("b_t", 0);
      }
      player.setRecord("mine", record);
    });
  }
};

// Each ore brought home adds the gems that it sells for: the waiting six iron ores 12, three gold ores and an
// amethyst 24 and 20; the fossil eggs of a friend's mine add nothing.
TEST_F(MineWeek, TheWeeksValueIsWhatTheOresSellFor) {
  EXPECT_EQ(scoreOf(10001), 120);
  ASSERT_EQ(mine("harvest", "id=8")["ecode"], Value(0));
  EXPECT_EQ(scoreOf(10001), 132);
  found(1, 5, 3, 11);
  ASSERT_EQ(mine("harvest", "id=1")["ecode"], Value(0));
  EXPECT_EQ(scoreOf(10001), 176);
  EXPECT_EQ(mine("index")["sum_harvest"], Value(176));
}

// What the blaster's team brings home from 青禾's mine counts by its ores alone: its own ore and the copper that it
// took, not the treasure coins, skill fragments or miner fragments.
TEST_F(MineWeek, ARemoteTeamAddsItsOres) {
  const Value home = post("/cgi-bin/cgi_distant_mine?act=cancelDispatch", "mineid=1301&destuin=20003&idx=2");
  ASSERT_EQ(home["ecode"], Value(0));
  static const std::map<int, int> kPrices = {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 8}};
  int64_t value = 0;
  for (const Value& reward : home["reward_list"].values()) {
    const auto price = kPrices.find(reward["id"].toInt());
    if (price != kPrices.end()) value += int64_t{price->second} * reward["num"].toInt();
  }
  EXPECT_GE(value, 9) << "the three copper ores that it took";
  EXPECT_EQ(scoreOf(10001), 120 + value);
}

// The player last among equals; who mined nothing is not listed, the player neither.
TEST_F(MineWeek, TheBoardListsWhoMinedInOrder) {
  const auto lines = board();
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], Line(20011, 666));
  EXPECT_EQ(lines[10], Line(10001, 120));
  EXPECT_EQ(lines[12], Line(20003, 74));
  setMined(148);
  EXPECT_EQ(board()[9].first, 20009);
  EXPECT_EQ(board()[10].first, 10001);
  setMined(0);
  EXPECT_EQ(board().size(), 12u);
  EXPECT_EQ(scoreOf(10001), -1);

  // The veteran, a friend with a mine who has mined nothing yet, is not listed either.
  signIn("veteran");
  ASSERT_EQ(mine("reg")["ecode"], Value(0));
  withPlayer([](const Player& player) { player.setFriend(*Player::byUin(player.world(), 10001), true); });
  signIn("farmer");
  EXPECT_EQ(board().size(), 12u);
}

TEST_F(MineWeek, PrizeRowsHoldTheirRankRanges) {
  withPlayer([](const Player& player) {
    for (const auto& [place, row] :
         {std::pair{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {10, "4"}, {11, "5"}, {50, "5"}}) {
      EXPECT_EQ(leaderboardPrize(player.world(), place).attribute("id"), row) << place;
    }
    for (const int place : {0, 51, 200}) EXPECT_FALSE(leaderboardPrize(player.world(), place)) << place;
  });
}

// At midnight between Sunday and Monday the week's figures go and the place pays its row's prize: gems into the mine,
// goods into the farm's warehouse.
TEST_F(MineWeek, TheWeekEndsOnMondayAndPaysThePlace) {
  struct Case {
    int64_t mined;
    int place;
    int64_t gems;
    int items;
  };
  for (const Case& week : {Case{1000, 1, 500, 3}, {600, 3, 200, 2}, {560, 4, 100, 1}, {132, 11, 50, 0}}) {
    setMined(week.mined);
    const int64_t before = gems();
    const int items = count(Shelf::VirtualItems, kPrizeItem);
    ASSERT_EQ(board()[static_cast<size_t>(week.place - 1)].first, 10001) << week.place;
    const int64_t monday = (now_ / kDay + 7 - (now_ / kDay + 3) % 7) * kDay;
    now_ = monday - 1;
    EXPECT_EQ(gems(), before) << "still Sunday";
    EXPECT_EQ(scoreOf(10001), week.mined);
    now_ = monday;
    EXPECT_EQ(gems(), before + week.gems) << week.place;
    EXPECT_EQ(count(Shelf::VirtualItems, kPrizeItem), items + week.items) << week.place;
    EXPECT_EQ(scoreOf(10001), -1) << "a new week";
    EXPECT_EQ(mine("index")["sum_harvest"], Value(0));
    EXPECT_EQ(scoreOf(20011), 666) << "the service's players mine as much again";
    now_ += kDay;
  }
}

// Each player is paid the place of his own board, by the figures of the week that ended, whoever looks first.
TEST_F(MineWeek, EachPlayerIsPaidThePlaceOfHisOwnBoard) {
  signIn("veteran");
  ASSERT_EQ(mine("reg")["ecode"], Value(0));
  withPlayer([](const Player& player) {
    player.setFriend(*Player::byUin(player.world(), 10001), true);
    player.setRecord("mine", player.record("mine").set("sum_harvest", 700));
  });
  const int64_t veteranGems = gems();
  const int veteranItems = count(Shelf::VirtualItems, kPrizeItem);
  signIn("farmer");
  setMined(600);
  ASSERT_EQ(board()[3].first, 10001) << "below the veteran";
  const int64_t farmerGems = gems();

  now_ += kToMonday;
  signIn("veteran");
  EXPECT_EQ(gems(), veteranGems + 500);
  EXPECT_EQ(count(Shelf::VirtualItems, kPrizeItem), veteranItems + 3);
  signIn("farmer");
  EXPECT_EQ(gems(), farmerGems + 100) << "fourth, by the veteran's figure of the week that ended";
}

// A clock that skips weeks, and a restart, pay the week once; a week in which the player mined nothing pays nothing.
TEST_F(MineWeek, AWeekPaysOnce) {
  ASSERT_EQ(mine("harvest", "id=8")["ecode"], Value(0));
  const int64_t before = gems();
  now_ += kToMonday + 3 * 7 * kDay;
  restartService();
  EXPECT_EQ(gems(), before + 50);
  EXPECT_EQ(gems(), before + 50);
  restartService();
  EXPECT_EQ(gems(), before + 50);
  now_ += 7 * kDay;
  EXPECT_EQ(gems(), before + 50) << "nothing mined";

  // Mined again, and the turn of the week first met after a restart.
  setMined(12);
  now_ += 7 * kDay;
  restartService();
  EXPECT_EQ(gems(), before + 100);
  restartService();
  EXPECT_EQ(gems(), before + 100);
}

}  // namespace
}  // namespace tillora::server
