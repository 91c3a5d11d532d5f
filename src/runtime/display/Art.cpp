#include "runtime/display/Art.h"

#include "runtime/core/Diagnostics.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Movie.h"
#include "runtime/display/MovieClip.h"
#include "runtime/storage/File.h"

namespace tillora::art {
namespace {

class Library {
 public:
  Library() {
    for (const File& file : File::application("res/clips").list()) {
      if (auto movie = Movie::fromBytes(file.read().value_or(""))) add(packaged_.emplace_back(movie));
    }
  }

  void add(const Ref<Movie>& movie) {
    for (const std::string& name : movie->exportNames()) {
      if (Weak<Movie>& known = movies_[name]; !known) known = movie;
    }
  }

  Ref<Movie> movieOf(std::string_view symbol) const {
    const auto found = movies_.find(symbol);
    return found == movies_.end() ? nullptr : found->second.lock();
  }

 private:
  std::vector<Ref<Movie>> packaged_;
  std::map<std::string, Weak<Movie>, std::less<>> movies_;
};

}  // namespace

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
  auto picture =
      make<BitmapData>(std::max(toInt(std::ceil(bounds.width)), 1), std::max(toInt(std::ceil(bounds.height)), 1));
  object->drawInto(*picture, Matrix::translation(-bounds.x, -bounds.y));
  return picture;
}

void addMovie(const Ref<Movie>& movie) { perRun<Library>().add(movie); }

}  // namespace tillora::art
