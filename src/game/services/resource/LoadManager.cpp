/*
 * Runs a batch of items with a limited number in flight. start raises QUEUE_START and loadNext
 * fills the free slots; items report back through the on... methods, and endItem frees the slot,
 * raises the final event and calls loadNext again. Listeners may change the queue while an event
 * is raised, so endItem updates its state before the final event and looks at the queue again
 * afterwards.
 */
#include "game/services/resource/LoadManager.h"

#include <algorithm>

#include "game/services/resource/LoadItem.h"

namespace tillora {
namespace {

constexpr size_t kShortestUrl = 5;

auto findByUrl(std::vector<Ref<LoadItem>>& items, std::string_view url) {
  return std::ranges::find_if(items, [url](const Ref<LoadItem>& item) { return item->resource()->url == url; });
}

}  // namespace

Ref<Resource> LoadManager::addAt(const std::string& url, int index, const Value& params) {
  // During loading the first place belongs to an item in flight, so nothing may be put before it.
  // An index equal to count() appends.
  const bool placeTaken = index == 0 && status_ == STATUS_LOADING;
  if (index < 0 || index > count() || placeTaken || findByUrl(queue_, url) != queue_.end()) return nullptr;

  auto resource = make<Resource>(url, params["type"].textOr(ResourceType::getType(url)));
  for (const auto& [name, value] : params.entries()) resource->properties.set(name, value);
  queue_.insert(queue_.begin() + index, make<LoadItem>(resource));
  return resource;
}

bool LoadManager::remove(std::string_view url) {
  // Asked of started_, not queue_, because only that list tells a begun item from a waiting one.
  if (status_ == STATUS_LOADING && findByUrl(started_, url) != started_.end()) return false;
  const auto item = findByUrl(queue_, url);
  if (url.size() < kShortestUrl || item == queue_.end()) return false;
  queue_.erase(item);
  return true;
}

bool LoadManager::removeAt(int index) {
  if (index >= 0 && index < count()) queue_.erase(queue_.begin() + index);
  return index >= 0;
}

void LoadManager::removeAll() {
  reset();
  raiseBare(LoaderEvent::QUEUE_CHANGED);
}

void LoadManager::start() {
  if (status_ != STATUS_STOPPED || queue_.empty()) return;
  // Set before the event, so a listener that calls start again changes nothing. If a listener
  // calls stop, loadNext sees the status and begins nothing.
  status_ = STATUS_LOADING;
  raiseBare(LoaderEvent::QUEUE_START);
  loadNext();
}

void LoadManager::stop() {
  // A queue that was never started keeps its waiting items.
  if (status_ == STATUS_LOADING) removeAll();
}

void LoadManager::loadNext() {
  if (status_ != STATUS_LOADING) return;
  // This loop relies on LoadItem::start reporting nothing before it returns; a report in between
  // could change queue_ under the iteration.
  for (const Ref<LoadItem>& item : queue_) {
    if (loadingThreadCount_ >= maxThreadCount_) break;
    if (std::ranges::count(started_, item) > 0) continue;
    started_.push_back(item);
    ++loadingThreadCount_;
    item->start(*this);
  }
}

void LoadManager::onOpened(LoadItem& item) { dispatchEvent(eventFor(LoaderEvent::START, item, 0)); }

void LoadManager::onProgress(LoadItem& item) {
  // The share of the whole batch: with one item loaded, one at 50 percent and two waiting, it is
  // 150 / 4 = 37.5. Failed items stay in started_ and keep adding the percentage they had reached.
  double sum = 100.0 * loadedCount_;
  for (const Ref<LoadItem>& started : started_) sum += started->percent();
  queuePercent_ = sum / std::max(loadedCount_ + failedCount_ + count(), 1);
  dispatchEvent(eventFor(LoaderEvent::PROGRESS, item, item.percent()));
  dispatchEvent(eventFor(LoaderEvent::QUEUE_PROGRESS, item, item.percent()));
}

void LoadManager::onTags(LoadItem& item, const Value& tags) {
  LoaderEvent event = eventFor(LoaderEvent::ID3_COMPLETE, item, item.percent());
  event.id3Info = tags;
  dispatchEvent(event);
}

void LoadManager::onAssumedComplete(LoadItem& item) {
  LoaderEvent event = eventFor(LoaderEvent::COMPATIBLE_COMPLETE, item, item.percent());
  event.msg = "[LoaderManager]compatible complete";
  dispatchEvent(event);
}

void LoadManager::onLoaded(LoadItem& item) {
  std::erase(started_, &item);
  ++loadedCount_;
  // An item refused by the server also comes this way. It adds to loadedCount_, yet its final
  // event is ERROR.
  endItem(item, !item.refused());
}

void LoadManager::onFailed(LoadItem& item, std::string_view message) {
  LoaderEvent event = eventFor(LoaderEvent::ERROR, item, item.percent());
  event.msg = message;
  dispatchEvent(event);
  // After a reset the item is no longer in started_, and going on would count a failure in the
  // emptied queue.
  if (std::ranges::count(started_, Ref(&item)) == 0) return;  // A listener has emptied the queue.
  ++failedCount_;
  endItem(item, false);
}

void LoadManager::endItem(LoadItem& item, bool loaded) {
  item.detach();
  // Removed before the final event, so a listener can add the same URL again at once. With the
  // status already stopped after the last item, it can also start a new batch.
  std::erase(queue_, &item);
  if (queue_.empty()) status_ = STATUS_STOPPED;
  if (loadingThreadCount_ > 0) --loadingThreadCount_;
  dispatchEvent(eventFor(loaded ? LoaderEvent::COMPLETE : LoaderEvent::ERROR, item, 100));
  // Items added by a listener land here too: loadNext goes on only if the status is loading, and
  // QUEUE_COMPLETE is not raised this time.
  if (!queue_.empty()) return loadNext();

  LoaderEvent event = eventFor(LoaderEvent::QUEUE_COMPLETE, item, 100);
  event.percentQueue = 100;
  dispatchEvent(event);
  // A listener may have begun the next batch. After a failure, that batch goes on counting.
  if (queue_.empty() && failedCount_ == 0) reset();
}

// A snapshot of the counters at this moment. In a final event, queue_length no longer includes the
// item.
LoaderEvent LoadManager::eventFor(EventType type, const LoadItem& item, double percentItem) {
  LoaderEvent event(type);
  event.loader = this;
  event.item = item.resource();
  event.percentItem = percentItem;
  event.percentQueue = queuePercent_;
  event.queue_count = loadedCount_;
  event.fail_count = failedCount_;
  event.queue_length = count();
  return event;
}

void LoadManager::raiseBare(EventType type) {
  LoaderEvent event(type);
  event.loader = this;
  dispatchEvent(event);
}

void LoadManager::reset() {
  // Detached before the lists are cleared, so that late callbacks and timers cannot report into
  // the next batch.
  for (const Ref<LoadItem>& item : started_) item->detach();
  started_.clear();
  queue_.clear();
  loadedCount_ = failedCount_ = 0;
  loadingThreadCount_ = 0;
  queuePercent_ = 0;
  status_ = STATUS_STOPPED;
}

}  // namespace tillora
