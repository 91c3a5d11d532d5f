// The native picture of a game item, fitted into 60 by 60. Only the callback of the last request is answered.
#pragma once

#include <string>

#include "runtime/display/Sprite.h"

namespace tillora {

class IApplication;
class Resource;

class MaterialProxy : public Sprite {
 public:
  // Hears the picture that was added, or nothing. The proxy keeps it, so bind it with weak().
  using ShownCallback = Callback<const Ref<DisplayObject>&>;

  explicit MaterialProxy(IApplication* app) : app_(app) {}

  void setContent(int type, int id, ShownCallback callBack = {});
  // By URL, or by the name of a packaged symbol.
  void setMaterial(const std::string& sc_url, ShownCallback callBack = {});

 private:
  void onLoaded(const Ref<Resource>& resource);

  IApplication* app_;
  ShownCallback callback_;
};

}  // namespace tillora
