#include "runtime/core/Json.h"
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

// The farmer is a vice president of team 1001, whose president is 20001; 30003 and 30004 apply to it. The veteran
// belongs to no team and has no mine yet.
class MineCoopRules : public ServiceTest {
 protected:
  Value coop(const std::string& act, const std::string& query = "") {
    return post("/cgi-bin/cgi_mine_cooperation?act=" + act + (query.empty() ? "" : "&" + query));
  }
  // The acts that the game posts with the act in the form.
  Value form(const std::string& act, const std::string& fields = "") {
    return post("/cgi-bin/cgi_mine_cooperation", "act=" + act + (fields.empty() ? "" : "&" + fields));
  }
  static Value member(const Value& overview, int64_t uin) {
    for (const Value& entry : overview["member_list"].values()) {
      if (entry["uin"].toInt64() == uin) return entry;
    }
    return {};
  }
  static void expectRefused(const Value& answer, const char* text) {
    EXPECT_NE(answer["ecode"].toInt(), 0) << text;
    EXPECT_EQ(answer["direction"].textOr(), text);
  }
};

TEST_F(MineCoopRules, EachActKeepsToTheRolesThatMayDoIt) {
  // A vice president may promote and kick members, but not act on the president, hand over or dissolve.
  expectRefused(coop("manager", "position=2&type=3&uin=20001"), "您不能操作职位高的成员.");
  expectRefused(coop("modifyLeader", "uin=20002"), "您的职位没有操作权限！");
  expectRefused(coop("dissolve", "type=1&uin=20001"), "您的职位没有操作权限！");
  expectRefused(coop("modify", "type=1&content=新名字"), "您的职位没有操作权限！");
  // The president named by the game must be the team's.
  expectRefused(coop("dissolve", "type=2&uin=10001"), "社长已经换人了，请重新打开");
  EXPECT_EQ(coop("manager", "position=2&type=1&uin=20002")["ecode"].toInt(), 0);
  expectRefused(coop("manager", "position=2&type=1&uin=20003"), "副社长人数已满");
  expectRefused(coop("manager", "position=2&type=3&uin=20002"), "您不能操作职位高的成员.");
  EXPECT_EQ(coop("manager", "position=2&type=3&uin=20004")["ecode"].toInt(), 0);
  const Value overview = coop("selfTeam");
  EXPECT_EQ(member(overview, 20002)["position"].toInt(), 2);
  EXPECT_TRUE(member(overview, 20004).isNone());
  EXPECT_EQ(overview["baseInfo"]["leaderUin"].toInt64(), 20001);

  // An ordinary member may do none of it.
  signIn("veteran");
  EXPECT_EQ(post("/cgi-bin/cgi_ios_mine?act=reg")["ecode"].toInt(), 0);
  EXPECT_EQ(form("Join", "joinUin=20001")["ecode"].toInt(), 0);
  signIn("farmer");
  EXPECT_EQ(coop("approve", "uin=10003&type=2")["ecode"].toInt(), 0);
  signIn("veteran");
  expectRefused(coop("manager", "position=3&type=3&uin=20003"), "您的职位没有操作权限！");
  expectRefused(coop("approve", "uin=30003&type=2"), "您的职位没有操作权限！");
  expectRefused(form("work"), "您的职位没有操作权限！");
  expectRefused(coop("teamSale", "id=2&num=1"), "您的职位没有操作权限！");
  expectRefused(coop("equipUpLv", "id=1"), "您的职位没有操作权限！");
}

