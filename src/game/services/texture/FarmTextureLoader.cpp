/*
 * Turns requests for crop, fish and clip art into jobs on the texture loader's queue. Each kind of
 * request works out an address and a texture name, then passes through one shared template that
 * picks a worker reading the stored file or one fetching from the address. The base class's
 * loading state switches the loading text on and off.
 */
#include "game/services/texture/FarmTextureLoader.h"

#include <fmt/core.h>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/DataZH.h"
#include "game/services/texture/FarmTextureConfig.h"
#include "game/services/texture/FarmTextureWorkers.h"

namespace tillora {
namespace {

constexpr double kLoadingTextSize = 32;
constexpr uint32_t kLoadingTextColor = 0xFFEC0B;
constexpr GlowFilter kLoadingTextGlow{.color = 0, .alpha = 1, .blurX = 8, .blurY = 8, .strength = 12};

}  // namespace

// Changes shared state: a second loader in the same run would scale twice, taking 0.75 at a screen
// scale of 2 to 1.5 and then 3.
FarmTextureLoader::FarmTextureLoader(IFarmApplication* app)
    : TextureLoader(app, {.textureName = "_mainTexture_v_"}), farm_(app) {
  FarmTextureConfig::SCENE_SCALE *= Consts::GLINT_SCREEN_SCALE;
  FarmTextureConfig::LAND_SCALE *= Consts::GLINT_SCREEN_SCALE;
  FarmTextureConfig::FISH_SCALE *= Consts::GLINT_SCREEN_SCALE;
}

// Crop 12 at step 3 gives "Crop_12_3", which is also the file name checked in request().
std::string FarmTextureLoader::cropTextureName(int cropId, int step) { return fmt::format("Crop_{}_{}", cropId, step); }

template <class CacheWorker, class RemoteWorker, class... Details>
void FarmTextureLoader::request(const std::string& url, const std::string& textureName, Details... details) {
  if (!requestCheck(url, textureName, textureName)) return;
  Ref<WorkLoadTexture> work;
  // Checked before the address, so a stored texture loads even when the configuration is missing
  // and the address is empty.
  if (app_->hasFile(textureName)) {
    work = make<CacheWorker>(app_, textureName, /*loading=*/false);
  } else if (!url.empty()) {
    work = make<RemoteWorker>(app_, url, details...);
  } else {
    return dispatch(Event::ERROR);
  }
  // The remote worker was not given the name when made, so it must get it before it is queued.
  work->pushTextureName(textureName);
  enqueue(work);
}

void FarmTextureLoader::requestCrop(int cropId, int step) {
  const auto crop = DataZH::getCropConfigById(cropId);
  request<LoadCropFromCacheWorker, LoadCropFromRemoteWorker>(crop ? crop->getCropURL(step) : "",
                                                             cropTextureName(cropId, step), cropId, step);
}

void FarmTextureLoader::requestFish(int fishType, const std::string& linkageName) {
  const auto fish = DataZH::getFishConfigById(fishType);
  request<LoadFishFromCacheWorker, LoadFishFromRemoteWorker>(fish ? fish->getFishURL() : "", linkageName);
}

void FarmTextureLoader::requestClip(const std::string& url, const std::string& textureName) {
  request<LoadClipFromCacheWorker, LoadClipFromRemoteWorker>(url, textureName);
}

bool FarmTextureLoader::orignalHasFile(const std::string& name) const { return app_->orignalHasFile(name); }

void FarmTextureLoader::onLoadingChanged() {
  if (loading()) {
    farm_->showLoadingText("加载中...", kLoadingTextSize, kLoadingTextColor, {kLoadingTextGlow});
  } else {
    farm_->hideLoading("loadingText");
  }
}

}  // namespace tillora
