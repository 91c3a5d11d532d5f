/*
 * Drives the fish pond through its web commands and checks what each reply and the bag then hold.
 * The tests of one fixture plant, feed, harvest and steal in sequence, so each step depends on the
 * state left by those before it. Time passes only where a test moves now_.
 */
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

class PondRules : public ServiceTest {
 protected:
  Value pond(const std::string& action, const std::string& form = "") {
    return post("/cgi-bin/cgi_fish_" + action, form);
  }
  // The command really runs: a call that is not refused has changed the pond.
  bool refused(const std::string& action, const std::string& form) { return pond(action, form)["code"] == Value(0); }
};

TEST_F(PondRules, AFullPondKeepsTheFryInTheBag) {
  withPlayer([](const Player& player) { player.add(Shelf::Fry, 7, 4); });
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(refused("plant", "fid=7"));
  EXPECT_TRUE(refused("plant", "fid=7"));
  // Three of the four fry went in, 4 - 3 = 1, so the refused planting took none.
  EXPECT_EQ(count(Shelf::Fry, 7), 1);
}

TEST_F(PondRules, TheYieldComesWithMaturity) {
  pond("plant", "fid=1");
  pond("plant", "fid=1");
  pond("plant", "fid=2");
  EXPECT_TRUE(refused("harvest", "index=1"));
  EXPECT_EQ(pond("harvest", "index=1&flag=1")["o"], Value(0));
  now_ += 15 * kMinute;
  EXPECT_EQ(pond("output", "index=2")["o"], Value(10));

  // The answers follow the order of the sent indexes: 3 is refused, and 2 still pays.
  const Value answers = pond("harvest", "index=3,2&flag=2");
  EXPECT_EQ(answers[0]["code"], Value(0));
  EXPECT_EQ(answers[1]["o"], Value(10));
  EXPECT_EQ(count(Shelf::Fish, 1), 20);
  EXPECT_EQ(pond("index")["fish"].size(), 1u);
}

TEST_F(PondRules, FoodWorksOnceInEachStageAndSpeedHasItsPrice) {
  withPlayer([](const Player& player) { player.add(Shelf::Fry, 4, 1); });
  pond("plant", "fid=4");
  // The food moves p back by an hour.
  EXPECT_EQ(pond("fertilize", "index=1&tid=1")["p"].toInt64(), now_ - kHour);
  const Value again = pond("fertilize", "index=1&tid=1");
  EXPECT_EQ(again["code"], Value(0));
  EXPECT_EQ(again["i"], Value(1));
  EXPECT_EQ(count(Shelf::FishFood, 1), 2);

  EXPECT_NE(post("/cgi-bin/cgi_farm_ios_mature", "type=2&place=1&pay=0")["ecode"], Value(0));
  EXPECT_EQ(balance(Currency::Diamonds), 200);
}

TEST_F(PondRules, ThievesTakeOnceAndLeaveTheOwnersShare) {
  const std::string ripe = "ownerId=520001&index=1";
  EXPECT_TRUE(refused("steal", "ownerId=520001&index=4"));
  EXPECT_FALSE(refused("steal", ripe));
  EXPECT_TRUE(refused("steal", ripe));
  signIn("veteran");
  EXPECT_TRUE(refused("steal", "index=1"));
  // With flag=1 the reply is a list, even for one fish.
  EXPECT_GE(pond("steal", ripe + "&flag=1")[0]["status"]["l"].toInt(), 6);
}

}  // namespace
}  // namespace tillora::server