TEST_F(MineCoopRules, FoundingCostsStarDiamondsBelowLevel66AndTakesInTwoApplicants) {
  signIn("veteran");
  expectRefused(form("create", "name=老矿工&announcement=有矿"), "矿山还没有修复");
  ASSERT_EQ(post("/cgi-bin/cgi_ios_mine?act=reg")["ecode"].toInt(), 0);
  const int64_t diamonds = balance(Currency::Diamonds);
  expectRefused(form("create", "name=一二三四五六七&announcement=有矿"), "合作社名字不能大于6个字。");
  // The founding form sends blanks as typed: they are no name and no notice, and they count for no length.
  expectRefused(form("create", "name=%20%20%20&announcement=有矿"), "请输入合作社名字。");
  expectRefused(form("create", "name=老矿工&announcement=%20%09%20"), "请设置合作社说明。");
  expectRefused(form("create", "name=&announcement="), "请输入合作社名字。");
  const Value created = form("create", "name=%20老矿工%20%20%20%20&announcement=%20有矿一起挖%20");
  ASSERT_EQ(created["ecode"].toInt(), 0) << created["direction"].textOr();
  EXPECT_EQ(balance(Currency::Diamonds), diamonds - 300);
  const Value founded = coop("selfTeam");
  EXPECT_EQ(founded["baseInfo"]["teamName"].textOr(), "老矿工");
  EXPECT_EQ(founded["baseInfo"]["announcement"].textOr(), "有矿一起挖");
  // A change to blanks is no text either, and is not told that it is too long.
  expectRefused(coop("modify", "type=1&content=%20%20"), "输入合作社名称。");
  expectRefused(coop("modify", "type=2&content="), "输入合作社公告。");
  expectRefused(coop("modify", "type=2&content=一二三四五六七八九十一二三四五六七八九十一"),
                "合作社公告不能大于20个字。");
  EXPECT_EQ(balance(Currency::Diamonds), diamonds - 300);
  expectRefused(form("create", "name=又一个&announcement=有矿"), "您已经加入了合作社");
  const Value index = coop("index");
  EXPECT_EQ(index["isJoin"].toInt(), 1);
  EXPECT_EQ(index["createCooperationCount"].toInt(), 1);
  const Value applications = coop("applyList");
  ASSERT_EQ(applications["member_list"].size(), 2u);
  EXPECT_EQ(applications["member_list"][0]["name"].textOr(), "赶集人");

  // 30003 joins the farmer's team meanwhile: accepting it here takes nobody in.
  signIn("farmer");
  ASSERT_EQ(coop("approve", "uin=30003&type=2")["ecode"].toInt(), 0);
  signIn("veteran");
  const Value late = coop("approve", "uin=30003&type=2");
  EXPECT_EQ(late["joinOtherTeam"].toInt(), 1);
  EXPECT_EQ(coop("selfTeam")["member_list"].size(), 1u);
  EXPECT_EQ(coop("applyList")["member_list"].size(), 1u);
}

TEST_F(MineCoopRules, ADissolutionEndsAfterADayAndIsToldOnce) {
  signIn("veteran");
  ASSERT_EQ(post("/cgi-bin/cgi_ios_mine?act=reg")["ecode"].toInt(), 0);
  ASSERT_EQ(form("create", "name=老矿工&announcement=有矿")["ecode"].toInt(), 0);
  ASSERT_EQ(coop("approve", "uin=30004&type=2")["ecode"].toInt(), 0);
  expectRefused(coop("dissolve", "type=3&uin=10003"), "合作社没有在解散");
  ASSERT_EQ(coop("dissolve", "type=1&uin=10003")["ecode"].toInt(), 0);
  expectRefused(coop("dissolve", "type=2&uin=10003"), "社长不能退出合作社");
  EXPECT_GT(coop("selfTeam")["baseInfo"]["dessolveTime"].toInt64(), 0);
  now_ += 24 * 3600;
  const Value told = coop("index");
  EXPECT_EQ(told["ecode"].toInt(), -111);
  EXPECT_EQ(told["direction"].textOr(), "原社团已解散成功");
  const Value again = coop("index");
  EXPECT_EQ(again["ecode"].toInt(), 0);
  EXPECT_EQ(again["isJoin"].toInt(), 0);
}

// This week's contributions last until the week is over; the history keeps them after that. The run starts on a
// Monday, when the seeded members of 1001 stand at 40 (20001) and 57 (the farmer), 240 and 342 in their history.
TEST_F(MineCoopRules, ThisWeeksContributionsLastUntilTheWeekIsOver) {
  constexpr int64_t kDay = 24 * 3600;
  const auto figures = [&](int64_t uin) {
    const Value entry = member(coop("selfTeam"), uin);
    return std::pair{entry["thisWeekContribution"].toInt(), entry["historyContribution"].toInt()};
  };
  now_ += kDay;
  EXPECT_EQ(figures(20001), std::pair(40, 240)) << "a seeded team on Tuesday";
  EXPECT_EQ(figures(10001), std::pair(57, 342));

  // A team founded on a Wednesday keeps that day's contributions on Thursday.
  now_ += kDay;
  signIn("veteran");
  ASSERT_EQ(post("/cgi-bin/cgi_ios_mine?act=reg")["ecode"].toInt(), 0);
  ASSERT_EQ(form("create", "name=老矿工&announcement=有矿")["ecode"].toInt(), 0);
  withPlayer([](const Player& player) {
    const Value mine = player.record("mine");
    mine["rep"].push(Value::map({{"id", 1}, {"num", 8}}));
    player.setRecord("mine", mine);
  });
  ASSERT_EQ(coop("selfSale", "id=1&num=8")["ecode"].toInt(), 0);
  EXPECT_EQ(figures(10003), std::pair(8, 8));
  now_ += kDay;
  EXPECT_EQ(figures(10003), std::pair(8, 8)) << "a founded team on its next day";

  // The next Monday clears them.
  now_ += 4 * kDay;
  EXPECT_EQ(figures(10003), std::pair(0, 8));
  signIn("farmer");
  EXPECT_EQ(figures(20001), std::pair(0, 240));
  EXPECT_EQ(figures(10001), std::pair(0, 342));
}

