/*
 * Packs the level and its fail count at the end of a session into analytics fields; FunnelReport
 * reads both back as whole numbers.
 */
#pragma once
#include <optional>
#include <string>

#include "game/services/AnalyticsManager.h"

namespace hs {

// "session_end": the app lost focus.
struct Feature_SESSION_END {
  enum class EVENT_NAME { session_end = 0 };

  EVENT_NAME EventName = EVENT_NAME::session_end;
  std::optional<std::string> Level;
  std::optional<std::string> FailCount;

  AnalyticsManager::Fields Fields() const {
    return {{"EventName", std::string("session_end")}, {"Level", Level}, {"FailCount", FailCount}};
  }
};

}  // namespace hs
