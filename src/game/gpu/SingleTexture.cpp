/*
 * Builds a texture from a blob, a bitmap frame or a GPU texture, and writes it back to a blob. The
 * first two sources fill canvas_ and leave the upload to a later call. The third sets no canvas_,
 * so its result cannot be written. Reader and writer must keep the same field order.
 */
#include "game/gpu/SingleTexture.h"

#include "game/gpu/BitmapFrame.h"
#include "game/gpu/BlobCodec.h"
#include "runtime/core/Codecs.h"

namespace tillora {

Ref<SingleTexture> SingleTexture::fromByteArray(std::string_view bytes, std::string name, bool inflated) {
  ByteArray in = blob::open(bytes, inflated, SINGLE, name, "SingleTexture");
  auto texture = make<SingleTexture>();
  texture->setName(std::move(name));
  blob::decode([&] {
    texture->pivot_ = blob::readPoint(in);
    texture->scale_ = blob::readPoint(in);
    texture->canvas_ = blob::readPicture(in);
    texture->scale9Grid_ = blob::readTrailingGrid(in);
  });
  return texture;
}

Ref<SingleTexture> SingleTexture::fromBitmapdata(const BitmapFrame& bitmapFrame, std::string name) {
  auto texture = make<SingleTexture>();
  texture->setName(std::move(name));
  // The picture is shared with the frame, so disposing the texture frees the frame's pixels too.
  texture->canvas_ = bitmapFrame.bmd;
  texture->pivot_ = {bitmapFrame.x, bitmapFrame.y};
  texture->scale_ = {bitmapFrame.scaleX, bitmapFrame.scaleY};
  texture->scale9Grid_ = bitmapFrame.scale9Grid;
  return texture;
}

Ref<SingleTexture> SingleTexture::fromTexture(Ref<gpu::Texture> texture, std::string name, double frameX, double frameY,
                                              double scaleX, double scaleY, std::optional<Rect> scale9Gird) {
  auto wrapper = make<SingleTexture>();
  wrapper->setName(std::move(name));
  wrapper->wrap(std::move(texture));
  wrapper->pivot_ = {frameX, frameY};
  wrapper->scale_ = {scaleX, scaleY};
  wrapper->scale9Grid_ = scale9Gird;
  return wrapper;
}

Bytes SingleTexture::toByteArray() {
  // Writing needs the pixels in memory: dispose drops canvas_, and another holder may have
  // disposed the picture itself.
  if (!canvas_ || canvas_->disposed()) throw TextureError("can not convert to byteArray");
  ByteArray out;
  out.writeInt16(SINGLE);
  blob::writePoint(out, pivot_);
  blob::writePoint(out, scale_);
  blob::writePicture(out, *canvas_);
  // The grid is optional and no flag announces it, so it has to stay the last field.
  if (scale9Grid_) blob::writeRect(out, *scale9Grid_);
  return compress(out.bytes());
}

}  // namespace tillora
