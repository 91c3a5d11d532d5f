// A player's portrait in the GPU tree, `size` pixels square. It is white until a picture has arrived.
#pragma once

#include <string>

#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class IFarmApplication;

class HeadPic final : public gpu::Sprite {
 public:
  explicit HeadPic(IFarmApplication& app, int size = 82);

  // Calls back with or without a picture. One that arrives after another player's has been asked for is dropped.
  void load(const std::string& uin, Callback<> loadCallback = {});

 private:
  void show(Ref<gpu::Texture> texture);

  IFarmApplication& app_;
  int size_;
  Ref<gpu::Image> image_;
  std::string uin_;
};

}  // namespace tillora
