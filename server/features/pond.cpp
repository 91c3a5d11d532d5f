// The fish pond: stocking, feeding, speeding up, harvesting and stealing.
#include "server/Pond.h"

#include <algorithm>

#include "server/Feature.h"
#include "server/Sea.h"

namespace tillora::server {
namespace {

// The tens of the number are the level and the units its stars: capacity() divides by ten, so 12
// finds the row of level 1 and 30 that of level 3.
constexpr int kFirstLevel = 12;  // Level 1 with two stars.
constexpr int kVeteranLevel = 30;
constexpr int kStockingExp = 2;
constexpr int kOwnersPercent = 60;
constexpr int kMostStolen = 3;
constexpr int64_t kNeighboursPatience = 2 * kHour;

// A pond is one record of its owner. Its fish are kept in the form in which the game gets them:
// i: id, fid: kind, p: stocking time, o: yield, l: what is left of it, s: thieves, f: the stage last fed in, from 1.
class Pond {
 public:
  // An owner without a record gets a closed, empty pond that exists only in memory until save().
  // Nothing runs when a fish ripens, so each load fills in the yield of those that have matured
  // since. The setters are const because they change the shared contents of state_, not the handle
  // itself.
  explicit Pond(Player owner) : owner_(std::move(owner)), state_(owner_.record("pond")) {
    if (state_.isNone())
      state_ = Value::map({{"open", 0}, {"lv", kFirstLevel}, {"lastId", 0}, {"fish", Value::list()}});
    for (const Value& fish : fishes().values()) fixYield(fish);
  }

  void save() const { owner_.setRecord("pond", state_); }

  bool isOpen() const { return state_["open"].truthy(); }
  void open() const { state_.set("open", 1); }
  int level() const { return state_["lv"].toInt(); }
  void setLevel(int level) const { state_.set("lv", level); }
  Value fishes() const { return state_["fish"]; }

  int capacity() const {
    const Xml levels = world().catalog.addon().child("poolLevelCfg");
    return levels.childWhere("pool", "level", std::to_string(level() / 10)).value("maxsize").toInt();
  }

  // Counts the new fish in from the start, and a pond filled exactly still passes: with a capacity
  // of 10 and 8 in use, a fish of size 2 fits and one of size 3 does not.
  bool hasRoomFor(const Fish& kind) const {
    int used = kind.poolSize;
    for (const Value& fish : fishes().values()) used += kindOf(fish).poolSize;
    return used <= capacity();
  }

  // Numbers only go up, so an id that the game still holds for a removed fish cannot come to mean
  // another one. An age above 0 dates the stocking back by that many seconds.
  Value add(const Fish& kind, int64_t age = 0) const {
    state_.set("lastId", state_["lastId"].toInt() + 1);
    const Value fish = Value::map({{"i", state_["lastId"]}, {"fid", kind.id}});
    restart(fish, age);
    fishes().push(fish);
    return fish;
  }

  // Keeps the id and the kind. The yield must go back to 0 here, as fixYield() fills in only a
  // yield of 0; an age past the last stage makes the fish mature at once.
  void restart(const Value& fish, int64_t age) const {
    fish.set("p", world().now - age).set("o", 0).set("l", 0).set("f", 0).set("s", Value::list());
    fixYield(fish);
  }

  void remove(const Value& fish) const { std::erase(fishes().items(), fish); }

  // Refuses an id that is gone, which also catches a fish named twice in one batch of harvests.
  Value fish(int64_t id) const {
    for (const Value& fish : fishes().values()) {
      if (fish["i"].toInt() == id) return fish;
    }
    throw Refusal("这条鱼已经不在池塘里了", ecode::kRefused, Value::map({{"i", id}}));
  }

  const Fish& kindOf(const Value& fish) const { return world().catalog.fish(fish["fid"].toInt()); }
  int64_t ageOf(const Value& fish) const { return world().now - fish["p"].toInt64(); }
  // Negative once it is mature.
  int64_t secondsToGo(const Value& fish) const { return kindOf(fish).stageEnds.back() - ageOf(fish); }
  bool isMature(const Value& fish) const { return secondsToGo(fish) <= 0; }

  // The number of stages already over: with ends at 100, 200 and 300 seconds, an age of 150 gives
  // 1 and an age of exactly 200 gives 2. For a mature fish it is the number of stages, one past
  // the last index of stageEnds.
  int stageOf(const Value& fish) const {
    return static_cast<int>(
        std::ranges::count_if(kindOf(fish).stageEnds, [&](int64_t end) { return end <= ageOf(fish); }));
  }

  // Growth is only the distance from the stocking time, so moving that back ages the fish. This
  // may ripen it, hence the new look at its yield.
  void hasten(const Value& fish, int64_t seconds) const {
    fish.set("p", fish["p"].toInt64() - seconds);
    fixYield(fish);
  }

 private:
  World& world() const { return owner_.world(); }

