/*
 * Works the fields through the farm's endpoints: sowing, harvesting, stealing, pranks, fertiliser,
 * expansion and better land. A test posts requests as the signed-in player, moves now_ to let
 * crops grow, and then compares the answers with balances and stores. Where a state would take
 * long to reach by play, withPlayer changes the player's record directly before the requests. The
 * action is part of the address in most of the targets, while plots, crops and owners go in the
 * form.
 */
#include <fmt/core.h>

#include "runtime/core/Json.h"
#include "server/Farm.h"
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

constexpr char kPlant[] = "/cgi-bin/cgi_farm_plant?act=planting";
constexpr char kDig[] = "/cgi-bin/cgi_farm_plant?act=scarify";
constexpr char kFertilise[] = "/cgi-bin/cgi_farm_plant?act=fertilize";
constexpr char kHarvest[] = "/cgi-bin/cgi_farm_plant?act=harvest";
constexpr char kSteal[] = "/cgi-bin/cgi_farm_steal_v2?act=scrounge";
constexpr char kPaid[] = "/cgi-bin/cgi_farm_ios_mature";
constexpr char kPlaceWeed[] = "/cgi-bin/cgi_farm_opt?act=scatterSeed";
constexpr char kClearWeed[] = "/cgi-bin/cgi_farm_opt?act=clearWeed";
constexpr char kExpand[] = "/cgi-bin/cgi_farm_reclaim";

class Farmland : public ServiceTest {
 protected:
  // A single text of the player's home, a neighbour's home and the seeds, crops and third store.
  // Comparing two of them shows whether a request left a trace in any of these.
  std::string everything() {
    return toJson(Value::list({home(), home("ownerId=520001"), post("/cgi-bin/cgi_farm_getuserseed"),
                               post("/cgi-bin/cgi_farm_getusercrop"), post("/cgi-bin/cgi_farm_dorvu_query")}));
  }
};

TEST_F(Farmland, ACropGoesFromSeedToStubble) {
  const int64_t experience = balance(Currency::Experience);
  EXPECT_EQ(post(kPlant, "place=3&cId=1")["exp"], 2);
  EXPECT_EQ(count(Shelf::Seeds, 1), 11);
  // The crop needs 180 seconds: at 170 the harvest is refused, and ten seconds later all 12 fruits
  // are ready.
  now_ += 170;
  EXPECT_EQ(post(kHarvest, "place=3")["code"], 0);
  now_ += 10;
  EXPECT_EQ(post("/cgi-bin/cgi_farm_plant?act=getOutput", "place=3")["status"]["leavings"], 12);

  const Value harvest = post(kHarvest, "place=3");
  EXPECT_EQ(harvest["status"]["cropStatus"], 7);
  EXPECT_EQ(count(Shelf::Crops, 1), 48 + 12);
  // Harvesting the stubble again is refused and gives nothing, which the sum of experience below
  // confirms.
  EXPECT_EQ(post(kHarvest, "place=3")["code"], 0);
  EXPECT_EQ(post(kDig, "place=3")["exp"], 3);
  EXPECT_EQ(home()["farmlandStatus"][3]["a"], 0);
  // Sowing gives 2, harvesting 10 and clearing the stubble 3.
  EXPECT_EQ(balance(Currency::Experience), experience + 2 + 10 + 3);
  // Only the 10 from the harvest count as the land's experience, not those for sowing and digging.
  EXPECT_EQ(home()["user"]["newexp"], 10);
}

// A visit shows the friend's record from the friend list, coupons included, and the farm's home data tells them too;
// what the land has learnt is told to its owner alone.
TEST_F(Farmland, AVisitorIsToldTheOwnersCoupons) {
  EXPECT_EQ(home()["user"]["coupon"], 300);
  // An ownerId is the player's number plus 500000, so 510003 is player 10003.
  const Value visited = home("ownerId=510003")["user"];
  EXPECT_EQ(visited["uin"], 10003);
  EXPECT_EQ(visited["coupon"], 20000);
  EXPECT_FALSE(visited.has("newexp"));
  // No balance is negative, so a friend missing from the list fails the comparison below.
  int64_t listed = -1;
  for (const Value& entry : post("/cgi-bin/cgi_farm_getFriendList?mod=friend&app=1", "user=false").values()) {
    if (entry["uin"] == 10003) listed = entry["coupon"].toInt64();
  }
  EXPECT_EQ(listed, 20000) << "in the friend list";
}

