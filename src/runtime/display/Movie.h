// A loaded movie file, from which display objects are made. Its pictures are decoded when they are first drawn, and
// let go when nothing shows them and some megabytes of other pictures have been used since.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Object.h"

namespace tillora {

class BitmapData;
class DisplayObject;
class MovieClip;
class Surface;
struct MovieFile;

class Movie final : public Object {
 public:
  // Empty when the bytes are no valid movie file.
  static Ref<Movie> fromBytes(std::string_view bytes);
  static std::vector<std::string> exportNamesIn(std::string_view bytes);
  // Lets go of the pictures that are only kept in case they are wanted again.
  static void forgetRecentPictures();
  explicit Movie(MovieFile file);
  ~Movie() override;

  const MovieFile& file() const { return *file_; }
  std::vector<std::string> exportNames() const;

  Ref<MovieClip> createRoot();
  // A MovieClip, SimpleButton, TextField or Bitmap; empty when nothing is exported under the name.
  Ref<DisplayObject> create(std::string_view exportName);
  Ref<DisplayObject> instantiate(uint32_t symbol);
  // The pixels of a picture symbol; nullptr for a clear or damaged one.
  std::shared_ptr<Surface> pixels(uint32_t symbol);

 private:
  struct Decoded;

  std::shared_ptr<const MovieFile> file_;  // Shared with the pictures that keep their PNG bytes.
  std::vector<Decoded> decoded_;
};

}  // namespace tillora
