// The bee hive: work and rest, honey, pollen, upgrades and the rented helper.
#include <algorithm>

#include "server/Feature.h"

namespace tillora::server {
namespace {

constexpr int kWorking = 1;
constexpr int kResting = 2;
// One bee per level: a hive of level 3 brings 15 honey a trip.
constexpr int kHoneyPerBee = 5;
constexpr int64_t kGoldPerPollen = 20'000;
constexpr int64_t kMonth = 31 * kDay;
constexpr int kPollenGoods = 1;
constexpr int kHelperGoods = 2;
constexpr int kVipPercent = 80;
constexpr int kCannotUpgrade = -104;

// The helper always sends the bees out and collects the honey; her mode says what she may feed them with.
struct HelperMode {
  // What she may use, tried in this order by helperFeeds. Bought pollen counts only together with
  // free pollen.
  bool freePollen, boughtPollen, gold;
};
// Indexed by helperType less one, so valid types are 1 to 5. The 0 that seed stores must not reach
// this table; it doesn't, because helperWorktime is 0 as long as she has not been switched on with
// a real type.
constexpr HelperMode kModes[] = {
    {false, false, false}, {true, false, false}, {true, true, false}, {false, false, true}, {true, true, true}};

// A hive is one record of its owner, with the fields of the index answer. The helper's work is caught up with
// whenever it is read. `useMoney` is the gold that she has spent, which is charged when she is next switched.
class Hive {
 public:
  // Opening a hive already changes its state when the helper has work to catch up with. Handlers
  // must call save() to keep that along with their own changes.
  explicit Hive(Player owner) : owner_(std::move(owner)), state_(owner_.record("hive")) { runHelper(); }

  int64_t operator[](std::string_view field) const { return state_[field].toInt64(); }
  void set(std::string_view field, int64_t value) const { state_.set(field, value); }
  void add(std::string_view field, int64_t amount) const { set(field, (*this)[field] + amount); }
  const Value& state() const { return state_; }
  void save() const { owner_.setRecord("hive", state_); }

  // Undefined beyond the top.
  Value levelRow(int64_t levelsUp = 0) const {
    // Levels count from 1 and rows from 0: level 3 reads row 2, and with levelsUp 1 row 3.
    return Catalog::json(owner_.world().catalog.mainData().child("hive"))["hive"][level() - 1 + levelsUp];
  }
  int64_t level() const { return (*this)["level"]; }
  bool isResting() const { return (*this)["status"] == kResting; }
  // The first second in which the phase is over.
  int64_t phaseEnd() const {
    // Work begun at second 1000 that takes 600 seconds is over at 1601, not 1600.
    return (*this)["stamp"] + (isResting() ? restTime() : levelRow()["worktime"].toInt()) + 1;
  }
  bool isPhaseOver() const { return owner_.world().now >= phaseEnd(); }

  void begin(int status, int64_t time) const {
    set("status", status);
    set("stamp", time);
  }

  // Does not check the phase itself. Callers make sure that the bees are out and their time is up,
  // or honey would be credited too early.
  void collect(int64_t time) const {
    add("honey", level() * kHoneyPerBee);
    add("freeCD", levelRow()["freecd"].toInt());
    begin(kResting, time);
  }

  // One for each bee, the free pollen first.
  bool takePollen(bool boughtToo) const {
    const int64_t free = std::min(level(), (*this)["freeCD"]);
    // Checked before anything is taken, so a failed call leaves both stocks alone. At level 5 with
    // 3 free and 4 bought, it takes all 3 free and 2 bought.
    if (level() - free > (boughtToo ? (*this)["payCD"] : 0)) return false;
    add("freeCD", -free);
    add("payCD", free - level());
    return true;
  }

 private:
  // A game VIP's bees rest the shorter until the VIP's last day.
  int64_t restTime() const {
    const Value user = describePlayer(owner_);
    const bool vip = user["vip"].toInt() > 0 && user["last_t"].toInt64() >= owner_.world().now;
    // Without a valid VIP the row stays empty and shortens the rest by 0.
    const Xml row =
        vip ? owner_.world().catalog.addon().child("gameVIPConfig").childWhere("vip", "level", user["vip"].textOr())
            : Xml();
    return std::max(0, levelRow()["resttime"].toInt() - row.value("beerest").toInt());
  }

