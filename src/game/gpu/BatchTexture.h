// An atlas: many regions packed into one picture, a pixel apart from their cells' edges, with an XML description of
// where they are and a map of how each is shown. It takes regions until it is uploaded. Its blob, big-endian, is:
//
//   int16 tag | flag expand | int32 length, description | int32 length, settings as JSON | uint32 length, packer
//   | int32 width, height | uint32 length | ARGB pixels
#pragma once

#include <optional>
#include <vector>

#include "game/gpu/MaxRectsBinPack.h"
#include "game/gpu/SingleTexture.h"
#include "runtime/core/Value.h"
#include "runtime/core/Xml.h"

namespace tillora {

class BitmapClipData;
class DisplayObject;
class MainBatchTexture;
struct SpriteSheet;

class BatchTexture : public TextureBase {
 public:
  // Sides are powers of two. With a side of 0 it has no picture, description or packer yet.
  BatchTexture(int w, int h, bool expand);

  // With `inflated` the bytes have been uncompressed already.
  static Ref<BatchTexture> fromByteArray(std::string_view bytes, std::string name, bool inflated = false);
  static Ref<MainBatchTexture> createMainBatchTexture(std::string_view bytes, std::string name, bool inflated = false);
  // Frame f of clip c becomes the region "<linkage>_<c>_<f>". The frames stay the caller's.
  static Ref<BatchTexture> fromBitmapclipDatas(const std::vector<Ref<BitmapClipData>>& bmpcd,
                                               const std::string& linkage);

  void insert(const std::string& name, const BitmapFrame& frame);
  // Consumes the picture.
  void insertBmd(const std::string& name, const Ref<BitmapData>& bmd, double scaleX = 1, double scaleY = 1,
                 double qualityX = 1, double qualityY = 1);
  void insertDisplayObject(const std::string& name, const Ref<DisplayObject>& displayObj, double scaleX = 1,
                           double scaleY = 1, double qualityX = 1, double qualityY = 1);
  // Frame i becomes the region "<prefix>_<i>".
  void insertBitmapClip(const std::string& prefix, const BitmapClipData& bitmapclip);
  void insertSpriteSheet(const SpriteSheet& spriteSheet, double scale);

  // A new wrapper of a region of the uploaded atlas, at the screen's scale (with `wide`, its vertical scale).
  // Empty for a name that the atlas lacks.
  Ref<SingleTexture> getTexture(std::string_view textureName, bool wide = false) const;
  // All regions whose names begin with the prefix, numbered frames in their order.
  std::vector<Ref<SingleTexture>> getTextures(std::string_view prefix, bool wide = false) const;

  // Works once: the packer is spent on it.
  Bytes toByteArray() override;
  void upload() override;
  void dispose() override;

  const Ref<gpu::TextureAtlas>& getAtlas() const { return atlas_; }
  bool expand() const { return expand_; }
  const Xml& xml() const { return xml_; }
  const Value& textureSettings() const { return textureSettings_; }

 protected:
  // The display scale of a region that was drawn at `frameScale`.
  virtual double regionScale(double screenScale, double frameScale) const { return screenScale / frameScale; }

 private:
  void read(std::string_view bytes, std::string name, bool inflated);
  Xml addRegion(const std::string& name, const BitmapFrame& frame, const Rect& cell);
  void expandTexture();

  std::optional<MaxRectsBinPack> placeRect_;
  Xml xml_;
  Value textureSettings_ = Value::map();
  Ref<gpu::TextureAtlas> atlas_;
  bool expand_;
};

// An atlas whose regions were all drawn at the main texture scale.
class MainBatchTexture final : public BatchTexture {
 public:
  using BatchTexture::BatchTexture;

 private:
  double regionScale(double screenScale, double frameScale) const override;
};

}  // namespace tillora
