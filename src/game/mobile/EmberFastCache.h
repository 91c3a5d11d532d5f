// Many named blobs in one append-only file: downloaded art, rasterised frames, texture blobs. A key is written once and
// never replaced. The file is nothing but records, so opening it means scanning their heads:
//
//   uint32 offset of the next record | uint16 length of the key | key in UTF-8 | data        (big-endian)
//
// A store whose last record was cut short ends at the record before it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/mobile/VFSIndexInfo.h"
#include "runtime/core/ByteArray.h"
#include "runtime/core/Event.h"
#include "runtime/storage/File.h"

namespace tillora {

// How EmberFastCache::start() ends.
struct EFCStartupEvent {
  static constexpr EventType STARTUP_COMPLETE = "startup_complete";
  static constexpr EventType STARTUP_FAILED = "startup_failed";
};

// How EmberFastCache::close() ends.
struct EFCCloseEvent {
  static constexpr EventType CLOSE_COMPLETE = "close_complete";
  static constexpr EventType CLOSE_FAILED = "close_failed";
};

class EmberFastCache final : public EventDispatcher {
 public:
  using ReadCallback = Callback<std::optional<Bytes>>;

  static constexpr std::string_view COLSE = "close";
  static constexpr std::string_view OPENING = "opening";
  static constexpr std::string_view OPEN = "open";
  static constexpr std::string_view COLSEING = "closeing";

  // Throws std::invalid_argument unless the URL names a file and contains "vfs". Only a store in application storage
  // can be written.
  explicit EmberFastCache(std::string url);

  void start();
  // Reads that are still waiting are answered with nothing. Every store closes itself when the application exits.
  void close();

  bool hasFile(std::string_view key) const { return index_.find(key).has_value(); }
  // Answers exactly once: with nothing, at once, when the store is not open or lacks the key.
  void read(const std::string& key, ReadCallback callback);
  // False, with the store as it was, for empty bytes, a key it has, or a record that it cannot hold or write.
  bool appendByteArray(std::string_view key, std::string_view bytes);

  const std::string& url() const { return url_; }
  bool readOnly() const { return !file_.isInStorage(); }
  bool isSetup() const { return state_ == OPEN; }
  int totalFileCount() const { return index_.count(); }
  // Where the next record goes.
  uint32_t bytesTotal() const { return bytesTotal_; }

  // A memory cache of about two megabytes, shared by all stores. It keeps a copy, and hands that one to every reader.
  static void cacheBytes(const std::string& key, std::string_view bytes);
  static bool hasByteCache(const std::string& key);
  static std::shared_ptr<Bytes> readCache(const std::string& key);
  // Empties the buffer some time later, for all who still hold it. Buffers are emptied at least a second apart.
  static void recycle(const std::shared_ptr<Bytes>& bytes);

 private:
  struct Opened;
  struct PendingRead {
    uint32_t length = 0;
    std::vector<ReadCallback> callbacks;
  };

  void init() override;
  void onOpened(Opened& opened);
  void serveReads();
  void onRead(uint32_t offset, std::optional<Bytes> bytes);
  void failReads();

  std::string url_;
  File file_;
  std::string_view state_ = COLSE;
  std::shared_ptr<FileStream> stream_;  // Shared with the worker that reads.
  VFSIndexInfo index_;
  uint32_t bytesTotal_ = 0;
  std::map<uint32_t, PendingRead> reads_;  // By offset, to be served in forward sweeps.
  uint32_t readPosition_ = 0;
  bool reading_ = false;
};

}  // namespace tillora