  // Happens once per growth: "o" is no longer 0 afterwards, so a fish with 7 left of 10 is not
  // filled up again at the next load.
  void fixYield(const Value& fish) const {
    if (isMature(fish) && fish["o"].toInt() == 0) fish.set("o", kindOf(fish).output).set("l", kindOf(fish).output);
  }

  Player owner_;
  Value state_;
};

// Works on a clone, or the answer's codes would be saved with the fish.
Value okWith(const Value& fish) { return fish.clone().set("ecode", 0).set("code", 1); }

// The caller checks the room, pays for the fry and saves the pond. The experience is set on a
// clone, so it stays out of the record.
Value stockFry(const Player& owner, const Pond& pond, const Fish& kind) {
  owner.earn(Currency::Experience, kStockingExp);
  return pond.add(kind).clone().set("exp", kStockingExp);
}

// Neighbours take out what has been mature for a while, and stock the same again.
void tend(const Pond& pond) {
  for (const Value& fish : pond.fishes().values()) {
    // One round is the full growth and the wait after it. Taking the age modulo the round keeps
    // the rhythm however long nobody looked: with 10 hours of growth a round is 12, and an age of
    // 30 hours becomes 6.
    const int64_t round = pond.kindOf(fish).stageEnds.back() + kNeighboursPatience;
    if (pond.ageOf(fish) >= round) pond.restart(fish, pond.ageOf(fish) % round);
  }
  pond.save();
}

Value pondIndex(Call& call) {
  const Player owner = call.owner();
  const Pond pond(owner);
  if (owner.isPlayedByService()) tend(pond);
  return ok({{"open", int(pond.isOpen())},
             {"lv", pond.level()},
             {"seaLv", SeaState(call.world, owner).value()["level"].toInt()},
             {"maxSize", pond.capacity()},
             {"fish", pond.fishes()}});
}

Value openPond(Call& call) {
  const Pond pond(call.player());
  pond.open();
  pond.save();
  return ok();
}

Value stock(Call& call) {
  const Pond pond(call.player());
  const Fish& kind = call.world.catalog.fish(call.integer("fid"));
  // Comes before the fry is taken, so that a full pond costs the player nothing.
  if (!pond.hasRoomFor(kind)) throw Refusal("池塘已经放不下了");
  call.player().take(Shelf::Fry, kind.id, 1);
  const Value fish = stockFry(call.player(), pond, kind);
  pond.save();
  return okWith(fish);
}

// Acts on the fish of `index`; with `batchFlag` on each of a list, where one refusal does not stop the others.
template <class Action>
Value forEachFish(Call& call, const Pond& pond, const std::string& batchFlag, Action action) {
  Value answer = Value::list();
  // The flag that means a batch differs by caller: "2" for harvesting, "1" for stealing.
  if (call.text("flag", "") != batchFlag) {
    // A refusal here leaves the function before the save and becomes the answer to the whole
    // request.
    answer = action(pond.fish(call.number("index")));
  } else {
    for (const int64_t id : call.numbers("index")) {
      try {
        answer.push(action(pond.fish(id)));
      } catch (const Refusal& refusal) {
        // The id goes in twice, on the entry and in its "status", so that each refusal can be
        // matched to its fish.
        answer.push(refusal.answer().set("i", id).set("status", Value::map({{"i", id}})));
      }
    }
  }
  pond.save();
  return answer;
}

Value harvest(Call& call) {
  const Player& player = call.playerAtHome();
  const Pond pond(player);
  return forEachFish(call, pond, "2", [&](const Value& fish) {
    // Flag "1" takes out an unripe fish. Its "l" is still 0, so it yields no fish and no
    // experience and is just removed.
    if (!pond.isMature(fish) && call.text("flag", "") != "1") throw Refusal("鱼儿还没有成熟");
    const Fish& kind = pond.kindOf(fish);
    // What the thieves have left, not the full output.
    const int count = fish["l"].toInt();
    const int exp = pond.isMature(fish) ? kind.exp : 0;
    if (count > 0) player.add(Shelf::Fish, kind.id, count);
    player.earn(Currency::Experience, exp);
    pond.remove(fish);
    return ok({{"i", fish["i"]}, {"o", count}, {"exp", exp}});
  });
}

Value steal(Call& call) {
  const Player& thief = call.player();
  if (call.owner() == thief) throw Refusal("这是你自己的池塘");
  const Pond pond(call.owner());
  return forEachFish(call, pond, "1", [&](const Value& fish) {
    if (!pond.isMature(fish)) throw Refusal("鱼儿还没有成熟");
    if (std::ranges::count(fish["s"].values(), Value(thief.uId())) > 0) throw Refusal("这条鱼你已经捞过了");
    // The owner's share is rounded down: of 10 fish 6 stay, so 4 are spare at first, and after a
    // theft of 3 only 1. Of a yield of 1 the share is 0.
    const int spare = fish["l"].toInt() - fish["o"].toInt() * kOwnersPercent / 100;
    if (spare <= 0) throw Refusal("所剩无几了，给主人留一点吧");
    const int count = call.world.roll(1, std::min(spare, kMostStolen));
    fish.set("l", fish["l"].toInt() - count)["s"].push(thief.uId());
    thief.add(Shelf::Fish, fish["fid"].toInt(), count);
    return ok({{"index", fish["i"]}, {"harvest", count}, {"status", fish}});
  });
}

Value fishOutput(Call& call) { return okWith(Pond(call.owner()).fish(call.number("index"))); }

// Food saves its seconds, but never more than the rest of the stage.
Value feed(Call& call) {
  const Pond pond(call.playerAtHome());
  const Value fish = pond.fish(call.number("index"));
  const Tool& food = call.world.catalog.tool(item_type::kFishFood, call.integer("tid"));
  const int stage = pond.stageOf(fish);
  // Must come before stageEnds is indexed by the stage below, since a mature fish's stage lies
  // past its end.
  if (pond.isMature(fish)) throw Refusal("鱼已可收获，不需喂食了", ecode::kRefused, fish);
  // "f" holds the stage plus one, so that 0 can stand for never fed.
  if (fish["f"].toInt() == stage + 1) throw Refusal("这个阶段已经喂过了", ecode::kRefused, fish);
  if (call.player().count(Shelf::FishFood, food.id) < 1) throw Refusal("鱼食不够了", ecode::kCannotAfford, fish);
  call.player().take(Shelf::FishFood, food.id, 1);
  fish.set("f", stage + 1);
  // With 600 seconds left in the stage, food worth 1800 saves 600. The fish then stands at the
  // start of the next stage and may be fed again.
  pond.hasten(fish, std::min<int64_t>(food.seconds, pond.kindOf(fish).stageEnds[stage] - pond.ageOf(fish)));
  pond.save();
  return okWith(fish);
}

Value speedUp(Call& call) {
  const Pond pond(call.playerAtHome());
  const Value fish = pond.fish(call.number("place"));
  if (pond.isMature(fish)) throw Refusal("鱼儿已经成熟了");
  const int pay = call.integer("pay");
  // The price follows from the time left now; an offer below it is refused before anything is
  // spent.
  if (pay < call.world.catalog.speedUpPrice("fishCost", pond.secondsToGo(fish), call.isFromIos())) {
    throw Refusal("价格已经变了，请重试");
  }
  call.player().spend(Currency::Diamonds, pay);
  // Leaves exactly 0 seconds to go, which counts as mature, so the yield is filled in and goes out
  // with the answer.
  pond.hasten(fish, pond.secondsToGo(fish));
  pond.save();
  return okWith(fish);
}

// The farmer's and the newcomer's ponds wait to be opened. Every fourth neighbour has nothing to steal.
void seed(const Player& player) {
  if (player.role() != Role::Veteran && !player.isPlayedByService()) return;
  const Pond pond(player);
  const Catalog& catalog = player.world().catalog;
  pond.open();
  if (player.role() == Role::Veteran) pond.setLevel(kVeteranLevel);
  // An age equal to the last stage's end makes these two ripe from the start; with age 0 they have
  // yet to grow.
  for (const int kind : {1, 2})
    pond.add(catalog.fish(kind), player.uin() % 4 == 0 ? 0 : catalog.fish(kind).stageEnds.back());
  pond.add(catalog.fish(4), 3 * kHour);
  pond.add(catalog.fish(5));
  pond.save();
}

const Feature kFeature({
    .name = "pond",
    .routes = {{"/cgi-bin/cgi_fish_index", pondIndex},
               {"/cgi-bin/cgi_fish_register", openPond},
               {"/cgi-bin/cgi_fish_plant", stock},
               {"/cgi-bin/cgi_fish_harvest", harvest},
               {"/cgi-bin/cgi_fish_steal", steal},
               {"/cgi-bin/cgi_fish_output", fishOutput},
               {"/cgi-bin/cgi_fish_fertilize", feed},
               {"/cgi-bin/cgi_farm_ios_mature?type=2", speedUp}},
    .seed = seed,
});

}  // namespace

// The raw number with its stars, 12 for an owner without a pond record.
int pondLevel(const Player& owner) { return Pond(owner).level(); }

// Stocks while there is room and puts the rest on the shelf: of 5 fry with room for 3, 2 are
// shelved. Only the stocked ones earn experience and are returned.
Value deliverFry(const Player& owner, const Fish& kind, int count) {
  const Pond pond(owner);
  const Value stocked = Value::list();
  for (; count > 0 && pond.hasRoomFor(kind); --count) stocked.push(stockFry(owner, pond, kind));
  if (count > 0) owner.add(Shelf::Fry, kind.id, count);
  pond.save();
  return stocked;
}

}  // namespace tillora::server
