/*
 * Compares the cache key of each product's files with a manifest kept in the build folder and
 * rewrites the products that differ or have files missing. Stale products are handled on several
 * threads, each first looking in the cache and making the contents if that fails. The manifest is
 * written twice, before and after this work, so that an interrupted build is noticed by the next
 * one.
 */
#include "tools/artpack/Build.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <map>
#include <thread>

#include "tools/artpack/Files.h"

namespace tillora::artpack {
namespace {

namespace fs = std::filesystem;

constexpr const char* kManifestName = "/artpack.manifest";

// The cache key of each file of a build folder, by path.
using Manifest = std::map<std::string, std::string>;

Manifest readManifest(const std::string& folder) {
  Manifest manifest;
  for (const std::string& line : split(readFile(folder + kManifestName).value_or(""), "\n")) {
    // The first blank ends the key, so a path may itself hold blanks.
    std::size_t blank = line.find(' ');
    manifest[line.substr(blank + 1)] = line.substr(0, blank);
  }
  return manifest;
}

void writeManifest(const std::string& folder, const Manifest& manifest) {
  std::string text;
  for (const auto& [path, key] : manifest) text += key + " " + path + "\n";
  writeFile(folder + kManifestName, text);
}

// The workers draw indexes from one shared counter, so a slow item does not hold up the rest. A
// count of 0 starts none.
void inParallel(std::size_t count, const auto& work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers;
  while (workers.size() < std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()))) {
    workers.push_back(std::async(std::launch::async, [&] {
      for (std::size_t i; (i = next++) < count;) work(i);
    }));
  }
  // get() rethrows what a worker threw. The futures left over then wait in their destructors,
  // while the counter, declared before them, still exists.
  for (auto& worker : workers) worker.get();
}

// Key "ab12" and file 1 give "ab/ab12.1" below the cache folder.
std::string cachePath(const std::string& cacheFolder, const std::string& key, std::size_t file) {
  return cacheFolder + "/" + key.substr(0, 2) + "/" + key + "." + std::to_string(file);
}

// One absent file makes the whole product count as not cached.
std::optional<std::vector<std::string>> recall(const std::string& cacheFolder, const std::string& key,
                                               std::size_t files) {
  std::vector<std::string> contents;
  while (contents.size() < files) {
    auto content = readFile(cachePath(cacheFolder, key, contents.size()));
    if (!content) return std::nullopt;
    contents.push_back(std::move(*content));
  }
  return contents;
}

void remember(const std::string& cacheFolder, const std::string& key, const std::vector<std::string>& contents) {
  try {
    for (std::size_t i = 0; i < contents.size(); ++i) writeFile(cachePath(cacheFolder, key, i), contents[i]);
  } catch (const std::runtime_error&) {
    // A cache that cannot be written only costs time.
  }
}

}  // namespace

BuildCounts build(const std::vector<Product>& products, const std::string& folder, const std::string& cacheFolder) {
  Manifest found = readManifest(folder), wanted;
  std::vector<const Product*> stale;
  for (const Product& product : products) {
    std::string key = cacheKey(product.paths[0] + product.node.canonical());
    // found[path] adds an empty key for a new path. The removal loop below skips such entries,
    // since the same paths go into `wanted`.
    auto isCurrent = [&](const std::string& path) { return found[path] == key && fs::exists(folder + "/" + path); };
    if (!std::ranges::all_of(product.paths, isCurrent)) stale.push_back(&product);
    for (const std::string& path : product.paths) wanted[path] = key;
  }
  for (const auto& [path, key] : found) {
    if (!wanted.contains(path)) fs::remove(folder + "/" + path);
  }

  // Until the build has succeeded, the manifest vouches for none of the files that it replaces.
  Manifest pending = wanted;
  for (const Product* product : stale) {
    for (const std::string& path : product->paths) pending[path] = "-";
  }
  writeManifest(folder, pending);

  std::atomic<int> made = 0;
  inParallel(stale.size(), [&](std::size_t index) {
    const Product& product = *stale[index];
    // at() does not insert, so the workers can share the map without a lock.
    const std::string& key = wanted.at(product.paths[0]);
    auto contents = recall(cacheFolder, key, product.paths.size());
    if (!contents) {
      contents = product.make();
      remember(cacheFolder, key, *contents);
      ++made;
    }
    for (std::size_t i = 0; i < product.paths.size(); ++i) writeFile(folder + "/" + product.paths[i], (*contents)[i]);
  });
  // Not reached if a worker threw, which leaves the "-" entries to make those products stale next
  // time.
  writeManifest(folder, wanted);
  return {made, static_cast<int>(stale.size()) - made};
}

}  // namespace tillora::artpack
