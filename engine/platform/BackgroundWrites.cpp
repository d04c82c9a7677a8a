#include "engine/platform/BackgroundWrites.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/SerialWorker.h"
#include "engine/platform/AtomicFile.h"

namespace hs {
namespace {

struct Writer {
  std::mutex m;
  std::vector<LogEntry> failures;
  // Keyed by path: a file handed over again before its write began is written
  // once, with the newest bytes, in the place it was first handed over. Last,
  // so that at exit it finishes its writes before the failures list goes.
  SerialWorker worker{"BackgroundWrites"};

  std::vector<LogEntry> TakeFailures() {
    std::lock_guard l(m);
    return std::exchange(failures, {});
  }
};

Writer& TheWriter() {
  static Writer w;
  return w;
}

}  // namespace

void BackgroundWrites::Write(const std::string& path, std::string bytes, std::string failure,
                             LogLevel level) {
  TheWriter().worker.Post(path,
                          [path, bytes = std::move(bytes), failure = std::move(failure), level] {
                            std::string error;
                            if (AtomicFile::Write(path, bytes, &error)) return;
                            Writer& w = TheWriter();
                            std::lock_guard l(w.m);
                            w.failures.push_back({level, failure + error, {}});
                          });
}

void BackgroundWrites::Flush() {
  TheWriter().worker.WaitIdle();
  Report();
}

void BackgroundWrites::WaitFor(const std::string& path) {
  TheWriter().worker.WaitFor(path);
  Report();
}

SerialWorker& BackgroundWrites::Worker() { return TheWriter().worker; }

void BackgroundWrites::Report() {
  for (const LogEntry& e : TheWriter().TakeFailures()) Log::Write(e.level, e.message);
}

}  // namespace hs
