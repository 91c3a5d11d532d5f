// Every kind of request that the journeys send is spoilt by some row of the sweep: a row names the kind that its fault
// must take, and fails when the request that took it is of another kind. It reads what the journeys have just sent
// (requests.jsonl), so CTest plays them first.
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "desktop/Options.h"
#include "runtime/core/Json.h"
#include "runtime/net/Http.h"
#include "tests/faults/FaultTest.h"

namespace tillora {
namespace {

namespace fs = std::filesystem;

server::Fields toFields(const Value& map) {
  server::Fields fields;
  for (const auto& [name, value] : map.entries()) fields[name] = value.toText();
  return fields;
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
  std::set<std::string> spoilt;
  for (const auto& kinds : {kindsSpoiltInPlay(), kindsSpoiltAtStartUp()}) spoilt.insert(kinds.begin(), kinds.end());

  const auto built = fs::last_write_time("/proc/self/exe");
  // Each kind with one request of it, and the journey that sent that.
  std::map<std::string, std::string> sentAs;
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
      const std::string kind = kindOf(request);
      const Value act = sent["form"]["act"];
      sentAs.try_emplace(kind, fmt::format("{}{} in {}", url, act.isNone() ? "" : " act=" + act.toText(), journey));
    }
  }
  ASSERT_GT(sentAs.size(), 50u);

  for (const auto& [kind, example] : sentAs) {
    EXPECT_TRUE(spoilt.contains(kind)) << kind << " has no row in the sweep; the journeys send it as " << example;
  }
}

}  // namespace
}  // namespace tillora
