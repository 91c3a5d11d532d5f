// Where views get the packaged textures and sound effects. There is one asset set for each scene, loaded when the scene
// is entered and freed when it is left; look-ups search the sets that exist. A name that the art lacks is reported as
// missing art, except by the find... forms, which are for names that need not be there.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace tillora {

class Bitmap;
class BitmapData;
class DisplayObject;
class IFarmApplication;
class SingleTexture;
class SoundChannel;

namespace gpu {
class AssetSet;
class Texture;
}  // namespace gpu

// The scale at which a texture is shown: Consts::GLINT_SCREEN_SCALE, Consts::GLINT_SCREEN_SCALE_V, or 1.
enum class TextureScale { Screen, ScreenVertical, One };

class FarmAssetsManager {
 public:
  // Hears the fraction loaded, always below 1.
  using ProgressCallback = Callback<double>;
  // For playSeaSoundEff(): until the caller stops it.
  static constexpr int ENDLESS = std::numeric_limits<int32_t>::max();

  // Also starts loading the common sounds.
  static void initialize(IFarmApplication* app);
  static IFarmApplication* app();

  // A set that exists calls back at once, even while it is still loading; the common sounds then do not call back.
  static void loadCommonSound(Callback<> onComplete = {});
  static void loadLoginTexture(Callback<> onComplete = {}, ProgressCallback onProgress = {});
  static void loadCommonTexture(Callback<> onComplete = {});
  // Sets resLoadComplete when it is done.
  static void loadSubTexture(Callback<> onComplete = {}, ProgressCallback onProgress = {});
  // Loads nothing while resLoadComplete is set, so clear that after loadSubTexture(). Sets it when it is done.
  static void loadMainTexture(Callback<> onComplete = {}, ProgressCallback onProgress = {});
  static void loadSeaPoolTexture(Callback<> onComplete = {}, ProgressCallback onProgress = {}, int gunId = 1);
  static void loadMineTexture(Callback<> onComplete = {}, ProgressCallback onProgress = {});

  static void disposeLoginTexture();
  static void disposeCommonTexture();
  // Also clears resLoadComplete.
  static void disposeMainTexture();
  static void disposeSubTexture();
  static void disposeSeaPoolTexture();
  static void disposeMineTexture();

  // A new wrapper at every call, with the region's pivot, scale and grid; for an unknown name it holds no texture.
  // The login set is not searched.
  static Ref<SingleTexture> getBatchTexture(std::string_view name, TextureScale scale = TextureScale::Screen);
  // Empty for an unknown name.
  static Ref<SingleTexture> findBatchTexture(std::string_view name, TextureScale scale = TextureScale::Screen);
  // The frames "name_0", "name_1" and so on: as many as there are textures whose names begin with `name`, so a longer
  // name of the same set adds a frame without a texture. The mine set is not counted.
  static std::vector<Ref<SingleTexture>> getBatchTextures(std::string_view name,
                                                          TextureScale scale = TextureScale::Screen);
  static std::vector<Ref<SingleTexture>> findBatchTextures(std::string_view name,
                                                           TextureScale scale = TextureScale::Screen);
  // From any set, the login set included; empty for an unknown name.
  static Ref<gpu::Texture> getTexture(std::string_view name);
  static Ref<gpu::Texture> findTexture(std::string_view name);
  // From the first set that has any, the mine set apart. None is no problem.
  static std::vector<Ref<gpu::Texture>> getTextures(std::string_view prefix);

  // Pictures of items. For an item without a picture address these never call back.
  // The bitmap gets its pixels later, with `size` as its longer side when that is above 0; it stays empty on failure.
  static Ref<Bitmap> getNativeIcon(int type, int id, Callback<const Ref<Bitmap>&> onLoaded = {}, double size = 0);
  static void loadTextureByNetwork(int type, int id, Callback<const Ref<gpu::Texture>&> callback);
  static void getNativeDisplayByRemote(int type, int id, Callback<const Ref<DisplayObject>&> callback);
  static std::string getNatImageUrl(int type, int id);
  static std::string getNatImageUrl2(std::string_view kind, int id);
  static void loadBitmapByEmbed(const std::string& cachKey, const std::string& bmdClass,
                                Callback<Ref<BitmapData>> onComplete);

  // Silent unless the player has sound switched on.
  static void playSound(std::string_view name);
  static Ref<SoundChannel> playSeaSoundEff(std::string_view name, int loop = 0);

  // Anything that features share by name. A missing or falsy value reads as null.
  static void setAsset(std::string_view key, Value value);
  static Value getAsset(std::string_view key);
  // Without a key, removes all.
  static void delAsset(std::string_view key = {});

  // Each is empty before it is loaded and after it is disposed.
  static Ref<gpu::AssetSet> loginAssetManager;
  static Ref<gpu::AssetSet> commonAssetManager;
  static Ref<gpu::AssetSet> commonSoundManager;
  static Ref<gpu::AssetSet> mainAssetManager;
  static Ref<gpu::AssetSet> subAssetManager;
  static Ref<gpu::AssetSet> seaPoolAssetManager;
  static Ref<gpu::AssetSet> mineAssetManager;

  static bool resLoadComplete;
  // The resource loader and the texture loader have started; later logins skip that.
  static bool systemLoaderComplete;
  // When the latest timed load began, on the loop's clock.
  static double loadTime;
};

}  // namespace tillora
