// How many of each virtual tool, such as the materials for upgrading land, the player owns.
#pragma once

#include <string>
#include <vector>

#include "game/control/NMXProxy.h"
#include "runtime/core/Callback.h"

namespace tillora {

class IFarmApplication;
class RequestResultEvent;

struct VRToolVO final : Object {
  int itemId = 0;
  std::string itemName;
  int itemNum = 0;
};

class VRToolProxy final : public NMXProxy {
 public:
  // The proxy that the application has registered, if any.
  static Ref<VRToolProxy> registered();

  explicit VRToolProxy(IFarmApplication& app) : NMXProxy(ProxyDef::VRTOOL_PROXY), app_(app) {}

  Ref<VRToolVO> getVRTool(int itemId) const;
  int getVRToolNum(int itemId) const;
  // Adds to the count, or with `cover` replaces it. An empty name leaves the name alone.
  void updateVRTool(int itemId, int count, const std::string& name = {}, bool cover = false);

  // Calls back once the counts are known, at once if they are; not at all when the server fails or refuses.
  void requestVRTools(Callback<> onSuccess = {});
  // Makes the next requestVRTools() ask the server again.
  void resetVRToolsData() { needsLoad_ = true; }

 private:
  void onAnswer(const RequestResultEvent& answer, const Callback<>& onSuccess);
  void onFailure();

  IFarmApplication& app_;
  std::vector<Ref<VRToolVO>> tools_;
  bool needsLoad_ = true;
};

}  // namespace tillora
