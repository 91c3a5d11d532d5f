/*
 * Runs each store as a state machine around one file. start() has a worker scan the records into
 * an Opened, whose stream, index and end onOpened() takes over. Appends write at bytesTotal_ on
 * the calling thread, while reads queue in reads_ and go to a worker one at a time: serveReads()
 * starts one, onRead() answers it and starts the next. close() fails the reads that still wait.
 * The memory cache and the recycler of buffers are independent of any store's state.
 */
#include "game/mobile/EmberFastCache.h"

#include "runtime/core/Diagnostics.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Random.h"
#include "runtime/core/Run.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/device/Device.h"

namespace tillora {
namespace {

constexpr uint32_t kHeadSize = 6;
constexpr size_t kMaxKeyLength = std::numeric_limits<int16_t>::max();
constexpr uint64_t kMaxStoreSize = std::numeric_limits<int32_t>::max();
// Enough to get a head and almost any key with one read.
constexpr uint64_t kHeadReadAhead = 160;
constexpr double kMissingFileDelay = 10;

// Indexes the whole records and answers where the last of them ends; nothing when the file cannot be read.
std::optional<uint32_t> scanRecords(const FileStream& stream, VFSIndexInfo& index) {
  const uint64_t size = std::min(stream.size(), kMaxStoreSize);
  uint32_t start = 0;
  while (start + kHeadSize <= size) {
    std::optional<Bytes> bytes = stream.read(start, std::min(kHeadReadAhead, size - start));
    if (!bytes) return std::nullopt;
    ByteArray head(std::move(*bytes));
    const uint32_t next = head.readUint32();
    const uint16_t keyLength = head.readUint16();
    // A record at 0 with a two-byte key and ten bytes of data has its data at 8 and its successor
    // at 18.
    const uint32_t dataOffset = start + kHeadSize + keyLength;
    // A head that contradicts itself or points past the end marks a torn tail. As `next` is at
    // least `dataOffset` from here on, `start` grows by six or more each time round and the loop
    // ends.
    if (keyLength > kMaxKeyLength || next < dataOffset || next > size) break;

    const FileInfo place{dataOffset, next - dataOffset};
    // Of 160 bytes read, 154 follow the head; a longer key needs a read of its own.
    if (keyLength <= head.bytesAvailable()) {
      index.add(std::string_view(head.bytes()).substr(kHeadSize, keyLength), place);
    } else if (const std::optional<Bytes> longKey = stream.read(start + kHeadSize, keyLength)) {
      index.add(*longKey, place);
    } else {
      return std::nullopt;
    }
    start = next;
  }
  return start;
}

struct MemoryCache {
  static constexpr size_t kCapacity = 2'000'000;

  // The size is noted apart, because a reader may have the buffer emptied.
  struct Entry {
    std::shared_ptr<Bytes> bytes;
    size_t size;
  };

  void dropMoreThan(size_t wanted) {
    // Drops in the map's own order, not by age, until more than `wanted` is gone: for 100, entries
    // of 60 and 40 are not enough and a third goes too.
    for (size_t dropped = 0; dropped <= wanted && !entries.empty(); entries.erase(entries.begin())) {
      dropped += entries.begin()->second.size;
      total -= entries.begin()->second.size;
    }
  }

  std::unordered_map<std::string, Entry> entries;
  size_t total = 0;
};

// Holds buffers weakly, so that waiting here does not keep them alive, and empties them one at a
// time from the frame event.
class Recycler final : public Object {
 public:
  void add(const std::shared_ptr<Bytes>& bytes) {
    buffers_.push_back(bytes);
    loop().addEventListener(Event::ENTER_FRAME, this, &Recycler::onFrame);
  }

 private:
  static constexpr double kPause = 1000;
  static constexpr double kPauseJitter = 500;

  void onFrame() {
    if (loop().now() - lastTime_ <= kPause + randomNumber() * kPauseJitter) return;
    // Must precede the lock() below, which gives null for an expired buffer.
    std::erase_if(buffers_, [](const auto& buffer) { return buffer.expired(); });
    if (buffers_.empty()) return loop().removeEventListeners(this);
    // The swap gives up the storage, which clear() need not do.
    Bytes().swap(*buffers_.front().lock());
    buffers_.pop_front();
    lastTime_ = loop().now();
  }

  std::deque<std::weak_ptr<Bytes>> buffers_;
  double lastTime_ = 0;
};

}  // namespace

// What the worker that opens the file hands back. Without a stream it has failed.
struct EmberFastCache::Opened {
  void open(const File& file, bool writable) {
    auto opening = FileStream::open(file, writable ? FileStream::Mode::Update : FileStream::Mode::Read);
    const std::optional<uint32_t> scanned = opening ? scanRecords(*opening, index) : std::nullopt;
    if (!scanned) return;
    // Cuts off a torn tail. Otherwise, what is left of it behind a shorter new record would be
    // scanned as a head at the next opening.
    if (writable && *scanned < opening->size() && !opening->truncate(*scanned)) return;
    end = *scanned;
    stream = std::move(opening);
  }

