/*
 * Sends each log line to the installed sink, or to stderr when there is none. The sink and the
 * echo flag are shared by the whole process and guarded by one mutex, which Write holds while it
 * delivers a line. LogCapture installs a sink that stores entries and puts the previous one back
 * when destroyed.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/Object.h"

namespace hs {
namespace {
std::mutex gLogMutex;
Log::Sink gSink;
bool gEcho = false;

void ToStderr(const LogEntry& e) {
  if (e.context.empty()) {
    std::fprintf(stderr, "%s %s\n", Log::Prefix(e.level), e.message.c_str());
  } else {
    std::fprintf(stderr, "%s %s (%s)\n", Log::Prefix(e.level), e.message.c_str(),
                 e.context.c_str());
  }
}
}  // namespace

const char* Log::Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "[info]";
    case LogLevel::Warning:
      return "[warning]";
    case LogLevel::Error:
      return "[error]";
  }
  // Reached only by a value outside the enum.
  return "[?]";
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
  LogEntry e{level, std::string(message), context ? context->name() : std::string()};
  std::lock_guard lock(gLogMutex);
  // The sink runs with the mutex held, and the mutex is not recursive, so a sink must not log or
  // change the sink.
  if (gSink) {
    gSink(e);
    if (gEcho) ToStderr(e);
  } else {
    ToStderr(e);
  }
}

void Log::Info(std::string_view m, const Object* c) { Write(LogLevel::Info, m, c); }
void Log::Warning(std::string_view m, const Object* c) { Write(LogLevel::Warning, m, c); }
void Log::Error(std::string_view m, const Object* c) { Write(LogLevel::Error, m, c); }

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(gLogMutex);
  Sink old = std::move(gSink);
  gSink = std::move(sink);
  return old;
}

void Log::SetEcho(bool echo) {
  std::lock_guard lock(gLogMutex);
  gEcho = echo;
}

LogCapture::LogCapture() {
  // The sink holds this object's address, which is why the class cannot be copied.
  previous_ = Log::SetSink([this](const LogEntry& e) { entries_.push_back(e); });
}
// Nested captures must end in reverse order, or an ended one is installed again.
LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  for (const auto& e : entries_)
    if (e.level == level && e.message.find(text) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(std::string_view text) const {
  int n = 0;
  // Counts entries, not occurrences: "a a" counts once for "a". Empty text matches every entry.
  for (const auto& e : entries_)
    if (e.message.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace hs
