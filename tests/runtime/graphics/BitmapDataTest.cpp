/*
 * Checks pixel access, copying, PNG decoding and the release of memory during an upload. Pixels
 * are given as straight ARGB, rectangles are clipped to the picture, and damaged files yield an
 * empty result instead of an exception.
 */
#include "runtime/graphics/BitmapData.h"

#include <unistd.h>

#include <fstream>

#include "runtime/core/Codecs.h"
#include "runtime/graphics/Surface.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using BitmapDataTest = RuntimeTest;

TEST_F(BitmapDataTest, GivesStraightArgbAndCopiesOnWrite) {
  auto picture = make<BitmapData>(2, 1, 0x80ff0000);
  auto copy = picture->clone();
  picture->setPixel32(1, 0, 0xff010203);
  // The rectangle is clipped to the 2 by 1 picture, which leaves two pixels of four bytes each,
  // alpha first.
  EXPECT_EQ(hexEncode(picture->getPixels({-5, 0, 50, 50})), "80ff0000ff010203");
  EXPECT_EQ(copy->getPixel32(1, 0), 0x80ff0000);

  copy->copyPixels(*picture, {1, 0, 9, 9}, {0, 0});
  EXPECT_EQ(hexEncode(copy->getPixels(copy->rect())), "ff01020380ff0000");
  // Two pixels need 8 bytes and this gives 5.
  EXPECT_THROW(copy->setPixels(copy->rect(), "short"), FormatError);
}

TEST_F(BitmapDataTest, DecodesItsOwnPngAndRefusesDamagedOnes) {
  const Bytes png = make<BitmapData>(3, 2, 0xff336699)->encodePng();
  EXPECT_EQ(BitmapData::decode(png)->getPixel32(2, 1), 0xff336699);

  Bytes huge = png;
  // Bytes 16 to 23 of a PNG hold its width and height, high byte first. 0x2000 is 8192 each way,
  // or 268 MB of pixels, while the data still holds 3 by 2.
  huge.replace(16, 8, *hexDecode("0000200000002000"));
  for (const Bytes& damaged :
       {Bytes(), png.substr(0, 20), png.substr(0, png.size() / 2), huge, Bytes("\xff\xd8\xff")}) {
    EXPECT_FALSE(BitmapData::decode(damaged));
  }
}

// The second number in statm is the count of resident pages, hence the multiplication by the page
// size.
double residentMegabytes() {
  double pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// While a surface that lets its pixels go is sent to the GPU, the rows already sent give their memory back; one that
// keeps its pixels keeps them whole.
TEST_F(BitmapDataTest, SurfacesThatLetTheirPixelsGoGiveSentRowsBack) {
  constexpr int kSide = 2048;  // 16.8 MB.
  Surface kept(kSide, kSide, 0xff102030);
  kept.releaseRowsAbove(kSide);
  EXPECT_EQ(kept.pixels().front(), 0xff102030u);
  EXPECT_EQ(kept.pixels().back(), 0xff102030u);

  Surface sent(kSide, kSide, 0xff102030);
  sent.screenOnly = true;
  const double before = residentMegabytes();
  // Half of the rows are 8.4 MB. The bound of 6 leaves room for whatever else the process
  // allocates meanwhile.
  sent.releaseRowsAbove(kSide / 2);
  EXPECT_GT(before - residentMegabytes(), 6);
  EXPECT_EQ(sent.pixels()[size_t{kSide} * kSide / 2 + 1], 0xff102030u);
  EXPECT_EQ(sent.pixels().back(), 0xff102030u);
}

}  // namespace
}  // namespace tillora
