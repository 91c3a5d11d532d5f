// Opening an EmberFastCache must take no longer than reading its file once, and grow linearly with its records.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "game/mobile/EmberFastCache.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Run.h"

namespace tillora {
namespace {

constexpr char kStoreUrl[] = "app-storage:/art.vfs";
constexpr size_t kRecordSize = 10'000;
constexpr int kMostRecords = 10'000;

Ref<EmberFastCache> openStore() {
  auto store = make<EmberFastCache>(kStoreUrl);
  store->start();
  loop().settle();
  return store;
}

// A run whose temporary storage holds a store of so many records.
class FilledStore {
 public:
  explicit FilledStore(int64_t records) {
    if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot create " + folder_);
    mountFolders(folder_, folder_);
    const Ref<EmberFastCache> store = openStore();
    const Bytes data(kRecordSize, 'x');
    for (int64_t i = 0; i < records; ++i) {
      store->appendByteArray(fmt::format("https://assets.tillora.test/ui/{}/Crop_{}.texture", i % 20, i), data);
    }
  }
  ~FilledStore() { std::filesystem::remove_all(folder_); }

 private:
  Run run_{{.virtualTime = 0}};
  std::string folder_ = std::filesystem::temp_directory_path() / "tillora-bench-XXXXXX";
};

void StoreOpen(benchmark::State& state) {
  const FilledStore filled(state.range(0));
  for (auto _ : state) {
    if (openStore()->totalFileCount() != state.range(0)) state.SkipWithError("records are missing");
    state.PauseTiming();
    Object::collect();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(StoreOpen)
    ->DenseRange(kMostRecords / 4, kMostRecords, kMostRecords / 4)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The yardstick: the same file from start to end, a megabyte at a time.
void StoreReadWholeFile(benchmark::State& state) {
  constexpr uint64_t kChunk = 1 << 20;
  const FilledStore filled(state.range(0));
  for (auto _ : state) {
    const auto stream = FileStream::open(File(kStoreUrl), FileStream::Mode::Read);
    const uint64_t size = stream->size();
    for (uint64_t at = 0; at < size; at += kChunk)
      benchmark::DoNotOptimize(stream->read(at, std::min(kChunk, size - at)));
  }
}
BENCHMARK(StoreReadWholeFile)->Arg(kMostRecords)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tillora
