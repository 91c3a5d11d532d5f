/*
 * Runs each request as a chain of callbacks: bytes are found or downloaded, the parser decodes
 * them, and only then may they be written to a cache. start() opens the stores one after another,
 * and complete_ decides whether loadResource() looks into them. Versioned files pass by the stores
 * and are tracked in two tables: one shared by the loaders for loadVersionResource(), and
 * versions_ for saveVersionResource() and the update store's own file. Rendered pictures are built
 * on top of this, as frames stored under keys of their own.
 */
#include "game/services/resource/ResourceLoader.h"

#include <fmt/core.h>

#include <stdexcept>

#include "game/gpu/BitmapFrame.h"
#include "game/mobile/EmberFastCache.h"
#include "game/mobile/URLUtil.h"
#include "game/services/resource/LoadManager.h"
#include "game/services/resource/SafePath.h"
#include "game/services/texture/DisplayUtil.h"
#include "runtime/core/Diagnostics.h"
#include "runtime/core/Run.h"
#include "runtime/core/Text.h"
#include "runtime/display/Art.h"
#include "runtime/display/Bitmap.h"

namespace tillora {
namespace {

constexpr uint32_t kParallelDownloads = 4;

// Of ".../data_v_12.xml": "data_v_12.xml", "data_v" and "12".
struct VersionedName {
  // Splits at the last underscore. A name without one is its own name part and has an empty
  // version: "logo.png" gives "logo.png" and "".
  explicit VersionedName(std::string_view url) : fileName(URLUtil::getName(url)) {
    const size_t mark = fileName.rfind('_');
    namePart = fileName.substr(0, mark);
    if (mark == std::string::npos) return;
    version = fileName.substr(mark + 1);
    version = version.substr(0, version.rfind('.'));
  }

