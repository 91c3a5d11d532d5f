// Members (`m_vip_s`), who pay four fifths of some star-diamond prices and may buy and send more, and game VIPs (`vip`
// until `last_t`), whose bees rest the shorter. The veteran is both, for a year from the farm's first day.
#include "server/Feature.h"

namespace tillora::server {
namespace {

constexpr char kRecord[] = "vip";
constexpr int kVeteransLevel = 3;
constexpr int kVeteransScore = 4200;

void seed(const Player& player) {
  if (player.role() != Role::Veteran) return;
  player.setRecord(kRecord, Value::map({{"member", 1},
                                        {"level", kVeteransLevel},
                                        {"yearly", 1},
                                        {"score", kVeteransScore},
                                        {"until", player.world().now + 365 * kDay}}));
}

void describe(const Player& player, const Value& user) {
  const Value vip = player.record(kRecord);
  if (!vip.isMap()) return;
  if (vip["member"].toInt() == 1) user.set("m_vip_s", 1);
  if (vip["level"].toInt() > 0) {
    user.set("vip", vip["level"]).set("vip_s", 1).set("vip_y", vip["yearly"]).set("vip_score", vip["score"]);
    user.set("last_t", vip["until"]);
  }
}

const Feature kFeature({
    .name = "vip",
    .seed = seed,
    .describe = describe,
});

}  // namespace
}  // namespace tillora::server
