/*
 * Turns a first win into name/value pairs for the analytics manager; the level and fail count stay
 * optional, the hint flag becomes text.
 */
#pragma once
#include <optional>
#include <string>

#include "game/services/AnalyticsManager.h"

namespace hs {

// "level_pass": a level won for the first time.
struct Feature_LEVEL_STATUS {
  enum class EVENT_NAME { level_pass = 0 };
  enum class USE_HINT { NONE = 0, _yes = 1, _no = 2 };

  EVENT_NAME EventName = EVENT_NAME::level_pass;
  std::optional<std::string> Level;
  std::optional<std::string> FailCount;
  USE_HINT UseHint = USE_HINT::NONE;

  AnalyticsManager::Fields Fields() const {
    // Same order as USE_HINT; FunnelReport counts a hint only on the exact text "_yes".
    static const char* const kHint[] = {"NONE", "_yes", "_no"};
    return {{"EventName", std::string("level_pass")},
            {"Level", Level},
            {"FailCount", FailCount},
            {"UseHint", std::string(kHint[static_cast<int>(UseHint)])}};
  }
};

}  // namespace hs