// A team saved before it kept its week has had no day but the one it holds, and its week is that day's.
TEST_F(MineCoopRules, ATeamSavedWithoutItsWeekCountsTheWeekOfItsDay) {
  constexpr int64_t kDay = 24 * 3600;
  const std::pair<int64_t, int> cases[] = {{0, 40}, {-7, 0}};  // Saved on this Monday, or on the one before.
  for (const auto& [days, kept] : cases) {
    withPlayer([&](const Player& player) {
      World& world = player.world();
      const std::optional<Row> row = world.database.row("SELECT data FROM mine_teams WHERE id = 1001");
      ASSERT_TRUE(row);
      const Value record = *parseJson((*row)["data"].text());
      record.remove("week");
      record.set("day", world.today() + days);
      world.database.run("UPDATE mine_teams SET data = ? WHERE id = 1001", {toJson(record)});
    });
    now_ += kDay;
    EXPECT_EQ(member(coop("selfTeam"), 20001)["thisWeekContribution"].toInt(), kept) << days;
    now_ -= kDay;
  }
}

TEST_F(MineCoopRules, TheShopAndTheWarehousesMoveItemsPointsAndCoins) {
  const Value shop = coop("shop");
  ASSERT_EQ(shop["shop_list"].size(), 8u);
  int cheapest = 0;
  for (size_t i = 0; i < 8; ++i) {
    if (shop["shop_list"][i]["coastNum"].toInt() < shop["shop_list"][cheapest]["coastNum"].toInt()) cheapest = int(i);
  }
  const Value offer = shop["shop_list"][cheapest];
  const std::string slot = "id=" + offer["itemId"].textOr() + "&index=" + std::to_string(cheapest + 1);
  const Value bought = coop("buy", slot);
  ASSERT_EQ(bought["ecode"].toInt(), 0) << bought["direction"].textOr();
  EXPECT_EQ(bought["daily_shop_draw"].toInt(), 1);
  expectRefused(coop("buy", slot), "该商品已经兑换过了");
  EXPECT_EQ(coop("selfTeam")["baseInfo"]["contribution"].toInt(), 120 - offer["coastNum"].toInt());

  // Eight stone ores of the farmer's mine go to the team for a point each.
  const Value given = coop("selfSale", "id=1&num=8");
  ASSERT_EQ(given["ecode"].toInt(), 0) << given["direction"].textOr();
  expectRefused(coop("selfSale", "id=1&num=1"), "您的仓库里没有这么多");
  expectRefused(coop("selfSale", "id=110&num=1"), "该物品不能贡献");
  const Value team = coop("warehouse", "type=1");
  bool stored = false;
  for (const Value& item : team["item_list"].values()) stored |= item["id"].toInt() == 1 && item["num"].toInt() == 8;
  EXPECT_TRUE(stored);
  const int coins = coop("selfTeam")["coin"].toInt();
  ASSERT_EQ(coop("teamSale", "id=14&num=1")["ecode"].toInt(), 0);
  EXPECT_EQ(coop("selfTeam")["coin"].toInt(), coins + 120);
  expectRefused(coop("teamSale", "id=14&num=1"), "社团仓库里没有这么多");
}