  // `helperWorktime` is the moment of the last thing that she did.
  void runHelper() const {
    // Zero means that she is switched off.
    if ((*this)["helperWorktime"] == 0) return;
    // She works up to now, but not beyond the end of her lease.
    const int64_t until = std::min(owner_.world().now, (*this)["helperVaildTime"]);
    // Replays her actions one by one at the times they would have happened. It ends because each
    // working phase moves the time on by at least a second.
    while (true) {
      int64_t time = (*this)["helperWorktime"];
      // She acts at once only if the bees are resting, the rest is not over and she can feed them;
      // otherwise she waits for the phase to end. The order matters, as helperFeeds uses up pollen
      // or gold. If she collects at 1601 and a rest takes 300 seconds, fed bees leave at 1601,
      // unfed ones at 1902.
      if (time >= phaseEnd() || !isResting() || !helperFeeds()) time = std::max(time, phaseEnd());
      if (time > until) break;
      isResting() ? begin(kWorking, time) : collect(time);
      set("helperWorktime", time);
    }
    // The lease ran out before now, so she is switched off and stays off until switchHelper starts
    // her again.
    if (until < owner_.world().now) set("helperWorktime", 0);
  }

  bool helperFeeds() const {
    const HelperMode& mode = kModes[(*this)["helperType"] - 1];
    if (mode.freePollen && takePollen(mode.boughtPollen)) return true;
    const int64_t price = level() * kGoldPerPollen;
    // Gold noted earlier is not yet charged, so it counts against the balance. At level 3 a
    // feeding costs 60,000; with 50,000 already noted she needs a balance of 110,000.
    if (!mode.gold || (*this)["useMoney"] + price > owner_.balance(Currency::Gold)) return false;
    add("useMoney", price);
    return true;
  }

