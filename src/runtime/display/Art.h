// Symbols by name: those of the packaged movies in res/clips, and of every movie added since.
#pragma once

#include <string_view>

#include "runtime/core/Object.h"

namespace tillora {

class BitmapData;
class DisplayObject;
class Movie;
class MovieClip;

namespace art {

bool has(std::string_view symbol);
// Each call makes a new object, named after the symbol. A missing one is reported as missing art, and throws.
Ref<DisplayObject> create(std::string_view symbol);
// As create(); a symbol that is no clip comes wrapped in one.
Ref<MovieClip> clip(std::string_view symbol);
// As create(), for a picture; any other symbol is drawn at its own size.
Ref<BitmapData> bitmapData(std::string_view symbol);

// Makes a movie's exports known for as long as the movie lives. A name keeps its first meaning.
void addMovie(const Ref<Movie>& movie);

}  // namespace art
}  // namespace tillora
