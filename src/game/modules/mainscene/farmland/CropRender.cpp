/*
 * Chooses and shows one plot's crop picture. loadCrop() ends any earlier wait and then takes one
 * of three ways: no picture, a ready one for seed or withered crops, or a wait for the texture
 * loader. Loader events reach all waiting plots, and each picks out its own by awaitedName_. A set
 * of open requests, shared between plots, keeps them from asking twice for the same picture. All
 * ways meet in show(), which replaces the old picture and reports completion.
 */
#include "game/modules/mainscene/farmland/CropRender.h"

#include <fmt/core.h>

#include <set>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/CropConfig.h"
#include "game/gpu/BatchTexture.h"
#include "game/gpu/SingleTexture.h"
#include "game/gpu/TextureLoadEvent.h"
#include "game/modules/mainscene/farmland/BadThingsView.h"
#include "game/modules/mainscene/farmland/SoilRender.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/services/texture/FarmTextureLoader.h"
#include "game/services/texture/TextureConsts.h"
#include "runtime/core/Run.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

// The share of its size on the farm at which the loader draws a crop.
constexpr double kCropTextureScale = 0.7;

// The pictures that some plot has asked the loader for.
struct LoadingCropInfo {
  std::set<std::string> names;
};

std::set<std::string>& openRequests() { return perRun<LoadingCropInfo>().names; }

}  // namespace

// The base class is built before shared_, so the texture is still there to be read when Image
// needs it and is moved only afterwards.
CropPicture::CropPicture(Ref<SingleTexture> texture) : Image(texture->texture()), shared_(std::move(texture)) {
  if (shared_->uploaded()) shared_->setUseCount(shared_->useCount() + 1);
}

void CropPicture::dispose() {
  release();
  Image::dispose();
}

void CropPicture::release() {
  // Emptying shared_ first means that dispose() followed by the destructor lowers the count only
  // once.
  const Ref<SingleTexture> texture = std::exchange(shared_, nullptr);
  if (texture && texture->uploaded()) texture->setUseCount(texture->useCount() - 1);
}

CropRender::CropRender(IFarmApplication& app, Container& container, Ref<SoilRender> soil)
    : app_(app), container_(&container), soil_(std::move(soil)) {}

void CropRender::init() {
  gpu::Sprite::init();
  setTouchable(false);
  const auto loader = app_.mainTextureLoader();
  overlay_ = addChild(make<BadThingsView>(loader ? loader->mainTexture() : nullptr));
  overlay_->setTouchable(false);
}

void CropRender::destory() {
  stopWaiting();
  // The picture is a child of the container, so disposing this sprite would not remove it.
  dropPicture();
  overlay_ = nullptr;
  dispose();
}

int CropRender::getAssetStep() const { return CropConfig::getAssetSetp(step_); }

void CropRender::loadCrop(int cropId, int phase, Callback<> onLoadComplete) {
  // Ends the wait for the previous crop, whose callback is then replaced below without being run.
  stopWaiting();
  cropId_ = cropId;
  step_ = phase;
  onLoadComplete_ = std::move(onLoadComplete);
  if (picture_) {
    killTweensOf(picture_);
    picture_->removeFromParent();
  }

  if (cropId == 0) {
    // With no crop there is nothing to wait for, so the callback runs at once.
    show(nullptr);
  } else if (getAssetStep() <= 0) {
    // Asset step 0 is the seed and a negative one the withered plant.
    showCentered(getAssetStep() == 0 ? TextureConsts::PLANTSEED : TextureConsts::PLANTWITHER);
  } else {
    awaitPicture();
  }
}

// The loader may deliver, or fail, before it returns.
void CropRender::awaitPicture() {
  const auto loader = app_.mainTextureLoader();
  // The name and both listeners have to be in place before the request, since onDelivery()
  // compares against the name.
  awaitedName_ = FarmTextureLoader::cropTextureName(cropId_, getAssetStep());
  loader->addEventListener(TextureLoadEvent::COMPLETE, this, &CropRender::onDelivery);
  loader->addEventListener(Event::ERROR, this, &CropRender::onOtherOutcome);
  // If two plots want the same picture, the first insert succeeds and sends the request; the
  // second fails, and that plot only listens.
  if (openRequests().insert(awaitedName_).second) loader->requestCrop(cropId_, getAssetStep());
}

void CropRender::stopWaiting() {
  if (awaitedName_.empty()) return;
  // An empty awaitedName_ means not waiting. Taking the name out of the shared set lets the next
  // plot that needs the picture ask for it again.
  openRequests().erase(std::exchange(awaitedName_, {}));
  if (const auto loader = app_.mainTextureLoader()) loader->removeEventListeners(this);
}

void CropRender::onDelivery(TextureLoadEvent& delivery) {
  const auto texture = delivery.texture.as<SingleTexture>();
  if (!texture || texture->name() != awaitedName_) return onOtherOutcome();
  // The wait ends before show(), which may run the callback, so the callback finds no wait open.
  stopWaiting();
  show(texture);
  picture_->setPivot(texture->pivotX(), texture->pivotY());
  // Undoes the loader's reduced drawing size: at screen scale 1.4 the factor is 1.4 / 0.7 = 2.
  picture_->setScale(Consts::GLINT_SCREEN_SCALE / kCropTextureScale);
  picture_->setPosition(soil_->position());
}

// A failure does not say which picture it is about, so the wait goes on.
void CropRender::onOtherOutcome() {
  if (awaitedName_.empty()) return;
  // Only the shared entry goes. The awaited name and the listeners stay, so a later delivery of
  // this picture is still accepted.
  openRequests().erase(awaitedName_);
  notify(onLoadComplete_);
}

void CropRender::showCentered(std::string_view textureName) {
  const auto texture = FarmAssetsManager::getBatchTexture(textureName);
  show(texture);
  if (!picture_) return;
  // These textures use their pivot with the opposite sign to the loader's, and stand at the soil's
  // center() rather than its position().
  picture_->setPivot(-texture->pivotX(), -texture->pivotY());
  picture_->setScale(texture->scaleX(), texture->scaleY());
  picture_->setPosition(soil_->center());
}

void CropRender::show(const Ref<SingleTexture>& texture) {
  dropPicture();
  if (!texture || !texture->texture()) return notify(onLoadComplete_);

  picture_ = make<CropPicture>(texture);
  picture_->setName(fmt::format("crop{}.{}", soil_->index, texture->name()));
  picture_->setTouchable(false);
  // Registered before addChild(), which may raise the event at once. If the container is off the
  // stage, the callback waits until it gets there. The listener removes itself, so the callback
  // runs once.
  picture_->addEventListener(Event::ADDED_TO_STAGE, this, [this] {
    picture_->removeEventListeners(this);
    notify(onLoadComplete_);
  });
  container_->addChild(picture_);
}

void CropRender::dropPicture() {
  if (const auto picture = std::exchange(picture_, nullptr)) picture->removeFromParent(true);
}

void CropRender::setWeed(int count) {
  if (overlay_) overlay_->setWeedNum(count);
}

void CropRender::setPest(int count) {
  if (overlay_) overlay_->setPestNum(count);
}

void CropRender::setPestAndWeed(int pests, int weeds) {
  setWeed(weeds);
  setPest(pests);
}

}  // namespace tillora
