// A player's own affairs: privacy switches, head frames, the VIP's daily gift and cancelling the account.
#include "runtime/core/Text.h"
#include "server/Feature.h"

namespace tillora::server {
namespace {

constexpr char kFrameKey[] = "headFrame";
constexpr char kGiftCounter[] = "vipGift";
constexpr int kIdentityMismatch = -12;
constexpr int kIdentityNumberLength = 18;

// What has never been answered counts as allowed.
int consent(Call& call, const char* key) { return call.player().record(key) == Value(0) ? 0 : 1; }
Value rankingConsent(Call& call) { return ok({{"nickflag", consent(call, "consent.ranking")}}); }
Value friendsConsent(Call& call) { return ok({{"l", consent(call, "consent.friends")}}); }

// Frames are earned by level.
Value::List ownedFrames(const Player& player) {
  Value::List owned;
  for (const Value& frame : Catalog::json(player.world().catalog.addon().child("headFrame"))["headFrame"].values()) {
    if (frame["level"].toInt() <= player.level()) owned.push_back(Value::map({{"id", frame["id"]}}));
  }
  return owned;
}

Value listFrames(Call& call) {
  return ok(
      {{"frameList", Value::list(ownedFrames(call.player()))}, {"ncframeid", call.player().record(kFrameKey).toInt()}});
}

// Frame 0 is none.
Value wearFrame(Call& call) {
  const int id = call.integer("id");
  const auto isIt = [id](const Value& frame) { return frame["id"].toInt() == id; };
  if (id != 0 && std::ranges::none_of(ownedFrames(call.player()), isIt)) throw Refusal("您还没有获得这个头像框。");
  call.player().setRecord(kFrameKey, id);
  return ok();
}

Value region(Call&) { return ok({{"country", "田园国"}, {"province", "青禾省"}, {"city", "麦浪市"}}); }

int vipLevel(const Player& player) {
  return player.role() == Role::Veteran ? 7 : player.role() == Role::Farmer ? 3 : 0;
}
bool isYearlyVip(const Player& player) { return player.role() == Role::Veteran; }

struct Gift {
  int type, id, amount;
};

Value give(const Player& player, std::initializer_list<Gift> gifts) {
  const Value items = Value::list();
  for (const auto& [type, id, amount] : gifts) {
    player.grant(type, id, amount);
    items.push(Value::map({{"eType", type}, {"eParam", id}, {"eNum", amount}}));
  }
  return items;
}

// Goods only: after a gift the game fetches its stock again, but not its balances.
Value dailyGift(Call& call) {
  using namespace item_type;
  const Player& player = call.player();
  if (vipLevel(player) == 0) throw Refusal("只有金羽贵族才能领取这个礼包。");
  if (player.addToday(kGiftCounter, 1, 1) == 0) throw Refusal("今天的礼包已经领过了。");
  return ok(
      {{"item", give(player, {{kSeed, 11, 2}, {kSeed, 3, 3}, {kFertiliser, 1, vipLevel(player)}, {kFishFood, 1, 1}})},
       {"vipItem", isYearlyVip(player)
                       ? give(player, {{kFertiliser, 2, 2}, {kFertiliser, 3, 1}, {kSeed, 12, 2}, {kFishFood, 2, 1}})
                       : Value("")}});
}

// Nobody is registered under a real name here, so any that is well-formed matches. Nothing is deleted: the next login
// would call the cancellation off anyway.
Value cancelAccount(Call& call) {
  if (call.text("name").empty() || utf16Length(call.text("certId")) != kIdentityNumberLength) {
    throw Refusal("实名信息不匹配。", kIdentityMismatch);
  }
  return ok();
}

void describe(const Player& player, const Value& user) {
  user.set("frame", player.record(kFrameKey).toInt());
  user.set("plumelevel", vipLevel(player)).set("plumestatus", vipLevel(player) > 0 ? 1 : 0);
}

void addGiftFlag(Call& call, const Player&, const Value& home) {
  home.set("d", vipLevel(call.player()) > 0 && call.player().countToday(kGiftCounter) == 0 ? 1 : 0);
}

// Every other neighbour wears the best frame they have.
void seed(const Player& player) {
  if (player.isPlayedByService() && player.uin() % 2 == 1)
    player.setRecord(kFrameKey, ownedFrames(player).back()["id"]);
}

const Feature kFeature({
    .name = "profile",
    .routes =
        {
            {"/cgi-bin/cgi_multipkg?act=get", rankingConsent, Access::Account},
            {"/cgi-bin/cgi_multipkg?act=getl", friendsConsent, Access::Account},
            {"/cgi-bin/cgi_farm_nickicon?act=index", listFrames},
            {"/cgi-bin/cgi_farm_nickicon?act=set", wearFrame},
            {"/cgi-bin/cgi_farm_ip_real_addr", region},
            {"/cgi-bin/cgi_farm_getpackage", dailyGift},
            {"/cgi-bin/cgi_farm_logoff", acknowledge},
            {"/cgi-bin/cgi_ios_logoff", cancelAccount},
        },
    .seed = seed,
    .describe = describe,
    .homeData = addGiftFlag,
});

}  // namespace
}  // namespace tillora::server
