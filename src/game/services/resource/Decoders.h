// Reading the content of pictures, movies and sounds.
#pragma once

#include <string_view>

#include "runtime/core/ByteArray.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace tillora {

class DisplayObject;
class Movie;

struct DecodedArt {
  Ref<DisplayObject> content;  // A bitmap or a movie's root; empty when the bytes are neither.
  Ref<Movie> movie;
};

// Goes by the bytes, not by any name, and answers in a later turn. A movie's exports become known by name.
void decodeArt(Bytes bytes, Callback<const DecodedArt&> onDone);

// The text frames of the ID3v2 tag that a sound begins with, by frame name; undefined when it has no tag.
Value readSoundTags(std::string_view mp3);

}  // namespace tillora
