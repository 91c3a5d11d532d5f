// Every kind of request that the journeys send is spoilt by some row of the sweep. It reads what the journeys have
// just sent (requests.jsonl), so CTest plays them first.
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "desktop/Options.h"
#include "runtime/core/Json.h"
#include "runtime/core/Text.h"
#include "runtime/net/Http.h"
#include "server/Feature.h"
#include "tests/faults/FaultTest.h"

namespace tillora {
namespace {

namespace fs = std::filesystem;

server::Fields toFields(const Value& map) {
  server::Fields fields;
  for (const auto& [name, value] : map.entries()) fields[name] = value.toText();
  return fields;
}

// The service's route for a request; for a file, its path with every number in it left open.
std::string kindOf(const server::Request& request) {
  const server::Route* route = server::Feature::findRoute(request);
  if (!route) return "unknown " + request.path;
  if (!route->pattern.ends_with('*')) return route->pattern;
  static const std::regex kNumber("[0-9]+");
  return std::regex_replace(request.path, kNumber, "#");
}

// The journeys that CTest plays, with the requests.jsonl of each.
std::map<std::string, fs::path> journeyLogs() {
  const fs::path root = "tests/journeys";
  std::map<std::string, fs::path> logs;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::path relative = fs::relative(entry.path(), root);
    if (entry.path().extension() != ".journey" || *relative.begin() == "common") continue;
    const std::string name = (relative.parent_path() / relative.stem()).string();
    logs[name] = fs::path(desktop::applicationFolder()) / "journeys" / name / "requests.jsonl";
  }
  return logs;
}

TEST(SweepTest, SpoilsEveryKindOfRequestThatTheJourneysSend) {
  std::vector<std::string> swept = pathsSweptInPlay();
  const std::vector<std::string> atStartUp = pathsSweptAtStartUp();
  swept.insert(swept.end(), atStartUp.begin(), atStartUp.end());

  const auto built = fs::last_write_time("/proc/self/exe");
  std::map<std::string, std::vector<std::string>> urlsOfKind;
  const std::map<std::string, fs::path> logs = journeyLogs();
  ASSERT_GT(logs.size(), 10u) << "run from the project's root";
  for (const auto& [journey, log] : logs) {
    ASSERT_TRUE(fs::exists(log) && fs::last_write_time(log) > built)
        << journey << " has not been played since this build: ctest plays it first, or play it yourself";
    std::ifstream lines(log);
    for (std::string line; std::getline(lines, line);) {
      const Value sent = parseJson(line).value();
      const std::string url = sent["url"].toText();
      const server::Request request{.method = sent["method"].toText(),
                                    .url = url,
                                    .path = Url::parse(url).path,
                                    .headers = toFields(sent["headers"]),
                                    .query = toFields(sent["query"]),
                                    .form = toFields(sent["form"])};
      urlsOfKind[kindOf(request)].push_back(url);
    }
  }
  ASSERT_GT(urlsOfKind.size(), 50u);

  for (const auto& [kind, urls] : urlsOfKind) {
    const bool covered = std::ranges::any_of(urls, [&](const std::string& url) {
      return std::ranges::any_of(swept, [&](const std::string& path) { return contains(url, path); });
    });
    EXPECT_TRUE(covered) << kind << " has no row in the sweep; the journeys send it as " << urls.front();
  }
}

}  // namespace
}  // namespace tillora
