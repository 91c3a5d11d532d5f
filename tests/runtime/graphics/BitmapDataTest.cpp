#include "runtime/graphics/BitmapData.h"

#include "runtime/core/Codecs.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using BitmapDataTest = RuntimeTest;

TEST_F(BitmapDataTest, GivesStraightArgbAndCopiesOnWrite) {
  auto picture = make<BitmapData>(2, 1, 0x80ff0000);
  auto copy = picture->clone();
  picture->setPixel32(1, 0, 0xff010203);
  EXPECT_EQ(hexEncode(picture->getPixels({-5, 0, 50, 50})), "80ff0000ff010203");
  EXPECT_EQ(copy->getPixel32(1, 0), 0x80ff0000);

  copy->copyPixels(*picture, {1, 0, 9, 9}, {0, 0});
  EXPECT_EQ(hexEncode(copy->getPixels(copy->rect())), "ff01020380ff0000");
  EXPECT_THROW(copy->setPixels(copy->rect(), "short"), FormatError);
}

TEST_F(BitmapDataTest, DecodesItsOwnPngAndRefusesDamagedOnes) {
  const Bytes png = make<BitmapData>(3, 2, 0xff336699)->encodePng();
  EXPECT_EQ(BitmapData::decode(png)->getPixel32(2, 1), 0xff336699);

  Bytes huge = png;
  huge.replace(16, 8, *hexDecode("0000200000002000"));
  for (const Bytes& damaged :
       {Bytes(), png.substr(0, 20), png.substr(0, png.size() / 2), huge, Bytes("\xff\xd8\xff")}) {
    EXPECT_FALSE(BitmapData::decode(damaged));
  }
}

}  // namespace
}  // namespace tillora
