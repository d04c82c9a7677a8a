/*
 * Packs the level and its fail count at the start of a session into analytics fields, under the
 * same keys that the session_end event uses.
 */
#pragma once
#include <optional>
#include <string>

#include "game/services/AnalyticsManager.h"

namespace hs {

// "session_start": the app gained focus.
struct Feature_SESSION_START {
  enum class EVENT_NAME { session_start = 0 };

  EVENT_NAME EventName = EVENT_NAME::session_start;
  std::optional<std::string> Level;
  std::optional<std::string> FailCount;

  AnalyticsManager::Fields Fields() const {
    return {
        {"EventName", std::string("session_start")}, {"Level", Level}, {"FailCount", FailCount}};
  }
};

}  // namespace hs
