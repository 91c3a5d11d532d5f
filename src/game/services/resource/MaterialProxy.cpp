/*
 * Turns an item or a URL into a fitted child picture: setContent looks up the URL, setMaterial
 * asks the application for it, and onLoaded adds the result.
 */
#include "game/services/resource/MaterialProxy.h"

#include "game/configs/DataZH.h"
#include "game/control/IApplication.h"
#include "game/services/resource/Resource.h"
#include "game/utils/CommonUtil.h"

namespace tillora {
namespace {

constexpr int kBoxSize = 60;

}  // namespace

void MaterialProxy::setContent(int type, int id, ShownCallback callBack) {
  setMaterial(DataZH::getItemURL(id, type), std::move(callBack));
}

void MaterialProxy::setMaterial(const std::string& sc_url, ShownCallback callBack) {
  // Stored before the request, so that even an immediate answer finds it.
  callback_ = std::move(callBack);
  app_->loadResource(sc_url, strong(this, &MaterialProxy::onLoaded));
}

void MaterialProxy::onLoaded(const Ref<Resource>& resource) {
  const auto picture = resource->display();
  if (picture) CommonUtil::scaleNativeDisplay(addChild(picture), kBoxSize, kBoxSize, true);
  // Also called when there is no picture, so the caller learns of a failure.
  notify(callback_, picture);
}

}  // namespace tillora
