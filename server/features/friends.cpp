// The friend list, what there is to do on each friend's farm, nicknames, and looking players up.
#include <algorithm>

#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "server/Farm.h"
#include "server/Feature.h"

namespace tillora::server {
namespace {

// Anyone can be looked up, so this tells less than a friend's record. The numbers are as the player typed them.
Value lookUp(Call& call) {
  const Value found = Value::list();
  // Numbers that match no player, or a player without a farm, are skipped, so the answer can be
  // shorter than the question or empty.
  for (const std::string& number : split(call.text("uinlist"), ",")) {
    const std::optional<Player> other = Player::byUin(call.world, toInt64(parseNumber(number)));
    if (!other || !other->hasFarm()) continue;
    const Value user = describePlayer(*other);
    found.push(Value::map(
        {{"uin", user["uin"]}, {"userName", user["userName"]}, {"exp", user["exp"]}, {"vip", user["plumelevel"]}}));
  }
  return found;
}

// One route serves two questions: with "uinlist" it looks up anyone, without it the list starts
// with the player's own record, followed by the friends.
Value friendList(Call& call) {
  if (call.has("uinlist")) return lookUp(call);
  const Value list = Value::list({describePlayer(call.player())});
  for (const Player& other : call.player().friends()) list.push(describePlayer(other));
  return list;
}

Value toDoFlags(const Farm& farm, const Player& visitor) {
  // The cast turns the bool of any_of into 0 or 1, so the flags are sent as numbers.
  const auto anyPlot = [&](auto test) { return int(std::ranges::any_of(farm.plots(), test)); };
  // Flag "1" depends on who is asking, because offers takes the visitor. Weeds and pests are the
  // same for everyone.
  return Value::map({{"1", anyPlot([&](const Plot& plot) { return farm.offers(plot, visitor); })},
                     {"2", anyPlot([&](const Plot& plot) { return farm.hasWeeds(plot); })},
                     {"3", anyPlot([&](const Plot& plot) { return farm.hasPests(plot); })}});
}

Value friendStatus(Call& call) {
  const Value status = Value::map();
  for (const int64_t uin : call.numbers("friend_uins")) {
    const std::optional<Player> other = Player::byUin(call.world, uin);
    // The player's own uin is allowed, though nobody is their own friend. Strangers and unknown
    // uins are left out without an error, so nothing is told about their farms.
    if (!other || (*other != call.player() && !other->isFriendOf(call.player()))) continue;
    status.set(std::to_string(uin), toDoFlags(Farm(*other), call.player()));
  }
  return ok({{"status", status}});
}

Value nicknames(Call& call) {
  const Value names = Value::list();
  for (const int64_t uin : call.numbers("uinlist")) {
    // Neither friendship nor a farm is needed here. Unknown uins are dropped, which is why each
    // name travels with its uin instead of relying on its position.
    if (const auto other = Player::byUin(call.world, uin))
      names.push(Value::map({{"uin", uin}, {"nick", other->name()}}));
  }
  return ok({{"name", names}});
}

void seed(const Player& player) {
  if (player.role() == Role::Stranger) return;
  for (const Player& other : Player::withFarms(player.world())) {
    // Links the player with everyone who has a farm by now, apart from strangers, who start
    // without friends on either side.
    if (other != player && other.role() != Role::Stranger) player.setFriend(other, true);
  }
}

const Feature kFeature({
    .name = "friends",
    .routes =
        {
            {"/cgi-bin/cgi_farm_getFriendList", friendList},
            {"/cgi-bin/cgi_farm_getstatus_filter", friendStatus},
            {"/cgi-bin/query?act=2010029", nicknames},
        },
    .seed = seed,
});

}  // namespace
}  // namespace tillora::server
