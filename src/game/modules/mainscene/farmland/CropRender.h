// Keeps the picture of one plot's crop in the farm's crop layer. It is never on the stage itself. The pictures of the
// growing phases come from the texture loader, and are shared by all plots that show the same crop in the same phase.
#pragma once

#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class BadThingsView;
class IFarmApplication;
class SingleTexture;
class SoilRender;
class TextureLoadEvent;

// An image that keeps a shared texture loaded while it lives and, unlike a GlintImage, never frees it under the others.
class CropPicture final : public gpu::Image {
 public:
  explicit CropPicture(Ref<SingleTexture> texture);
  ~CropPicture() override { release(); }

  // Empty once it is disposed.
  const Ref<SingleTexture>& singleTexture() const { return shared_; }
  void dispose() override;

 private:
  void release();

  Ref<SingleTexture> shared_;
};

class CropRender final : public gpu::Sprite {
 public:
  CropRender(IFarmApplication& app, Container& container, Ref<SoilRender> soil);

  // Crop 0 is none. `onLoadComplete` runs when the picture is on the stage; and, while the picture is awaited, whenever
  // the loader delivers another or fails.
  void loadCrop(int cropId, int phase, Callback<> onLoadComplete = {});
  void setWeed(int count);
  void setPest(int count);
  void setPestAndWeed(int pests, int weeds);
  void destory();

  int step() const { return step_; }
  int getAssetStep() const;
  Ref<SingleTexture> getSnapshotTexture() const { return picture_ ? picture_->singleTexture() : nullptr; }
  // Empty while none shows.
  Ref<gpu::Image> cropImg() const { return picture_ && picture_->parent() ? picture_ : nullptr; }

 private:
  void init() override;
  void awaitPicture();
  void stopWaiting();
  void onDelivery(TextureLoadEvent& delivery);
  void onOtherOutcome();
  void showCentered(std::string_view textureName);
  void show(const Ref<SingleTexture>& texture);
  void dropPicture();

  IFarmApplication& app_;
  Weak<Container> container_;
  Ref<SoilRender> soil_;
  Ref<CropPicture> picture_;  // Off the stage, it still holds its texture until the next one is there.
  Ref<BadThingsView> overlay_;
  Callback<> onLoadComplete_;
  std::string awaitedName_;
  int cropId_ = -1;
  int step_ = -1;
};

}  // namespace tillora
