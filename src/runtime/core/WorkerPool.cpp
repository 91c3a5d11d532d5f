/*
 * Runs jobs on at most three threads and hands their completions back on the caller's thread, in
 * the order of adding. undelivered_ owns each job until delivery or clear(), while waiting_ only
 * lends its pointer to the next free thread. serve() sets finished under mutex_, so once
 * deliverOldest() has seen it under that lock, it can read the job's error without one.
 */
#include "runtime/core/WorkerPool.h"

#include "runtime/core/Diagnostics.h"

namespace tillora {
namespace {

constexpr size_t kMaxThreads = 3;

}  // namespace

void WorkerPool::add(Callback<> work, Callback<> done) {
  undelivered_.push_back(std::make_unique<Job>(Job{std::move(work), std::move(done)}));
  {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(undelivered_.back().get());
  }
  if (threads_.size() < std::min(kMaxThreads, undelivered_.size())) threads_.emplace_back(&WorkerPool::serve, this);
  jobAdded_.notify_one();
}

bool WorkerPool::deliverOldest() {
  if (const std::lock_guard lock(mutex_); !oldestFinished()) return false;
  // The job leaves the queue before its callbacks run, so a callback that adds another finds the
  // queue in order.
  const std::unique_ptr<Job> job = std::move(undelivered_.front());
  undelivered_.pop_front();
  if (job->error) guarded("background work", [&] { std::rethrow_exception(job->error); });
  if (job->done) guarded("end of background work", job->done);
  return true;
}

void WorkerPool::wait(std::chrono::duration<double, std::milli> limit) {
  std::unique_lock lock(mutex_);
  jobFinished_.wait_for(lock, limit, [this] { return oldestFinished(); });
}

void WorkerPool::clear() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    waiting_.clear();
  }
  jobAdded_.notify_all();
  // The threads must end before the jobs are destroyed, as one may still be running a job through
  // its bare pointer.
  for (std::thread& thread : std::exchange(threads_, {})) thread.join();
  stopping_ = false;
  std::exchange(undelivered_, {}).clear();
}

void WorkerPool::serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    jobAdded_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    Job& job = *waiting_.front();
    waiting_.pop_front();
    lock.unlock();
    try {
      job.work();
    } catch (const std::exception&) {
      job.error = std::current_exception();
    }
    lock.lock();
    job.finished = true;
    jobFinished_.notify_one();
  }
}

}  // namespace tillora
