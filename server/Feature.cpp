/*
 * Keeps the list of features that register themselves by being constructed, and serves requests
 * and players from it. findRoute() picks the best fitting route of all features, while seedFarm()
 * and describePlayer() run their hooks in order of name.
 */
#include "server/Feature.h"

#include <algorithm>

namespace tillora::server {
namespace {

std::vector<Feature::Parts>& registry() {
  // Created on first use, so Feature objects in other source files can register during static
  // initialisation, in whatever order that happens.
  static std::vector<Feature::Parts> features;
  return features;
}

using Fit = std::pair<size_t, size_t>;

// How closely the pattern describes the request; nothing when it does not.
std::optional<Fit> fit(std::string_view pattern, const Request& request) {
  std::string_view path = pattern.substr(0, pattern.find('?'));
  // Without a "?" the path is the whole pattern, and the minimum keeps the start within it, which
  // leaves no conditions.
  const std::string_view conditions = pattern.substr(std::min(path.size() + 1, pattern.size()));
  const bool isPrefix = path.ends_with('*');
  if (isPrefix) path.remove_suffix(1);
  if (isPrefix ? !request.path.starts_with(path) : request.path != path) return std::nullopt;

  const Fields wanted = parseFields(conditions);
  for (const auto& [name, value] : wanted) {
    const std::string* sent = request.field(name);
    if (!sent || *sent != value) return std::nullopt;
  }
  return Fit(path.size(), wanted.size());
}

}  // namespace

Feature::Feature(Parts parts) {
  auto& features = registry();
  const auto position = std::ranges::upper_bound(features, parts.name, {}, &Parts::name);
  // Inserting can move the elements, so a Route pointer from findRoute() holds only while no
  // further feature registers.
  features.insert(position, std::move(parts));
}

const std::vector<Feature::Parts>& Feature::all() { return registry(); }

const Route* Feature::findRoute(const Request& request) {
  const Route* best = nullptr;
  std::optional<Fit> bestFit;
  for (const Parts& feature : all()) {
    for (const Route& route : feature.routes) {
      // An empty fit ranks below every real one. Pairs compare path length first, then fields; on
      // a tie the earlier route stays.
      if (const std::optional<Fit> routeFit = fit(route.pattern, request); routeFit > bestFit) {
        best = &route;
        bestFit = routeFit;
      }
    }
  }
  return best;
}

void seedFarm(const Player& player) {
  for (const Feature::Parts& feature : Feature::all()) {
    const std::string mark = "seeded." + feature.name;
    if (!feature.seed || player.record(mark).truthy()) continue;
    feature.seed(player);
    // Marked only after the seed has returned, so one that throws is not recorded as done. The
    // mark holds the feature's name: renaming a feature seeds its players again.
    player.setRecord(mark, true);
  }
}

Value describePlayer(const Player& player) {
  const Value user = Value::map({{"uin", player.uin()},
                                 {"uId", player.uId()},
                                 {"userName", player.name()},
                                 {"exp", player.balance(Currency::Experience)},
                                 {"money", player.balance(Currency::Gold)},
                                 {"coupon", player.balance(Currency::Coupons)}});
  for (const Feature::Parts& feature : Feature::all()) {
    if (feature.describe) feature.describe(player, user);
  }
  return user;
}

Value ok(std::initializer_list<Value::Entry> fields) {
  const Value answer = Value::map({{"ecode", 0}, {"code", 1}});
  for (const auto& [key, value] : fields) answer.set(key, value);
  return answer;
}

Value acknowledge(Call&) { return ok(); }

}  // namespace tillora::server
