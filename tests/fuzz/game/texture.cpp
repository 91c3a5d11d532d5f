// Inputs are not compressed. The target does that, since no changed blob would get past zlib's checksum.
#include "game/gpu/BatchTexture.h"
#include "game/gpu/BitmapFrame.h"
#include "game/gpu/BlobCodec.h"
#include "game/gpu/GlintImage.h"
#include "runtime/core/Codecs.h"
#include "runtime/gpu/Sprite.h"
#include "tests/fuzz/Target.h"

namespace tillora::fuzz {
namespace {

void show(const Ref<SingleTexture>& texture) {
  const auto screen = make<gpu::Sprite>();
  screen->addChild(make<GlintImage>(texture));
  screen->drawInto(*make<BitmapData>(32, 32));
}

Ref<TextureBase> decode(std::string_view input) {
  try {
    return TextureBase::fromByteArray(compress(input), "fuzzed");
  } catch (const FormatError&) {
    return nullptr;
  }
}

// The grid leaves a border of one pixel around the middle one, so in a 3 by 3 picture each corner,
// each edge and the centre is a single pixel.
BitmapFrame smallFrame() {
  BitmapFrame frame(make<BitmapData>(3, 3, 0xff336699), 1, 2);
  frame.scale9Grid = Rect(1, 1, 1, 1);
  return frame;
}

class TextureBlob final : public FreshRunTarget {
  std::vector<Bytes> makeSeeds() override {
    const auto atlas = make<BatchTexture>(16, 8, true);
    atlas->insert("dog_0", smallFrame());
    atlas->insert("dog_1", smallFrame());
    // The seeds are inflated because decode compresses its input again; the two steps have to stay
    // a pair.
    return {blob::inflate(SingleTexture::fromBitmapdata(smallFrame(), "one")->toByteArray()),
            blob::inflate(atlas->toByteArray())};
  }

  void read(std::string_view input) override {
    const Ref<TextureBase> texture = decode(input);
    if (!texture) return;
    const auto atlas = texture.as<BatchTexture>();
    try {
      // An atlas read from the input has to cope with one more frame. A TextureError is an
      // accepted answer, and the drawing goes on without the frame. The insertion comes before the
      // upload, so that a frame that did fit is uploaded too.
      if (atlas) atlas->insert("added", smallFrame());
    } catch (const TextureError&) {
    }
    texture->upload();
    if (!atlas) return show(texture.as<SingleTexture>());
    for (const auto& region : atlas->getTextures("")) show(region);
  }
};

const Registration<TextureBlob> kRegistration("texture");

}  // namespace
}  // namespace tillora::fuzz
