/*
 * Exercises a store that appends keyed byte records to one file and rebuilds its index from that
 * file at start. The fixture's open() starts a fresh store on the same file, which is how the
 * tests prove that something reached the disk and not just memory. Reads answer through callbacks,
 * and read() runs the loop to turn that into a plain return value. The last two tests cover the
 * static memory cache and the recycling of buffers.
 */
#include "game/mobile/EmberFastCache.h"

#include "runtime/core/Codecs.h"
#include "runtime/device/Device.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;

// "a" holds "xyz" and ends at 10; "图/b" holds "Q" and ends at 22.
const Bytes kTwoRecords = hexDecode(
                              "0000000a00016178797a"
                              "000000160005e59bbe2f6251")
                              .value();

class EmberFastCacheTest : public RuntimeTest {
 protected:
  Ref<EmberFastCache> watch(const std::string& url) {
    auto store = make<EmberFastCache>(url);
    for (EventType type : {EFCStartupEvent::STARTUP_COMPLETE, EFCStartupEvent::STARTUP_FAILED,
                           EFCCloseEvent::CLOSE_COMPLETE, EFCCloseEvent::CLOSE_FAILED}) {
      store->addEventListener(type, owner(), [this](Event& event) { events_.push_back(event.type); });
    }
    return store;
  }
  Ref<EmberFastCache> open() {
    auto store = watch(file_.url());
    store->start();
    loop().settle();
    return store;
  }
  static std::optional<Bytes> read(const Ref<EmberFastCache>& store, const std::string& key) {
    // A marker that tells a callback that never ran apart from nullopt, the answer for an absent
    // key.
    std::optional<Bytes> answer = "unanswered";
    store->read(key, [&](std::optional<Bytes> bytes) { answer = std::move(bytes); });
    loop().settle();
    return answer;
  }

  File file_ = File::storage("Caches/art.vfs");
  std::vector<std::string> events_;
};

TEST_F(EmberFastCacheTest, AppendsRecordsAndRefusesWhatItCannotHold) {
  auto store = open();
  EXPECT_TRUE(store->appendByteArray("a", "xyz"));
  EXPECT_TRUE(store->appendByteArray("图/b", "Q"));
  EXPECT_FALSE(store->appendByteArray("a", "again"));
  EXPECT_FALSE(store->appendByteArray("empty", ""));
  EXPECT_FALSE(store->appendByteArray(Bytes(32768, 'k'), "x"));
  // A record is its end offset in four bytes, the key length in two, the key, then the content.
  // For "a" that is 4 + 2 + 1 + 3 = 10; the other key takes five bytes, so the second record ends
  // at 10 + 4 + 2 + 5 + 1 = 22.
  EXPECT_EQ(file_.read(), kTwoRecords);
  EXPECT_EQ(store->bytesTotal(), 22u);
  EXPECT_EQ(read(store, "图/b"), "Q");
  EXPECT_EQ(read(store, "b"), std::nullopt);

  EXPECT_TRUE(store->appendByteArray(Bytes(32767, 'k'), "long"));
  EXPECT_EQ(read(open(), Bytes(32767, 'k')), "long");
}

TEST_F(EmberFastCacheTest, StaysBelowTwoGigabytes) {
  const uint32_t nearlyFull = 0x7FFFFFFF - 8;
  file_.write(hexDecode("7ffffff7000161").value());
  ASSERT_TRUE(FileStream::open(file_, FileStream::Mode::Update)->truncate(nearlyFull));  // Sparse.
  auto store = open();
  // A record for "b" needs 7 bytes besides its content. Two bytes of content would end it at
  // 0x7FFFFFF7 + 9 = 0x80000000, beyond the limit; one byte ends it exactly at 0x7FFFFFFF, which
  // still fits.
  EXPECT_FALSE(store->appendByteArray("b", "12"));
  EXPECT_TRUE(store->appendByteArray("b", "1"));
  EXPECT_EQ(read(open(), "b"), "1");
}

TEST_F(EmberFastCacheTest, AStoreCutAtAnyByteKeepsItsWholeRecordsAndTakesAppends) {
  for (size_t length = 0; length <= kTwoRecords.size(); ++length) {
    file_.write(kTwoRecords.substr(0, length));
    const int whole = (length >= 10) + (length >= 22);
    auto store = open();
    EXPECT_EQ(store->totalFileCount(), whole) << length;
    // Opening cuts the file back to its last whole record, from 15 bytes to 10 for example, so
    // that the next append starts where a later start will look for it.
    EXPECT_EQ(file_.size(), store->bytesTotal());
    EXPECT_TRUE(store->appendByteArray("n", "!"));
    store = open();
    EXPECT_EQ(store->totalFileCount(), whole + 1);
    EXPECT_EQ(read(store, "n"), "!");
  }
}

TEST_F(EmberFastCacheTest, EndsAtARecordThatMakesNoSenseAndLetsTheFirstOfTwoKeysCount) {
  // Read from offset 22, these are: an end of 0, an end of 22 that does not advance, an end of 28
  // that leaves no byte for the key, a key length above 32767, and a well-formed record whose key
  // "a" is already taken.
  for (const char* tail :
       {"000000000001626262", "000000160000", "0000001c00016262", "0000001e80016262", "0000001e00016162"}) {
    file_.write(kTwoRecords + hexDecode(tail).value());
    auto store = open();
    EXPECT_EQ(store->totalFileCount(), 2) << tail;
    EXPECT_EQ(read(store, "a"), "xyz");
  }
}

