/*
 * Packs pictures into one atlas bitmap and keeps three records of each region under one name: its
 * pixels in canvas_, its area in xml_, and its offset and scale in textureSettings_. Regions come
 * in one by one through insert(), which asks placeRect_ for a cell and may grow the atlas, or as a
 * batch through fromBitmapclipDatas(), which settles the size beforehand. upload() then builds
 * atlas_ from the texture and the description. getTexture() throws until that is done, while
 * insert() throws once the atlas is uploaded.
 */
#include "game/gpu/BatchTexture.h"

#include "game/app/Consts.h"
#include "game/gpu/BitmapClipData.h"
#include "game/gpu/BlobCodec.h"
#include "game/gpu/SpriteSheet.h"
#include "game/services/texture/BitmapDataUtil.h"
#include "game/services/texture/DisplayUtil.h"
#include "game/utils/CommonUtil.h"
#include "game/utils/Utils.h"
#include "runtime/core/Codecs.h"
#include "runtime/core/Json.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/DisplayObject.h"

namespace tillora {
namespace {

// Free pixels at each edge of a cell. findCell() adds them and insideOf() takes them off, so a
// picture of 30 x 20 takes a cell of 32 x 22.
constexpr int kGap = 1;
constexpr int kMaxSide = 2048;
constexpr char kOverSize[] = "Batch Texture is OverSize!!";

struct Packing {
  Point size;
  std::vector<Rect> cells;
};

// The size with its shorter side doubled, the width first; nothing beyond the largest atlas.
std::optional<Point> nextSize(Point size) {
  (size.x <= size.y ? size.x : size.y) *= 2;
  // One side grows per call: 256 x 256 becomes 512 x 256, then 512 x 512. From 2048 x 2048 the
  // width would become 4096, so the answer is empty.
  if (size.x > kMaxSide || size.y > kMaxSide) return std::nullopt;
  return size;
}

std::optional<Packing> packIntoSmallestAtlas(const std::vector<Point>& sizes) {
  double area = 0;
  for (Point size : sizes) area += size.x * size.y;
  // The summed area counts neither gaps nor wasted space, so the first size may prove too small.
  // Each failed batch moves on to the next size, until one holds every picture or nextSize() gives
  // up.
  for (std::optional<Point> size = minimumLegalSizeOf(area); size; size = nextSize(*size)) {
    if (auto cells = MaxRectsBinPack::batchInsert(toInt(size->x), toInt(size->y), sizes, kGap)) {
      return Packing{*size, std::move(*cells)};
    }
  }
  return std::nullopt;
}

// An empty rectangle means that there is no room, and callers have to test for it.
Rect findCell(MaxRectsBinPack& packer, const Rect& picture) {
  return packer.insert(picture.width + 2 * kGap, picture.height + 2 * kGap,
                       FreeRectangleChoiceHeuristic::BestShortSideFit);
}

Rect insideOf(const Rect& cell) { return cell.inflated(-kGap, -kGap); }

// A picture drawn at quality 2 gets a frame scale of 1 / 2 = 0.5, which regionScale() later
// divides the screen scale by. The picture can be freed at the end because insert() has copied its
// pixels into the canvas.
void insertAtQuality(BatchTexture& atlas, const std::string& name, BitmapFrame frame, double qualityX,
                     double qualityY) {
  frame.scaleX = 1 / qualityX;
  frame.scaleY = 1 / qualityY;
  atlas.insert(name, frame);
  frame.dispose();
}

}  // namespace

BatchTexture::BatchTexture(int w, int h, bool expand) : expand_(expand) {
  // The two factories below rely on this early return: they make a 0 x 0 atlas and let read() fill
  // it.
  if (w <= 0 || h <= 0) return;
  placeRect_.emplace(w, h, false);
  canvas_ = make<BitmapData>(w, h);
  xml_ = SpriteSheet::emptyDescription();
}

Ref<BatchTexture> BatchTexture::fromByteArray(std::string_view bytes, std::string name, bool inflated) {
  auto atlas = make<BatchTexture>(0, 0, false);
  atlas->read(bytes, std::move(name), inflated);
  return atlas;
}

// Reads the same blob as fromByteArray(); the class alone differs, and with it regionScale().
Ref<MainBatchTexture> BatchTexture::createMainBatchTexture(std::string_view bytes, std::string name, bool inflated) {
  auto atlas = make<MainBatchTexture>(0, 0, false);
  atlas->read(bytes, std::move(name), inflated);
  return atlas;
}

void BatchTexture::read(std::string_view bytes, std::string name, bool inflated) {
  ByteArray in = blob::open(bytes, inflated, BATCH, name, "BatchTexture");
  setName(std::move(name));
  // The fields carry no names, so they must be read in exactly the order in which toByteArray()
  // writes them.
  blob::decode([&] {
    expand_ = in.readBoolean();
    xml_ = Xml::parse(blob::readBlock(in));
    textureSettings_ = parseJson(blob::readBlock(in)).value_or(Value());
    placeRect_ = MaxRectsBinPack::fromByteArray(blob::readBlock(in));
    canvas_ = blob::readPicture(in);
  });
  // Settings that are not valid JSON, or are JSON but no map, do not stop the reading above and
  // are turned down here.
  if (!xml_ || !textureSettings_.isMap()) throw FormatError(blob::kDecodeError);
}

Bytes BatchTexture::toByteArray() {
  if (!canvas_ || !xml_ || !placeRect_) throw TextureError("can not convert to byteArray");
  ByteArray out;
  out.writeInt16(BATCH);
  out.writeBoolean(expand_);
  blob::writeBlock(out, xml_.toXmlString());
  blob::writeBlock(out, toJson(textureSettings_));
  blob::writeBlock(out, placeRect_->toByteArray());
  // Without the packer, insert() and a second toByteArray() both throw.
  placeRect_.reset();
  blob::writePicture(out, *canvas_);
  return compress(out.bytes());
}

Ref<BatchTexture> BatchTexture::fromBitmapclipDatas(const std::vector<Ref<BitmapClipData>>& bmpcd,
                                                    const std::string& linkage) {
  // One size per frame, clip by clip. The loops further down walk the cells with a single
  // iterator, so they must visit the frames in this same order.
  std::vector<Point> sizes;
  for (const auto& clip : bmpcd) {
    for (const BitmapFrame& frame : clip->frames()) sizes.emplace_back(frame.bmd->width(), frame.bmd->height());
  }
  const std::optional<Packing> packing = packIntoSmallestAtlas(sizes);
  if (!packing) throw TextureError(linkage + " is to big to build a texture!!");

  auto atlas = make<BatchTexture>(toInt(packing->size.x), toInt(packing->size.y), false);
  atlas->setName(linkage);
  auto cell = packing->cells.begin();
  for (size_t c = 0; c < bmpcd.size(); ++c) {
    for (int f = 0; f < bmpcd[c]->totalFrames(); ++f) {
      const BitmapFrame& frame = bmpcd[c]->getFrame(f);
      Xml region = atlas->addRegion(linkage + "_" + std::to_string(c) + "_" + std::to_string(f), frame, *cell++);
      // Offsets and scales go into the description as well as the settings that addRegion() fills;
      // getTexture() reads them from the settings.
      region.setAttribute("mX", toText(frame.x));
      region.setAttribute("mY", toText(frame.y));
      region.setAttribute("mScaleX", toText(frame.scaleX));
      region.setAttribute("mScaleY", toText(frame.scaleY));
    }
  }
  return atlas;
}

// The cell includes the gap, so a cell at 0, 0 puts the picture at 1, 1. The description gets the
// inner area, without the gap.
Xml BatchTexture::addRegion(const std::string& name, const BitmapFrame& frame, const Rect& cell) {
  canvas_->copyPixels(*frame.bmd, frame.bmd->rect(), insideOf(cell).topLeft());
  textureSettings_.set(
      name, Value::map({{"x", frame.x}, {"y", frame.y}, {"scaleX", frame.scaleX}, {"scaleY", frame.scaleY}}));
  return SpriteSheet::addRegion(xml_, name, insideOf(cell));
}

void BatchTexture::insert(const std::string& name, const BitmapFrame& frame) {
  if (uploaded()) throw TextureError("BatchTexture is uploaded!!");
  // The packer is missing after toByteArray() and dispose(), and in an atlas made with a side of 0
  // that has not been read from a blob.
  if (!placeRect_) throw TextureError("BatchTexture has no packer left to insert with");
  // Each failed search makes expandTexture() double one side. The loop ends because that throws
  // once the atlas may not grow or has reached the largest size.
  Rect cell;
  while ((cell = findCell(*placeRect_, frame.bmd->rect())).isEmpty()) expandTexture();
  addRegion(name, frame, cell);
  // Has to follow addRegion(), which creates the settings entry that the grid is added to.
  if (const auto& grid = frame.scale9Grid) {
    textureSettings_[name].set("scale9Grid",
                               Value::map({{"x", grid->x}, {"y", grid->y}, {"w", grid->width}, {"h", grid->height}}));
  }
}

// Nothing changes until every region has found a new cell.
void BatchTexture::expandTexture() {
  const std::optional<Point> size = nextSize(Point(canvas_->width(), canvas_->height()));
  if (!expand_ || !size) throw TextureError(kOverSize);

  MaxRectsBinPack packer(toInt(size->x), toInt(size->y), false);
  std::vector<Xml> regions = SpriteSheet::regionsOf(xml_);
  // Each region causes exactly one insertion, so usedRectangles[i] below is the new cell of
  // regions[i]. The areas in the description lack the gap, which findCell() adds again.
  for (const Xml& region : regions) {
    if (findCell(packer, SpriteSheet::areaOf(region)).isEmpty()) throw TextureError(kOverSize);
  }

  auto canvas = make<BitmapData>(packer.binWidth, packer.binHeight);
  for (size_t i = 0; i < regions.size(); ++i) {
    const Point corner = insideOf(packer.usedRectangles[i]).topLeft();
    // Copies from the old area, so it must run before the new x and y overwrite it in the
    // description. The settings need no change, as they hold no position within the atlas.
    canvas->copyPixels(*canvas_, SpriteSheet::areaOf(regions[i]), corner);
    regions[i].setAttribute("x", toText(corner.x));
    regions[i].setAttribute("y", toText(corner.y));
  }
  // The loop still needed the old canvas and the new packer's cells, so the one is freed and the
  // other moved only now.
  std::exchange(canvas_, canvas)->dispose();
  placeRect_ = std::move(packer);
}

void BatchTexture::insertBmd(const std::string& name, const Ref<BitmapData>& bmd, double scaleX, double scaleY,
                             double qualityX, double qualityY) {
  // Only quality is undone on display, not scale: with scale 0.5 and quality 2 the picture keeps
  // its size, and its frame records 0.5.
  const BitmapFrame frame(BitmapDataUtil::scaleBitmapData2(bmd, scaleX * qualityX, scaleY * qualityY, true));
  insertAtQuality(*this, name, frame, qualityX, qualityY);
}

void BatchTexture::insertDisplayObject(const std::string& name, const Ref<DisplayObject>& displayObj, double scaleX,
                                       double scaleY, double qualityX, double qualityY) {
  // Replaces the object's own scale instead of multiplying it, and leaves the new one set.
  displayObj->setScale(scaleX * qualityX, scaleY * qualityY);
  insertAtQuality(*this, name, DisplayUtil::cacheAsBitmap(*displayObj, 1, 1), qualityX, qualityY);
}

void BatchTexture::insertBitmapClip(const std::string& prefix, const BitmapClipData& bitmapclip) {
  // Goes straight to insert(), so the pictures are not freed and remain the clip's.
  for (int i = 0; i < bitmapclip.totalFrames(); ++i) insert(prefix + "_" + std::to_string(i), bitmapclip.getFrame(i));
}

void BatchTexture::insertSpriteSheet(const SpriteSheet& spriteSheet, double scale) {
  for (const Xml& region : SpriteSheet::regionsOf(spriteSheet.xml)) {
    const Rect area = SpriteSheet::areaOf(region);
    // insert() takes whole pictures, so each region is first cut out into one of its own, which
    // insertAtQuality() frees. The sheet's picture is left as it was. The scale goes into the
    // pixels, hence a quality of 1.
    Ref<BitmapData> picture = BitmapDataUtil::create(area.width, area.height);
    picture->copyPixels(*spriteSheet.bmd, area, {});
    if (scale != 1) picture = BitmapDataUtil::scaleBitmapData(picture, scale);
    insertAtQuality(*this, region.attribute("name"), BitmapFrame(picture), 1, 1);
  }
}

Ref<SingleTexture> BatchTexture::getTexture(std::string_view textureName, bool wide) const {
  if (!atlas_) throw TextureError("Texture:" + name() + " not uploaded!!");
  const Value entry = textureSettings_[textureName];
  if (entry.isNone()) return nullptr;

  std::optional<Rect> grid;
  // Present only for regions whose frame had a grid when inserted.
  if (const Value g = entry["scale9Grid"]; !g.isNone()) {
    grid = Rect(g["x"].toNumber(), g["y"].toNumber(), g["w"].toNumber(), g["h"].toNumber());
  }
  const double screenScale = wide ? Consts::GLINT_SCREEN_SCALE_V : Consts::GLINT_SCREEN_SCALE;
  return SingleTexture::fromTexture(atlas_->getTexture(textureName), std::string(textureName), entry["x"].toNumber(),
                                    entry["y"].toNumber(), regionScale(screenScale, entry["scaleX"].toNumber()),
                                    regionScale(screenScale, entry["scaleY"].toNumber()), grid);
}

std::vector<Ref<SingleTexture>> BatchTexture::getTextures(std::string_view prefix, bool wide) const {
  std::vector<std::string> names = textureSettings_.keys();
  std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
  // Compares only what follows the prefix, such as "_2" and "_10". The filter above guarantees
  // that each name is at least as long as the prefix, without which substr() could throw.
  std::stable_sort(names.begin(), names.end(), [&](std::string_view a, std::string_view b) {
    return CommonUtil::sort_names(a.substr(prefix.size()), b.substr(prefix.size())) < 0;
  });
  std::vector<Ref<SingleTexture>> textures;
  for (const std::string& name : names) textures.push_back(getTexture(name, wide));
  return textures;
}

void BatchTexture::upload() {
  // Must come first, since the atlas is built on texture().
  TextureBase::upload();
  atlas_ = make<gpu::TextureAtlas>(texture(), xml_);
}

// The settings stay, but getTexture() throws again for want of atlas_.
void BatchTexture::dispose() {
  TextureBase::dispose();
  placeRect_.reset();
  atlas_ = nullptr;
  xml_ = {};
}

// Ignores the frame scale that the base class divides by, so the result depends on the screen
// scale alone.
double MainBatchTexture::regionScale(double screenScale, double) const {
  return Utils::restoreScaleByMainTextureScale(screenScale);
}

}  // namespace tillora
