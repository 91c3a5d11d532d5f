/*
 * Wraps GLib's file and checksum calls in standard strings, with GLib's buffers freed by shared
 * pointers.
 */
#include "tools/artpack/Files.h"

#include <glib.h>

#include <filesystem>
#include <memory>

namespace tillora::artpack {

std::optional<std::string> readFile(const std::string& path) {
  gchar* content = nullptr;
  gsize size = 0;
  // Any failure gives nullopt, so callers cannot tell a missing file from an unreadable one.
  if (!g_file_get_contents(path.c_str(), &content, &size, nullptr)) return std::nullopt;
  std::shared_ptr<gchar> owner(content, g_free);
  return std::string(content, size);
}

void writeFile(const std::string& path, std::string_view content) {
  // A bare file name has no parent path, so it is made absolute first.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  if (!g_file_set_contents_full(path.c_str(), content.empty() ? "" : content.data(),
                                static_cast<gssize>(content.size()), G_FILE_SET_CONTENTS_CONSISTENT, 0666, nullptr)) {
    throw std::runtime_error("cannot write " + path);
  }
}

std::string cacheKey(std::string_view text) {
  // With the fingerprint in front, a changed fingerprint gives new keys for unchanged text.
  std::string salted = ARTPACK_FINGERPRINT + std::string(text);
  std::shared_ptr<gchar> digest(
      g_compute_checksum_for_string(G_CHECKSUM_SHA1, salted.data(), static_cast<gssize>(salted.size())), g_free);
  return digest.get();
}

std::string defaultCacheFolder() { return std::string(g_get_user_cache_dir()) + "/tillora/artpack"; }

}  // namespace tillora::artpack
