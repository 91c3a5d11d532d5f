// One run of the program, from launch to exit. Tests make many runs in one process, so nothing that a run changes may
// sit in a bare static: singletons and class-wide state live in perRun<T>(), and public static variables are listed
// in a ResetEachRun.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "runtime/core/Object.h"

namespace tillora {

struct RunOptions {
  // With a value, the clock is virtual: it starts at this many milliseconds after 1970 and moves only when told to.
  std::optional<double> virtualTime;
  std::optional<uint32_t> randomSeed;
};

// At most one exists at a time. Its destructor drops what is pending, then the per-run state, newest first, and
// collects objects until none is left over.
class Run {
 public:
  explicit Run(const RunOptions& options = {});
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run();

  // Calls `action` when the current run ends; the last one added goes first.
  static void atEnd(std::function<void()> action);
};

// This run's T, default-constructed on first use.
template <class T>
T& perRun() {
  static T* instance = nullptr;
  if (!instance) {
    if constexpr (std::is_base_of_v<Object, T>) {
      Ref<T> object = make<T>();
      instance = object.get();
      Run::atEnd([object] { instance = nullptr; });
    } else {
      instance = new T();
      Run::atEnd([] { delete std::exchange(instance, nullptr); });
    }
  }
  return *instance;
}

// Gives static variables their first values back whenever a run ends. Define it after them, in the same file:
//   const ResetEachRun kReset(Consts::VERSION, Consts::FRAME_RATE);
class ResetEachRun {
 public:
  template <class... T>
  explicit ResetEachRun(T&... variables) {
    (add([&variables, first = variables] { variables = first; }), ...);
  }

 private:
  static void add(std::function<void()> reset);
};

}  // namespace tillora
