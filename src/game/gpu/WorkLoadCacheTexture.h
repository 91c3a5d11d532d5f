// Reads the blob stored under a cache key and decodes it into a texture of that name.
#pragma once

#include "game/gpu/WorkLoadTexture.h"

namespace tillora {

class WorkLoadCacheTexture : public WorkLoadTexture {
 public:
  using WorkLoadTexture::WorkLoadTexture;

 protected:
  void onLoadResource(const Ref<Resource>& res) override;
};

}  // namespace tillora
