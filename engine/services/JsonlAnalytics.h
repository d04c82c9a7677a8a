#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/SerialWorker.h"
#include "engine/services/AnalyticsService.h"

namespace hs {

// Analytics as JSON lines appended to "analytics.jsonl" in the data folder, one
// object per event:
//   {"time":"2026-12-25T08:00:00.000Z","session":"…","player":"…","name":"level_pass",
//    "params":[["Level","12"],["FailCount","3"]],"user":{"level":"12"}}
// Events are buffered and handed to a worker, which appends them as soon as it
// is free (those logged while it writes go in its next append), and at once
// on Flush, so a crash loses at most the events not yet appended and never
// tears an earlier line.
class JsonlAnalytics final : public AnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  // Kept in stored preferences so that one device reads as one player.
  static constexpr const char* kPlayerKey = "AnalyticsPlayerId";
  // Beyond this many unwritten events (a disk that refuses writes) the oldest go.
  static constexpr size_t kMaxBuffered = 10000;
  // The log is rotated before it grows past this ("analytics.jsonl.1" is the
  // newest old file); the last kKeepRotated old files are kept.
  static constexpr uint64_t kRotateBytes = uint64_t{8} << 20;
  static constexpr int kKeepRotated = 4;

  JsonlAnalytics();
  // Writes what is left.
  ~JsonlAnalytics() override;

  void LogEvent(const std::string& name, const Params& params) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void Flush() override;

  const std::string& sessionId() const { return session_; }
  const std::string& playerId() const { return player_; }

 private:
  void WriteOut();  // holds writeM_

  std::mutex m_;                                             // buffer, properties
  std::vector<std::pair<std::string, std::string>> buffer_;  // (file, line)
  std::map<std::string, std::string> user_;
  std::mutex writeM_;  // one writer at a time keeps lines whole and in order
  std::string session_, player_;
  SerialWorker writer_{"Analytics"};
};

}  // namespace hs
