// The base of the texture loader. As a work unit it completes at once. For a loader that wants one, it can also build
// a main atlas from packaged art and write it to the cache:
//
//   initliazeWithClientParams(params); buildMainTexture(); insert(...); ...; workFlow()->start();
//
// The build raises Event::COMPLETE when the atlas is uploaded, or the art measured, and Event::ERROR when it fails.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/gpu/TextureLevelTypeInfo.h"
#include "game/mobile/IWork.h"
#include "runtime/core/ByteArray.h"
#include "runtime/graphics/Filters.h"

namespace tillora {

class BatchTexture;
class BitmapClipDataWorker;
class IApplication;
class MainBatchTexture;
class WorkFlowEvent;
class Workflow;
struct BitmapFrame;
struct SpriteSheet;
struct TextFormat;

class CacheableTexture : public IWork {
 public:
  // Throws std::invalid_argument for settings without a texture name.
  CacheableTexture(IApplication* app, TextureLevelTypeInfo textureConfig, bool pack = false);

  void start() override { setupComplete(); }
  void dispose() override;

  // Empty unless the main atlas is a MainBatchTexture, which one built or loaded here is not.
  Ref<MainBatchTexture> mainTexture() const;

 protected:
  static int getDefaultTextureLevel();
  void initliazeWithClientParams(ClientTextureParams clientParams);
  void buildMainTexture();
  void bulidWorkFlow();
  // Adds a packaged symbol. `setting` is a scale, or for a clip a map of draw settings.
  void insert(const std::string& classRef, const std::string& name, const Value& setting = {});
  void insertTF(const std::string& tfName, double textWidth, double textHeight, std::string_view tfCharset,
                const TextFormat& format, double scale, const Filters& filters = {});
  void loadSpriteSheet(std::string png, std::string xml);
  void uploadMainTexture(std::string_view ba);
  // Objects and textures are freed as soon as their last holder lets go, so there is no collector to advise first.
  void setupComplete() { dispatch(Event::COMPLETE); }

  const Ref<Workflow>& workFlow() const { return workFlow_; }
  // The settings; measuring replaces their `scaleVector`.
  const TextureLevelTypeInfo& textureConfig() const { return config_; }

  IApplication* app_;
  Ref<BatchTexture> batchTexture_;

 private:
  void addFrame(const std::string& name, const BitmapFrame& frame);
  void addSheet(const SpriteSheet& sheet, double scale, bool isStatic);
  void addClip(BitmapClipDataWorker& worker);
  void onFlowEvent(WorkFlowEvent& event);
  void finishBuild();
  void computeLevelScales();
  void exportMainTexture();
  size_t saveToCache();

  TextureLevelTypeInfo config_;
  ClientTextureParams clientParams_;
  [[maybe_unused]] bool pack_;
  std::string mainTextureName_;
  double quality_ = 1;
  int textureLevel_ = 0;
  Ref<Workflow> workFlow_;
  std::vector<Point> subRects_;  // While measuring. A negative size is that of art which is never scaled.
};

}  // namespace tillora
