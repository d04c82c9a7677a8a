/*
 * Turns the outcome of one interstitial request into name/value pairs for the analytics manager,
 * passing the placement on as an optional.
 */
#pragma once
#include <optional>
#include <string>

#include "game/services/AnalyticsManager.h"

namespace hs {

// "ads_inter": an interstitial request ended; AdsPosition is the placement.
struct Feature_ADS_INTER {
  enum class EVENT_NAME { ads_inter = 0 };
  enum class STATUS_RESULT { NONE = 0, _fail = 1, _success = 2 };

  EVENT_NAME EventName = EVENT_NAME::ads_inter;
  STATUS_RESULT AdsStatus = STATUS_RESULT::NONE;
  std::optional<std::string> AdsPosition;

  AnalyticsManager::Fields Fields() const {
    // Indexed by the enum's number, so the order must follow STATUS_RESULT; FunnelReport compares
    // these exact texts.
    static const char* const kStatus[] = {"NONE", "_fail", "_success"};
    return {{"EventName", std::string("ads_inter")},
            {"AdsStatus", std::string(kStatus[static_cast<int>(AdsStatus)])},
            {"AdsPosition", AdsPosition}};
  }
};

}  // namespace hs
