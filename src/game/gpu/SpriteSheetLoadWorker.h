// Loads a picture and its atlas description side by side.
#pragma once

#include <string>

#include "game/gpu/SpriteSheet.h"
#include "game/mobile/SimpleWork.h"

namespace tillora {

class Resource;

class SpriteSheetLoadWorker final : public SimpleWork {
 public:
  SpriteSheetLoadWorker(IApplication* app, std::string png, std::string xml);

  void start() override;
  // The `result`, by its type; nullptr unless the work has succeeded.
  const SpriteSheet* spriteSheet() const { return result.unbox<SpriteSheet>(); }

 private:
  void load(const std::string& url, Ref<Resource>& answer);
  void finish();

  std::string pngUrl_;
  std::string xmlUrl_;
  Ref<Resource> png_;
  Ref<Resource> xml_;
};

}  // namespace tillora
