// Turns a URL or cache key into a Resource: from the memory cache, else from the update store, else from the network.
// What it downloads it keeps in the update store, and never refreshes: changed art needs a new URL or a new loader
// version. Versioned files ("name_v_12.xml") are plain files beside the store, replaced when their version changes.
//
// Every request is answered exactly once, possibly before the call returns; a failure is a resource without data.
// As a work unit it opens its stores. Until they are open everything comes from the network and nothing is cached.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/mobile/IWork.h"
#include "game/services/resource/ResourceParser.h"

namespace tillora {

class BitmapData;
class EmberFastCache;
class LoadManager;
class LoaderEvent;

class ResourceLoader : public IWork {
 public:
  // In application storage.
  static constexpr char VERSION_FOLDER[] = "Caches/version/";

  explicit ResourceLoader(int version, Ref<ResourceParser> parser = nullptr);

  void start() override;
  void dispose() override {}
  // Whether every store is open.
  bool complete() const { return complete_; }
  // Calls back at once, unless the stores are being opened: then as soon as that has ended, well or badly.
  void afterOpening(Callback<> callback);
  // Raises Event::CLOSE when every store has answered.
  void close();

  // With `cacheFile` false a download goes to the memory cache only.
  void loadResource(const std::string& url, ResourceCallback onComplete, bool cacheFile = true);
  void loadResouceWithOutCache(const std::string& url, ResourceCallback onComplete);

  void loadVersionResource(const std::string& url, ResourceCallback onComplete);
  // The name may hold sub-folders. False when it would lead out of the version folder or the write fails.
  bool saveVersionResource(const std::string& name, std::string_view bytes);
  // Forgets which versioned files there are, so that each is fetched again.
  static void restCache();

  // A movie drawn at a size (0 keeps its own) and cached as pixels; empty when it cannot be had. Throws
  // std::invalid_argument for any other kind of URL.
  void requestBitmap(const std::string& url, Callback<Ref<Bitmap>> onComplete, int width = 0, int height = 0);
  // The pixels of the packaged art symbol `bitmapClass`, cached under `key`.
  void loadLocalBitmap(const std::string& key, const std::string& bitmapClass,
                       Callback<Ref<BitmapData>> onLoadComplete);

  // False when the update store is not open, the bytes are empty or the name is taken.
  bool appendBytesToVFS(std::string_view name, std::string_view bytes);
  bool hasFile(std::string_view name) const { return orignalHasFile(name) || updateHasFile(name); }
  bool updateHasFile(std::string_view name) const;
  // Whether the packaged store has it.
  bool orignalHasFile(std::string_view name) const;

 protected:
  virtual Ref<EmberFastCache> createUpdateStore();
  // The read-only store that is asked before the update store, if there is one.
  virtual Ref<EmberFastCache> createPackagedStore() { return nullptr; }
  virtual void answerFromMemory(const std::string& url, Bytes bytes, ResourceCallback onComplete);
  virtual void parse(Bytes bytes, const std::string& url, ResourceCallback onComplete);

 private:
  std::string updateStoreName() const;
  std::vector<Ref<EmberFastCache>> stores() const;
  void openNextStore();
  void onStoreFailed() { endOpening(Event::ERROR); }
  void endOpening(EventType outcome);
  void onStoreClosed();
  void deleteOldVersion(std::string_view name);

  void deliverAndCache(const std::string& url, std::optional<Bytes> bytes, bool store, ResourceCallback onComplete);
  void deliver(const std::string& url, std::optional<Bytes> bytes, ResourceCallback onComplete);
  void onVersionDownloaded(const std::string& url, std::optional<Bytes> bytes, ResourceCallback onComplete);
  Ref<BitmapData> renderAndStore(DisplayObject& art, std::string_view key);

  void download(const std::string& url, BytesCallback onDone);
  void onDownloadEvent(LoaderEvent& event);
  void answerWaiting(const std::string& url, const std::optional<Bytes>& bytes);

  int version_;
  Ref<ResourceParser> parser_;
  Ref<EmberFastCache> updateStore_;
  Ref<EmberFastCache> packagedStore_;
  Ref<LoadManager> downloads_;
  std::map<std::string, std::vector<BytesCallback>> waiting_;  // By URL.
  std::map<std::string, std::string> versions_;                // By the name part of a file name.
  // Files that have arrived and are being decoded. They are cached only when that succeeds.
  std::map<std::string, std::weak_ptr<const Bytes>> decoding_;
  std::vector<Callback<>> afterOpening_;
  size_t storesClosing_ = 0;
  bool opening_ = false;
  bool complete_ = false;
};

}  // namespace tillora
