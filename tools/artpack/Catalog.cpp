/*
 * Turns parsed sources into products and makes the contents of each. The collector sorts the top
 * elements of a source: atlases are merged by set, clips and bitmaps gather in one library movie,
 * and the rest become products of their own. One table of claims spans the sources, so a name used
 * twice is refused even across files. Making a product later needs nothing but its node and paths,
 * whose order decides the order of the contents.
 */
#include "tools/artpack/Catalog.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "tools/artpack/Atlas.h"
#include "tools/artpack/Drawing.h"
#include "tools/artpack/Expander.h"
#include "tools/artpack/Files.h"
#include "tools/artpack/MovieBuilder.h"
#include "tools/artpack/Sound.h"

namespace tillora::artpack {
namespace {

namespace fs = std::filesystem;

struct Level {
  const char* name;
  double density;  // 0: the best that fits
};
// makeAtlas finds a level by its index here, so this order must stay that of the folders.
constexpr Level kLevels[] = {{"HQ", 0}, {"MQ", 0.8}, {"LQ", 0.5}};

std::string toString(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// The folders of a set, in the order of kLevels. The fonts have only one.
std::vector<std::string> foldersOf(const Node& atlas) {
  const std::string& set = atlas.required("set");
  if (set == "fonts") return {"res/common/fonts/"};
  // Without a slash, find gives npos, and min turns that into the length: "mine" gives
  // "res/mine/textures/HQ/", and "main/shop" gives "res/main/textures/shop/HQ/".
  std::size_t slash = std::min(set.find('/'), set.size());
  if (!isOneOf(set.substr(0, slash), "login common main subclass seaPool mine")) atlas.fail("unknown set " + set);
  std::vector<std::string> folders;
  for (const Level& level : kLevels) {
    folders.push_back("res/" + set.substr(0, slash) + "/textures" + set.substr(slash) + "/" + level.name + "/");
  }
  return folders;
}

class Collector {
 public:
  std::vector<Product> products;

  void add(Node source) {
    fs::path file(*source.file);
    // "art/shop/icons.xml" gives the stem "shop_icons".
    const std::string stem = file.parent_path().filename().string() + "_" + file.stem().string();
    std::map<std::string, Node> atlases;
    Node library{.tag = "movie", .file = source.file, .line = source.line};
    for (Node& node : source.children) {
      if (node.tag == "atlas") {
        // The first <atlas> of a set supplies the attributes, and later ones in the same source
        // add just their regions.
        addRegions(node, atlases.try_emplace(node.required("set"), node.withoutChildren()).first->second);
      } else if (isOneOf(node.tag, "clip bitmap")) {
        claim("symbol", node.required("name"), node);
        library.children.push_back(std::move(node));
      } else if (isOneOf(node.tag, "movie picture sound file")) {
        // Copied out first, because the node that holds it is moved away in the same call.
        std::string path = node.required("path");
        addProduct(std::move(node), {path});
      } else {
        node.fail("<" + node.tag + "> cannot stand at the top of a source");
      }
    }
    for (auto& [set, atlas] : atlases) {
      std::vector<std::string> paths;
      for (const std::string& folder : foldersOf(atlas))
        paths.insert(paths.end(), {folder + stem + ".png", folder + stem + ".xml"});
      // An atlas without regions makes no files, but its set has still been checked by foldersOf.
      if (!atlas.children.empty()) addProduct(std::move(atlas), paths);
    }
    if (!library.children.empty()) addProduct(std::move(library), {"res/clips/" + stem + ".qvf"});
  }

 private:
  void addRegions(Node& from, Node& atlas) {
    for (Node& region : from.children) {
      if (region.tag != "region") region.fail("an atlas holds only <region>");
      region.allowOnly("name w h pivot grid");
      claim("region", region.required("name"), region);
      atlas.children.push_back(std::move(region));
    }
  }

  void addProduct(Node node, std::vector<std::string> paths) {
    for (const std::string& path : paths) {
      // Refuses ".." anywhere, so a name such as "a..b" fails too.
      if (path.starts_with('/') || path.find("..") != path.npos)
        node.fail("the path must stay inside the build folder");
      // Claimed before the node is moved, as a clash is reported through it.
      claim("file", path, node);
    }
    products.push_back({std::move(node), std::move(paths)});
  }

  // The kind is part of the key, so a region and a clip may share a name, while a clip and a
  // bitmap, both "symbol", may not. emplace keeps the first entry, which gives the message the
  // place of the earlier definition.
  void claim(const std::string& kind, const std::string& name, const Node& node) {
    auto [first, isNew] = claims_.emplace(kind + " " + name, node.where());
    if (!isNew) node.fail("the " + first->first + " is already defined at " + first->second);
  }

  std::map<std::string, std::string> claims_;
};

// The paths come in pairs of picture and description, one pair for each level, and the contents
// follow the same order. Six paths use three levels; the two of a font set use just the first,
// whose density of 0 means the best that fits.
std::vector<std::string> makeAtlas(const Product& product) {
  Atlas atlas(product.node.children);
  std::vector<std::string> contents;
  for (std::size_t level = 0; 2 * level < product.paths.size(); ++level) {
    double density = kLevels[level].density > 0 ? kLevels[level].density : atlas.bestDensity();
    Atlas::Files files = atlas.pack(density, fs::path(product.paths[2 * level]).filename());
    contents.insert(contents.end(), {toString(files.png), files.xml});
  }
  return contents;
}

std::string makePicture(const Node& node) {
  node.allowOnly("path w h pivot density");
  Image image = drawSized(node, node.number("density", 1));
  return toString(node.get("path").ends_with(".jpg") ? image.jpeg() : image.png());
}

}  // namespace

// A SourceError passes through unchanged. Other standard exceptions are reported through the node,
// so the message is tied to the element that caused it.
std::vector<std::string> Product::make() const {
  try {
    if (node.tag == "atlas") return makeAtlas(*this);
    if (node.tag == "movie") return {toString(writeMovie(buildMovie(node)))};
    if (node.tag == "picture") return {makePicture(node)};
    if (node.tag == "sound") return {toString(encodeMp3(synthesize(node)))};
    return {node.content()};
  } catch (const SourceError&) {
    throw;
  } catch (const std::exception& error) {
    node.fail(error.what());
  }
}

std::vector<Node> readSources(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".xml") files.push_back(entry.path());
  }
  // Directory order is unspecified. Sorting fixes the order of the products, and which of two
  // clashing definitions counts as the first.
  std::ranges::sort(files);
  std::vector<Node> sources;
  for (const std::string& file : files) sources.push_back(parseSource(file, readFile(file).value_or("")));
  return sources;
}

std::vector<Product> catalog(const std::vector<Node>& sources) {
  // One collector takes in the sources, as its claims must see the names of them all.
  Collector collector;
  for (Node& source : expand(sources)) collector.add(std::move(source));
  return std::move(collector.products);
}

}  // namespace tillora::artpack