  std::string fileName;
  std::string namePart;
  std::string version;
};

// The versioned files on the device, by name part.
struct VersionIndex {
  std::map<std::string, VersionedName> files;
};

// Belongs to no single loader, so a file fetched through one is known to the others.
std::map<std::string, VersionedName>& versionedFiles() { return perRun<VersionIndex>().files; }

File versionFolder() { return File::storage(ResourceLoader::VERSION_FOLDER); }

File versionFile(std::string_view name) { return fileWithin(versionFolder(), name); }

void deleteVersionFile(std::string_view name) {
  if (const File file = versionFile(name); !file.isDirectory()) file.remove();
}

// Absent and malformed bytes both give null, so callers need a single check before they draw the
// picture anew.
Ref<BitmapData> decodeFrame(const Bytes* bytes) {
  if (!bytes) return nullptr;
  try {
    ByteArray buffer(*bytes);
    return BitmapFrame::fromByteArray(buffer).bmd;
  } catch (const FormatError&) {
    return nullptr;
  }
}

}  // namespace

// The folder must exist before it is listed. When two files share a name part, the one listed
// later wins.
ResourceLoader::ResourceLoader(int version, Ref<ResourceParser> parser)
    : version_(version), parser_(parser ? std::move(parser) : make<ResourceParser>()) {
  versionFolder().createDirectory();
  for (const File& file : versionFolder().list()) {
    const VersionedName name(file.name());
    versionedFiles().insert_or_assign(name.namePart, name);
  }
}

// ---- The stores.

std::string ResourceLoader::updateStoreName() const { return fmt::format("update_{}.vfs", version_); }

Ref<EmberFastCache> ResourceLoader::createUpdateStore() {
  return make<EmberFastCache>(versionFile(updateStoreName()).url());
}

// The order here is the order of opening; loadResource() still asks the packaged store first.
std::vector<Ref<EmberFastCache>> ResourceLoader::stores() const {
  std::vector stores{updateStore_, packagedStore_};
  std::erase(stores, Ref<EmberFastCache>());
  return stores;
}

void ResourceLoader::start() {
  if (!updateStore_) updateStore_ = createUpdateStore();
  if (!packagedStore_) packagedStore_ = createPackagedStore();
  if (stores().empty()) throw std::logic_error("至少要有一个VFS，才能启动AssetsManager");

  // The versions on the device must be known before deleteOldVersion() compares against them. With
  // "update_3.vfs" in the folder and a loader of version 4, the old store is deleted here, before
  // "update_4.vfs" is opened.
  for (const File& file : versionFolder().list()) {
    const VersionedName name(file.name());
    versions_[name.namePart] = name.version;
  }
  deleteOldVersion(updateStoreName());
  opening_ = true;
  openNextStore();
}

// Opens one store at a time: each STARTUP_COMPLETE comes back here, and the loop passes over those
// already set up. A failure goes to onStoreFailed() instead, so the stores after it are not tried
// and complete_ stays false.
void ResourceLoader::openNextStore() {
  for (const auto& store : stores()) {
    if (store->isSetup()) continue;
    store->addEventListener(EFCStartupEvent::STARTUP_COMPLETE, this, &ResourceLoader::openNextStore);
    store->addEventListener(EFCStartupEvent::STARTUP_FAILED, this, &ResourceLoader::onStoreFailed);
    return store->start();
  }
  // Set before the waiting callbacks run, so that what they load can already come from the stores.
  complete_ = true;
  endOpening(Event::COMPLETE);
}

void ResourceLoader::endOpening(EventType outcome) {
  opening_ = false;
  // The list is emptied before it is walked and opening_ is already false, so a callback that
  // calls afterOpening() again is served at once and does not change the list under the loop.
  for (const Callback<>& callback : std::exchange(afterOpening_, {})) guarded("resource callback", callback);
  dispatch(outcome);
}

void ResourceLoader::afterOpening(Callback<> callback) {
  if (!opening_) return callback();
  afterOpening_.push_back(std::move(callback));
}

// With complete_ cleared first, requests made from now on go to the network and are not looked up
// in stores that are closing.
void ResourceLoader::close() {
  complete_ = false;
  // Counted before any store is told to close, because a store may answer within close(). A failed
  // close counts as an answer too.
  storesClosing_ = stores().size();
  if (storesClosing_ == 0) return dispatch(Event::CLOSE);
  for (const auto& store : stores()) {
    store->addEventListener(EFCCloseEvent::CLOSE_COMPLETE, this, &ResourceLoader::onStoreClosed);
    store->addEventListener(EFCCloseEvent::CLOSE_FAILED, this, &ResourceLoader::onStoreClosed);
    store->close();
  }
}

void ResourceLoader::onStoreClosed() {
  // The test for zero keeps a surplus event from wrapping the unsigned counter and from raising
  // CLOSE twice.
  if (storesClosing_ > 0 && --storesClosing_ == 0) dispatch(Event::CLOSE);
}

bool ResourceLoader::appendBytesToVFS(std::string_view name, std::string_view bytes) {
  return updateStore_ && updateStore_->appendByteArray(name, bytes);
}

bool ResourceLoader::updateHasFile(std::string_view name) const { return updateStore_ && updateStore_->hasFile(name); }

bool ResourceLoader::orignalHasFile(std::string_view name) const {
  return packagedStore_ && packagedStore_->hasFile(name);
}

// ---- Resources.

void ResourceLoader::loadResource(const std::string& url, ResourceCallback onComplete, bool cacheFile) {
  // The inner callback copies the URL and onComplete, since it may run long after this call has
  // returned; the outer one uses references only while the call lasts.
  const auto onBytes = [&](bool store) {
    return weak(this, [this, url, store, onComplete](std::optional<Bytes> bytes) {
      deliverAndCache(url, std::move(bytes), store, onComplete);
    });
  };
  if (complete_) {
    if (const auto cached = EmberFastCache::readCache(url)) return answerFromMemory(url, *cached, onComplete);
    // Bytes read from a store are not appended to one again, but they still enter the memory cache
    // once decoded.
    if (orignalHasFile(url)) return packagedStore_->read(url, onBytes(false));
    if (updateHasFile(url)) return updateStore_->read(url, onBytes(false));
    // These bytes have arrived but are not cached yet. They are decoded once more for this caller,
    // who thus gets a resource of its own without a second download. Testing contains() first
    // keeps the look-up from adding an empty entry.
    if (const auto arrived = decoding_.contains(url) ? decoding_[url].lock() : nullptr) {
      return onBytes(cacheFile)(*arrived);
    }
  }
  download(url, onBytes(cacheFile));
}

void ResourceLoader::loadResouceWithOutCache(const std::string& url, ResourceCallback onComplete) {
  download(url, weak(this, [this, url, onComplete](std::optional<Bytes> bytes) {
             deliver(url, std::move(bytes), onComplete);
           }));
}

void ResourceLoader::answerFromMemory(const std::string& url, Bytes bytes, ResourceCallback onComplete) {
  notify(std::move(onComplete), make<Resource>(url, ResourceType::getType(url), Value::box(std::move(bytes))));
}

void ResourceLoader::parse(Bytes bytes, const std::string& url, ResourceCallback onComplete) {
  parser_->bytesToResource(std::move(bytes), url, std::move(onComplete));
}

// Calls the parser directly and not through parse(), so a subclass that overrides parse() changes
// loadResource() but neither versioned nor uncached loads.
void ResourceLoader::deliver(const std::string& url, std::optional<Bytes> bytes, ResourceCallback onComplete) {
  if (!bytes) return notify(std::move(onComplete), make<Resource>(url));
  parser_->bytesToResource(std::move(*bytes), url, std::move(onComplete));
}

void ResourceLoader::deliverAndCache(const std::string& url, std::optional<Bytes> bytes, bool store,
                                     ResourceCallback onComplete) {
  if (!bytes) return notify(std::move(onComplete), make<Resource>(url));
  // Tested on arrival, not at the request: a download begun before the stores opened is cached if
  // they are open by now, and one that outlasts close() is not.
  if (!complete_) return parse(std::move(*bytes), url, std::move(onComplete));

  // The parser takes the bytes over, so a copy is kept for the caches. The decoding callback owns
  // it; decoding_ holds only a weak pointer, which expires with that callback.
  const auto kept = std::make_shared<const Bytes>(*bytes);
  decoding_[url] = kept;
  parse(std::move(*bytes), url, strong(this, [this, url, kept, store, onComplete](const Ref<Resource>& resource) {
          const bool readable = resource->hasData();  // The caller may destroy it.
          // Unreadable bytes are forgotten before the caller hears of it, so that asking again
          // from the callback does not pick them up. Readable ones stay listed until the callback
          // is over, as they reach the memory cache only after it.
          if (!readable) decoding_.erase(url);
          notify(onComplete, resource);
          if (!readable) return;
          decoding_.erase(url);
          EmberFastCache::cacheBytes(url, *kept);
          if (store) appendBytesToVFS(url, *kept);
        }));
}

// ---- Versioned files.

void ResourceLoader::loadVersionResource(const std::string& url, ResourceCallback onComplete) {
  const VersionedName wanted(url);
  const auto known = versionedFiles().find(wanted.namePart);
  // Only an exact match of versions is read from the device: with "data_v_11.xml" recorded, a
  // request for "data_v_12.xml" is downloaded.
  if (known == versionedFiles().end() || known->second.version != wanted.version) {
    return download(url, weak(this, [this, url, onComplete](std::optional<Bytes> bytes) {
                      onVersionDownloaded(url, std::move(bytes), onComplete);
                    }));
  }
  versionFile(wanted.fileName).readAsync(weak(this, [this, url, wanted, onComplete](std::optional<Bytes> bytes) {
    deliver(url, std::move(bytes), [wanted, onComplete](const Ref<Resource>& resource) {
      if (!resource->hasData()) deleteVersionFile(wanted.fileName);
      notify(onComplete, resource);
    });
  }));
}

void ResourceLoader::onVersionDownloaded(const std::string& url, std::optional<Bytes> bytes,
                                         ResourceCallback onComplete) {
  const VersionedName name(url);
  const auto previous = versionedFiles().find(name.namePart);
  // The previous file goes only when new bytes are there, so a failed download leaves it in place.
  if (bytes && previous != versionedFiles().end() && previous->second.version != name.version) {
    deleteVersionFile(previous->second.fileName);
  }
  deliver(url, bytes, [name, bytes, onComplete](const Ref<Resource>& resource) {
    // The file is recorded only when it was decoded and written. hasData() is asked first because
    // without bytes there is no data either, so an empty optional is not dereferenced.
    if (resource->hasData() && versionFile(name.fileName).write(*bytes)) {
      versionedFiles().insert_or_assign(name.namePart, name);
    }
    notify(onComplete, resource);
  });
}

bool ResourceLoader::saveVersionResource(const std::string& name, std::string_view bytes) {
  const File file = versionFile(name);
  // Checked before anything is deleted, so a refused name leaves the recorded version alone.
  if (!file.valid()) return false;
  deleteOldVersion(name);
  return file.write(bytes);
}

void ResourceLoader::deleteOldVersion(std::string_view name) {
  const VersionedName current(name);
  const auto recorded = versions_.find(current.namePart);
  if (recorded != versions_.end() && recorded->second != current.version) {
    // Only the version is recorded, so the old name is rebuilt from the new one: "data_v_12.xml"
    // with "11" recorded gives "data_v_11.xml".
    deleteVersionFile(replaceFirst(current.fileName, "_" + current.version, "_" + recorded->second));
  }
  versions_[current.namePart] = current.version;
}

void ResourceLoader::restCache() { versionedFiles().clear(); }

// ---- Rendered pictures.

Ref<BitmapData> ResourceLoader::renderAndStore(DisplayObject& art, std::string_view key) {
  const BitmapFrame frame = DisplayUtil::cacheAsBitmap(art, 1, 1);
  appendBytesToVFS(key, frame.serialize());
  return frame.bmd;
}

void ResourceLoader::requestBitmap(const std::string& url, Callback<Ref<Bitmap>> onComplete, int width, int height) {
  if (!contains(url, ".qvf")) throw std::invalid_argument("requestBitmap方法的第一个参数必须为qvf类型的url");
  // The size is part of the key, so each size is stored apart: "ui/hero.qvf" at 100 by 80 becomes
  // "ui/hero_100x80.bmf".
  const std::string key = fmt::format("{}_{}x{}.bmf", url.substr(0, url.rfind('.')), width, height);

  // Serves both outcomes of the load below. A stored frame arrives as bytes and is decoded; a
  // movie arrives as a display object, is drawn at the size wanted and stored for next time.
  auto onLoaded = [this, key, width, height, onComplete](const Ref<Resource>& resource) {
    Ref<BitmapData> pixels = decodeFrame(resource->bytes());
    if (const auto art = resource->display()) {
      DisplayUtil::stopAll(art);
      if (width > 0) art->setWidth(width);
      if (height > 0) art->setHeight(height);
      pixels = renderAndStore(*art, key);
    }
    // Only after the drawing, since destroying a picture disposes its pixels.
    resource->destroy();
    notify(onComplete, pixels ? make<Bitmap>(pixels) : nullptr);
  };
  loadResource(hasFile(key) ? key : url, weak(this, std::move(onLoaded)));
}

void ResourceLoader::loadLocalBitmap(const std::string& key, const std::string& bitmapClass,
                                     Callback<Ref<BitmapData>> onLoadComplete) {
  // A frame that is absent or does not decode is drawn from the art symbol, so the direct call
  // with nullopt below takes the same path.
  auto answer = weak(this, [this, key, bitmapClass, onLoadComplete](std::optional<Bytes> stored) {
    const auto pixels = decodeFrame(stored ? &*stored : nullptr);
    notify(onLoadComplete, pixels ? pixels : renderAndStore(*art::create(bitmapClass), key));
  });
  if (updateHasFile(key)) return updateStore_->read(key, answer);
  answer(std::nullopt);
}

// ---- Downloads.

void ResourceLoader::download(const std::string& url, BytesCallback onDone) {
  auto& callbacks = waiting_[url];
  callbacks.push_back(std::move(onDone));
  // Someone is already waiting for this URL, so its download is under way: three requests made
  // meanwhile lead to one download and three answers.
  if (callbacks.size() > 1) return;

  if (!downloads_) {
    downloads_ = make<LoadManager>();
    downloads_->setMaxThreadCount(kParallelDownloads);
    downloads_->addEventListeners(this, &ResourceLoader::onDownloadEvent);
  }
  // Asked for as plain bytes, because decoding is left to the parser.
  downloads_->add(url, Value::map({{"type", ResourceType::BINARY}}));
  downloads_->start();
}

void ResourceLoader::onDownloadEvent(LoaderEvent& event) {
  if (!event.endsItem()) return;
  const std::string url = event.item->url;
  const Bytes* bytes = event.item->bytes();
  // An empty file counts as a failed download.
  if (!bytes || bytes->empty()) return answerWaiting(url, std::nullopt);
  parser_->netToLocal(*bytes, url,
                      weak(this, [this, url](const std::optional<Bytes>& kept) { answerWaiting(url, kept); }));
}

void ResourceLoader::answerWaiting(const std::string& url, const std::optional<Bytes>& bytes) {
  // Taken out first, so that a caller may ask again from its callback.
  const auto entry = waiting_.extract(url);
  // No entry means that the URL has been answered already.
  if (!entry) return;
  for (const BytesCallback& callback : entry.mapped()) guarded("resource callback", [&] { callback(bytes); });
}

}  // namespace tillora
