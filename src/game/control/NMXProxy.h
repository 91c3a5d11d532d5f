// Named holders of data that features share. They last for the run.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/core/Object.h"

namespace tillora {

struct ProxyDef {
  static constexpr char VRTOOL_PROXY[] = "VRTool_Proxy";
};

class NMXProxy : public Object {
 public:
  explicit NMXProxy(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

 protected:
  virtual void onInit() {}

 private:
  void init() final { onInit(); }

  std::string name_;
};

class NMXProxyManager {
 public:
  static NMXProxyManager& instance();

  // Replaces any earlier proxy of that name.
  void registerProxy(const std::string& name, Ref<NMXProxy> proxy) { proxies_[name] = std::move(proxy); }
  Ref<NMXProxy> getProxy(std::string_view name) const;

 private:
  std::map<std::string, Ref<NMXProxy>, std::less<>> proxies_;
};

}  // namespace tillora
