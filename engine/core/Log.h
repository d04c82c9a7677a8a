#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hs {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
  std::string context;  // name of the scene object the line is about, or empty
};

// The engine's log. Lines go to stderr with a level prefix; tests install a
// capture sink to read them back.
class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Info(std::string_view message, const Object* context = nullptr);
  static void Warning(std::string_view message, const Object* context = nullptr);
  static void Error(std::string_view message, const Object* context = nullptr);
  static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

  // Replaces the sink; returns the previous one. An empty sink restores stderr.
  static Sink SetSink(Sink sink);
  // Lines also go to stderr while a sink is set, unless muted.
  static void SetEcho(bool echo);
  static const char* Prefix(LogLevel level);
};

// Captures every log line while alive; echoes nothing.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(std::string_view text) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  Log::Sink previous_;
};

}  // namespace hs
