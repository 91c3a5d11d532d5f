// The start-up step that loads the four configuration files side by side and fills their holders. A guest gets the
// copies in the package.
#pragma once

#include "game/workers/FarmWorker.h"

namespace tillora {

class LoadGameConfigWorker final : public FarmWorker {
 public:
  using FarmWorker::FarmWorker;

  void start() override;

 private:
  struct ConfigFile;

  void onLoaded(const ConfigFile& file, const Resource& resource);

  static const ConfigFile kFiles[];

  size_t awaited_ = 0;
  bool failed_ = false;
};

}  // namespace tillora
