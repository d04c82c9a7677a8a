#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/AnalyticsLog.h"

namespace hs {

// The figures a level designer reads first: per level, how many players
// started, passed, failed and took a hint; sessions per day; ads per placement.
struct FunnelReport {
  // A log is outside input: its counts are 64-bit and their sums stop at the
  // largest value rather than wrapping (AddCounts).
  using Count = int64_t;
  static Count AddCounts(Count a, Count b);
  struct Level {
    int level = 0;
    Count playersStarted = 0, starts = 0;
    Count playersPassed = 0;
    Count playersFailed = 0, fails = 0;  // fails: wrong answers (level_wrong or FailCount)
    Count playersHinted = 0, hints = 0;
  };
  struct Day {
    std::string date;    // YYYY-MM-DD, UTC
    Count sessions = 0;  // launches
  };
  struct Placement {
    std::string kind;      // "interstitial", "rewarded", "app open"
    std::string position;  // AdsPosition
    Count shown = 0, failed = 0;
  };

  std::vector<Level> levels;          // by level number
  std::vector<Day> days;              // by date
  std::vector<Placement> placements;  // most shown first
  Count players = 0, sessions = 0;
  size_t events = 0, skippedLines = 0;
  Count unattributedStarts = 0;  // Level_start lines that name no level

  static FunnelReport Build(const std::vector<AnalyticsRecord>& records);
  // One self-contained page (inline CSS and SVG, no script, nothing fetched).
  std::string Html(const std::string& source) const;
};

}  // namespace hs
