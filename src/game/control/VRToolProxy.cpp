/*
 * Holds the tool counts in a short list that is searched by item id. requestVRTools() fills it
 * from the server through onAnswer(), and needsLoad_ decides whether the server is asked at all;
 * updateVRTool() serves both the answer and local changes.
 */
#include "game/control/VRToolProxy.h"

#include "game/app/IFarmApplication.h"
#include "game/services/server/RequestRefs.h"
#include "runtime/core/Numbers.h"

namespace tillora {

Ref<VRToolProxy> VRToolProxy::registered() {
  return NMXProxyManager::instance().getProxy(ProxyDef::VRTOOL_PROXY).as<VRToolProxy>();
}

Ref<VRToolVO> VRToolProxy::getVRTool(int itemId) const {
  for (const auto& tool : tools_) {
    if (tool->itemId == itemId) return tool;
  }
  return nullptr;
}

int VRToolProxy::getVRToolNum(int itemId) const {
  auto tool = getVRTool(itemId);
  return tool ? tool->itemNum : 0;
}

void VRToolProxy::updateVRTool(int itemId, int count, const std::string& name, bool cover) {
  auto tool = getVRTool(itemId);
  if (tool) {
    // Adding in double avoids int overflow, and the result stops at zero: 3 with a count of -5
    // gives 0, while 7 with cover gives 7 whatever was there.
    tool->itemNum = std::max(0, cover ? count : toInt(static_cast<double>(tool->itemNum) + count));
  } else {
    tool = tools_.emplace_back(make<VRToolVO>());
    tool->itemId = itemId;
    tool->itemNum = count;
  }
  if (!name.empty()) tool->itemName = name;
}

void VRToolProxy::requestVRTools(Callback<> onSuccess) {
  if (!needsLoad_) return notify(onSuccess);
  app_.showLoading();
  app_.request(RequestRefs::CMD_GET_VTOOLS, {}, {},
               strong(this, [this, onSuccess](const RequestResultEvent& answer) { onAnswer(answer, onSuccess); }),
               strong(this, &VRToolProxy::onFailure));
}

void VRToolProxy::onAnswer(const RequestResultEvent& answer, const Callback<>& onSuccess) {
  app_.hideLoading();
  if (!answer.ok()) return;
  // Cleared only after an accepted answer, so after a failure or refusal the next call asks the
  // server again.
  needsLoad_ = false;
  if (const Value listed = answer["virtualtool"]; listed.truthy()) {
    // Emptied first so that tools missing from the new list disappear.
    tools_.clear();
    for (const Value& tool : listed.values()) {
      // Covering instead of adding means that an id listed twice, with 2 and then 3, ends at 3 and
      // not 5.
      updateVRTool(tool["id"].toInt(), tool["num"].toInt(), tool["name"].textOr(), true);
    }
  }
  notify(onSuccess);
}

void VRToolProxy::onFailure() {
  app_.hideLoading();
  app_.showAlert("系统繁忙,请稍后重试!");
}

}  // namespace tillora
