// The run's table of loaded resources by URL, with a download queue of its own, and the look-up of art symbols by name.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/resource/Resource.h"

namespace tillora {

class LoadManager;
class LoaderEvent;
class Sprite;

class ResourceManager final : public Object {
 public:
  // Makes a new instance of an art symbol at each call.
  using ArtClass = std::function<Ref<DisplayObject>()>;

  static ResourceManager& gi();
  static ResourceManager& instance() { return gi(); }
  // Destroys all it holds; the next gi() makes a new manager.
  void destroy();

  Ref<Resource> getResource(std::string_view url) const;
  // False for a URL of up to four characters, or one that is held already.
  bool addResource(const Ref<Resource>& resource);
  // These destroy what they remove.
  bool removeResource(const std::string& url);
  void removeAll();
  std::string toString() const;

  // Both are empty when there is no such symbol, which is not reported as missing art.
  ArtClass getClass(std::string_view name) const;
  Ref<DisplayObject> getClassInstance(std::string_view name) const;

  // Without `onError`, a request whose download fails is answered by the next one that succeeds.
  void loadResource(const std::string& url, ResourceCallback onCompleted = {}, Callback<> onError = {},
                    const Value& params = {}, std::string_view resourceType = {});
  // A container that will show the picture or movie, fitted into width by height when both are given. With `autoBitmap`
  // a movie is shown as a still picture.
  Ref<Sprite> getImageOrQvf(const std::string& url, Callback<const Ref<Sprite>&> onCompleted = {}, int width = 0,
                            int height = 0, bool autoBitmap = true, Callback<> failed = {});
  // The picture enlarged or reduced to fit the limits. One that does not fit as it is loses its pixels.
  static Ref<Bitmap> fixWH(const Ref<Bitmap>& bitmap, int limitW = 670, int limitH = 800, bool smoothing = false);

  const Ref<LoadManager>& loadManager();

 private:
  template <class T, class... Args>
  friend Ref<T> make(Args&&... args);

  struct Request {
    ResourceCallback onCompleted;
    Callback<> onError;
  };

  ResourceManager() = default;
  void onLoaded(LoaderEvent& event);
  void onFailed(LoaderEvent& event);

  std::map<std::string, Ref<Resource>, std::less<>> resources_;
  std::map<std::string, std::vector<Request>> requests_;  // By URL.
  Ref<LoadManager> loadManager_;
};

}  // namespace tillora
