#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hs {

// A fault the local ad networks can be told to produce, for trying the game's
// handling of them.
enum class AdFault { None, Load, Display };

// How the local house-ad networks behave. Read from the "ads" / "house" block
// of content/settings.json; the command line can override the fill rate, the
// load time and the fault (they win over the file).
struct HouseAdConfig {
  double fillRate = 1;  // share of loads that fill, 0..1
  int loadMs = 1500;    // how long a load takes
  int initMs = 300;     // how long starting a network takes
  AdFault fault = AdFault::None;
  float interstitialSeconds = 5;  // countdown before an interstitial can be closed
  float rewardedSeconds = 10;     // countdown before a rewarded ad pays
  float appOpenSeconds = 3;       // countdown before an app-open ad can be closed
  float bannerHeight = 150;       // in 1080 x 1920 reference pixels
  uint32_t seed = 0;              // fill draws; 0 picks one at random
  // Ad unit ids the network serves; empty serves any non-empty id.
  std::vector<std::string> units;
  // What the house ads show: artwork sprite sources and their lines of text.
  std::vector<std::string> art;
  std::vector<std::string> lines;

  // The configuration in force (loaded from settings on first use).
  static const HouseAdConfig& Current();
  // Reads content/settings.json again and applies the overrides.
  static void Reload();
  // Replaces the configuration wholesale (tests); overrides still apply.
  static void Set(const HouseAdConfig& config);

  // Command-line overrides; nullopt removes one.
  static void OverrideFillRate(std::optional<double> rate);
  static void OverrideLoadMs(std::optional<int> ms);
  static void OverrideFault(std::optional<AdFault> fault);
  static void ClearOverrides();

  static bool ParseFault(const std::string& text, AdFault* out);
  static const char* FaultName(AdFault f);
};

}  // namespace hs
