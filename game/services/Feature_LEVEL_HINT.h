#pragma once
#include <optional>
#include <string>

#include "game/services/AnalyticsManager.h"

namespace hs {

// "level_hint": a hint bought with brain points.
struct Feature_LEVEL_HINT {
  enum class EVENT_NAME { level_hint = 0 };

  EVENT_NAME EventName = EVENT_NAME::level_hint;
  std::optional<std::string> Level;

  AnalyticsManager::Fields Fields() const {
    return {{"EventName", std::string("level_hint")}, {"Level", Level}};
  }
};

}  // namespace hs
