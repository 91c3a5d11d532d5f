/*
 * Keeps a table of module registrations and a separate list of running module objects. addModule()
 * fills the table, loadModule() fetches the package when there is a URL and hands over to
 * startModule(), and unloadModule() undoes the start but leaves the registration for a later load.
 * onFrame() steps the running list once setMainloop(true) has hooked it to the stage. Resource
 * calls end at the loader, and the notification set-up subscribes first and gets its token later
 * by event.
 */
#include "game/control/Application.h"

#include "game/control/IModule.h"
#include "game/debug/Debugger.h"
#include "game/managers/ModuleManager.h"
#include "game/mobile/DeviceInfo.h"
#include "game/services/resource/ResourceLoader.h"
#include "game/services/server/Hosts.h"
#include "runtime/core/Diagnostics.h"
#include "runtime/core/Json.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/device/Device.h"
#include "runtime/device/RemoteNotifier.h"
#include "runtime/display/Sprite.h"

namespace tillora {

void Application::startup(const Ref<Sprite>&) { throw std::logic_error("pls implements startup method!!"); }

void Application::addModule(std::string_view name, ModuleFactory factory, const Ref<Container>& view, std::string url) {
  // Checked before the view is renamed, so a refused duplicate leaves both the view and the first
  // registration untouched.
  if (registrations_.contains(name)) throw std::logic_error(std::string(name) + "已经被注册了!");
  if (view) view->setName(name);
  registrations_.emplace(name, Registration{std::move(factory), view, std::move(url)});
}

void Application::loadModule(std::string_view name, Callback<> completeHandler, Callback<> errorHandler) {
  // Refuses an unknown or running name before any download begins.
  const Registration* registration = loadable(name);
  if (!registration) return notify(errorHandler);

  // The module may have been started by another call while its package was loading.
  auto start = [this, name = std::string(name), completeHandler, errorHandler](const Ref<Resource>& package) {
    // A null package means that the module has no URL, which is fine; a package without data is a
    // failed download. If two calls for one name overlap in loading, both pass the first check,
    // the earlier to finish starts the module, and the later finds it loaded and goes to its
    // errorHandler.
    if ((package && !package->hasData()) || !loadable(name)) return notify(errorHandler);
    startModule(name, package);
    notify(completeHandler);
  };
  // Without a URL the module starts before loadModule() returns.
  if (registration->url.empty()) return start(nullptr);
  loadResource(registration->url, strong(this, start));
}

// Logs why not, when the module cannot be loaded.
Application::Registration* Application::loadable(std::string_view name) {
  auto found = registrations_.find(name);
  if (found != registrations_.end() && !found->second.loaded) return &found->second;
  Debugger::log("loadModule err...", std::string(name) + "模块未注册或者已经启动", LogType::ERROR);
  return nullptr;
}

void Application::startModule(const std::string& name, const Ref<Resource>& package) {
  Registration& registration = registrations_.at(name);
  // The factory runs before anything is marked, so if it throws, the name can still be loaded.
  auto module = registration.factory(name);
  // The flag and the list are updated before startup(), so code called from there already finds
  // the module through getModule(), can unload it, and cannot load the same name again.
  registration.loaded = true;
  running_.push_back(module);
  module->startup(*this, registration.view, package);
  // A module with nothing to do may unload itself as it starts.
  if (getModule(name) == module) ModuleManager::gi().registerModule(name, module);
}

void Application::unloadModule(std::string_view name) {
  // A name that is not running is ignored. The local reference keeps the module alive past the
  // erase, since its name is still read below.
  auto module = getModule(name);
  if (!module) return;
  // The module is still listed and flagged while destroy() runs, so a reload of its name from
  // there is refused.
  module->destroy();
  std::erase(running_, module);
  // at() depends on the module reporting the name that was passed to its factory. Clearing the
  // flag lets the next load make a new object.
  registrations_.at(module->name()).loaded = false;
  ModuleManager::gi().delModule(module->name());
}

Ref<IModule> Application::getModule(std::string_view name) const {
  for (const auto& module : running_) {
    if (module->name() == name) return module;
  }
  return nullptr;
}

void Application::setMainloop(bool on) {
  // Without a stage the request is dropped, not remembered, so the loop has to be switched on
  // after startup() has set the stage.
  if (!appStage_) return;
  if (on) {
    appStage_->addEventListener(Event::ENTER_FRAME, this, &Application::onFrame);
  } else {
    appStage_->removeEventListener(Event::ENTER_FRAME, this, &Application::onFrame);
  }
}

// A module that is loaded during a pass waits for the next, and one that is unloaded is passed over.
void Application::onFrame() {
  // Flooring the clock instead of the difference loses no time over many frames: passes at 16.7,
  // 33.4 and 50.1 report 16, 17 and 17, together 50.
  const double now = std::floor(loop().now());
  const int elapsed = toInt(now - std::exchange(lastPassTime_, now));
  // Walking a copy keeps the iteration valid when onGameLoop() loads or unloads modules, and its
  // references keep an unloaded module alive until the pass ends.
  for (const auto& module : std::vector(running_)) {
    if (std::ranges::find(running_, module) == running_.end()) continue;
    guarded(module->name(), [&] { module->onGameLoop(elapsed); });
  }
}

// A key that a store holds is read as it stands: rewritten, it would miss.
void Application::loadResource(const std::string& url, ResourceCallback onComplete, bool cacheFile) {
  rsLoader_->loadResource(hasFile(url) ? url : secured(url), std::move(onComplete), cacheFile);
}

// Unlike loadResource(), this does not ask the store first: the address goes through secured() in
// every case.
void Application::loadResourceWithVersion(const std::string& url, ResourceCallback onComplete) {
  rsLoader_->loadVersionResource(secured(url), std::move(onComplete));
}

void Application::loadResourceWithOutCache(const std::string& url, ResourceCallback onComplete) {
  rsLoader_->loadResouceWithOutCache(secured(url), std::move(onComplete));
}

Ref<DeviceInfo> Application::deviceInfo() {
  if (!deviceInfo_) deviceInfo_ = make<DeviceInfo>();
  return deviceInfo_;
}

void Application::setupRemoteNotificationService() {
  // The notifier is made and listened to once. A repeated call only subscribes again, so each
  // event is still handled a single time.
  if (!remoteNotifier_) {
    remoteNotifier_ = make<RemoteNotifier>();
    // The listeners are in place before subscribe(), so an event that it raises at once is not
    // missed.
    listenToNotifier();
  }
  if (RemoteNotifier::supportedNotificationStyles().empty()) {
    return Debugger::log("[RemoteNotification]:该设备不支持远程推送通知。");
  }
  supportsRemoteNotifications_ = true;
  Debugger::log("[RemoteNotification]:subscribe remote notification.");
  remoteNotifier_->subscribe();
}

void Application::listenToNotifier() {
  remoteNotifier_->addEventListener(RemoteNotifier::TOKEN, this, [this](Event& token) {
    // Until this event arrives tokenId() is empty. The log records the arrival but not the token.
    tokenId_ = token.data.textOr();
    Debugger::log("[RemoteNotification]:token received.");
  });
  remoteNotifier_->addEventListener(RemoteNotifier::NOTIFICATION, this, [](Event& notification) {
    Debugger::log("[RemoteNotification]:receiveNotification:" + toJson(notification.data));
  });
  remoteNotifier_->addEventListener(StatusEvent::STATUS, this, [](StatusEvent& status) {
    Debugger::log(fmt::format("[RemoteNotification]:subscribe failed!(level={},code={},currentTarget=RemoteNotifier)",
                              status.level, status.code));
  });
}

}  // namespace tillora
