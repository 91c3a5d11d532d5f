/*
 * Turns the symbols of a parsed movie file into display objects and decodes their pictures on
 * demand. instantiate() makes a new object at each call, while the pixels behind the pictures are
 * shared: pixels() hands out a surface that is still alive or has it decoded anew. The movie
 * itself holds surfaces only weakly, so it is the MoviePictures on show and the run's
 * RecentPictures that keep them.
 */
#include "runtime/display/Movie.h"

#include <deque>

#include "runtime/core/Diagnostics.h"
#include "runtime/core/Run.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/TextField.h"
#include "runtime/graphics/Surface.h"
#include "runtime/movie/MovieFile.h"

namespace tillora {
namespace {

// A picture symbol on a timeline. It has its bounds without being decoded.
class MoviePicture final : public Picture {
 public:
  MoviePicture(Ref<Movie> movie, MovieSymbolId symbol, const MovieRect& bounds)
      : movie_(std::move(movie)), symbol_(symbol), bounds_(bounds.x, bounds.y, bounds.width, bounds.height) {}

 private:
  Surface* surface() const override {
    // Fetched at first need and then held. After a failure it is asked for again each time, which
    // costs little because the movie remembers the failure.
    if (!pixels_) pixels_ = movie_->pixels(symbol_);
    return pixels_.get();
  }
  Rect contentBounds() const override { return bounds_; }
  // Off the stage, a window that is kept for later holds no pixels: they are decoded again from the movie's file
  // when it is shown, unless the recent pictures still have them.
  void onLeftStage() override { pixels_ = nullptr; }

  // Keeps the movie alive for as long as the picture may need its pixels again.
  Ref<Movie> movie_;
  MovieSymbolId symbol_;
  Rect bounds_;
  mutable std::shared_ptr<Surface> pixels_;
};

// Keeps the pictures that were last asked for, so that a looping clip or a window opened again need not decode them.
class RecentPictures {
 public:
  void keep(const std::shared_ptr<Surface>& picture) {
    // Erasing first moves a known picture to the recent end without counting its bytes twice.
    if (std::erase(pictures_, picture) == 0) bytes_ += bytesOf(*picture);
    pictures_.push_back(picture);
    // Drops the oldest until the rest fit. One picture of 1000 by 1000 takes 4,000,000 bytes and
    // just stays; adding one of 10 by 10 pushes it out. A picture over the limit by itself goes at
    // once.
    for (; bytes_ > kMostBytes; pictures_.pop_front()) bytes_ -= bytesOf(*pictures_.front());
  }

 private:
  static constexpr size_t kMostBytes = 4'000'000;
  static size_t bytesOf(const Surface& picture) { return size_t{4} * picture.width() * picture.height(); }

  std::deque<std::shared_ptr<Surface>> pictures_;
  size_t bytes_ = 0;
};

std::optional<MovieFile> readOrTrace(std::string_view bytes) {
  try {
    return readMovie({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  } catch (const MovieError& error) {
    trace(std::string("unreadable movie: ") + error.what());
    return std::nullopt;
  }
}

std::vector<std::string> exportNamesOf(const MovieFile& file) {
  std::vector<std::string> names;
  for (const MovieExport& exported : file.exports) names.push_back(exported.name);
  return names;
}

Ref<TextField> makeTextField(const MovieText& text) {
  const TextAlign align = text.align == MovieTextAlign::Center  ? TextAlign::Center
                          : text.align == MovieTextAlign::Right ? TextAlign::Right
                                                                : TextAlign::Left;
  auto field = make<TextField>(
      TextFormat{
          .size = text.fontSize, .color = text.color, .bold = text.bold, .align = align, .leading = text.leading},
      text.text);
  field->setSize(text.width, text.height);
  field->setMultiline(text.multiline);
  field->setWordWrap(text.multiline);
  field->setInput(text.input);
  field->setDisplayAsPassword(text.password);
  field->setMaxChars(static_cast<int>(text.maxChars));
  field->setOutline(text.glowWidth, text.glowColor);
  return field;
}

}  // namespace

// What is known of one symbol's pixels. Once `failed` is set it stays set, so a picture that gave
// no surface is not tried again.
struct Movie::Decoded {
  bool failed = false;
  std::weak_ptr<Surface> surface;
};

Ref<Movie> Movie::fromBytes(std::string_view bytes) {
  std::optional<MovieFile> file = readOrTrace(bytes);
  return file ? make<Movie>(std::move(*file)) : nullptr;
}

std::vector<std::string> Movie::exportNamesIn(std::string_view bytes) {
  return exportNamesOf(readOrTrace(bytes).value_or(MovieFile()));
}

void Movie::forgetRecentPictures() { perRun<RecentPictures>() = {}; }

// The symbols are counted through file_, as `file` has been moved from by then; file_ must
// therefore be initialised before decoded_.
Movie::Movie(MovieFile file)
    : file_(std::make_shared<const MovieFile>(std::move(file))), decoded_(file_->symbols.size()) {}

Movie::~Movie() = default;

std::vector<std::string> Movie::exportNames() const { return exportNamesOf(*file_); }

Ref<MovieClip> Movie::createRoot() { return make<MovieClip>(this, file_->root); }

Ref<DisplayObject> Movie::create(std::string_view exportName) {
  const auto symbol = file_->findExport(exportName);
  if (!symbol) return nullptr;
  Ref<DisplayObject> object;
  if (const auto shared = pixels(*symbol)) {
    // A copy, so that changing this bitmap leaves the shared pixels as they were. A text, button,
    // sprite or failed picture takes the other branch.
    object = make<Bitmap>(make<BitmapData>(std::make_shared<Surface>(*shared)));
  } else {
    object = instantiate(*symbol);
  }
  object->setName(exportName);
  return object;
}

Ref<DisplayObject> Movie::instantiate(uint32_t id) {
  const MovieSymbol& symbol = file_->symbols.at(id);
  if (const auto* bitmap = std::get_if<MovieBitmap>(&symbol)) return make<MoviePicture>(this, id, bitmap->bounds);
  if (const auto* text = std::get_if<MovieText>(&symbol)) return makeTextField(*text);
  if (const auto* button = std::get_if<MovieButton>(&symbol)) {
    return make<SimpleButton>(instantiate(button->up), instantiate(button->down), instantiate(button->disabled));
  }
  return make<MovieClip>(this, std::get<MovieSprite>(symbol));
}

std::shared_ptr<Surface> Movie::pixels(uint32_t symbol) {
  Decoded& decoded = decoded_.at(symbol);
  const auto* bitmap = std::get_if<MovieBitmap>(&file_->symbols[symbol]);
  if (!bitmap || decoded.failed) return nullptr;
  auto surface = decoded.surface.lock();
  // On screen, it is decoded on a worker when it is first drawn.
  if (!surface) {
    const std::string_view png(reinterpret_cast<const char*>(bitmap->png.data()), bitmap->png.size());
    // `png` only points into the file's bytes, so file_ goes along with it for a decoding that
    // happens later.
    surface = Surface::decodeLater(file_, png);
  }
  decoded = {.failed = !surface, .surface = surface};
  if (surface) perRun<RecentPictures>().keep(surface);
  return surface;
}

}  // namespace tillora