TEST_F(Farmland, HarvestingManyGoesOnPastARefusalAndTreesRegrow) {
  // The answers follow the order of the request and not of the plots: answers[1] is the empty plot
  // 3, and answers[2] is the tree on plot 1.
  const Value answers = post(kHarvest, "place=0,3,1&shake=1");
  EXPECT_EQ(answers[0]["status"]["cropStatus"], 7);
  EXPECT_EQ(answers[1]["code"], 0);
  EXPECT_EQ(answers[2]["farmlandIndex"], 1);
  // The status sent is one higher than the phase constant. The tree goes back to a growing phase
  // instead of turning to stubble.
  EXPECT_EQ(answers[2]["status"]["cropStatus"], kRegrowingPhase + 1);
  EXPECT_EQ(answers[2]["status"]["harvestTimes"], 1);
}

TEST_F(Farmland, ARefusedRequestChangesNothing) {
  // The player gets a seed of crop 18, so that its refusal is not for want of a seed, and keeps
  // one diamond of 200, so that what costs more cannot be paid.
  withPlayer([](const Player& player) {
    player.add(Shelf::Seeds, 18, 1);
    player.spend(Currency::Diamonds, 199);
  });
  // Some cases differ by little from a valid request. "3x" must not be read as plot 3, and "0,99"
  // must leave plot 0 unharvested, although an empty plot in the list would merely be passed over.
  const std::pair<const char*, const char*> refused[] = {
      {kPlant, "place=0&cId=1"},
      {kPlant, "place=3&cId=9"},
      {kPlant, "place=3&cId=18"},
      {kPlant, "place=18&cId=1"},
      {kPlant, "place=-1&cId=1"},
      {kPlant, "place=3x&cId=1"},
      {kPlant, "place=3"},
      {kPlant, "place=3&cId=999"},
      {kDig, "place=0&ownerId=520001"},
      {kHarvest, "place=0,99"},
      {kHarvest, "place=0&ownerId=520001"},
      {kSteal, "place=0"},
      {kSteal, "place=0&ownerId=530001"},
      {kFertilise, "place=0&tId=1"},
      {kFertilise, "place=6&tId=3"},
      {kPaid, "type=1&place=6"},
      {kPaid, "type=3&days=1"},
      {kPaid, "type=3&days=-5"},
      {kPaid, "type=4&land=red&place=0&zuan=0"},
      {kPlaceWeed, "place=6"},
      {"/cgi-bin/cgi_farm_upgrade", "confirm=1&place=1"},
      {"/cgi-bin/cgi_farm_upgrade_black", "op=1&place=0"},
  };
  // Taken after the player's record was changed, so that only the requests below can make a
  // difference.
  const std::string before = everything();
  for (const auto& [target, form] : refused) {
    const Value answer = post(target, form);
    EXPECT_EQ(answer["code"], 0) << target << " " << form;
    EXPECT_NE(answer["ecode"], 0) << target << " " << form;
    // This stops at the first trace left, since every later comparison with the same text would
    // fail too and hide which request was at fault.
    ASSERT_EQ(everything(), before) << target << " " << form;
  }
}

TEST_F(Farmland, OnlyOrganicFertiliserWorksTwiceInAPhase) {
  const int64_t planted = home()["farmlandStatus"][15]["q"].toInt64();
  // Fertiliser does not change the phase directly: it moves the planting time back an hour, and
  // the crop's age follows from that.
  EXPECT_EQ(post(kFertilise, "place=15&tId=1")["status"]["plantTime"], planted - kHour);
  EXPECT_EQ(post(kFertilise, "place=15&tId=1")["code"], 0);
  EXPECT_EQ(post(kFertilise, "place=15&tId=30")["code"], 1);
  EXPECT_EQ(count(Shelf::Fertilisers, 1), 4);
}

