/*
 * Runs each worker's jobs one at a time, through one of two queues. Enqueue puts a job in the
 * worker's own queue_ for the thread in Loop, or in the process-wide inlineJobs when inline mode
 * is on or no thread can be had; RunInlineJobs, the waits and Stop run those on the calling
 * thread. m_ guards a worker's queue, counter and flags, inlineM the shared queue; the two are
 * never held together, and neither is held while a job runs, so jobs may post and wait on other
 * workers.
 */
#include "engine/core/SerialWorker.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <system_error>
#include <utility>
#include <vector>

namespace hs {
namespace {

#ifdef __EMSCRIPTEN__
constexpr bool kNoThreads = true;  // a page without cross-origin isolation
#else
constexpr bool kNoThreads = false;
#endif

std::atomic<bool> gUseInline{kNoThreads};

// The worker whose job runs on this thread (either mode).
thread_local const SerialWorker* tRunning = nullptr;

struct InlineJob {
  SerialWorker* owner;
  std::string key;
  bool awaited;
  std::function<void()> fn;
};

// Left alive at exit: workers that are statics go after it otherwise.
struct Shared {
  std::mutex inlineM;
  std::deque<InlineJob> inlineJobs;  // every worker's, in the order posted
  std::recursive_mutex workersM;     // a job run inline may make a worker
  std::vector<SerialWorker*> workers;
};
Shared& S() {
  static Shared* s = new Shared;
  return *s;
}

void Run(const std::string& name, std::function<void()>& fn) {
  try {
    if (fn) fn();
  } catch (const std::exception& e) {
    // Not the engine log: its sinks belong to the main thread.
    std::fprintf(stderr, "[%s] a job failed: %s\n", name.c_str(), e.what());
  }
  fn = nullptr;  // its captures go before the next job runs
}

}  // namespace

SerialWorker::SerialWorker(std::string name) : name_(std::move(name)), noThreads_(kNoThreads) {
  std::lock_guard l(S().workersM);
  S().workers.push_back(this);
}

SerialWorker::~SerialWorker() {
  Stop();
  std::lock_guard l(S().workersM);
  auto& w = S().workers;
  w.erase(std::remove(w.begin(), w.end(), this), w.end());
}

void SerialWorker::UseInline(bool on) { gUseInline.store(on || kNoThreads); }
bool SerialWorker::Inline() { return gUseInline.load(); }

void SerialWorker::Post(std::function<void()> job) { Enqueue({"", true, std::move(job)}); }
void SerialWorker::Post(const std::string& key, std::function<void()> job) {
  Enqueue({key, true, std::move(job)});
}
void SerialWorker::PostUnawaited(std::function<void()> job) {
  Enqueue({"", false, std::move(job)});
}

void SerialWorker::Enqueue(Job job) {
  bool inlined = Inline();
  if (!inlined) {
    std::lock_guard l(m_);
    inlined = noThreads_;
    if (!inlined) {
      if (!job.key.empty()) {
        // A running job has already left queue_, so a post with its key is queued as a second job
        // instead of replacing it.
        auto it = std::find_if(queue_.begin(), queue_.end(),
                               [&](const Job& j) { return j.key == job.key; });
        if (it != queue_.end()) {
          if (it->awaited != job.awaited) job.awaited ? ++awaitedLeft_ : --awaitedLeft_;
          *it = std::move(job);
          return;
        }
      }
      // While a stop joins the thread, the job waits for the thread that
      // Stop starts again after it.
      if (!thread_.joinable() && !stop_ && !StartThread()) inlined = true;
      if (!inlined) {
        // Counted under the same lock as the push, so Loop cannot take the job off the count
        // before it was added.
        if (job.awaited) ++awaitedLeft_;
        queue_.push_back(std::move(job));
        wake_.notify_one();
        return;
      }
    }
  }
  // Jobs queued here stay out of awaitedLeft_; their own awaited flag tells Idle and WaitIdle
  // about them.
  std::lock_guard l(S().inlineM);
  auto& q = S().inlineJobs;
  if (!job.key.empty()) {
    // The queue is shared, so the owner must match too: two workers may use the same key.
    auto it = std::find_if(q.begin(), q.end(),
                           [&](const InlineJob& j) { return j.owner == this && j.key == job.key; });
    if (it != q.end()) {
      it->awaited = job.awaited;
      it->fn = std::move(job.fn);
      return;
    }
  }
  q.push_back({this, std::move(job.key), job.awaited, std::move(job.fn)});
}

bool SerialWorker::StartThread() {
  try {
    thread_ = std::thread([this] { Loop(); });
    return true;
  } catch (const std::system_error&) {
    noThreads_ = true;  // no threads here after all: the frames run the jobs
    return false;
  }
}

void SerialWorker::Loop() {
  tRunning = this;
  std::unique_lock l(m_);
  for (;;) {
    // A stop does not cut the queue short: with stop_ set and two jobs left, both run and the
    // third pass breaks out.
    wake_.wait(l, [this] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) break;  // stopping with nothing left
    Job job = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    // Set under the same lock as the pop, so WaitFor finds the job either in queue_ or here, with
    // no gap between.
    runningKey_ = job.key;
    l.unlock();
    Run(name_, job.fn);
    l.lock();
    busy_ = false;
    runningKey_.clear();
    if (job.awaited) --awaitedLeft_;
    idle_.notify_all();
  }
}

void SerialWorker::RunJob(std::function<void()>& fn) {
  // Jobs nest when one waits on another worker: a job of A calling WaitIdle on B takes tRunning
  // from A to B and back to A.
  const SerialWorker* outer = tRunning;
  tRunning = this;
  Run(name_, fn);
  tRunning = outer;
}

template <class Pick>
void SerialWorker::RunInlineOwn(Pick pick) {
  // Searches from the front each time, since the job ran unlocked and may have changed the queue.
  // Matching jobs it posted run in this call too.
  for (;;) {
    std::function<void()> fn;
    {
      std::lock_guard l(S().inlineM);
      auto& q = S().inlineJobs;
      auto it = std::find_if(q.begin(), q.end(),
                             [&](const InlineJob& j) { return j.owner == this && pick(j); });
      if (it == q.end()) return;
      fn = std::move(it->fn);
      q.erase(it);
    }
    RunJob(fn);
  }
}

bool SerialWorker::RunInlineJobs() {
  size_t n;
  {
    std::lock_guard l(S().inlineM);
    // Fixes the number to run: with three queued, if the first posts a fourth, three run and the
    // fourth stays.
    n = S().inlineJobs.size();
  }
  const bool any = n > 0;
  for (; n > 0; --n) {
    InlineJob job;
    {
      std::lock_guard l(S().inlineM);
      // A job run here may wait on a worker and so take out jobs that were counted.
      if (S().inlineJobs.empty()) break;
      job = std::move(S().inlineJobs.front());
      S().inlineJobs.pop_front();
    }
    job.owner->RunJob(job.fn);
  }
  return any;
}

void SerialWorker::WaitIdle() {
  // The calling job is itself unfinished, so waiting for it here would never end.
  if (OnWorkerThread()) return;
  // Comes before m_ is taken, because these jobs may post to this same worker.
  RunInlineOwn([](const InlineJob& j) { return j.awaited; });
  std::unique_lock l(m_);
  idle_.wait(l, [this] { return awaitedLeft_ == 0; });
}

void SerialWorker::WaitFor(const std::string& key) {
  if (OnWorkerThread()) return;
  RunInlineOwn([&](const InlineJob& j) { return j.key == key; });
  std::unique_lock l(m_);
  idle_.wait(l, [&] {
    return runningKey_ != key &&
           std::none_of(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == key; });
  });
}

