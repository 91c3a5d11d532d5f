// A queue of downloads, a few at a time, that decodes pictures, movies and sounds as it goes and reports through
// LoaderEvents. A URL without a scheme names a file of the package. Nothing is retried. While a transfer runs, it keeps
// the queue alive.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/resource/LoaderEvent.h"
#include "game/services/resource/Resource.h"

namespace tillora {

class LoadItem;

class LoadManager final : public EventDispatcher {
 public:
  static constexpr std::string_view STATUS_LOADING = "loading";
  static constexpr std::string_view STATUS_STOPPED = "stopped";

  // Both answer the new item, or nothing for a URL that is queued already or a place that cannot be had. `params` is a
  // map: "type" overrides the detected type, and every entry goes into the resource's properties. Nothing starts.
  Ref<Resource> add(const std::string& url, const Value& params = {}) { return addAt(url, count(), params); }
  Ref<Resource> addAt(const std::string& url, int index, const Value& params = {});
  // False for a URL that is being transferred.
  bool remove(std::string_view url);
  bool removeAt(int index);
  void removeAll();

  void start();
  // Running transfers are no longer heard, and the queue is emptied.
  void stop();

  // In flight and waiting.
  int count() const { return static_cast<int>(queue_.size()); }
  std::string_view status() const { return status_; }
  uint32_t maxThreadCount() const { return maxThreadCount_; }
  void setMaxThreadCount(uint32_t count) { maxThreadCount_ = count; }
  uint32_t loadingThreadCount() const { return loadingThreadCount_; }

  // One handler for every LoaderEvent but COMPATIBLE_COMPLETE. removeEventListeners(owner) undoes it.
  template <class Owner, class Handler>
  void addEventListeners(Owner* owner, Handler handler) {
    for (EventType type : kCommonEvents) addEventListener(type, owner, handler);
  }

 private:
  friend class LoadItem;

  static constexpr EventType kCommonEvents[] = {
      LoaderEvent::QUEUE_START,   LoaderEvent::START,         LoaderEvent::PROGRESS, LoaderEvent::QUEUE_PROGRESS,
      LoaderEvent::ID3_COMPLETE,  LoaderEvent::COMPLETE,      LoaderEvent::ERROR,    LoaderEvent::QUEUE_COMPLETE,
      LoaderEvent::QUEUE_CHANGED, LoaderEvent::STATUS_CHANGED};

  void loadNext();
  void onOpened(LoadItem& item);
  void onProgress(LoadItem& item);
  void onTags(LoadItem& item, const Value& tags);
  void onAssumedComplete(LoadItem& item);
  void onLoaded(LoadItem& item);
  void onFailed(LoadItem& item, std::string_view message);
  void endItem(LoadItem& item, bool loaded);
  LoaderEvent eventFor(EventType type, const LoadItem& item, double percentItem);
  void raiseBare(EventType type);
  void reset();

  std::vector<Ref<LoadItem>> queue_;    // Those in flight come first.
  std::vector<Ref<LoadItem>> started_;  // Those in flight, and the failed ones until the next reset.
  int loadedCount_ = 0;
  int failedCount_ = 0;
  double queuePercent_ = 0;
  std::string_view status_ = STATUS_STOPPED;
  uint32_t maxThreadCount_ = 1;
  uint32_t loadingThreadCount_ = 0;
};

}  // namespace tillora
