/*
 * Holds one ad load result as an event name and a status, and turns both into analytics fields.
 */
#pragma once
#include <optional>
#include <string>

#include "game/services/AnalyticsManager.h"

namespace hs {

// "status_ads_reward_load": the mediation network's rewarded load result.
struct STATUS_ADS_REWARD_LOAD {
  enum class EVENT_NAME { status_ads_reward_load = 0 };
  enum class STATUS_RESULT { NONE = 0, _fail = 1, _success = 2 };

  EVENT_NAME EventName = EVENT_NAME::status_ads_reward_load;
  STATUS_RESULT AdsStatus = STATUS_RESULT::NONE;

  AnalyticsManager::Fields Fields() const {
    // Indexed by the STATUS_RESULT value, so the order must match the enum: _success is 2 and
    // picks the third text.
    static const char* const kStatus[] = {"NONE", "_fail", "_success"};
    return {{"EventName", std::string("status_ads_reward_load")},
            {"AdsStatus", std::string(kStatus[static_cast<int>(AdsStatus)])}};
  }
};

}  // namespace hs
