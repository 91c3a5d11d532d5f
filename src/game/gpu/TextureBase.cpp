/*
 * Holds the picture, GPU texture and use count of a texture, and picks the subclass for a blob by
 * its tag. The total in SIZE grows on upload and shrinks on dispose by the amount kept in size_,
 * which stays 0 for a texture that was only wrapped.
 */
#include "game/gpu/TextureBase.h"

#include "game/gpu/BatchTexture.h"
#include "game/gpu/BlobCodec.h"
#include "game/gpu/SingleTexture.h"
#include "runtime/core/Run.h"

namespace tillora {

double TextureBase::SIZE = 0;

namespace {

constexpr size_t kTagBytes = 2;
const ResetEachRun kReset(TextureBase::SIZE);

}  // namespace

Ref<TextureBase> TextureBase::fromByteArray(std::string_view bytes, std::string name) {
  ByteArray in(blob::inflate(bytes));
  if (in.length() <= kTagBytes) throw FormatError(blob::kDecodeError);
  switch (in.readInt16()) {
    case BATCH: return BatchTexture::fromByteArray(in.bytes(), std::move(name), true);
    case SINGLE: return SingleTexture::fromByteArray(in.bytes(), std::move(name), true);
    default: throw FormatError("unkonw texture format!");
  }
}

Bytes TextureBase::toByteArray() { throw TextureError("pls implements by sub class!!!"); }

void TextureBase::upload() {
  // A second upload would overwrite size_, and dispose could no longer take the first amount off
  // SIZE.
  if (uploaded_) throw TextureError("Texture:" + name_ + " is uploaded!!");
  wrap(gpu::Texture::fromBitmapData(*canvas_));
  // Counts four bytes a pixel: 512 × 256 adds 524288.
  size_ = texture_->width() * texture_->height() * 4;
  SIZE += size_;
}

void TextureBase::wrap(Ref<gpu::Texture> texture) {
  texture_ = std::move(texture);
  uploaded_ = true;
}

void TextureBase::dispose() {
  if (canvas_) std::exchange(canvas_, nullptr)->dispose();
  if (texture_) std::exchange(texture_, nullptr)->dispose();
  // Zeroing size_ here makes a repeated dispose subtract nothing.
  SIZE -= std::exchange(size_, 0);
  useCount_ = 0;
  uploaded_ = false;
}

void TextureBase::setUseCount(int count) {
  if (!uploaded_) throw TextureError("Texture:" + name_ + " not uploaded!!");
  useCount_ = count;
  maxUseCount_ = std::max(maxUseCount_, count);
}

}  // namespace tillora
