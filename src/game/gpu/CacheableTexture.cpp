/*
 * Builds a texture atlas and stores it, or restores one from bytes. The client parameters come
 * first, as they settle the level and file name; buildMainTexture() then makes the atlas and the
 * workflow. Inserted art is added at once or queued as workers, whose results return through
 * onFlowEvent(), and the completed queue leads to finishBuild(). With computeLevel set, picture
 * sizes are gathered in subRects_ instead, and level scales are worked out from them.
 */
#include "game/gpu/CacheableTexture.h"

#include "game/app/Consts.h"
#include "game/control/IApplication.h"
#include "game/debug/Debugger.h"
#include "game/gpu/BatchTexture.h"
#include "game/gpu/BitmapClipDataWorker.h"
#include "game/gpu/ComputeTextureLevelScalesWorker.h"
#include "game/gpu/GlintTextFieldTexture.h"
#include "game/gpu/SpriteSheetLoadWorker.h"
#include "game/mobile/Workflow.h"
#include "game/services/texture/BitmapDataUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/display/Art.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/storage/File.h"

namespace tillora {
namespace {

constexpr char kVersionFolder[] = "app-storage:/Caches/version/";
// For each texture level, which "hq" entry of the add-on file's update list describes its main atlas.
constexpr size_t kUpdateEntryOfLevel[] = {0, 2};

// The first listed file with "addon" in its name is taken; if there is none, an empty File is
// returned.
File findAddonFile() {
  for (const File& file : File(kVersionFolder).list()) {
    if (contains(file.name(), "addon")) return file;
  }
  return {};
}

}  // namespace

CacheableTexture::CacheableTexture(IApplication* app, TextureLevelTypeInfo textureConfig, bool pack)
    : app_(app), config_(std::move(textureConfig)), pack_(pack) {
  // The name becomes part of the cache file's name, so it may not be empty.
  if (config_.textureName.empty()) throw std::invalid_argument("质材必须命名！！");
}

void CacheableTexture::dispose() {
  if (workFlow_) {
    // Listeners go before the workflow is destroyed, so that nothing it raises on the way out
    // reaches this object.
    workFlow_->removeEventListeners(this);
    std::exchange(workFlow_, nullptr)->destory();
  }
  app_ = nullptr;
  clientParams_ = {};
  if (batchTexture_) std::exchange(batchTexture_, nullptr)->dispose();
}

Ref<MainBatchTexture> CacheableTexture::mainTexture() const { return batchTexture_.as<MainBatchTexture>(); }

// The level is an index into sizeVector and kUpdateEntryOfLevel, so both need an entry for 0 and
// 1.
int CacheableTexture::getDefaultTextureLevel() { return Consts::TEXTURE_LEVEL == "LQ" ? 1 : 0; }

void CacheableTexture::initliazeWithClientParams(ClientTextureParams clientParams) {
  clientParams_ = std::move(clientParams);
  quality_ = 1;
  if (config_.computeLevel) return;
  textureLevel_ = getDefaultTextureLevel();
  // A quality of "hq", a name of "ui" and a version of "3" give "hqui3.vfs".
  mainTextureName_ = config_.textureQuality + config_.textureName + clientParams_.textureVersion + ".vfs";
}

void CacheableTexture::buildMainTexture() {
  if (config_.computeLevel) {
    // Sizes left from an earlier run would otherwise count towards the new scales.
    subRects_.clear();
  } else {
    const Point size = config_.sizeVector.at(textureLevel_);
    batchTexture_ = make<BatchTexture>(toInt(size.x), toInt(size.y), false);
  }
  bulidWorkFlow();
}

void CacheableTexture::bulidWorkFlow() {
  workFlow_ = make<Workflow>();
  workFlow_->addEventListeners(this, &CacheableTexture::onFlowEvent);
}

// Bitmaps and art of a single frame are added before this returns. Clips of several frames are
// queued and reach addClip() later, so buildMainTexture() must have made the workflow by then. For
// the first two, a setting that is not a number means a scale of 1.
void CacheableTexture::insert(const std::string& classRef, const std::string& name, const Value& setting) {
  if (!art::has(classRef)) throw TextureError("找不到" + classRef + "的类定义!");
  const Ref<DisplayObject> instance = art::create(classRef);
  const double scale = setting.isNumber() ? setting.toNumber() : 1;

  if (const auto bitmap = instance.as<Bitmap>()) {
    if (!bitmap->bitmapData()) throw TextureError(classRef + "不是合法的资源格式");
    const auto scaled =
        BitmapDataUtil::scaleBitmapData2(bitmap->bitmapData(), scale * quality_, scale * quality_, true);
    // The frame carries the inverse of the quality factor that went into the scaling above.
    addFrame(name, BitmapFrame(scaled, 0, 0, 1 / quality_, 1 / quality_));
  } else if (const auto clip = instance.as<MovieClip>(); clip && clip->totalFrames() > 1) {
    DrawSetting drawSetting = DrawSetting::from(setting);
    drawSetting.quality_x *= quality_;
    drawSetting.quality_y *= quality_;
    workFlow_->registeWork(make<BitmapClipDataWorker>(name, clip, drawSetting), false);
  } else {
    addFrame(name, BitmapFrame::fromDisplayObj(instance, scale, quality_, quality_));
  }
}

void CacheableTexture::insertTF(const std::string& tfName, double textWidth, double textHeight,
                                std::string_view tfCharset, const TextFormat& format, double scale,
                                const Filters& filters) {
  // The scale is already used in making the sheet, so it is added at 1. The last argument matters
  // just when sizes are gathered.
  addSheet(GlintTextFieldTexture::create(tfName, textWidth, textHeight, tfCharset, format, scale, filters), 1, true);
}

void CacheableTexture::loadSpriteSheet(std::string png, std::string xml) {
  workFlow_->registeWork(make<SpriteSheetLoadWorker>(app_, std::move(png), std::move(xml)), false);
}

// The frame is disposed of once its size is noted or its picture inserted, so callers must not use
// it afterwards.
void CacheableTexture::addFrame(const std::string& name, const BitmapFrame& frame) {
  if (config_.computeLevel) {
    subRects_.emplace_back(frame.bmd->width(), frame.bmd->height());
  } else {
    batchTexture_->insert(name, frame);
  }
  frame.dispose();
}

void CacheableTexture::addSheet(const SpriteSheet& sheet, double scale, bool isStatic) {
  if (!config_.computeLevel) return batchTexture_->insertSpriteSheet(sheet, scale);
  for (const Xml& region : SpriteSheet::regionsOf(sheet.xml)) {
    const Rect area = SpriteSheet::areaOf(region);
    // Rounded up to whole pixels: a region of 33 by 20 at scale 0.5 counts as 17 by 10. A static
    // one is stored as (-17, -10), the sign being what tells it from the rest.
    subRects_.push_back(Point(std::ceil(scale * area.width), std::ceil(scale * area.height)) * (isStatic ? -1 : 1));
  }
}

void CacheableTexture::addClip(BitmapClipDataWorker& worker) {
  const Ref<BitmapClipData> clip = worker.clipData();
  // A clip flagged "vfs" is packed into an atlas of its own and handed to the application. As this
  // is tested first, such a clip enters neither the main atlas nor the size list.
  if (worker.params()["vfs"] == Value(true)) {
    const auto atlas = BatchTexture::fromBitmapclipDatas({clip}, worker.name());
    app_->appendBytesToVFS(worker.name(), atlas->toByteArray());
    atlas->dispose();
  } else if (config_.computeLevel) {
    for (const BitmapFrame& frame : clip->frames()) addFrame(worker.name(), frame);
  } else {
    batchTexture_->insertBitmapClip(worker.name(), *clip);
  }
  worker.dispose();
}

// Art that finds no room ends the build: an atlas that lacks it must not be stored as if it were whole.
void CacheableTexture::onFlowEvent(WorkFlowEvent& event) {
  // A TextureError raised in any branch, such as a failed cache write, ends as a log entry and an
  // ERROR event. Other exception types pass through.
  try {
    if (event.type == WorkFlowEvent::QUEUE_FAILED) {
      dispatch(Event::ERROR);
    } else if (event.type == WorkFlowEvent::QUEUE_COMPLETE) {
      finishBuild();
    } else if (event.type == WorkFlowEvent::COMPLETE) {
      if (const auto worker = event.work.as<BitmapClipDataWorker>()) addClip(*worker);
      if (const auto worker = event.work.as<SpriteSheetLoadWorker>()) {
        // Sheets loaded from files are scaled here, by screen scale times quality.
        addSheet(*worker->spriteSheet(), clientParams_.screenScale * quality_, false);
      }
    }
  } catch (const TextureError& error) {
    Debugger::log(error.what(), LogType::ERROR);
    workFlow_->destory();
    dispatch(Event::ERROR);
  }
}

void CacheableTexture::finishBuild() {
  if (config_.computeLevel) {
    computeLevelScales();
  } else {
    // Both ways store the atlas, since exportMainTexture() calls saveToCache() itself. This comes
    // before the upload, so a failed write throws while the atlas is not yet uploaded and
    // setupComplete() has not run.
    if (config_.exportPNG) {
      exportMainTexture();
    } else {
      saveToCache();
    }
    batchTexture_->setName(mainTextureName_);
    batchTexture_->upload();
  }
  setupComplete();
}

// The scales are read right after start(), so this relies on the worker having finished when that
// call returns.
void CacheableTexture::computeLevelScales() {
  const auto worker = make<ComputeTextureLevelScalesWorker>(subRects_, config_.sizeVector);
  worker->start();
  config_.scaleVector = worker->scales();
}

// Also notes the atlas's size in the add-on file's update list, if that has an entry for it.
void CacheableTexture::exportMainTexture() {
  const size_t size = saveToCache();
  const File addonFile = findAddonFile();
  const Xml addon = Xml::parse(addonFile.read().value_or(Bytes()));
  std::vector<Xml> entries = addon.child("resUpdateList").children("hq");
  // Level 1 looks for entry 2, the third "hq". If the list has just two, the add-on file is not
  // rewritten, but the PNG is still saved.
  if (const size_t entry = kUpdateEntryOfLevel[textureLevel_]; entry < entries.size()) {
    entries[entry].setAttribute("size", std::to_string(size));
    if (!addonFile.write(addon.toXmlString())) throw TextureError("cannot write " + addonFile.url());
  }
  app_->saveVersionResource(mainTextureName_ + ".png", batchTexture_->bitmapdata()->encodePng());
}

// Returns the number of bytes stored, which goes into the update list. A failed write throws, so
// no size is returned for a file that was not written.
size_t CacheableTexture::saveToCache() {
  const Bytes blob = batchTexture_->toByteArray();
  if (!File(kVersionFolder).resolve(mainTextureName_).write(blob))
    throw TextureError("cannot write " + mainTextureName_);
  return blob.size();
}

// Takes the place of a build when the stored bytes are at hand. initliazeWithClientParams() has to
// run first, as it sets the name used here.
void CacheableTexture::uploadMainTexture(std::string_view ba) {
  batchTexture_ = BatchTexture::fromByteArray(ba, mainTextureName_);
  batchTexture_->upload();
}

}  // namespace tillora
