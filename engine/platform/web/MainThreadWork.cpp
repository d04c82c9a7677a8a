/*
 * Holds deferred jobs in one queue, each tagged with its owner; RunDeferred works from the front,
 * while Finish picks out a single owner's jobs wherever they stand.
 */
#include "engine/platform/web/MainThreadWork.h"

#include <cstdio>
#include <deque>
#include <exception>
#include <utility>

namespace hs::web {
namespace {

struct Job {
  const void* owner;
  std::function<void()> work;
};

std::deque<Job>& Queue() {
  static std::deque<Job> q;
  return q;
}

void RunOne(std::function<void()>& work) {
  try {
    if (work) work();
  } catch (const std::exception& e) {
    // As a worker thread's job would: the failure is reported, the loop goes on.
    std::fprintf(stderr, "[MainThreadWork] a deferred job failed: %s\n", e.what());
  }
}

}  // namespace

void Defer(const void* owner, std::function<void()> work) {
  Queue().push_back({owner, std::move(work)});
}

void RunDeferred() {
  // The size is read once, before any job runs; the empty test covers a job that calls Finish and
  // so shortens the queue.
  for (size_t n = Queue().size(); n > 0 && !Queue().empty(); --n) {
    std::function<void()> work = std::move(Queue().front().work);
    Queue().pop_front();
    RunOne(work);
  }
}

void Finish(const void* owner) {
  // Searches from the start after each job, since the job may itself have changed the queue and
  // left the iterator invalid.
  for (;;) {
    auto& q = Queue();
    auto it = q.begin();
    while (it != q.end() && it->owner != owner) ++it;
    if (it == q.end()) return;
    std::function<void()> work = std::move(it->work);
    q.erase(it);
    RunOne(work);
  }
}

}  // namespace hs::web