  // Must be declared before state_, since members are initialised in this order and state_ is read
  // from owner_.
  Player owner_;
  Value state_;
};

Value hiveIndex(Call& call) {
  const Hive hive(call.owner());
  // Keeps the helper's caught-up work, even when the one looking is a visitor.
  hive.save();
  return hive.state().set("ecode", 0);
}

Value work(Call& call) {
  const Hive hive(call.player());
  if (!hive.isResting() || !hive.isPhaseOver()) throw Refusal("蜜蜂还不能出发");
  hive.begin(kWorking, call.world.now);
  hive.save();
  return ok({{"stamp", hive["stamp"]}});
}

Value harvest(Call& call) {
  const Hive hive(call.player());
  if (hive.isResting() || !hive.isPhaseOver()) throw Refusal("蜜蜂还没有带回蜂蜜");
  hive.collect(call.world.now);
  hive.save();
  return ok({{"stamp", hive["stamp"]}});
}

Value endRest(Call& call) {
  const Hive hive(call.player());
  if (!hive.isResting() || hive.isPhaseOver()) throw Refusal("蜜蜂现在不需要喂食");
  // The presence of "free" chooses pollen, its value is not read. Without it the rest is bought
  // with gold, 20,000 per bee.
  if (!call.has("free")) {
    call.player().spend(Currency::Gold, hive.level() * kGoldPerPollen);
  } else if (!hive.takePollen(true)) {
    throw Refusal("花粉不足", ecode::kCannotAfford);
  }
  // A minute to spare, for a game whose clock is a little behind.
  hive.add("stamp", call.world.now - hive.phaseEnd() - kMinute);
  // The shift has put the end of the rest a minute before now. The bees still count as resting,
  // and work() will let them out.
  hive.save();
  return ok();
}

Value upgrade(Call& call) {
  const Hive hive(call.player());
  if (hive.levelRow(1).isNone()) throw Refusal("您的蜂巢已经是顶级!", kCannotUpgrade);
  if (!hive.isResting()) throw Refusal("蜜蜂还在外面采蜜，等它们休息时再升级吧。", kCannotUpgrade);
  // The price stands in the row of the current level, so it has to be read before the level goes
  // up.
  call.player().spend(Currency::Coupons, hive.levelRow()["coupon"].toInt());
  hive.add("level", 1);
  // Any rest already done is lost: a full one starts at the new level.
  hive.begin(kResting, call.world.now);
  hive.save();
  return ok();
}

Value sell(Call& call) {
  const Hive hive(call.player());
  // The minimum of 1 keeps a negative count from adding honey.
  const int count = call.integer("num", 1);
  if (count > hive["honey"]) throw Refusal("蜂蜜不足", ecode::kCannotAfford);
  const int price = call.world.catalog.addon().child("hiveCfg").child("honey").value("sell_price").toInt();
  hive.add("honey", -count);
  hive.save();
  // Widened first, so that the product is computed in 64 bits.
  call.player().earn(Currency::Coupons, int64_t{count} * price);
  return ok({{"addValue", price}});
}

Value switchHelper(Call& call) {
  const Hive hive(call.player());
  const bool on = call.integer("status", 0, 1) == 1;
  if (on && hive["helperVaildTime"] <= call.world.now) throw Refusal("蜂巢助手的租期已经结束");
  // Charges what she has spent so far, up to the gold at hand. Any remainder stays in useMoney for
  // the next switch.
  const int64_t gold = std::min(hive["useMoney"], call.player().balance(Currency::Gold));
  call.player().spend(Currency::Gold, gold);
  hive.add("useMoney", -gold);
  hive.set("helperType", call.integer("type", 1, std::size(kModes)));
  // Starting from now keeps her from being credited with the time she was off.
  hive.set("helperWorktime", on ? call.world.now : 0);
  hive.save();
  return ok({{"useMoney", gold}});
}

Value buy(Call& call) {
  const bool pollen = call.integer("type", kPollenGoods, kHelperGoods) == kPollenGoods;
  const int count = call.integer("num", 1);
  const Xml offers = call.world.catalog.addon().child("hiveCfg").child(pollen ? "pollen" : "helper");
  // The count must match a bundle in the catalogue exactly; other numbers are refused.
  const Xml offer = offers.childWhere("item", "num", std::to_string(count));
  if (!offer) throw Refusal("没有这件商品");
  const bool discount = !pollen && describePlayer(call.player())["m_vip_s"].toInt() == 1;
  // Whole-number division rounds down: 99 diamonds at 80 percent cost 79.
  call.player().spend(Currency::Diamonds, offer.value("new_price").toInt() * (discount ? kVipPercent : 100) / 100);

  const Hive hive(call.player());
  if (pollen) {
    hive.add("payCD", count);
  } else {
    // Extends a running lease from its end and an expired one from now. With 10 days left, one
    // more month makes 41.
    hive.set("helperVaildTime", std::max(hive["helperVaildTime"], call.world.now) + count * kMonth);
  }
  hive.save();
  return ok();
}

int firstLevel(const Player& player) {
  // Gives levels from 1 to 25 that differ between neighbours but stay fixed for each: uin 30002
  // gives 210014 % 25 + 1 = 15.
  if (player.isPlayedByService()) return 1 + static_cast<int>(player.uin() * 7 % 25);
  return player.role() == Role::Veteran ? 21 : player.role() == Role::Farmer ? 3 : 1;
}

// All bees are rested. The veteran and every third neighbour have rented a helper, who is not switched on.
void seed(const Player& player) {
  const int64_t now = player.world().now;
  const bool helper = player.role() == Role::Veteran || (player.isPlayedByService() && player.uin() % 3 == 0);
  const int level = firstLevel(player);
  player.setRecord("hive", Value::map({{"level", level},
                                       {"status", kResting},
                                       {"stamp", now - kDay},
                                       {"honey", (level - 1) * 10},
                                       {"freeCD", 1},
                                       {"payCD", 0},
                                       {"helperType", 0},
                                       {"helperVaildTime", helper ? now + kMonth : 0},
                                       {"helperWorktime", 0}}));
}

void addHive(Call&, const Player& owner, const Value& home) {
  const Hive hive(owner);
  home.set("hive_level", hive["level"]).set("hive_status", hive["status"]).set("hive_stamp", hive["stamp"]);
  home.set("hive_worktime", hive["helperWorktime"]);
  // An expired lease is reported as 0 rather than as a moment in the past.
  home.set("hiveHelperVaild", hive["helperVaildTime"] > owner.world().now ? hive["helperVaildTime"] : 0);
}

const Feature kFeature({
    .name = "hive",
    .routes = {{"/cgi-bin/cgi_farm_hive_index", hiveIndex},
               {"/cgi-bin/cgi_farm_hive_work", work},
               {"/cgi-bin/cgi_farm_hive_harvest", harvest},
               {"/cgi-bin/cgi_farm_hive_restend", endRest},
               {"/cgi-bin/cgi_farm_hive_upgrade", upgrade},
               {"/cgi-bin/cgi_farm_hive_sale", sell},
               {"/cgi-bin/cgi_farm_hive_helper", switchHelper},
               {"/cgi-bin/cgi_ios_hive_pay", buy}},
    .seed = seed,
    .homeData = addHive,
});

}  // namespace
}  // namespace tillora::server
