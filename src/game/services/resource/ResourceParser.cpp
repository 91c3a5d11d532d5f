/*
 * Picks by the type of the URL how bytes become content, and reports through the callback, with a
 * resource without data when that fails.
 */
#include "game/services/resource/ResourceParser.h"

#include "game/services/resource/Decoders.h"
#include "runtime/display/DisplayObject.h"

namespace tillora {

bool ResourceParser::bytesToResource(Bytes bytes, const std::string& url, ResourceCallback parserComplete) {
  const auto resource = make<Resource>(url, getResourceType(url));
  bool identified = true;
  if (resource->type == ResourceType::XML) {
    const Xml root = Xml::parse(bytes);
    // A root with neither children nor text is taken for a document that could not be read.
    identified = !root.children().empty() || !root.text().empty();
    if (identified) resource->data = Value::box(root);
  } else if (resource->type != ResourceType::BITMAP && resource->type != ResourceType::QVF) {
    resource->data = Value::box(std::move(bytes));
  } else if (!bytes.empty()) {
    decodeArt(std::move(bytes), [resource, parserComplete = std::move(parserComplete)](const DecodedArt& art) {
      resource->data = art.content;
      resource->loaderInfo = art.movie;
      notify(parserComplete, resource);
    });
    // Says only that decoding was begun; its outcome shows in the resource.
    return true;
  }
  notify(std::move(parserComplete), resource);
  return identified;
}

std::string ResourceParser::getResourceType(std::string_view url) const {
  // Typed as unknown so that they stay raw bytes, which ResourceLoader::requestBitmap() needs to
  // decode its stored frames.
  const bool isBlob = url.ends_with(".texture") || url.ends_with(".bmf");
  return isBlob ? ResourceType::UNKNOWN : ResourceType::getType(url);
}

void ResourceParser::netToLocal(Bytes bytes, const std::string&, BytesCallback parserComplete) {
  notify(std::move(parserComplete), std::move(bytes));
}

}  // namespace tillora
