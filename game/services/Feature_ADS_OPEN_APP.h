/*
 * Turns the outcome of one app-open ad into name/value pairs for the analytics manager, passing
 * the placement on as an optional.
 */
#pragma once
#include <optional>
#include <string>

#include "game/services/AnalyticsManager.h"

namespace hs {

// "ads_open_app": an app-open ad was shown or failed to present.
struct Feature_ADS_OPEN_APP {
  enum class EVENT_NAME { ads_open_app = 0 };
  enum class STATUS_RESULT { NONE = 0, _fail = 1, _success = 2 };

  EVENT_NAME EventName = EVENT_NAME::ads_open_app;
  STATUS_RESULT AdsStatus = STATUS_RESULT::NONE;
  std::optional<std::string> AdsPosition;

  AnalyticsManager::Fields Fields() const {
    // The enum value is the index, so _success = 2 must stay the third text; FunnelReport matches
    // on it.
    static const char* const kStatus[] = {"NONE", "_fail", "_success"};
    return {{"EventName", std::string("ads_open_app")},
            {"AdsStatus", std::string(kStatus[static_cast<int>(AdsStatus)])},
            {"AdsPosition", AdsPosition}};
  }
};

}  // namespace hs
