#include "runtime/gpu/QuadBatch.h"

#include "runtime/graphics/BitmapData.h"
#include "tests/support/RuntimeTest.h"

namespace tillora::gpu {
namespace {

using QuadBatchTest = RuntimeTest;

// A picture whose left half is red and right half blue, copied four times and mirrored into a whole twice its size.
TEST_F(QuadBatchTest, DrawsMirroredCopiesAsOneObject) {
  const auto quarter = make<BitmapData>(8, 4, 0xffff0000);
  quarter->fillRect({4, 0, 4, 4}, 0xff0000ff);
  const auto texture = Texture::fromBitmapData(*quarter);
  const auto batch = make<QuadBatch>();
  batch->addTexture(texture);
  batch->addTexture(texture, Matrix::scaling(-1, 1).then(Matrix::translation(16, 0)));
  batch->addTexture(texture, Matrix::scaling(1, -1).then(Matrix::translation(0, 8)), 0.5);
  batch->addTexture(nullptr);
  EXPECT_EQ(batch->numQuads(), 3);
  EXPECT_EQ(batch->bounds(), Rect(0, 0, 16, 8));

  const auto picture = make<BitmapData>(16, 8);
  batch->drawInto(*picture);
  EXPECT_EQ(picture->getPixel32(1, 1), 0xffff0000u);
  EXPECT_EQ(picture->getPixel32(6, 1), 0xff0000ffu);
  EXPECT_EQ(picture->getPixel32(9, 1), 0xff0000ffu);  // The mirrored copy has its blue half in the middle.
  EXPECT_EQ(picture->getPixel32(14, 1), 0xffff0000u);
  EXPECT_NEAR(picture->getPixel32(1, 6) >> 24, 0x80, 2);
  EXPECT_EQ(picture->getPixel32(14, 6) >> 24, 0u);
  EXPECT_EQ(batch->hitTest({1, 1}), nullptr);

  batch->reset();
  EXPECT_EQ(batch->bounds().width, 0);
}

}  // namespace
}  // namespace tillora::gpu
