// The framework's side of the application object: the event bus of the whole game, its modules, requests and
// resources. The application lasts for the run, so everything else holds it as a plain pointer or reference.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/control/http/RequestEvent.h"
#include "runtime/core/Event.h"

namespace tillora {

class Bitmap;
class BitmapData;
class Container;
class DeviceInfo;
class IModule;
class IModuleAPI;
class IServerServices;
class RemoteNotifier;
class Resource;
class ResourceLoader;
class Sprite;
class TextureLoader;
struct LoginData;

using ModuleFactory = std::function<Ref<IModule>(const std::string& name)>;
// The resource has no data when loading failed.
using ResourceCallback = Callback<const Ref<Resource>&>;

class IApplication : public EventDispatcher {
 public:
  static constexpr int kRequestTimeout = 10000;

  virtual const std::string& name() const = 0;
  // Builds the application on `root`, which must be on the stage.
  virtual void startup(const Ref<Sprite>& root) = 0;
  virtual Ref<Sprite> appStage() const = 0;
  IApplication& app() { return *this; }

  // The application's listeners hear in the order they were added, whatever priority they ask for.
  template <class Owner, class Handler>
  void addEventListener(EventType type, Owner* owner, Handler handler, int /*priority*/ = 0) {
    EventDispatcher::addEventListener(type, owner, std::move(handler));
  }
  bool willTrigger(EventType type) const { return hasEventListener(type); }

  // Modules. A name is registered once, and `view` is renamed after it. Each load makes a new module object.
  template <class ModuleClass>
  void registerModule(std::string_view name, const Ref<Container>& view = {}, std::string url = {}) {
    addModule(
        name, [](const std::string& name) { return make<ModuleClass>(name); }, view, std::move(url));
  }
  virtual void addModule(std::string_view name, ModuleFactory factory, const Ref<Container>& view, std::string url) = 0;
  // A name that is unknown or running is logged and goes to `errorHandler`.
  virtual void loadModule(std::string_view name, Callback<> completeHandler = {}, Callback<> errorHandler = {}) = 0;
  virtual void unloadModule(std::string_view name) = 0;
  // These answer nothing unless the module is running.
  virtual Ref<IModule> getModule(std::string_view name) const = 0;
  IModuleAPI* getModuleAPI(std::string_view name) const;
  // The running module by one of its interfaces, or nullptr. Throws std::bad_cast when it lacks the interface.
  template <class Api>
  Api* moduleAs(std::string_view name) const {
    EventDispatcher* module = runningModule(name);
    return module ? &dynamic_cast<Api&>(*module) : nullptr;
  }
  // While on, every running module gets onGameLoop() at every frame.
  virtual void setMainloop(bool on) = 0;

  // Sends a game request; RequestEvent.h shows a call.
  void request(int requestId, const RequestParams& getParams = {}, const RequestParams& postParams = {},
               ResultCallback onComplete = {}, ErrorCallback onNetError = {}, RequestOptions options = {});

  // Resources, all through the resource loader. Plain "http:" addresses are fetched over the secure scheme.
  virtual void loadResource(const std::string& url, ResourceCallback onComplete, bool cacheFile = true) = 0;
  virtual void loadResourceWithVersion(const std::string& url, ResourceCallback onComplete) = 0;
  virtual void loadResourceWithOutCache(const std::string& url, ResourceCallback onComplete) = 0;
  void loadLocalBitmap(const std::string& key, const std::string& bitmapClass,
                       Callback<Ref<BitmapData>> onLoadComplete);
  void requestBitmap(const std::string& url, Callback<Ref<Bitmap>> onComplete, int width = 0, int height = 0);
  bool appendBytesToVFS(const std::string& name, std::string_view bytes);
  bool saveVersionResource(const std::string& name, std::string_view bytes);
  bool hasFile(const std::string& name) const;
  bool updateHasFile(const std::string& name) const;
  bool orignalHasFile(const std::string& name) const;

  // Empty until startup().
  virtual const Ref<IServerServices>& serverService() const = 0;
  virtual const Ref<ResourceLoader>& rsLoader() const = 0;
  virtual const Ref<TextureLoader>& textureLoader() const = 0;

  // Empty while nobody is signed in.
  virtual const Ref<LoginData>& loginInfo() const = 0;
  virtual void setLoginInfo(Ref<LoginData> info) = 0;
  virtual Ref<DeviceInfo> deviceInfo() = 0;

  // Empty and false until remote notifications have been set up.
  virtual const std::string& tokenId() const = 0;
  virtual const Ref<RemoteNotifier>& remoteNotifier() const = 0;
  virtual bool isSupportRemoteNotifiction() const = 0;

 private:
  EventDispatcher* runningModule(std::string_view name) const;
};

}  // namespace tillora
