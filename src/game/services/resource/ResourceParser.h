// Turns bytes into a Resource of the type that their URL names, and prepares downloads before they are kept.
#pragma once

#include <optional>
#include <string>

#include "game/services/resource/Resource.h"

namespace tillora {

// Hears a file's bytes, or nothing when it could not be had.
using BytesCallback = Callback<std::optional<Bytes>>;

class ResourceParser : public Object {
 public:
  // Calls back once: later for a picture or movie, else before it returns. Content that cannot be read gives a resource
  // without data. Answers false only for XML that is malformed or has an empty root.
  virtual bool bytesToResource(Bytes bytes, const std::string& url, ResourceCallback parserComplete);
  // Calls back once with the bytes to keep, here the same ones.
  virtual void netToLocal(Bytes bytes, const std::string& url, BytesCallback parserComplete);
  // As ResourceType::getType(), except that the key of a stored blob ("gift.texture") always stands for raw bytes.
  std::string getResourceType(std::string_view url) const;
};

}  // namespace tillora
