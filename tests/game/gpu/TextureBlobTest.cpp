/*
 * Pins down the byte forms of single textures, atlases and frames, and the rules for packing,
 * growing and uploading an atlas. Textures are stored compressed, so the tests compare and damage
 * the inflated bytes and compress them again before decoding. A texture goes from filling through
 * uploading to disposing, and what may be called depends on that stage: use counts need an upload,
 * while inserting into an atlas must come before it.
 */
#include "game/app/Consts.h"
#include "game/gpu/BatchTexture.h"
#include "game/gpu/BitmapClipData.h"
#include "game/gpu/BlobCodec.h"
#include "game/gpu/SpriteSheet.h"
#include "tests/game/gpu/TestArt.h"

namespace tillora {
namespace {

using TextureBlobTest = RuntimeTest;
using AtlasTest = RuntimeTest;

constexpr char kDamaged[] = "decode from byteArray error!!";
// Pivot (1, -2), scale (0.5, 2), and one opaque and one half-clear pixel.
const std::string kPlacement = "3f800000 c0000000 3f000000 40000000";
const std::string kPixels = "ff102030 80ff0000";
const std::string kGrid = "3f800000 00000000 40000000 40400000";
// The marker, the placement, width 2, height 1, the length of the pixels and the pixels
// themselves. It is joined from the strings above when the program starts, so it has to stay below
// them.
const std::string kSingle = "2712" + kPlacement + "00000002 00000001 00000008" + kPixels;

BitmapFrame sampleFrame() {
  BitmapFrame frame(make<BitmapData>(2, 1), 1, -2, 0.5, 2);
  frame.bmd->setPixel32(0, 0, 0xff102030);
  frame.bmd->setPixel32(1, 0, 0x80ff0000);
  return frame;
}

// Compresses the damaged bytes first, so that the error comes from the decoder and not from the
// decompression.
std::string decodingError(const Bytes& inflated) {
  return errorOf([&] { TextureBase::fromByteArray(compress(inflated), "name"); });
}

Ref<BitmapClipData> clipOf(std::vector<BitmapFrame> frames) { return make<BitmapClipData>(std::move(frames)); }

Rect areaOf(const BatchTexture& atlas, std::string_view name) {
  return SpriteSheet::areaOf(atlas.xml().childWhere("SubTexture", "name", name));
}

TEST_F(TextureBlobTest, SingleIsWrittenToTheByte) {
  BitmapFrame frame = sampleFrame();
  EXPECT_EQ(uncompress(SingleTexture::fromBitmapdata(frame, "a")->toByteArray()), fromHex(kSingle));
  // A grid simply follows the pixels; without one nothing is written in its place.
  frame.scale9Grid = Rect(1, 0, 2, 3);
  EXPECT_EQ(uncompress(SingleTexture::fromBitmapdata(frame, "a")->toByteArray()), fromHex(kSingle + kGrid));
}

TEST_F(TextureBlobTest, SingleHasAGridOnlyWhenExactlyThatFollows) {
  const auto texture = TextureBase::fromByteArray(compress(fromHex(kSingle + kGrid)), "key").as<SingleTexture>();
  // The name comes from the caller, as the bytes of a single texture hold none. Decoding does not
  // upload either.
  EXPECT_EQ(texture->name(), "key");
  EXPECT_FALSE(texture->uploaded());
  EXPECT_EQ(Rect(texture->pivotX(), texture->pivotY(), texture->scaleX(), texture->scaleY()), Rect(1, -2, 0.5, 2));
  EXPECT_EQ(texture->bitmapdata()->getPixel32(1, 0), 0x80ff0000);
  EXPECT_EQ(texture->scale9Grid(), Rect(1, 0, 2, 3));
  // A grid takes 16 bytes. Other amounts of rest, shorter or longer, are passed over without an
  // error. The last argument, true, says that the bytes are already inflated.
  for (size_t rest : {0, 8, 20}) {
    EXPECT_FALSE(SingleTexture::fromByteArray(fromHex(kSingle) + Bytes(rest, 0), "key", true)->scale9Grid()) << rest;
  }
}

TEST_F(TextureBlobTest, BatchIsWrittenToTheByteAndOnlyOnce) {
  const auto atlas = make<BatchTexture>(4, 4, true);
  atlas->insert("花", sampleFrame());
  const Bytes inflated = *uncompress(atlas->toByteArray());

  ByteArray in(inflated);
  EXPECT_EQ(in.readBytes(3), fromHex("2711 01"));
  // Both texts are preceded by their length. The order of the attributes is checked because it is
  // part of the bytes.
  const Xml description = Xml::parse(in.readBytes(in.readInt32()));
  EXPECT_EQ(description.name(), "TextureAtlas");
  EXPECT_EQ(description.child("SubTexture").attributes().keys(),
            (std::vector<std::string>{"name", "x", "y", "width", "height"}));
  EXPECT_EQ(in.readBytes(in.readInt32()), R"({"花":{"x":1,"y":-2,"scaleX":0.5,"scaleY":2}})");
  EXPECT_EQ(in.readBytes(in.bytesAvailable()),
            fromHex("00000041 00 00000004 00000004 00000000 00000000 00000001 00000000"
                    "00000001 00000000 00000000 40800000 40400000 00000001 00000000 40400000 40800000 3f800000"
                    "00000004 00000004 00000040") +
                Bytes(20, 0) + fromHex(kPixels) + Bytes(36, 0));
  EXPECT_EQ(errorOf([&] { atlas->toByteArray(); }), "can not convert to byteArray");

  // Bytes after the end do not matter, and the decoded copy can itself be written once, to the
  // same bytes.
  const auto copy = TextureBase::fromByteArray(compress(inflated + "ignored"), "copy").as<BatchTexture>();
  EXPECT_EQ(areaOf(*copy, "花"), Rect(1, 1, 2, 1));
  EXPECT_EQ(uncompress(copy->toByteArray()), inflated);
}

TEST_F(TextureBlobTest, DamageIsAnError) {
  const Bytes batch = *uncompress(BatchTexture::fromBitmapclipDatas({clipOf({sampleFrame()})}, "a")->toByteArray());
  for (const Bytes& whole : {fromHex(kSingle), batch}) {
    for (size_t length = 0; length < whole.size(); ++length) {
      EXPECT_EQ(decodingError(whole.substr(0, length)), kDamaged) << length;
    }
  }
  // The pixels are 8 bytes, and none of these sizes may be accepted for them. Two are simply the
  // wrong size. The negative pair multiplies to 2 pixels and so seems to fit. 0x40000001 * 2 * 4
  // is 0x200000008, whose lower 32 bits are again 8, so the check must not overflow.
  for (const char* sizeAndLength :
       {"00000002 00000002 00000008", "00000001 00000001 00000008", "fffffffe ffffffff 00000008",
        "00000000 00000000 00000000", "40000001 00000002 00000008"}) {
    EXPECT_EQ(decodingError(fromHex("2712" + kPlacement + sizeAndLength + kPixels)), kDamaged) << sizeAndLength;
  }
  // One character is swapped for another, so the lengths still hold and the failure comes from
  // reading the text itself.
  EXPECT_EQ(decodingError(replaceFirst(batch, "<SubTexture", "<<ubTexture")), kDamaged);
  EXPECT_EQ(decodingError(replaceFirst(batch, "{\"a_0_0\"", "[\"a_0_0\"")), kDamaged);
  EXPECT_EQ(errorOf([] { TextureBase::fromByteArray("not compressed", "name"); }), kDamaged);
  EXPECT_EQ(decodingError(fromHex("2713 00")), "unkonw texture format!");
  // Asking for the other kind of texture gives a message with the caller's name in it, not the one
  // for damage.
  EXPECT_EQ(errorOf([&] { SingleTexture::fromByteArray(batch, "甲", true); }), "甲的材质格式不是SingleTexture!");
  EXPECT_EQ(errorOf([] { BatchTexture::fromByteArray(fromHex(kSingle), "甲", true); }),
            "甲的材质格式不是BatchTexture!");
}

TEST_F(TextureBlobTest, AnyChangedByteGivesAnErrorOrATextureThatCanBeUsed) {
  const Bytes whole = *uncompress(BatchTexture::fromBitmapclipDatas({clipOf({sampleFrame()})}, "a")->toByteArray());
  for (size_t position = 0; position < whole.size(); ++position) {
    for (char byte : {'\0', '-', '9', '\xff'}) {
      Bytes changed = whole;
      changed[position] = byte;
      try {
        const auto atlas = BatchTexture::fromByteArray(changed, "a", true);
        atlas->upload();
        // Some changes still decode, for instance one in a pixel. Then uploading and looking up
        // must work, with no more regions than the one put in. Exceptions other than FormatError
        // fail the test.
        EXPECT_LE(atlas->getTextures("a").size(), 1u);
      } catch (const FormatError&) {
      }
    }
  }
}

TEST_F(TextureBlobTest, FrameFormIsExactAndCannotBeCut) {
  const Bytes form = fromHex("00000008 00000002 00000001" + kPlacement + kPixels);
  EXPECT_EQ(sampleFrame().serialize(), form);

  ByteArray withGrid("head" + form + fromHex(kGrid));
  // Reading starts at the current position, not at the beginning of the bytes.
  withGrid.setPosition(4);
  const BitmapFrame frame = BitmapFrame::fromByteArray(withGrid);
  EXPECT_EQ(frame.scale9Grid, Rect(1, 0, 2, 3));
  EXPECT_EQ(frame.serialize(), form + fromHex(kGrid));
  for (size_t length = 0; length < form.size(); ++length) {
    ByteArray cut(form.substr(0, length));
    EXPECT_EQ(errorOf([&] { BitmapFrame::fromByteArray(cut); }), "BitmapFrame deserialize error!");
  }
}

TEST_F(TextureBlobTest, UploadingAllowsTheUseCountAndDisposingUndoesIt) {
  const auto texture = SingleTexture::fromBitmapdata(solidFrame(10, 5), "t");
  EXPECT_EQ(errorOf([&] { texture->setUseCount(1); }), "Texture:t not uploaded!!");
  texture->upload();
  EXPECT_EQ(errorOf([&] { texture->upload(); }), "Texture:t is uploaded!!");
  texture->setUseCount(3);
  texture->setUseCount(1);
  // The maximum remembers the 3 after the count has gone down to 1.
  EXPECT_EQ(texture->maxUseCount(), 3);
  // SIZE is shared by the textures and grows on upload by four bytes a pixel: 10 * 5 * 4.
  EXPECT_EQ(TextureBase::SIZE, 200);

  const auto shown = texture->texture();
  texture->dispose();
  // The second call must change nothing, or SIZE would drop below zero.
  texture->dispose();
  EXPECT_TRUE(shown->disposed());
  EXPECT_EQ(texture->useCount(), 0);
  EXPECT_EQ(TextureBase::SIZE, 0);
  EXPECT_EQ(errorOf([&] { texture->toByteArray(); }), "can not convert to byteArray");
}

TEST_F(AtlasTest, ClipsGetTheSmallestAtlasThatHoldsThemWithTheirGaps) {
  // A gap of one pixel on each side decides the size. 60 + 2 fits 64 but 63 + 2 does not, and 127
  // + 2 needs a width of 256. The sides are equal or the width is double, so the height then goes
  // to 128. Without frames the smallest atlas is made.
  const std::pair<std::vector<BitmapFrame>, Rect> cases[] = {
      {{}, {0, 0, 2, 2}},
      {{solidFrame(100, 60)}, {0, 0, 128, 64}},
      {{solidFrame(100, 63)}, {0, 0, 128, 128}},
      {{solidFrame(127, 60)}, {0, 0, 256, 128}},
  };
  for (const auto& [frames, size] : cases) {
    EXPECT_EQ(BatchTexture::fromBitmapclipDatas({clipOf(frames)}, "a")->bitmapdata()->rect(), size);
  }
  // With its gaps the frame is 2049 wide, one more than the largest side.
  EXPECT_EQ(errorOf([] { BatchTexture::fromBitmapclipDatas({clipOf({solidFrame(2047, 1)})}, "wide"); }),
            "wide is to big to build a texture!!");
}

TEST_F(AtlasTest, RegionsComeInFrameOrderAtTheScreensScale) {
  Consts::GLINT_SCREEN_SCALE = 1.5;
  Consts::GLINT_SCREEN_SCALE_V = 3;
  const auto atlas = BatchTexture::fromBitmapclipDatas(
      {clipOf(std::vector(11, sampleFrame())), clipOf({solidFrame(3, 3, kGreen)})}, "fish");
  atlas->upload();

  const auto frames = atlas->getTextures("fish");
  ASSERT_EQ(frames.size(), 12u);
  EXPECT_EQ(frames[2]->name(), "fish_0_2");
  EXPECT_EQ(frames[10]->name(), "fish_0_10");
  EXPECT_EQ(Rect(frames[0]->pivotX(), frames[0]->pivotY(), frames[0]->scaleX(), frames[0]->scaleY()),
            Rect(1, -2, 3, 0.75));
  EXPECT_EQ(frames[0]->texture()->frame->frameScaleX, 0.5);
  // With true the second screen scale is used: 3 pixels at 3 make 9.
  EXPECT_EQ(atlas->getTexture("fish_1_0", true)->width(), 9);
  EXPECT_FALSE(atlas->getTexture("bird"));
  EXPECT_TRUE(atlas->getTextures("bird").empty());

  frames[0]->dispose();
  // The regions share the atlas's picture, so disposing one must not take it from the others.
  EXPECT_FALSE(frames[1]->texture()->disposed());
  EXPECT_EQ(errorOf([&] { atlas->insert("late", sampleFrame()); }), "BatchTexture is uploaded!!");
}

TEST_F(AtlasTest, GrowsAroundWhatItHoldsOnlyWhenItMay) {
  const auto atlas = make<BatchTexture>(8, 8, true);
  BitmapFrame panel = solidFrame(6, 6);
  panel.scale9Grid = Rect(2, 2, 1, 1);
  // With its gaps the square fills the 8 by 8 atlas exactly, so the next picture forces it to
  // grow.
  atlas->insert("red", panel);
  atlas->insert("green", solidFrame(12, 5, kGreen));
  EXPECT_EQ(atlas->bitmapdata()->rect(), Rect(0, 0, 16, 16));
  for (const auto& [name, color] : {std::pair("red", kRed), std::pair("green", kGreen)}) {
    const Rect area = areaOf(*atlas, name);
    // Opposite corners are checked because growing may move what was already there; the
    // description and the pixels must move together. The clear pixel beyond the corner is the gap.
    EXPECT_EQ(atlas->bitmapdata()->getPixel32(area.x, area.y), color);
    EXPECT_EQ(atlas->bitmapdata()->getPixel32(area.right() - 1, area.bottom() - 1), color);
    EXPECT_EQ(atlas->bitmapdata()->getPixel32(area.right(), area.bottom()), 0u);
  }
  // A refused picture leaves the atlas as it was: it can still be uploaded and has no region of
  // that name.
  EXPECT_EQ(errorOf([&] { atlas->insert("huge", solidFrame(2047, 1)); }), "Batch Texture is OverSize!!");
  atlas->upload();
  EXPECT_EQ(atlas->getTexture("red")->scale9Grid(), panel.scale9Grid);
  EXPECT_FALSE(atlas->getTexture("huge"));

  // 7 + 2 = 9 exceeds 8, and this atlas may not grow.
  EXPECT_EQ(errorOf([] { make<BatchTexture>(8, 8, false)->insert("a", solidFrame(7, 7)); }),
            "Batch Texture is OverSize!!");
}

TEST_F(AtlasTest, TakesPicturesDisplaysClipsAndSheets) {
  const auto atlas = make<BatchTexture>(128, 128, false);
  // The stored size is size * scale * quality: 10 * 2 * 0.5 = 10 across and 10 * 1 * 2 = 20 down.
  // The setting keeps the inverse of the quality, 1 / 2 = 0.5, to show it at the right size.
  atlas->insertBmd("picture", solidFrame(10, 10).bmd, 2, 1, 0.5, 2);
  atlas->insertDisplayObject("display", numberedClip(1, {-2, -3, 10, 10}), 2, 2, 1, 0.5);
  atlas->insertBitmapClip("run", *clipOf({solidFrame(3, 3), solidFrame(4, 4)}));
  const SpriteSheet sheet{solidFrame(20, 20).bmd, SpriteSheet::emptyDescription()};
  SpriteSheet::addRegion(sheet.xml, "cut", {4, 4, 8, 6});
  // The sheet's regions are taken over under their own names at half size, so 8 by 6 becomes 4 by
  // 3.
  atlas->insertSpriteSheet(sheet, 0.5);

  const std::pair<const char*, Point> sizes[] = {
      {"picture", {10, 20}}, {"display", {20, 10}}, {"run_1", {4, 4}}, {"cut", {4, 3}}};
  for (const auto& [name, size] : sizes) {
    EXPECT_EQ(Point(areaOf(*atlas, name).width, areaOf(*atlas, name).height), size) << name;
  }
  EXPECT_EQ(atlas->textureSettings()["picture"]["scaleY"], 0.5);
  // The origin of 2 is scaled by 2 like the picture.
  EXPECT_EQ(atlas->textureSettings()["display"]["x"], 4);
}

}  // namespace
}  // namespace tillora
