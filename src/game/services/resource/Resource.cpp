/*
 * Keeps the content as one loosely typed value; the accessors give typed views of it, and
 * destroy() uses the same tests to choose how to release it.
 */
#include "game/services/resource/Resource.h"

#include "game/services/texture/DisplayUtil.h"
#include "runtime/audio/Sound.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"

namespace tillora {

Resource::Resource(std::string url, std::string type, Value data)
    : url(std::move(url)), type(std::move(type)), data(std::move(data)) {}

Xml Resource::xml() const {
  const Xml* document = data.unbox<Xml>();
  return document ? *document : Xml();
}

Ref<DisplayObject> Resource::display() const { return data.as<DisplayObject>(); }

Ref<Bitmap> Resource::bitmap() const { return data.as<Bitmap>(); }

Ref<Sound> Resource::sound() const { return data.as<Sound>(); }

// Sounds, texts and XML need no step of their own and are simply let go. Afterwards hasData() is
// false, so a second call finds nothing to release.
void Resource::destroy() {
  if (const auto clip = data.as<MovieClip>()) {
    DisplayUtil::stopAll(clip);
    clip->removeFromParent();
  } else if (const auto picture = bitmap(); picture && picture->bitmapData()) {
    picture->bitmapData()->dispose();
    picture->setBitmapData(nullptr);
  } else if (Bytes* content = data.unbox<Bytes>()) {
    // Swapping with an empty temporary gives the memory back, which clear() would not guarantee.
    Bytes().swap(*content);
  }
  url.clear();
  type.clear();
  data = nullptr;
  loaderInfo = nullptr;
}

std::string Resource::toString() const { return "[Resource]{url:" + url + ", type:" + type + "}"; }

}  // namespace tillora
