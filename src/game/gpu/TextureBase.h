// What single textures and atlases share: the pixels in memory, their upload to the GPU, and the use count by which the
// texture loader frees what nobody holds. A texture is stored as a blob: one zlib stream that opens with its kind's
// tag.
//
// Every refusal is an exception: FormatError for a damaged blob, TextureError for the rest.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/core/ByteArray.h"
#include "runtime/core/Object.h"
#include "runtime/gpu/Texture.h"

namespace tillora {

class BitmapData;

class TextureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TextureBase : public Object {
 public:
  static constexpr int BATCH = 10001;
  static constexpr int SINGLE = 10002;
  static constexpr bool COMPRESS = true;
  // The bytes of all uploaded textures.
  static double SIZE;

  // A SingleTexture or a BatchTexture, not uploaded.
  static Ref<TextureBase> fromByteArray(std::string_view bytes, std::string name);
  virtual Bytes toByteArray();

  virtual void upload();
  // Frees the pixels and the GPU texture, also under those who still show it: they then draw nothing.
  virtual void dispose();
  bool uploaded() const { return uploaded_; }

  // The cache key, the atlas's name or the region's.
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const Ref<BitmapData>& bitmapdata() const { return canvas_; }
  // Empty until it is uploaded, and for the name of a region that no atlas has.
  const Ref<gpu::Texture>& texture() const { return texture_; }

  int useCount() const { return useCount_; }
  // Only for an uploaded texture.
  void setUseCount(int count);
  int maxUseCount() const { return maxUseCount_; }

 protected:
  TextureBase() = default;

  // Counts as uploaded from now on, without adding to SIZE.
  void wrap(Ref<gpu::Texture> texture);

  Ref<BitmapData> canvas_;

 private:
  std::string name_;
  Ref<gpu::Texture> texture_;
  double size_ = 0;
  int useCount_ = 0;
  int maxUseCount_ = 0;
  bool uploaded_ = false;
};

}  // namespace tillora
