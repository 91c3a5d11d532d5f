// The mailbox, the operators' notice, and the record of which pop-ups a player has seen.
#include "server/Feature.h"
#include "server/Mailbox.h"
#include "server/features/family.h"

namespace tillora::server {
namespace {

constexpr char kPopUpsKey[] = "popUps";
constexpr int64_t kFirstNeighbour = 20001;

Value mailbox(Call& call) {
  answerFamilyApplications(call.world, call.player().uin());  // A family that took the player in has written.
  // Read after the applications are answered, or a letter written just now would be missing from
  // this reply.
  const Value mail = mailOf(call.player());
  // The smaller number is taken because resize would also grow the list: 10 asked of 30 letters
  // leaves the first 10, but 50 asked of 30 must not add empty entries.
  mail.items().resize(std::min<size_t>(mail.size(), call.integer("feedsnum")));
  return ok({{"data", mail}});
}

Value notice(Call& call) { return ok({{"content", call.world.catalog.mainData().child("notice").text()}}); }

Value seenPopUps(Call& call) { return ok({{"list", Value::list(call.player().record(kPopUpsKey).values())}}); }

Value recordPopUp(Call& call) {
  const int id = call.integer("id");
  Value::List seen = call.player().record(kPopUpsKey).values();
  // Dropping the old entry first keeps one per id, with the newest at the end: recording 3 when 3
  // and 5 were seen leaves 5, 3.
  std::erase_if(seen, [id](const Value& entry) { return entry["id"].toInt() == id; });
  seen.push_back(Value::map({{"id", id}, {"stamp", call.world.now}}));
  call.player().setRecord(kPopUpsKey, Value::list(seen));
  return ok();
}

// A farm that is not new has had visitors.
void seed(const Player& player) {
  if (player.role() != Role::Farmer && player.role() != Role::Veteran) return;
  constexpr const char* kDeeds[] = {"来农场帮忙浇水。", "来农场摘了些玉米。",   "来农场帮忙除虫。",
                                    "来农场使坏了！",   "来农场摘了些胡萝卜。", "来农场帮忙除草。"};
  for (int64_t i = 0; i < std::ssize(kDeeds); ++i) {
    // The deeds run from oldest to newest: the first of the six lies 6 × 4 h 17 min = 25 h 42 min
    // back, the last 4 h 17 min.
    const int64_t ago = (std::ssize(kDeeds) - i) * (4 * kHour + 17 * kMinute);
    // Visitors are numbered from 20001 to 20006, one for each deed; a number without a player is
    // skipped.
    if (const auto visitor = Player::byUin(player.world(), kFirstNeighbour + i))
      noteVisit(player, *visitor, kDeeds[i], ago);
  }
}

// The pop-up address reads the list, and with cmd=1 it records an entry.
const Feature kFeature({
    .name = "messages",
    .routes =
        {
            {"/cgi-bin/feeds/quelt_feeds_select", mailbox},
            {"/cgi-bin/cgi_farm_get_common_notice", notice},
            {"/cgi-bin/cgi_farm_poup_flag", seenPopUps},
            {"/cgi-bin/cgi_farm_poup_flag?cmd=1", recordPopUp},
        },
    .seed = seed,
});

}  // namespace
}  // namespace tillora::server
