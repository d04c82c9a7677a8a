#pragma once
// The ad networks, the facade and the adapters back to their start: what a
// test that shows ads resets before and after it runs.
#include "engine/services/AppOpenAdNetwork.h"
#include "engine/services/HouseAdConfig.h"
#include "engine/services/HouseAdCore.h"
#include "engine/services/HouseAdNetwork.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AltNetworkHelper.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/MediationHelper.h"
#include "game/data/DataManager.h"

namespace hs::test {

inline void ResetAdState() {
  HouseAdCore::Get().Reset();
  HouseAdNetwork::Instance().Reset();
  AppOpenAdNetwork::Instance().Reset();
  HouseAdConfig::ClearOverrides();
  HouseAdConfig::Set(HouseAdConfig{});
  AdsManager::ResetStatics();
  MediationHelper::ResetStatics();
  AltNetworkHelper::ResetStatics();
  AppOpenAdManager::ResetStatics();
  DataManager::ClearOnDataLoaded();
}

}  // namespace hs::test
