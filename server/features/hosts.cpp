// The hosts that hand out files: configuration, pictures and avatars.
#include <fmt/core.h>

#include <filesystem>

#include "runtime/core/Text.h"
#include "server/Feature.h"
#include "server/Secrets.h"

namespace tillora::server {
namespace {

namespace fs = std::filesystem;

constexpr int kAvatars = 16;

// Endings are compared with their case, so "/a.PNG" falls through to application/octet-stream.
const char* contentTypeOf(const std::string& path) {
  constexpr std::pair<const char*, const char*> kTypes[] = {
      {".png", "image/png"}, {".jpg", "image/jpeg"}, {".xml", "application/xml"}};
  for (const auto& [ending, type] : kTypes) {
    if (path.ends_with(ending)) return type;
  }
  return "application/octet-stream";
}

// Undefined unless the path, with every link followed, names a file inside the folder.
Value fileInside(Call& call, const char* folder, const std::string& path) {
  // File calls stop at a NUL, while the type is judged from the full string: "/a.xml\0.png" would
  // open a.xml and label it image/png.
  if (path.find('\0') != std::string::npos) return {};
  std::error_code error;
  const fs::path root = fs::canonical(fs::path(call.world.applicationFolder) / folder, error);
  if (error) return {};
  // The path starts with a slash, and joining it with the path operator would drop the root, so
  // the strings are concatenated. A name that does not exist sets the error.
  const fs::path file = fs::canonical(root.string() + path, error);
  // Without the slash after the root, a sibling folder such as "served2" would pass as "served".
  if (error || !file.string().starts_with(root.string() + "/") || !fs::is_regular_file(file, error)) return {};
  call.contentType = contentTypeOf(path);
  return readWholeFile(file);
}

Value file(Call& call) {
  if (call.request.method != "GET") return {};
  const Value served = fileInside(call, "served", call.request.path);
  // A file in "served" hides one of the same path in "assets".
  return served.isUndefined() ? fileInside(call, "assets", call.request.path) : served;
}

Value configuration(Call& call) {
  for (const Document& document : call.world.catalog.documents()) {
    // The slash makes the name match whole: a request for "ab.xml" does not deliver a document
    // named "b.xml".
    if (!call.request.path.ends_with("/" + document.fileName)) continue;
    call.contentType = contentTypeOf(document.fileName);
    return document.text;
  }
  return {};
}

// The path is /nimbra/<uin>/<uin>/100.
Value avatar(Call& call) {
  const uint32_t uin = Value(split(call.request.path, "/")[2]).toUint();
  // The result runs from 1 to 16: 20001 % 16 is 1, which gives /avatars/2.png.
  return fileInside(call, "assets", fmt::format("/avatars/{}.png", uin % kAvatars + 1));
}

const Feature kFeature({
    .name = "hosts",
    .routes =
        {
            {"/*", file, Access::Open},
            {"/glenmire/config/*", configuration, Access::Open},
            {"/nimbra/*", avatar, Access::Open},
        },
});

}  // namespace
}  // namespace tillora::server
