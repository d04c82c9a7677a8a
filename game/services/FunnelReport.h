#pragma once
#include <string>
#include <vector>

#include "engine/services/AnalyticsLog.h"

namespace hs {

// The figures a level designer reads first: per level, how many players
// started, passed, failed and took a hint; sessions per day; ads per placement.
struct FunnelReport {
  struct Level {
    int level = 0;
    int playersStarted = 0, starts = 0;
    int playersPassed = 0;
    int playersFailed = 0, fails = 0;  // fails: wrong answers (level_wrong or FailCount)
    int playersHinted = 0, hints = 0;
  };
  struct Day {
    std::string date;  // YYYY-MM-DD, UTC
    int sessions = 0;  // launches
  };
  struct Placement {
    std::string kind;      // "interstitial", "rewarded", "app open"
    std::string position;  // AdsPosition
    int shown = 0, failed = 0;
  };

  std::vector<Level> levels;          // by level number
  std::vector<Day> days;              // by date
  std::vector<Placement> placements;  // most shown first
  int players = 0, sessions = 0;
  size_t events = 0, skippedLines = 0;
  int unattributedStarts = 0;  // Level_start lines that name no level

  static FunnelReport Build(const std::vector<AnalyticsRecord>& records);
  // One self-contained page (inline CSS and SVG, no script, nothing fetched).
  std::string Html(const std::string& source) const;
};

}  // namespace hs
