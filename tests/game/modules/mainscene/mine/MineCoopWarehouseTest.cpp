// The mine's own warehouse keeps up with the co-op team: what the farmer contributes leaves it, and what the team's
// trip brings home arrives in it.
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/cooperative/CooperativePanel.h"
#include "game/modules/mainscene/mine/cooperative/CooperativeTeamPanels.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "runtime/core/Json.h"
#include "tests/game/modules/mainscene/mine/MineTest.h"

namespace tillora {
namespace {

constexpr int kStoneOre = 1;
constexpr int kDiamondOre = 14;
constexpr int kGoldOre = 5;

class MineCoopWarehouseTest : public MineTest {
 protected:
  void enterMine() { MineTest::enterMine(1000); }

  // The farmer's own count of an item in the service.
  int held(int id) {
    int count = 0;
    withPlayer([&](const server::Player& player) {
      for (const Value& entry : player.record("mine")["rep"].values()) {
        if (entry["id"].toInt() == id) count = entry["num"].toInt();
      }
    });
    return count;
  }
};

TEST_F(MineCoopWarehouseTest, AContributionTakesTheItemsFromTheMinesWarehouseAndATeamSaleDoesNot) {
  enterMine();
  showMinePopup(app(), make<CooperativePanel>(app(), model_));
  const int room = model_->getWarehouseItemNum();
  ASSERT_EQ(model_->getItemNum(kStoneOre), 8);
  ASSERT_EQ(model_->getItemNum(kDiamondOre), 2);

  // A refused contribution leaves the count as it was.
  play(R"(
    until "金石同心"
    tap tab3
    sent cgi_mine_cooperation?act=warehouse type=2
    until warehouseItem1/=x8
    tap warehouseItem1/suleBtn
    until CooperativeSalePanel/saleBtn
    answer act=selfSale json {"ecode":1,"direction":"社团仓库已满"}
    tap CooperativeSalePanel/saleBtn
    until "社团仓库已满"
    until CooperativeSalePanel/saleBtn
  )");
  EXPECT_EQ(model_->getItemNum(kStoneOre), 8);

  // Three of the eight stone ores go to the team.
  play(R"(
    tap CooperativeSalePanel/leftBtn
    tap CooperativeSalePanel/leftBtn
    tap CooperativeSalePanel/leftBtn
    tap CooperativeSalePanel/leftBtn
    tap CooperativeSalePanel/leftBtn
    until "个人贡献:3"
    tap CooperativeSalePanel/saleBtn
    sent cgi_mine_cooperation?act=selfSale id=1 num=3
    until "出售成功，获得3点个人贡献"
    absent CooperativeSalePanel/saleBtn
  )");
  EXPECT_EQ(model_->getItemNum(kStoneOre), 5);
  EXPECT_EQ(model_->getWarehouseItemNum(), room - 3);
  EXPECT_EQ(model_->getItemNum(kStoneOre), held(kStoneOre)) << "the game and the service agree";

  // A sale from the team's warehouse pays the team and leaves the farmer's own diamond ores alone.
  play(R"(
    tap WarehouseBtn
    sent cgi_mine_cooperation?act=warehouse type=1
    until warehouseItem1/=x12
    tap warehouseItem4/suleBtn
    until "社团金币:120"
    tap CooperativeSalePanel/saleBtn
    sent cgi_mine_cooperation?act=teamSale id=14 num=1
    until "出售成功，获得120个社团金币"
    absent CooperativeSalePanel/saleBtn
  )");
  EXPECT_EQ(model_->getItemNum(kDiamondOre), 2);
  EXPECT_EQ(model_->getItemNum(kStoneOre), 5);
  EXPECT_EQ(model_->getWarehouseItemNum(), room - 3);
}

TEST_F(MineCoopWarehouseTest, AHarvestOfTheTripLoadsTheMinesHomeAgainAndARefusedOneDoesNot) {
  enterMine();
  const int64_t now = static_cast<int64_t>(app().serverTime());
  const auto finishedTrip = [&] {
    return make<CooperativeTeamPanel>(
        app(), model_,
        *parseJson(R"({"ecode":0,"maxDepth":144,"member_list":[{"type":99,"id":5,"num":2}],"departureTime":)" +
                   std::to_string(now - 8000) +
                   R"(,"needMineTime":7200,"position":2,"miner_list":[{"mineId":4,"uin":20001,"mineDepth":2}]})"));
  };
  ASSERT_EQ(model_->getItemNum(kGoldOre), 0);
  // What the service credits on a harvest, which this test's answers stand in for.
  withPlayer([](const server::Player& player) {
    const Value mine = player.record("mine");
    mine["rep"].push(Value::map({{"id", kGoldOre}, {"num", 2}}));
    player.setRecord("mine", mine);
  });

  showMinePopup(app(), finishedTrip());
  play(R"(
    until "开采已完成"
    answer act=reward json {"ecode":1,"direction":"还没有开采完成"}
    tap cooperativeTeamPanel/harvestBtn
    until "还没有开采完成"
    unsent cgi_ios_mine?act=index
  )");
  EXPECT_EQ(model_->getItemNum(kGoldOre), 0);

  const int room = model_->getWarehouseItemNum();
  play(R"(
    answer act=reward json {"ecode":0,"reward_list":[{"desc":"金矿","num":2}]}
    tap cooperativeTeamPanel/harvestBtn
    until "恭喜您获得奖励：金矿x2"
    sent cgi_ios_mine?act=index
  )");
  waitUntil([&] { return model_->getItemNum(kGoldOre) == 2; });
  EXPECT_EQ(model_->getWarehouseItemNum(), room + 2);
}

}  // namespace
}  // namespace tillora
