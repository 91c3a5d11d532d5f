// A loaded file. Whoever receives one owns its content: no cache shares it. A failed load is a resource without data.
#pragma once

#include <string>

#include "game/services/resource/ResourceType.h"
#include "runtime/core/ByteArray.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"
#include "runtime/core/Xml.h"

namespace tillora {

class Bitmap;
class DisplayObject;
class Movie;
class Sound;

class Resource final : public Object {
 public:
  explicit Resource(std::string url = {}, std::string type = {}, Value data = nullptr);

  bool hasData() const { return !data.isNone(); }
  // The content as one kind of thing; empty when it is another, or there is none.
  Xml xml() const;
  Ref<DisplayObject> display() const;
  Ref<Bitmap> bitmap() const;
  Ref<Sound> sound() const;
  const Bytes* bytes() const { return data.unbox<Bytes>(); }

  // Releases the content: a movie stops and leaves its parent, a picture loses its pixels, bytes are cleared.
  void destroy();
  std::string toString() const;

  std::string url;   // Exactly as requested.
  std::string type;  // A ResourceType.
  // A display object, a sound, a text, or boxed Xml or Bytes; null when loading failed.
  Value data;
  // What the decoder made of a movie: its exported symbols can be found by name for as long as it lives.
  Ref<Movie> loaderInfo;
  // Whatever else the requester asked to be noted.
  Value properties = Value::map();
};

using ResourceCallback = Callback<const Ref<Resource>&>;

}  // namespace tillora
