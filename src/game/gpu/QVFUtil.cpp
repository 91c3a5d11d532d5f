/*
 * Turns a movie's export table into children on a one-frame root and writes the movie out again.
 * On top of that, repackByLinkage loads the new bytes and creates the root in a posted task, so
 * its callback does not run before it returns.
 */
#include "game/gpu/QVFUtil.h"

#include "runtime/core/Loop.h"
#include "runtime/display/Movie.h"
#include "runtime/display/MovieClip.h"
#include "runtime/movie/MovieFile.h"

namespace tillora {
namespace {

// An animal's layers end in 1 and 2, or in 3 and 4.
int animalDepth(std::string_view name) {
  // Final digits 1 and 2 give depths 0 and 1, and so do 3 and 4; a name without a final digit gets
  // -1. The name must not be empty, which the prefix match in placeExports ensures.
  const int layer = name.back() >= '0' && name.back() <= '9' ? name.back() - '0' : 0;
  return (layer > 2 ? layer - 2 : layer) - 1;
}

// A depth holds one child: the first that claims it.
MovieFrame placeExports(const MovieFile& movie, std::string_view linkageName) {
  std::map<int, MoviePlacement> byDepth;
  for (const auto& [name, symbol] : movie.exports) {
    if (linkageName != "*" && !name.starts_with(linkageName)) continue;
    MoviePlacement placement;
    placement.symbol = symbol;
    placement.name = name;
    // Outside "Animal_" the count of children so far is the next unused depth, so no match is
    // lost. Animal names can collide, as endings 1 and 3 do, and emplace then keeps the earlier
    // one.
    placement.depth = linkageName == "Animal_" ? animalDepth(name) : static_cast<int>(byDepth.size());
    byDepth.emplace(placement.depth, placement);
  }
  MovieFrame frame;
  for (auto& [depth, placement] : byDepth) frame.placements.push_back(std::move(placement));
  return frame;
}

}  // namespace

Bytes QVFUtil::repackQvf(std::string_view data, std::string_view linkageName, Callback<const Bytes&> cb) {
  MovieFile movie = readMovie({reinterpret_cast<const uint8_t*>(data.data()), data.size()});
  movie.root.frames = {placeExports(movie, linkageName)};
  movie.exports.clear();
  const std::vector<uint8_t> written = writeMovie(movie);
  const Bytes repacked(written.begin(), written.end());
  notify(std::move(cb), repacked);
  return repacked;
}

void QVFUtil::repackByLinkage(std::string_view data, std::string_view linkageName, Callback<Ref<MovieClip>> callback) {
  if (const auto movie = Movie::fromBytes(repackQvf(data, linkageName))) {
    loop().post([movie, callback = std::move(callback)] { notify(callback, movie->createRoot()); });
  }
}

}  // namespace tillora
