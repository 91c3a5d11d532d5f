/*
 * Implements the non-virtual half of the interface on top of the virtual getters. Module lookups
 * go through getModule(), requests through serverService() and resource calls through rsLoader(),
 * so a subclass only has to supply those objects, and must do so before the calls are used.
 */
#include "game/control/IApplication.h"

#include "game/control/IModule.h"
#include "game/control/http/IServerServices.h"
#include "game/services/resource/ResourceLoader.h"

namespace tillora {

// The caller gets a plain pointer and no ownership. The local reference ends with this call, so
// the result must not be kept beyond the unloading of the module.
IModuleAPI* IApplication::getModuleAPI(std::string_view name) const {
  auto module = getModule(name);
  return module ? module->mouduleAPI() : nullptr;
}

EventDispatcher* IApplication::runningModule(std::string_view name) const { return getModule(name).get(); }

void IApplication::request(int requestId, const RequestParams& getParams, const RequestParams& postParams,
                           ResultCallback onComplete, ErrorCallback onNetError, RequestOptions options) {
  // Thrown straight to the caller; onNetError is not used for this.
  if (!serverService()) throw std::logic_error("ServerServie Must be Initalize!!");
  // Fills in only a missing timeout: 3000 stays 3000, while an unset one becomes 10000. The
  // service's own default therefore does not apply to requests sent from here.
  options.timeout = options.timeout.value_or(kRequestTimeout);
  serverService()->request(requestId, getParams, postParams, std::move(onComplete), std::move(onNetError), options);
}

void IApplication::loadLocalBitmap(const std::string& key, const std::string& bitmapClass,
                                   Callback<Ref<BitmapData>> onLoadComplete) {
  rsLoader()->loadLocalBitmap(key, bitmapClass, std::move(onLoadComplete));
}

void IApplication::requestBitmap(const std::string& url, Callback<Ref<Bitmap>> onComplete, int width, int height) {
  rsLoader()->requestBitmap(url, std::move(onComplete), width, height);
}

bool IApplication::appendBytesToVFS(const std::string& name, std::string_view bytes) {
  return rsLoader()->appendBytesToVFS(name, bytes);
}

bool IApplication::saveVersionResource(const std::string& name, std::string_view bytes) {
  return rsLoader()->saveVersionResource(name, bytes);
}

bool IApplication::hasFile(const std::string& name) const { return rsLoader()->hasFile(name); }

bool IApplication::updateHasFile(const std::string& name) const { return rsLoader()->updateHasFile(name); }

bool IApplication::orignalHasFile(const std::string& name) const { return rsLoader()->orignalHasFile(name); }

}  // namespace tillora
