#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace hs {

// Work done one job at a time, in the order it was posted, off the caller's
// frame: on a thread of its own, started by the first job and ended by Stop.
//
// Inline mode (the page, which has no threads, and runs on the manual clock)
// runs no thread: jobs wait until the start of the next frame (RunInlineJobs,
// called by the scene) and run there on the main thread, in the order they
// were posted across every worker. A run on the manual clock so meets each
// result in the same frame however busy the machine is.
class SerialWorker {
 public:
  // `name` starts the line a failed job leaves on stderr ("[name] a job
  // failed: ...").
  explicit SerialWorker(std::string name);
  // Runs what is queued, then ends the thread.
  ~SerialWorker();
  SerialWorker(const SerialWorker&) = delete;
  SerialWorker& operator=(const SerialWorker&) = delete;

  // Any thread.
  void Post(std::function<void()> job);
  // A job of `key` still waiting to start is replaced by this one, in its
  // place in the queue: only the newest of each key runs.
  void Post(const std::string& key, std::function<void()> job);
  // A job nobody waits for (its result is taken when needed): WaitIdle does
  // not wait for it.
  void PostUnawaited(std::function<void()> job);

  // Blocks until every job posted so far (but the unawaited ones) has run;
  // inline, runs them now. Returns at once when called from one of its jobs.
  void WaitIdle();
  // Blocks until the job of `key` waiting or running (if any) has run.
  void WaitFor(const std::string& key);

  enum class Leftovers { Run, Drop };
  // Runs (or drops) what is queued and ends the thread; a later Post starts
  // it again. Dropping also raises stopping() for the jobs still running.
  void Stop(Leftovers leftovers = Leftovers::Run);
  // True once Stop dropped the leftovers: a long job may give up early.
  bool stopping() const;
  // Whether the caller is running one of this worker's jobs.
  bool OnWorkerThread() const;

  // Process-wide. Set while no job is queued (at start, between tests).
  static void UseInline(bool on);
  static bool Inline();
  // Runs the inline jobs posted before this call; the ones they post wait
  // for the next call. Main thread. False when there were none.
  static bool RunInlineJobs();
  // Every worker idle, jobs posted by jobs too.
  static void WaitAllIdle();
  // Whether inline jobs wait for the next frame (a window at rest wakes for them).
  static bool InlinePending();

 private:
  struct Job {
    std::string key;
    bool awaited = true;
    std::function<void()> fn;
  };
  void Enqueue(Job job);
  bool StartThread();  // holds m_
  void Loop();
  void RunJob(std::function<void()>& fn);
  bool Idle();
  // Inline: runs this worker's queued jobs matching `pick` (its awaited ones,
  // or those of a key) until none is left.
  template <class Pick>
  void RunInlineOwn(Pick pick);

  std::string name_;
  mutable std::mutex m_;
  std::condition_variable wake_, idle_;
  std::deque<Job> queue_;
  std::thread thread_;
  uint64_t awaitedLeft_ = 0;  // awaited jobs queued or running
  bool busy_ = false, stop_ = false, stopping_ = false, noThreads_ = false;
  std::string runningKey_;
};

}  // namespace hs