void SerialWorker::Stop(Leftovers leftovers) {
  if (OnWorkerThread()) return;
  if (leftovers == Leftovers::Run) {
    RunInlineOwn([](const InlineJob&) { return true; });
  } else {
    std::lock_guard l(S().inlineM);
    auto& q = S().inlineJobs;
    q.erase(
        std::remove_if(q.begin(), q.end(), [this](const InlineJob& j) { return j.owner == this; }),
        q.end());
  }
  std::thread t;
  {
    std::lock_guard l(m_);
    if (leftovers == Leftovers::Drop) {
      // Only queued jobs come off the count; Loop takes off the running one. With one running and
      // two queued, all awaited, it goes from 3 to 1.
      for (const Job& j : queue_)
        if (j.awaited) --awaitedLeft_;
      queue_.clear();
      stopping_ = true;
      // Waiters may be satisfied by the clearing alone, with no further job finishing to wake
      // them.
      idle_.notify_all();
    }
    if (!thread_.joinable()) return;
    stop_ = true;
    wake_.notify_all();
    // Leaves thread_ not joinable, so a second Stop returns early, and lets the join happen
    // without m_, which Loop needs in order to finish.
    t = std::move(thread_);
  }
  t.join();
  std::unique_lock l(m_);
  stop_ = false;
  if (queue_.empty() || StartThread()) return;
  // Posted while the thread was being joined, on a machine that turned out
  // to have no threads: those jobs go to the frames.
  std::deque<Job> left = std::exchange(queue_, {});
  // These jobs move to the inline queue, which awaitedLeft_ does not cover; left counted, they
  // would keep WaitIdle blocked.
  for (const Job& j : left)
    if (j.awaited) --awaitedLeft_;
  l.unlock();
  for (Job& j : left) Enqueue(std::move(j));
}

bool SerialWorker::stopping() const {
  std::lock_guard l(m_);
  return stopping_;
}

bool SerialWorker::OnWorkerThread() const { return tRunning == this; }

bool SerialWorker::Idle() {
  {
    std::lock_guard l(m_);
    if (awaitedLeft_ != 0) return false;
  }
  std::lock_guard l(S().inlineM);
  return std::none_of(S().inlineJobs.begin(), S().inlineJobs.end(),
                      [this](const InlineJob& j) { return j.owner == this && j.awaited; });
}

bool SerialWorker::InlinePending() {
  std::lock_guard l(S().inlineM);
  return !S().inlineJobs.empty();
}

void SerialWorker::WaitAllIdle() {
  std::lock_guard l(S().workersM);
  for (;;) {
    // A job may post to another worker (a notification asking for a load).
    std::vector<SerialWorker*> workers = S().workers;
    // Walks a copy, since a job run inline may make a worker and so grow the list.
    for (SerialWorker* w : workers) w->WaitIdle();
    // The worker whose job is calling cannot become idle before that job returns, so it is passed
    // over.
    if (std::all_of(workers.begin(), workers.end(),
                    [](SerialWorker* w) { return w == tRunning || w->Idle(); }))
      return;
  }
}

}  // namespace hs
