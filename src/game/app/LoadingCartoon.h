// The black screen with a cartoon in its corner that covers the GPU scene while the account is switched. It shows from
// the moment it is made, keeps itself, and goes on "removeGrilLoading" or "loadingCompelte".
#pragma once

#include "runtime/gpu/Sprite.h"

namespace tillora {

class IFarmApplication;

class LoadingCartoon final : public gpu::Sprite {
 public:
  explicit LoadingCartoon(IFarmApplication& app) : app_(app) {}

  void showCartoon();
  void destory();

 private:
  void init() override;

  IFarmApplication& app_;
};

}  // namespace tillora
