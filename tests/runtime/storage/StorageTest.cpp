/*
 * Exercises files, streams, shared stores and the keychain against the real file system. Where a
 * test asks what outlives a run, restart() stands between writing and reading: data that was only
 * set is gone after it. Several tests also damage or block the underlying files directly, then
 * check what the storage classes report and where they put the damaged file.
 */
#include <filesystem>
#include <fstream>

#include "runtime/core/Json.h"
#include "runtime/storage/File.h"
#include "runtime/storage/Keychain.h"
#include "runtime/storage/NativeFiles.h"
#include "runtime/storage/SharedObject.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using StorageTest = RuntimeTest;

TEST_F(StorageTest, NoPathLeadsOutOfItsFolder) {
  // The explicit length 3 keeps the zero byte inside the name. The last path stays within the
  // storage folder but names the hidden folder of the keychain, which File must refuse as well.
  const File escapes[] = {File("app-storage:/../x"),
                          File("/etc/passwd"),
                          File("file:///etc/passwd"),
                          File::storage("a/../../x"),
                          File::storage("a").resolve("../.."),
                          File::storage().parent(),
                          File::storage(std::string("a\0b", 3)),
                          File::storage("a/../.private/keychain.key")};
  for (const File& file : escapes) {
    EXPECT_FALSE(file.valid() || file.exists() || file.write("x") || file.resolve("y").valid()) << file.url();
  }
  EXPECT_EQ(File("app-storage://a/./b/../c.png").url(), "app-storage:/a/c.png");
  EXPECT_EQ(File("res/a.png"), File::application("res").resolve("a.png"));
  EXPECT_FALSE(File::application("new.txt").write("x"));
  EXPECT_FALSE(File::storage().remove());
}

TEST_F(StorageTest, WritesMovesListsAndRemoves) {
  // The test creates neither folder itself, so write() has to make the missing parents.
  const File folder = File::storage("cache"), first = folder.resolve("b.txt"), second = folder.resolve("a/c.txt");
  ASSERT_TRUE(first.write("old") && first.write("new") && first.append("er"));
  ASSERT_TRUE(second.write("") && first.moveTo(folder.resolve("0.txt")));
  // The list is in name order and one level deep: "a" appears, the file inside it does not.
  EXPECT_THAT(folder.list(), ElementsAre(folder.resolve("0.txt"), second.parent()));

  std::vector<std::optional<Bytes>> read;
  for (const File& file : {folder.resolve("0.txt"), second, first, folder}) {
    file.readAsync([&](std::optional<Bytes> bytes) { read.push_back(bytes); });
  }
  // Callbacks wait for the loop, even for files that cannot be read, and then run in the order of
  // the calls.
  EXPECT_TRUE(read.empty());
  loop().settle();
  EXPECT_THAT(read, ElementsAre("newer", "", std::nullopt, std::nullopt));
  EXPECT_TRUE(folder.remove());
  EXPECT_FALSE(second.exists());
}

TEST_F(StorageTest, AStreamReadsOnlyWhatIsThere) {
  const File file = File::storage("pack/data");
  EXPECT_FALSE(FileStream::open(file, FileStream::Mode::Read));
  const auto stream = FileStream::open(file, FileStream::Mode::Update);
  // "abcdef" becomes "abXYef" and is cut to "abXYe". Reading 4 bytes from 1 just reaches the end;
  // 5 would pass it, and fails outright instead of returning fewer.
  ASSERT_TRUE(stream->write(0, "abcdef") && stream->write(2, "XY") && stream->truncate(5));
  EXPECT_EQ(stream->read(1, 4), "bXYe");
  EXPECT_FALSE(stream->read(1, 5));
  // 1 + SIZE_MAX wraps round to 0, so a bounds check that adds offset and length would let this
  // through.
  EXPECT_FALSE(stream->read(1, SIZE_MAX));
}

TEST_F(StorageTest, AStoreLastsFromRunToRunOnceFlushed) {
  SharedObject::getLocal("farm")->data().set("kept", Value::list({1, "农"}));
  SharedObject::flushAll();
  SharedObject::getLocal("farm")->data().set("lost", true);
  restart();
  EXPECT_EQ(toJson(SharedObject::getLocal("farm")->data()), R"({"kept":[1,"农"]})");
  SharedObject::getLocal("farm")->clear();
  restart();
  EXPECT_EQ(SharedObject::getLocal("farm")->data().size(), 0u);
  EXPECT_FALSE(SharedObject::getLocal("../farm"));
}

TEST_F(StorageTest, DamagedStoresAreMovedAside) {
  // The first is cut-off JSON, the second valid JSON that is not an object. Both count as damaged,
  // and the second must not overwrite the copy kept of the first.
  for (const char* damage : {"{\"a\":", "[]"}) {
    File::storage("stores/farm.json").write(damage);
    EXPECT_EQ(SharedObject::getLocal("farm")->data().size(), 0u);
    restart();
  }
  EXPECT_EQ(File::storage("stores/farm.json.damaged").read(), "{\"a\":");
  EXPECT_EQ(File::storage("stores/farm.json.2.damaged").read(), "[]");
}

TEST_F(StorageTest, AStoreSaysWhenItCannotBeWritten) {
  // A plain file under the folder's name keeps stores/farm.json from being created.
  File::storage("stores").write("a file where the folder should be");
  const auto store = SharedObject::getLocal("farm");
  store->data().set("a", 1);
  EXPECT_THROW(store->flush(), std::runtime_error);
}

TEST_F(StorageTest, TheKeychainKeepsSecretsSealed) {
  const std::string secret("hunter2\0\xff", 9), folder = storageFolder_ + "/.private";
  ASSERT_TRUE(keychain::write("token", secret) && keychain::write("other", "x") && keychain::remove("other"));
  restart();
  EXPECT_EQ(keychain::read("token"), secret);
  EXPECT_FALSE(keychain::read("other"));
  EXPECT_TRUE(File::storage().list().empty());
  EXPECT_EQ(fs::status(folder + "/keychain.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

  Bytes sealed = readNativeFile(folder + "/keychain").value();
  EXPECT_THAT(sealed, Not(HasSubstr("aHVudGVy")));
  // One flipped bit must make the read fail. No restart comes between, so read() has to look at
  // the file again and not answer from memory.
  sealed[sealed.size() - 6] ^= 1;
  std::ofstream(folder + "/keychain") << sealed;
  EXPECT_FALSE(keychain::read("token"));
  EXPECT_EQ(readNativeFile(folder + "/keychain.damaged"), sealed);
}

}  // namespace
}  // namespace tillora
