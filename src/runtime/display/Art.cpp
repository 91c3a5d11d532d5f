/*
 * Resolves a symbol name to the movie that exports it and builds objects from that movie. One
 * library per run indexes the packaged files up front and loads a movie at the first lookup of one
 * of its symbols; movies added later are held weakly and looked up second. The clip and picture
 * variants both go through create() and adapt whatever comes back.
 */
#include "runtime/display/Art.h"

#include <deque>

#include "runtime/core/Diagnostics.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Movie.h"
#include "runtime/display/MovieClip.h"
#include "runtime/storage/File.h"

namespace tillora::art {
namespace {

// The packaged movies are known by their symbols from the start, but kept in memory only from their first use on.
class Library {
 public:
  Library() {
    for (const File& file : File::application("res/clips").list()) {
      Packaged& packaged = packaged_.emplace_back(Packaged{file});
      for (const std::string& name : Movie::exportNamesIn(file.read().value_or(""))) {
        // The index keeps pointers into the deque, whose elements stay in place as it grows at the
        // end; a vector would move them. For a duplicate name, emplace keeps the first file.
        packagedBySymbol_.emplace(name, &packaged);
      }
    }
  }

  void add(const Ref<Movie>& movie) {
    for (const std::string& name : movie->exportNames()) {
      // A name whose movie has died counts as free, and the next movie that exports it takes it
      // over.
      if (Weak<Movie>& known = added_[name]; !known) known = movie;
    }
  }

  Ref<Movie> movieOf(std::string_view symbol) {
    if (const auto found = packagedBySymbol_.find(symbol); found != packagedBySymbol_.end()) {
      Packaged& packaged = *found->second;
      if (!packaged.movie) packaged.movie = Movie::fromBytes(packaged.file.read().value_or(""));
      return packaged.movie;
    }
    const auto found = added_.find(symbol);
    return found == added_.end() ? nullptr : found->second.lock();
  }

 private:
  struct Packaged {
    File file;
    Ref<Movie> movie;
  };

  std::deque<Packaged> packaged_;
  std::map<std::string, Packaged*, std::less<>> packagedBySymbol_;
  std::map<std::string, Weak<Movie>, std::less<>> added_;
};

}  // namespace

// Asking this about a packaged symbol already loads its movie.
bool has(std::string_view symbol) { return static_cast<bool>(perRun<Library>().movieOf(symbol)); }

Ref<DisplayObject> create(std::string_view symbol) {
  if (auto movie = perRun<Library>().movieOf(symbol)) return movie->create(symbol);
  const std::string what = fmt::format("there is no symbol \"{}\"", symbol);
  reportProblem(Problem::MissingArt, what);
  throw std::runtime_error(what);
}

Ref<MovieClip> clip(std::string_view symbol) {
  auto object = create(symbol);
  if (auto clip = object.as<MovieClip>()) return clip;
  auto wrapper = make<MovieClip>();
  wrapper->setName(symbol);
  wrapper->addChild(object);
  return wrapper;
}

Ref<BitmapData> bitmapData(std::string_view symbol) {
  auto object = create(symbol);
  if (auto bitmap = object.as<Bitmap>()) return bitmap->bitmapData();
  const Rect bounds = object->localBounds();
  // Sizes round up, to at least one pixel, and the drawing shifts by the negated origin. Bounds at
  // (-10, -5) with a width of 20.4 give a picture 21 wide, drawn 10 to the right and 5 down.
  auto picture =
      make<BitmapData>(std::max(toInt(std::ceil(bounds.width)), 1), std::max(toInt(std::ceil(bounds.height)), 1));
  object->drawInto(*picture, Matrix::translation(-bounds.x, -bounds.y));
  return picture;
}

void addMovie(const Ref<Movie>& movie) { perRun<Library>().add(movie); }

}  // namespace tillora::art
