/*
 * Works through a queue of URLs, one load at a time: each answer removes the head, stores the
 * asset, reports the progress and starts the next load. The work completes only if every queued
 * file succeeded. An empty queue completes at once, as 0 equals 0.
 */
#include "game/workers/LoadResWorker.h"

#include "game/debug/Debugger.h"
#include "game/gpu/SingleTexture.h"
#include "game/modules/scripts/ScriptUtil.h"
#include "game/services/resource/Resource.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/StringUtil.h"

namespace tillora {

void LoadResWorker::addLoadURL(const std::string& url) {
  // A loaded URL stays in the set and is not queued again, while a failed one is erased and may
  // be.
  if (urls_.insert(url).second) queue_.push_back(url);
  successes_ = 0;
  total_ = static_cast<uint32_t>(queue_.size());
}

void LoadResWorker::start() {
  FarmWorker::start();
  loadNext();
}

void LoadResWorker::loadNext() {
  if (!queue_.empty()) return loadResource();
  successes_ == total_ ? workComplete() : workError();
}

void LoadResWorker::loadResource() {
  app().loadResource(std::string(head()),
                     strong(this, [this](const Ref<Resource>& file) { onLoaded(file, file->hasData()); }));
}

void LoadResWorker::onLoaded(Value asset, bool success) {
  if (queue_.empty()) return;
  // A copy, because head() refers into the queue and the next line removes that entry.
  const std::string url = head();
  queue_.pop_front();
  if (success) {
    ++successes_;
  } else {
    urls_.erase(url);
    Debugger::log("load failed", url, LogType::ERROR);
  }
  FarmAssetsManager::setAsset(StringUtil::getCacheKeyByURL(url), std::move(asset));
  // Whole percent, rounded down: 2 of 3 gives 66. Failed files add nothing, so a run with failures
  // ends below 100.
  dispatchResource(successes_ * 100 / total_);
  loadNext();
}

void LoadTextureWorker::loadResource() {
  ScriptUtil::getTexturesByURL(
      std::string(head()), strong(this, [this](const ScriptUtil::Frames& frames) {
        onLoaded(frames.empty() ? Value(nullptr) : Value::list({frames.begin(), frames.end()}), !frames.empty());
      }));
}

}  // namespace tillora