  std::shared_ptr<FileStream> stream;
  VFSIndexInfo index;
  uint32_t end = 0;
};

EmberFastCache::EmberFastCache(std::string url) : url_(std::move(url)), file_(url_) {
  if (!contains(url_, "vfs") || !file_.valid()) throw std::invalid_argument(url_ + "不是标准的vfs文件");
}

void EmberFastCache::init() { device().addEventListener(Device::EXITING, this, &EmberFastCache::close); }

void EmberFastCache::start() {
  if (state_ != COLSE) return;
  if (readOnly() && !file_.exists()) {
    // The state stays COLSE, so start() can be called again, and the delay gives the caller time
    // to add its listener.
    setTimeout(this, kMissingFileDelay, [this] { dispatch(EFCStartupEvent::STARTUP_FAILED); });
    return;
  }
  state_ = OPENING;
  auto opened = std::make_shared<Opened>();
  loop().runInBackground([opened, file = file_, writable = !readOnly()] { opened->open(file, writable); },
                         strong(this, [this, opened] { onOpened(*opened); }));
}

void EmberFastCache::onOpened(Opened& opened) {
  if (!opened.stream) {
    state_ = COLSE;
    return dispatch(EFCStartupEvent::STARTUP_FAILED);
  }
  stream_ = std::move(opened.stream);
  index_ = std::move(opened.index);
  bytesTotal_ = opened.end;
  readPosition_ = 0;
  state_ = OPEN;
  dispatch(EFCStartupEvent::STARTUP_COMPLETE);
}

void EmberFastCache::close() {
  if (state_ != OPEN) return dispatch(EFCCloseEvent::CLOSE_FAILED);
  state_ = COLSEING;
  stream_.reset();
  loop().post(strong(this, [this] {
    // The state is still COLSEING, so a callback that calls read() is answered at once instead of
    // joining the queue.
    failReads();
    index_ = {};
    bytesTotal_ = 0;
    state_ = COLSE;
    dispatch(EFCCloseEvent::CLOSE_COMPLETE);
  }));
}

bool EmberFastCache::appendByteArray(std::string_view key, std::string_view bytes) {
  if (state_ != OPEN || readOnly() || bytes.empty() || hasFile(key)) return false;
  // Summed in 64 bits so that the size check sees the true value. With 18 bytes stored, a two-byte
  // key and ten bytes of data give 26 and 36.
  const uint64_t dataOffset = uint64_t{bytesTotal_} + kHeadSize + key.size();
  const uint64_t next = dataOffset + bytes.size();
  if (key.size() > kMaxKeyLength || next > kMaxStoreSize) return false;

  ByteArray head;
  head.writeInt32(static_cast<int64_t>(next));
  head.writeUtf(key);
  // Index and total change only after both writes, so a failure needs just the file cut back. If
  // the run ends between the writes, the head points past the end and the next scan stops there.
  if (!stream_->write(bytesTotal_, head.bytes()) || !stream_->write(dataOffset, bytes)) {
    stream_->truncate(bytesTotal_);
    return false;
  }
  index_.add(key, {static_cast<uint32_t>(dataOffset), static_cast<uint32_t>(bytes.size())});
  bytesTotal_ = static_cast<uint32_t>(next);
  return true;
}

void EmberFastCache::read(const std::string& key, ReadCallback callback) {
  const std::optional<FileInfo> place = state_ == OPEN ? index_.find(key) : std::nullopt;
  if (!place) return notify(callback, std::nullopt);
  // Requests for the same blob share one entry, even while it is being read, so one disk read
  // answers them all.
  PendingRead& pending = reads_[place->offset];
  pending.length = place->length;
  pending.callbacks.push_back(std::move(callback));
  serveReads();
}

void EmberFastCache::serveReads() {
  if (reading_ || reads_.empty() || state_ != OPEN) return;
  // With short reads waiting at 10, 50 and 90 and the position at 40, the order is 50, 90, then
  // 10.
  auto next = reads_.lower_bound(readPosition_);
  if (next == reads_.end()) next = reads_.begin();
  const uint32_t offset = next->first, length = next->second.length;
  readPosition_ = offset + length;
  reading_ = true;
  auto bytes = std::make_shared<std::optional<Bytes>>();
  loop().runInBackground([bytes, stream = stream_, offset, length] { *bytes = stream->read(offset, length); },
                         strong(this, [this, bytes, offset] { onRead(offset, std::move(*bytes)); }));
}

void EmberFastCache::onRead(uint32_t offset, std::optional<Bytes> bytes) {
  if (!bytes) {
    failReads();
  } else if (auto served = reads_.extract(offset)) {
    // The entry has left `reads_` by now, so a callback that asks for the same key makes a new
    // one. `reading_` is still set, which keeps serveReads() from starting a second read
    // meanwhile.
    for (const ReadCallback& callback : served.mapped().callbacks) {
      guarded("store read", [&] { notify(callback, bytes); });
    }
  }
  reading_ = false;
  serveReads();
}

void EmberFastCache::failReads() {
  for (const auto& [offset, pending] : std::exchange(reads_, {})) {
    for (const ReadCallback& callback : pending.callbacks) {
      guarded("store read", [&] { notify(callback, std::nullopt); });
    }
  }
}

void EmberFastCache::cacheBytes(const std::string& key, std::string_view bytes) {
  // Storing a known key again would count it twice in `total`.
  if (bytes.empty() || hasByteCache(key)) return;
  auto& cache = perRun<MemoryCache>();
  if (cache.total + bytes.size() > MemoryCache::kCapacity) cache.dropMoreThan(bytes.size());
  cache.entries[key] = {std::make_shared<Bytes>(bytes), bytes.size()};
  cache.total += bytes.size();
}

bool EmberFastCache::hasByteCache(const std::string& key) { return perRun<MemoryCache>().entries.contains(key); }

std::shared_ptr<Bytes> EmberFastCache::readCache(const std::string& key) {
  return hasByteCache(key) ? perRun<MemoryCache>().entries.at(key).bytes : nullptr;
}

void EmberFastCache::recycle(const std::shared_ptr<Bytes>& bytes) {
  if (bytes) perRun<Recycler>().add(bytes);
}

}  // namespace tillora
