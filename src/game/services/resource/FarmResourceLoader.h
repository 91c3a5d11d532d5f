// The game's resource loader. It also asks the store that ships in the package, and parses what it has in memory.
#pragma once

#include "game/services/resource/ResourceLoader.h"

namespace tillora {

class FarmResourceLoader final : public ResourceLoader {
 public:
  using ResourceLoader::ResourceLoader;

 private:
  Ref<EmberFastCache> createPackagedStore() override;
  void answerFromMemory(const std::string& url, Bytes bytes, ResourceCallback onComplete) override;
  void parse(Bytes bytes, const std::string& url, ResourceCallback onComplete) override;
};

}  // namespace tillora
