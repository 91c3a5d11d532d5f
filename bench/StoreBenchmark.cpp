// Opening an EmberFastCache must take no longer than reading its file once, and grow linearly with its records.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "bench/Clocks.h"
#include "bench/Figures.h"
#include "game/mobile/EmberFastCache.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Run.h"

namespace tillora::bench {
namespace {

constexpr char kStoreUrl[] = "app-storage:/art.vfs";
constexpr size_t kRecordSize = 10'000;
constexpr int kMostRecords = 10'000;
constexpr int kTurns = 25;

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

double timeOpening(int records) {
  const double start = wallClock();
  if (openStore()->totalFileCount() != records) throw std::runtime_error("the store has lost records");
  const double milliseconds = wallClock() - start;
  Object::collect();
  return milliseconds;
}

// The yardstick: the same file from start to end, a megabyte at a time.
double timeReading() {
  constexpr uint64_t kChunk = 1 << 20;
  const double start = wallClock();
  const auto stream = FileStream::open(File(kStoreUrl), FileStream::Mode::Read);
  const uint64_t size = stream->size();
  for (uint64_t at = 0; at < size; at += kChunk) {
    benchmark::DoNotOptimize(stream->read(at, std::min(kChunk, size - at)));
  }
  return wallClock() - start;
}

struct Times {
  double opening;
  double reading;
};

// The two take turns, and the best of each counts, as the one that the machine disturbed least.
Times timeStore(int records) {
  const FilledStore filled(records);
  Times best{INFINITY, INFINITY};
  for (int turn = 0; turn < kTurns; ++turn) {
    best = {std::min(best.opening, timeOpening(records)), std::min(best.reading, timeReading())};
  }
  return best;
}

void store(benchmark::State& state) {
  for (auto _ : state) {
    const Times quarter = timeStore(kMostRecords / 4), full = timeStore(kMostRecords);
    report("store of 10,000 records: opening, ms", full.opening);
    reportAtMost("store of 10,000 records: opening / reading the file", full.opening / full.reading, 1);
    reportAtMost("store of 10,000 records: time a record / that with 2,500", full.opening / (4 * quarter.opening),
                 1.25);
  }
}
BENCHMARK(store)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tillora::bench