TEST_F(Farmland, SpeedingUpAndDogFoodCostDiamonds) {
  now_ += 3 * kHour;  // One of the pumpkin's four hours is left.
  const Value answer = post(kPaid, "type=1&place=6");
  EXPECT_EQ(answer["pay"], 5);
  // Status 6 is ripe; a harvest would make it 7.
  EXPECT_EQ(answer["status"]["cropStatus"], 6);

  EXPECT_EQ(home()["dog"]["isHungry"], 1);
  // The answer tells the change in diamonds, hence the minus sign: two days of food cost 4.
  EXPECT_EQ(post(kPaid, "type=3&days=2")["zuan"], -4);
  EXPECT_EQ(post("/cgi-bin/cgi_farm_feedmoney")["hours"], 48);
  EXPECT_EQ(home()["dog"]["isHungry"], 0);
  EXPECT_EQ(balance(Currency::Diamonds), 200 - 5 - 4);
}

TEST_F(Farmland, WhatAThiefTakesTheOwnerLacks) {
  signIn("veteran");
  const int stolen = post(kSteal, "place=0&ownerId=510001")["harvest"].toInt();
  EXPECT_GT(stolen, 0);
  EXPECT_EQ(count(Shelf::Crops, 6), 35 + stolen);
  EXPECT_EQ(post(kSteal, "place=0&ownerId=510001")["direction"], "做人不能贪得无厌！");
  signIn("farmer");
  // The plot bears 20 in all, so the thief's share and the owner's harvest must add up to that.
  EXPECT_EQ(post(kHarvest, "place=0")["harvest"], 20 - stolen);
}

TEST_F(Farmland, ThievesLeaveTheFloor) {
  // The owner keeps 12 of the 20, so 8 can be stolen. Twelve thieves taking even one each would
  // need 12, so the last of them must come away with nothing.
  for (int neighbour = 1; neighbour <= 12; ++neighbour) {
    signIn(fmt::format("neighbour{}", neighbour));
    post(kSteal, "place=0&ownerId=510001");
  }
  signIn("farmer");
  EXPECT_EQ(post(kHarvest, "place=0")["harvest"], 12);
}

TEST_F(Farmland, ADogWatchesOnePlotInThree) {
  const int64_t gold = balance(Currency::Gold);
  const Value answers = post(kSteal, "place=0,1,2&ownerId=520002");
  // The dog guards plot 0 of the three. The thief is noted there with nothing taken, and the other
  // two plots still yield.
  EXPECT_EQ(answers[0]["poptype"], 3);
  EXPECT_EQ(answers[0]["status"]["thief"]["510001"], 0);
  EXPECT_GT(answers[1]["harvest"].toInt(), 0);
  EXPECT_GT(answers[2]["harvest"].toInt(), 0);
  // The money in the answer is negative when the dog bites, so it is added here, and the next line
  // makes sure that it was a loss.
  EXPECT_EQ(balance(Currency::Gold), gold + answers[0]["money"].toInt());
  EXPECT_LT(balance(Currency::Gold), gold);
}

TEST_F(Farmland, PranksAreLimitedAndNotUndoneByTheirAuthor) {
  // With 49 of the day's 50 pranks used, the next one is the last allowed and the one after it is
  // refused.
  withPlayer([](const Player& player) { player.addToday("pranks", 49, 50); });
  EXPECT_EQ(post(kPlaceWeed, "place=6&ownerId=510003")["canbad"], 0);
  EXPECT_EQ(post(kPlaceWeed, "place=6&ownerId=510003")["direction"], "每天最多使坏50次哦。");
  // The weed's author is refused, while the plot's owner may clear it below and earns experience
  // for it.
  EXPECT_EQ(post(kClearWeed, "place=6&ownerId=510003")["direction"], "证据是不能毁灭的！");
  signIn("veteran");
  const Value cleared = post(kClearWeed, "place=6");
  EXPECT_EQ(cleared["exp"], 2);
  EXPECT_EQ(cleared["weed"], 0);
  signIn("farmer");
  now_ += kDay;
  EXPECT_EQ(home()["user"]["canbad"], 50);
}

