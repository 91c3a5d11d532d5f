// Work units with which scripts load a list of files, one after another, into FarmAssetsManager's shared assets.
// A failure does not stop the rest; it makes the work end with an error.
#pragma once

#include <deque>
#include <set>
#include <string>

#include "game/workers/FarmWorker.h"

namespace tillora {

class LoadResWorker : public FarmWorker {
 public:
  // After each file, with the percentage that has loaded as data.
  static constexpr EventType PROGRESS = "loadResourceProgress";

  using FarmWorker::FarmWorker;

  // The same URL counts once.
  void addLoadURL(const std::string& url);
  void start() override;

 protected:
  // Loads the head of the queue, and then calls onLoaded().
  virtual void loadResource();
  virtual void dispatchResource(uint32_t progress) { dispatch(PROGRESS, progress); }
  void onLoaded(Value asset, bool success);
  const std::string& head() const { return queue_.front(); }

 private:
  void loadNext();

  std::set<std::string> urls_;
  std::deque<std::string> queue_;
  uint32_t total_ = 0;
  uint32_t successes_ = 0;
};

// Stores each file as the list of its frames' textures.
class LoadTextureWorker final : public LoadResWorker {
 public:
  using LoadResWorker::LoadResWorker;

 private:
  void loadResource() override;
};

}  // namespace tillora
