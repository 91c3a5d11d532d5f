// The loop's worker threads. Jobs run side by side, and their completions are called in the order they were added.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "runtime/core/Callback.h"

namespace tillora {

class WorkerPool {
 public:
  ~WorkerPool() { clear(); }

  void add(Callback<> work, Callback<> done);
  bool empty() const { return undelivered_.empty(); }
  // Calls the completion of the oldest job if its work is over, and says whether it did.
  bool deliverOldest();
  // Sleeps for that long, or until the oldest job's work is over.
  void wait(std::chrono::duration<double, std::milli> limit);
  // Waits for the work that has begun, and forgets every job.
  void clear();

 private:
  struct Job {
    Callback<> work;
    Callback<> done;
    std::exception_ptr error;
    bool finished = false;
  };

  void serve();
  bool oldestFinished() const { return !undelivered_.empty() && undelivered_.front()->finished; }

  // Only the loop's thread touches these two, so a job and all it captured are destroyed there.
  std::deque<std::unique_ptr<Job>> undelivered_;
  std::vector<std::thread> threads_;

  std::mutex mutex_;
  std::condition_variable jobAdded_;
  std::condition_variable jobFinished_;
  std::deque<Job*> waiting_;
  bool stopping_ = false;
};

}  // namespace tillora
