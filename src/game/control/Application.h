// The framework application: it keeps the module table, drives the running modules at every frame, and holds the
// services that a subclass creates in startup().
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/control/IApplication.h"

namespace tillora {

class Application : public virtual IApplication {
 public:
  explicit Application(std::string name = "mobile_nmx") : name_(std::move(name)) {}

  const std::string& name() const override { return name_; }
  // Throws unless overridden.
  void startup(const Ref<Sprite>& root) override;
  // Empty before startup() has set the stage and again once the root sprite is gone, because the
  // application holds it weakly.
  Ref<Sprite> appStage() const override { return appStage_.lock(); }

  void addModule(std::string_view name, ModuleFactory factory, const Ref<Container>& view, std::string url) override;
  void loadModule(std::string_view name, Callback<> completeHandler = {}, Callback<> errorHandler = {}) override;
  void unloadModule(std::string_view name) override;
  Ref<IModule> getModule(std::string_view name) const override;
  void setMainloop(bool on) override;

  void loadResource(const std::string& url, ResourceCallback onComplete, bool cacheFile = true) override;
  void loadResourceWithVersion(const std::string& url, ResourceCallback onComplete) override;
  void loadResourceWithOutCache(const std::string& url, ResourceCallback onComplete) override;

  const Ref<IServerServices>& serverService() const override { return serverService_; }
  const Ref<ResourceLoader>& rsLoader() const override { return rsLoader_; }
  const Ref<TextureLoader>& textureLoader() const override { return textureLoader_; }

  const Ref<LoginData>& loginInfo() const override { return loginInfo_; }
  void setLoginInfo(Ref<LoginData> info) override { loginInfo_ = std::move(info); }
  Ref<DeviceInfo> deviceInfo() override;

  const std::string& tokenId() const override { return tokenId_; }
  const Ref<RemoteNotifier>& remoteNotifier() const override { return remoteNotifier_; }
  bool isSupportRemoteNotifiction() const override { return supportsRemoteNotifications_; }

 protected:
  void setupRemoteNotificationService();

  // The subclass fills these in startup(). The root is the application's owner.
  Weak<Sprite> appStage_;
  // IApplication::request() throws while this is empty.
  Ref<IServerServices> serverService_;
  // The resource methods use this without a check, so startup() must set it before the first of
  // them is called.
  Ref<ResourceLoader> rsLoader_;
  Ref<TextureLoader> textureLoader_;

 private:
  // An entry stays in the table once added; loading and unloading only change its flag.
  struct Registration {
    ModuleFactory factory;
    Ref<Container> view;
    // Empty for a module without a package, whose startup() then receives a null resource.
    std::string url;
    // Set just before the module's startup() and cleared after its destroy(), so it also bars a
    // second load in between.
    bool loaded = false;
  };

  // The pointer leads into registrations_. It stays valid because std::map does not move its nodes
  // and no entry is erased.
  Registration* loadable(std::string_view name);
  void startModule(const std::string& name, const Ref<Resource>& package);
  void onFrame();
  void listenToNotifier();

  std::string name_;
  // The transparent comparison lets find() take a string_view without building a string.
  std::map<std::string, Registration, std::less<>> registrations_;
  // In the order of starting, which is also the order in which modules get their frame step.
  std::vector<Ref<IModule>> running_;
  // Written only by onFrame(), so the first pass after the loop was off reports the whole pause as
  // elapsed time.
  double lastPassTime_ = 0;
  Ref<LoginData> loginInfo_;
  Ref<DeviceInfo> deviceInfo_;
  Ref<RemoteNotifier> remoteNotifier_;
  // Says that the device offers a notification style, not that the subscription succeeded.
  bool supportsRemoteNotifications_ = false;
  std::string tokenId_;
};

}  // namespace tillora
