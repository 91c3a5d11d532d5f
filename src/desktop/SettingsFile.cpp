/*
 * Reads the example and the player's file, checks each entry of the latter against the former by
 * name and kind, and stores it at once. Required settings are checked last. An exception can
 * therefore leave earlier entries already stored.
 */
#include "desktop/SettingsFile.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <filesystem>

#include "runtime/core/Text.h"
#include "runtime/core/Value.h"
#include "runtime/device/Settings.h"
#include "runtime/net/Network.h"

namespace tillora::desktop {
namespace {

namespace fs = std::filesystem;

constexpr size_t kSigningTextLength = 30;
constexpr int kHighestPort = 65535;
constexpr const char* kRequired[] = {"hosts.main",  "hosts.second",         "hosts.launch",
                                     "hosts.asset", "request.signing_text", "account.service"};
constexpr const char* kCure = "compare with docs/settings.example.toml";

// Produces messages such as `my.toml:7: there is no setting hosts.extra; ...`. The source path is
// a pointer that may be null, which then prints as nothing.
[[noreturn]] void reject(const toml::source_region& where, std::string_view cause) {
  throw std::runtime_error(fmt::format("{}:{}: {}; {}", where.path ? *where.path : "", where.begin.line, cause, kCure));
}

toml::table parseFile(const std::string& path) {
  if (!fs::is_regular_file(path))
    throw std::runtime_error(fmt::format("there is no settings file {}; check the path", path));
  try {
    return toml::parse_file(path);
  } catch (const toml::parse_error& error) {
    // The library's own words can quote the line, and so a key.
    reject(error.source(), "this is not valid TOML");
  }
}

HostRoute readRoute(const toml::node& node) {
  const toml::node_view<const toml::node> entry(node);
  // "localhost:8443" gives the host localhost and the port 8443. Without a colon, front and back
  // are the same part, so the count of two has to be tested below. A route without `port` keeps 0.
  const std::vector<std::string> to = split(entry["to"].value_or(std::string()), ":");
  const HostRoute route{.host = entry["host"].value_or(std::string()),
                        .port = entry["port"].value_or(0),
                        .toHost = to.front(),
                        .toPort = Value(to.back()).toInt()};
  if (route.host.empty() || to.size() != 2 || route.toPort < 1 || route.toPort > kHighestPort) {
    reject(node.source(), "a route needs `host` and `to = \"address:port\"`");
  }
  return route;
}

void apply(const std::string& name, const toml::node& node, const fs::path& folder) {
  if (name == "network.routes") {
    // The cast relies on the example writing routes as an array, since loadSettings has already
    // matched the kinds.
    for (const toml::node& route : *node.as_array()) networkOptions().routes.push_back(readRoute(route));
    return;
  }
  const std::string text = node.value_or(std::string());
  if (name == "network.ca_file" && !text.empty()) {
    // A relative name is taken from the settings file's folder, not the working directory: beside
    // /x/my.toml, ca.pem becomes /x/ca.pem. An absolute path replaces the folder altogether.
    networkOptions().caFile = folder / text;
    if (!fs::is_regular_file(networkOptions().caFile)) reject(node.source(), "the file of network.ca_file is missing");
  }
  // An empty host passes here; if it is a required one, the final check in loadSettings reports
  // it.
  if (name.starts_with("hosts.") && text.find_first_of("/ ") != text.npos) {
    reject(node.source(), name + " must be a host name, without scheme or path");
  }
  // An empty signing text is refused here, with its line; one that is left out is found by the
  // final check.
  if (name == "request.signing_text" && text.size() != kSigningTextLength) {
    reject(node.source(), fmt::format("{} must have {} characters", name, kSigningTextLength));
  }
  if (node.is_integer()) return setSetting(name, node.value_or(int64_t{0}));
  setSetting(name, text);
}

}  // namespace

void loadSettings(const std::string& path, const std::string& examplePath) {
  const toml::table example = parseFile(examplePath);
  const toml::table file = parseFile(path);
  for (const auto& [section, content] : file) {
    if (!content.is_table()) reject(content.source(), fmt::format("{} stands outside a section", section.str()));
    for (const auto& [key, node] : *content.as_table()) {
      const std::string name = fmt::format("{}.{}", section.str(), key.str());
      // A lookup in an absent section gives an empty view rather than failing, so a key in an
      // unknown section is reported like an unknown key.
      const auto model = example[section][key];
      if (!model) reject(node.source(), "there is no setting " + name);
      // Kinds must match exactly: where the example has the integer 1, 1.0 is refused.
      if (model.type() != node.type()) reject(node.source(), name + " has the wrong kind of value");
      apply(name, node, fs::absolute(path).parent_path());
    }
  }
  // An absent key has no line to point at, so this message names only the file.
  for (const char* name : kRequired) {
    if (setting(name).empty()) throw std::runtime_error(fmt::format("{}: {} is missing; {}", path, name, kCure));
  }
}

}  // namespace tillora::desktop
