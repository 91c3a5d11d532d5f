// Services written for scripts, which the game's own features use as well: the table of fetched resources and script
// instances, art as GPU textures, and game requests addressed by URL. Every callback is answered exactly once.
//
//   ScriptUtil::requestByURL(url, {}, {{"act", "record"}}, strong(this, &Panel::onAnswer), {}, true);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/control/http/RequestEvent.h"
#include "game/gpu/DrawSetting.h"

namespace tillora {

class DisplayObject;
class IFarmApplication;
class MovieClip;
class Resource;
class SingleTexture;
class TextureClip;
namespace gpu {
class Image;
class Texture;
}  // namespace gpu

class ScriptUtil {
 public:
  // Empty when the art could not be had.
  using Frames = std::vector<Ref<SingleTexture>>;
  using FramesCallback = Callback<const Frames&>;
  // Also gets the texture name, which is empty after a failure.
  using NamedFramesCallback = Callback<const Frames&, const std::string&>;
  using ClipCallback = Callback<const Ref<TextureClip>&>;

  static constexpr int kRequestTimeout = 15000;

  // Set when the application starts.
  static IFarmApplication* app;

  // The resource table is there from initialize(), at a player's login, to destory(). Without it nothing is stored.
  static void initialize();
  static void destory();
  static void setRes(std::string_view key, Value data);
  // Null when nothing, or something falsy, is stored. A key with "http:" is looked up with "https:".
  static Value getRes(std::string_view key);
  // Fetches over the secure scheme, and stores the resource under its URL.
  static void getResourceByURL(const std::string& url, Callback<const Ref<Resource>&> callback = {});

  // Empty for no object, or one without extent.
  static Ref<gpu::Texture> getTextureByDisplayObject(const Ref<DisplayObject>& display, bool smoothing = false);
  static Ref<gpu::Image> getImageByDisplayObject(const Ref<DisplayObject>& display);
  static void getTextureByURL(const std::string& url, Callback<const Ref<gpu::Texture>&> callback);
  static void getImageByURL(const std::string& url, Callback<const Ref<gpu::Image>&> callback);

  // Through the texture loader, which then keeps the atlas. Art that is a single picture counts as a failure, and so
  // does any failure of the loader meanwhile.
  static void getTexturesByURL(const std::string& url, FramesCallback onComplete);
  static void getTextureClipByURL(const std::string& url, ClipCallback onComplete, int fps = 24);

  // A clip is rasterised once in a run for each name. The first passes the name only with frames it had already.
  static void getTexturesByDisplay(const Ref<MovieClip>& display, const std::string& textureName,
                                   const DrawSetting& setting, NamedFramesCallback callback);
  // Also writes the atlas to "<textureName>.vfs" in storage. A name that is no plain file name fails.
  static void getTexturesByDisplayCallback(const Ref<MovieClip>& display, const std::string& textureName,
                                           const DrawSetting& setting, NamedFramesCallback callback);

  // The queue of clips that are converted one at a time. A URL that was queued before in this run is ignored, and its
  // callback dropped.
  static void addClip(const std::string& url, int fps, ClipCallback callback);
  static void converClipByURL(const std::string& url, int fps, ClipCallback callback);
  // Works through the queue, and calls back when it is empty.
  static void converClip(Callback<> callback);

  static void requestByURL(const std::string& url, const RequestParams& getParams = {},
                           const RequestParams& postParams = {}, ResultCallback onComplete = {},
                           ErrorCallback onError = {}, bool showLoading = false, int timeout = kRequestTimeout);
};

}  // namespace tillora
