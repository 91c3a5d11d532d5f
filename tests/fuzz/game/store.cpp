/*
 * Uses arbitrary bytes as the backing file of an EmberFastCache and checks that the store still
 * opens, can read what it lists and keeps a new record across a second opening. The one seed is
 * the file a real store leaves after three appends. Both helpers settle the loop before they look
 * at the result.
 */
#include "game/mobile/EmberFastCache.h"
#include "runtime/core/Loop.h"
#include "tests/fuzz/Target.h"

namespace tillora::fuzz {
namespace {

const std::string kStore = "app-storage:/fuzzed.vfs";
const std::string kKeys[] = {"a", "https://asset.tillora.test/crops/1.qvf", std::string(200, 'k')};

Ref<EmberFastCache> open() {
  auto store = make<EmberFastCache>(kStore);
  store->start();
  loop().settle();
  require(store->isSetup(), "the store does not open");
  return store;
}

std::optional<Bytes> fetch(EmberFastCache& store, const std::string& key) {
  std::optional<Bytes> found;
  store.read(key, [&](std::optional<Bytes> bytes) { found = std::move(bytes); });
  loop().settle();
  return found;
}

class StoreFile final : public FreshRunTarget {
  std::vector<Bytes> makeSeeds() override {
    const auto store = open();
    for (const std::string& key : kKeys) store->appendByteArray(key, "some data");
    return {File(kStore).read().value()};
  }

  // Whatever the file holds, it opens, gives what it claims to have, and keeps what is added.
  void read(std::string_view input) override {
    // Removing first makes the file exactly the input, whatever stood there before.
    File(kStore).remove();
    File(kStore).append(input);
    const auto store = open();
    for (const std::string& key : kKeys) {
      require(fetch(*store, key).has_value() == store->hasFile(key), "a listed record cannot be read");
    }
    // The input may already list this key, and the check below is about a record that was not
    // there before.
    if (store->hasFile("added")) return;
    store->appendByteArray("added", "new data");
    const auto reopened = open();
    require(reopened->totalFileCount() == store->totalFileCount() && fetch(*reopened, "added") == "new data",
            "a record is lost");
  }
};

const Registration<StoreFile> kRegistration("store");

}  // namespace
}  // namespace tillora::fuzz
