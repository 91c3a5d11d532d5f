// The watch dog and its food.
#include "server/Dog.h"

#include <algorithm>

#include "server/Feature.h"

namespace tillora::server {
namespace {

constexpr int kDiamondsPerDay = 2;
constexpr int kMostDays = 9999;

int64_t fedUntil(const Player& owner) { return owner.record("dog")["fedUntil"].toInt64(); }
// Food that has run out counts as 0 and not as a debt, so new food lasts in full.
int64_t foodLeft(const Player& owner) { return std::max<int64_t>(0, fedUntil(owner) - owner.world().now); }

// Rounds up: one second of food shows as 1 hour, and 0 means none.
Value foodStatus(Call& call) { return ok({{"hours", (foodLeft(call.player()) + kHour - 1) / kHour}}); }

Value buyFood(Call& call) {
  const int days = call.integer("days", 1, kMostDays);
  call.player().spend(Currency::Diamonds, days * kDiamondsPerDay);
  feedDog(call.player(), days * kDay);
  return ok({{"zuan", -days * kDiamondsPerDay}});
}

// Past the veteran, players of the service with an odd uin get no record and so show no dog;
// feeding for 0 seconds gives a dog that is hungry.
void seed(const Player& player) {
  if (player.role() == Role::Veteran) return feedDog(player, 30 * kDay);
  if (!player.isPlayedByService()) return feedDog(player, 0);
  if (player.uin() % 2 == 0) feedDog(player, 3650 * kDay);
}

void addDog(Call&, const Player& owner, const Value& home) {
  if (owner.record("dog").isNone()) return;
  home.set("dog", Value::map({{"dogId", 1}, {"isHungry", int(!isDogAwake(owner))}, {"validTime", fedUntil(owner)}}));
}

const Feature kFeature({
    .name = "dog",
    .routes = {{"/cgi-bin/cgi_farm_feedmoney", foodStatus}, {"/cgi-bin/cgi_farm_ios_mature?type=3", buyFood}},
    .seed = seed,
    .homeData = addDog,
});

}  // namespace

bool isDogAwake(const Player& owner) { return foodLeft(owner) > 0; }

// Adds to what is left: 5 hours and one day bought make 29.
void feedDog(const Player& owner, int64_t seconds) {
  owner.setRecord("dog", Value::map({{"fedUntil", owner.world().now + foodLeft(owner) + seconds}}));
}

}  // namespace tillora::server
