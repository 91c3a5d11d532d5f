// The game's texture loader. Beyond its base it knows the growth pictures of crops, the clips of pond fish and the
// clips of any art file. Each is drawn once, stored under its texture name, and read from there ever after.
//
// Results come as events (see TextureLoader). While art is being fetched, a loading text covers the scene.
#pragma once

#include <string>

#include "game/gpu/TextureLoader.h"

namespace tillora {

class IFarmApplication;

class FarmTextureLoader final : public TextureLoader {
 public:
  // Also multiplies the scales of FarmTextureConfig by the screen's.
  explicit FarmTextureLoader(IFarmApplication* app);

  // "Crop_7_4".
  static std::string cropTextureName(int cropId, int step);

  // A crop or fish that has no art raises Event::ERROR at once.
  // A SingleTexture named by cropTextureName(), for the steps 1 to 5.
  void requestCrop(int cropId, int step);
  // A BatchTexture with the frames of the clip `linkageName`, such as "FS_05_1_0".
  void requestFish(int fishType, const std::string& linkageName);
  // A BatchTexture. The clips of "flower_v_2.qvf" are "FLOWER_0", "FLOWER_1" and so on.
  void requestClip(const std::string& url, const std::string& textureName);

  bool orignalHasFile(const std::string& name) const;

 private:
  template <class CacheWorker, class RemoteWorker, class... Details>
  void request(const std::string& url, const std::string& textureName, Details... details);
  void onLoadingChanged() override;

  IFarmApplication* farm_;
};

}  // namespace tillora