TEST_F(EmberFastCacheTest, ServesReadsInOneSweepAndEachCallerOnce) {
  auto store = open();
  for (const char* key : {"1", "2", "3", "4"}) store->appendByteArray(key, key);
  std::string order;
  const auto note = [&](std::optional<Bytes> bytes) { order += bytes.value_or("-"); };
  store->read("2", [&](std::optional<Bytes> bytes) {
    note(bytes);
    store->read("2", note);
  });
  for (const char* key : {"4", "1", "3", "4", "absent"}) store->read(key, note);
  loop().settle();
  // The absent key is answered first. The sweep begins at the first request, 2, goes on by
  // position through 3 and both 4s, then comes round for 1 and for the 2 that was asked for during
  // the sweep.
  EXPECT_EQ(order, "-234412");

  file_.write({});
  order.clear();
  store = open();
  for (const char* key : {"1", "2"}) store->appendByteArray(key, key);
  // Shortens the file behind the open store's back: both keys were appended, but their bytes are
  // gone.
  FileStream::open(file_, FileStream::Mode::Update)->truncate(0);
  for (const char* key : {"1", "2"}) store->read(key, note);
  loop().settle();
  EXPECT_EQ(order, "--");
  EXPECT_TRUE(store->isSetup());
}

TEST_F(EmberFastCacheTest, ClosesOnExitAndOpensAgain) {
  file_.write(kTwoRecords);
  auto store = open();
  // The exit notice already begins closing, so the explicit close fails and its event precedes
  // close_complete.
  device().dispatch(Device::EXITING);
  store->close();
  loop().settle();
  EXPECT_FALSE(store->hasFile("a") || store->appendByteArray("c", "x"));
  store->start();
  loop().settle();
  EXPECT_TRUE(store->hasFile("a"));
  EXPECT_THAT(events_, ElementsAre("startup_complete", "close_failed", "close_complete", "startup_complete"));
}

TEST_F(EmberFastCacheTest, FailsForFilesThatCannotBeStores) {
  EXPECT_THROW(make<EmberFastCache>("app-storage:/art.bin"), std::invalid_argument);
  EXPECT_THROW(make<EmberFastCache>("app-storage:/../art.vfs"), std::invalid_argument);
  watch("app:/missing.vfs")->start();
  loop().advance(10);
  file_.createDirectory();
  open();
  EXPECT_THAT(events_, ElementsAre("startup_failed", "startup_failed"));
}

TEST_F(EmberFastCacheTest, APackagedStoreIsNeverChanged) {
  const Bytes torn = kTwoRecords.substr(0, 15);
  file_.write(torn);
  // Turns the folder just written to into the application folder, so the same file is opened as a
  // packaged one.
  mountFolders(storageFolder_, storageFolder_ + "/elsewhere");
  file_ = File::application("Caches/art.vfs");
  auto store = open();
  EXPECT_EQ(read(store, "a"), "xyz");
  EXPECT_FALSE(store->appendByteArray("n", "!"));
  EXPECT_EQ(file_.read(), torn);
}

TEST_F(EmberFastCacheTest, TheMemoryCacheMakesRoom) {
  const auto held = [] { return std::ranges::count_if(std::array{"a", "b", "c"}, EmberFastCache::hasByteCache); };
  EmberFastCache::cacheBytes("a", Bytes(1'000'000, 'a'));
  EmberFastCache::cacheBytes("a", "other");
  EmberFastCache::cacheBytes("b", Bytes(1'000'000, 'b'));
  const auto buffer = EmberFastCache::readCache("a");
  EXPECT_EQ(buffer, EmberFastCache::readCache("a"));
  // Two million bytes are held, and this one more makes an entry go. The second cacheBytes for "a"
  // replaced nothing, as the size at the end proves.
  EmberFastCache::cacheBytes("c", "c");
  EXPECT_EQ(held(), 2);
  EmberFastCache::cacheBytes("huge", Bytes(3'000'000, 'h'));
  EXPECT_EQ(held(), 0);
  EXPECT_TRUE(EmberFastCache::hasByteCache("huge"));
  // The caller shares ownership of the buffer, so dropping the entry leaves it intact.
  EXPECT_EQ(buffer->size(), 1'000'000u);
}

TEST_F(EmberFastCacheTest, RecycledBuffersAreEmptiedASecondApart) {
  const auto first = std::make_shared<Bytes>("1"), second = std::make_shared<Bytes>("2");
  for (const auto& buffer : {std::make_shared<Bytes>("gone"), first, second}) EmberFastCache::recycle(buffer);
  // The buffer that nothing here holds any longer takes up the first second, so the other two are
  // still untouched.
  loop().advance(1000);
  EXPECT_EQ(*first + *second, "12");
  loop().advance(1000);
  EXPECT_EQ((*first + *second).size(), 1u);
  loop().advance(1200);
  EXPECT_EQ(*first + *second, "");
}

}  // namespace
}  // namespace tillora
