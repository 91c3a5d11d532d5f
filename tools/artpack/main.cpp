/*
 * The command line of the tool: it picks a command, reads the sources under art/ into products and
 * hands them to that command. Drawing goes through ContactSheet, which show fills with the
 * matching names and writeSheets with everything. Faults travel as exceptions up to main, which
 * prints them and sets the exit code.
 */
#include <fnmatch.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <span>

#include "tools/artpack/Build.h"
#include "tools/artpack/ContactSheet.h"
#include "tools/artpack/Files.h"

namespace tillora::artpack {
namespace {

constexpr const char* kUsage = R"(Run from the folder that holds art/:
  artpack build FOLDER                      write res/ and assets/ into FOLDER
  artpack show OUT.png [-zZOOM] PATTERN...  draw the regions, clips, pictures or source files that match
  artpack sheets FOLDER                     write a contact sheet of every source file
  artpack list                              print every name and where it is defined
)";

void save(const ContactSheet& sheet, const std::string& path) {
  Bytes png = sheet.draw().png();
  writeFile(path, std::string(png.begin(), png.end()));
}

void show(const std::vector<Product>& products, const std::string& path, std::span<const std::string> patterns) {
  // The zoom is only recognised as the first pattern. The caller makes sure that there is at least
  // one.
  ContactSheet sheet(patterns[0].starts_with("-z") ? toNumber(patterns[0].substr(2)) : 1);
  auto matches = [&](const std::string& name) {
    // fnmatch returns 0 for a match. With no flags set, "*" also matches across slashes.
    return std::ranges::any_of(patterns,
                               [&](const auto& pattern) { return !fnmatch(pattern.c_str(), name.c_str(), 0); });
  };
  for (const Product& product : products) sheet.add(product, matches);
  if (sheet.empty()) throw std::runtime_error("nothing matches");
  save(sheet, path);
}

// One sheet for each atlas and clip library, and one for each source's loose pictures and movies.
void writeSheets(const std::vector<Product>& products, const std::string& folder) {
  std::map<std::string, ContactSheet> sheets;
  for (const Product& product : products) {
    std::filesystem::path source(*product.node.file);
    std::string kind = product.node.has("path") ? "files" : product.node.get("set", "clips");
    // Products with the same name share a sheet. One from art/ui/icons.xml with the set "hud" goes
    // to "hud/ui_icons".
    std::string name = kind + "/" + source.parent_path().filename().string() + "_" + source.stem().string();
    // The scale counts only when the sheet is first made; later products are added to the existing
    // one.
    sheets.try_emplace(name, product.node.has("path") ? 0.5 : 1).first->second.add(product, [](const auto&) {
      return true;
    });
  }
  for (const auto& [name, sheet] : sheets) {
    if (!sheet.empty()) save(sheet, folder + "/" + name + ".png");
  }
}

void list(const std::vector<Product>& products) {
  for (const auto& [node, paths] : products) {
    if (node.has("path")) {
      // A product with a path is listed once, under its first path. Otherwise each child gets a
      // line, with the set or else its own tag in the second column.
      std::printf("%s\t%s\t%s\n", paths[0].c_str(), node.tag.c_str(), node.where().c_str());
      continue;
    }
    for (const Node& child : node.children) {
      std::printf("%s\t%s\t%s\n", child.get("name").c_str(), node.get("set", child.tag).c_str(), child.where().c_str());
    }
  }
}

int run(const std::vector<std::string>& arguments) {
  auto is = [&](const char* command, std::size_t needed) {
    // The command itself is counted in the size, so "build" with needed 1 takes at least two
    // arguments. Extra ones are let through.
    return arguments.size() > needed && arguments[0] == command;
  };
  // A function rather than a value, so the sources are read only once a command has been
  // recognised, and a usage error needs no art folder.
  auto products = [] { return catalog(readSources("art")); };
  if (is("build", 1)) {
    auto [made, fromCache] = build(products(), arguments[1], defaultCacheFolder());
    if (made + fromCache > 0) std::printf("artpack: %d made, %d from the cache\n", made, fromCache);
  } else if (is("show", 2)) {
    show(products(), arguments[1], std::span(arguments).subspan(2));
  } else if (is("sheets", 1)) {
    writeSheets(products(), arguments[1]);
  } else if (is("list", 0)) {
    list(products());
  } else {
    std::fputs(kUsage, stderr);
    // Wrong usage returns 2, to tell it apart from the 1 that main returns for a failure.
    return 2;
  }
  return 0;
}

}  // namespace
}  // namespace tillora::artpack

int main(int argc, char** argv) {
  try {
    // The range skips the program name, so the command is the first argument.
    return tillora::artpack::run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
