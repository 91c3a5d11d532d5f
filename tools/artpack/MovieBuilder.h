// Compiles clips into a movie. What the game can reach by name becomes a symbol of its own; the drawing between such
// children is flattened into bitmaps.
#pragma once

#include "runtime/movie/MovieFile.h"
#include "tools/artpack/Image.h"
#include "tools/artpack/Node.h"

namespace tillora::artpack {

// The element's <clip> and <bitmap> children are exported under their names; its <root> is the root timeline.
MovieFile buildMovie(const Node& movie);

// The bounds of a symbol on its first frame, and of one frame of a timeline.
Box boundsOf(const MovieFile& movie, MovieSymbolId symbol);
Box boundsOf(const MovieFile& movie, const MovieFrame& frame);

}  // namespace tillora::artpack