TEST_F(Farmland, NeighboursSowAgainAndTheirFlagsFollowTheirPlots) {
  const auto flags = [&](const std::string& uin) {
    return toJson(post("/cgi-bin/cgi_farm_getstatus_filter", "friend_uins=" + uin)["status"][uin]);
  };
  EXPECT_EQ(flags("20011"), R"({"1":1,"2":1,"3":1})");
  EXPECT_EQ(flags("20012"), R"({"1":0,"2":0,"3":0})");
  // Taking from all three plots clears flag 1 alone.
  post(kSteal, "place=0,1,2&ownerId=520011");
  EXPECT_EQ(flags("20011"), R"({"1":0,"2":1,"3":1})");

  // By now the neighbour has sown again: the plot is back in its first phase and its list is
  // empty.
  now_ += 2 * kHour + kMinute;
  const Value plot = home("ownerId=520011")["farmlandStatus"][0];
  EXPECT_EQ(plot["b"], 1);
  EXPECT_EQ(plot["n"].size(), 0);
}

TEST_F(Farmland, ExpansionNeedsLevelsAndThenHarvestExperience) {
  EXPECT_EQ(post("/cgi-bin/cgi_farm_reclaimpay")["money"], "50000");
  EXPECT_EQ(post(kExpand)["place"], 19);
  // The expansion took the 50,000 it was quoted at, and the next one is refused without a price.
  EXPECT_EQ(balance(Currency::Gold), 70'000);
  EXPECT_FALSE(post(kExpand).has("money"));

  withPlayer([](const Player& player) {
    player.earn(Currency::Experience, 500'000);
    player.earn(Currency::Gold, 5'000'000);
    player.earn(Currency::LandExperience, 20'000);
  });
  // Ten attempts are more than the farm can use; it ends at 25 plots however often it is asked.
  for (int attempt = 0; attempt < 10; ++attempt) post(kExpand);
  EXPECT_EQ(home()["farmlandStatus"].size(), 25);
}

TEST_F(Farmland, LandClimbsTheWholeLadder) {
  // The order matters: each kind of land is reached from the one before it, so the second loop
  // lifts the same plot 0 step by step.
  const std::pair<std::string, int> ladder[] = {{"", 0},      {"_black", -30342}, {"_gold_land", -30347},
                                                {"_zi", -10}, {"_lan", -10},      {"_newblack", -10}};
  for (const auto& [kind, ecode] : ladder) EXPECT_EQ(post("/cgi-bin/cgi_farm_upgrade" + kind)["ecode"], ecode) << kind;

  // The gold and coupons are measured to be used up exactly by the climb, which the sum of 0 below
  // checks.
  withPlayer([](const Player& player) {
    player.earn(Currency::Experience, 500'000);
    player.earn(Currency::Gold, 110'000);
    player.earn(Currency::Coupons, 200);
    for (const int id : {274, 275, 276, 2173, 2174, 1575, 1576}) player.add(Shelf::VirtualItems, id, 5);
  });
  for (const auto& [kind, ecode] : ladder) {
    EXPECT_EQ(post("/cgi-bin/cgi_farm_upgrade" + kind, "op=1&place=0&money=1")["code"], 1) << kind;
  }
  EXPECT_EQ(home()["farmlandStatus"][0]["bitmap2"], 32);
  EXPECT_EQ(balance(Currency::Gold) + balance(Currency::Coupons) + count(Shelf::VirtualItems, 1575), 0);

  EXPECT_EQ(post("/cgi-bin/cgi_farm_upgrade")["ecode"], -30122);
  // Diamonds can pay for red land where the ordinary upgrade has just been refused.
  EXPECT_EQ(post(kPaid, "type=4&land=red&place=1")["ecode"], 0);
  EXPECT_EQ(balance(Currency::Diamonds), 200 - 25);
}

TEST_F(Farmland, BetterLandShortensGrowthToWholeTenMinutes) {
  withPlayer([](const Player& player) {
    const Farm farm(player);
    // Only the ripening time is rounded: 11,400 and 39,600 seconds are 19 and 66 times ten
    // minutes, while 1728 is no multiple of 600.
    EXPECT_EQ(farm.phaseStart({.land = Land::Black, .cropId = 9}, 1), 1728);
    EXPECT_EQ(farm.phaseStart({.land = Land::Black, .cropId = 9}, kRipePhase), 11'400);
    EXPECT_EQ(farm.phaseStart({.land = Land::Black, .cropId = 19}, kRipePhase), 39'600);
  });
}

}  // namespace
}  // namespace tillora::server