TEST_F(MineCoopRules, TheCrewTakesOneIdleMinerOfEachMemberAndDigsForTwoHours) {
  expectRefused(form("dispatch_miner", "id=8"), "该矿工正在忙碌");
  ASSERT_EQ(form("dispatch_miner", "id=1")["miner_list"].size(), 3u);
  const Value twice = form("dispatch_miner", "id=2");
  EXPECT_EQ(twice["ecode"].toInt(), -105);
  expectRefused(form("reward"), "团队还没有出发");
  const Value started = form("work");
  ASSERT_EQ(started["ecode"].toInt(), 0) << started["direction"].textOr();
  EXPECT_EQ(started["needMineTime"].toInt(), 7200);
  expectRefused(form("cancelDispatch"), "团队已出发，不能撤回了");
  expectRefused(form("reward"), "还没有开采完成");
  now_ += 7200;
  EXPECT_EQ(form("mine_index")["maxDepth"].toInt(), 144);
  const Value reward = form("reward");
  ASSERT_EQ(reward["ecode"].toInt(), 0) << reward["direction"].textOr();
  EXPECT_GT(reward["reward_list"].size(), 0u);
  EXPECT_EQ(form("mine_index")["miner_list"].size(), 0u);
  // The miner is home again.
  ASSERT_EQ(form("dispatch_miner", "id=1")["ecode"].toInt(), 0);
}

// Whoever collects, and even when nobody does: a crew is home when its trip is over.
TEST_F(MineCoopRules, AMinerOfOneWhoLeavesStaysWithTheCrewUntilItComesHome) {
  ASSERT_EQ(form("dispatch_miner", "id=1")["ecode"].toInt(), 0);
  ASSERT_EQ(form("work")["ecode"].toInt(), 0);
  ASSERT_EQ(coop("dissolve", "type=2&uin=20001")["ecode"].toInt(), 0);
  const std::string work = "/cgi-bin/cgi_ios_mine?act=work&fuin=10001&index=1&id=1&safe=0";
  EXPECT_EQ(post(work)["ecode"].toInt(), -102) << "still out with the crew";
  now_ += 7200 - 1;
  EXPECT_EQ(post(work)["ecode"].toInt(), -102) << "a second before the trip's end";
  now_ += 1;
  const Value sent = post(work);
  EXPECT_EQ(sent["ecode"].toInt(), 0) << sent["direction"].textOr();
}

// The trip's dig is paid once, to the one who collects, and collecting leaves alone a miner that has gone out again.
TEST_F(MineCoopRules, ACrewThatCameHomeIsPaidOnceAndItsMinersKeepTheirNewWork) {
  withPlayer([](const Player& player) {
    const Value mine = player.record("mine");
    mine.set("max_rep", 400);
    mine["rep"].push(Value::map({{"id", 1300}, {"num", 100}}));
    player.setRecord("mine", mine);
  });
  const auto stock = [&](int id) {
    for (const Value& row : post("/cgi-bin/cgi_ios_mine?act=index")["rep"].values()) {
      if (row["id"].toInt() == id) return row["num"].toInt();
    }
    return 0;
  };
  ASSERT_EQ(form("dispatch_miner", "id=1")["ecode"].toInt(), 0);
  ASSERT_EQ(form("work")["ecode"].toInt(), 0);
  now_ += 7200;
  // Home before anyone collects, and sent to a remote mine of the farmer's own.
  ASSERT_EQ(post("/cgi-bin/cgi_distant_mine?act=compound&type=1&id=1300")["ecode"].toInt(), 0);
  const Value away = post("/cgi-bin/cgi_distant_mine?act=dispatch&mineid=1300&type=1&idx=1&destuin=10001&mineList=1");
  ASSERT_EQ(away["ecode"].toInt(), 0) << away["direction"].textOr();

  const Value dug = form("mine_index")["member_list"];
  ASSERT_GT(dug.size(), 0u);
  const int ore = dug[0]["id"].toInt();
  const int before = stock(ore);
  const Value reward = form("reward");
  ASSERT_EQ(reward["ecode"].toInt(), 0) << reward["direction"].textOr();
  EXPECT_EQ(stock(ore), before + dug[0]["num"].toInt());
  expectRefused(form("reward"), "团队还没有出发");
  EXPECT_EQ(stock(ore), before + dug[0]["num"].toInt());
  for (const Value& miner : post("/cgi-bin/cgi_ios_mine?act=index")["miner"].values()) {
    if (miner["id"].toInt() == 1) {
      EXPECT_NE(miner["dispatch_t"].toInt64(), 0) << "still at the remote mine";
    }
  }
  EXPECT_EQ(form("dispatch_miner", "id=1")["direction"].textOr(), "该矿工正在忙碌");
}

}  // namespace
}  // namespace tillora::server
