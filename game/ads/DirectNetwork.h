#pragma once
#include <string>

#include "game/ads/AdNetworkAdapter.h"

namespace hs {

// A direct ad network integration the game does not have: the facade logs an
// error where it would start it or show a rewarded ad; nothing is ever ready.
class DirectNetwork : public AdNetworkAdapter {
 public:
  static constexpr const char* kNetworkName = "DIRECT_NETWORK";

  std::string Name() const override { return kNetworkName; }
  std::string Option() const override { return "direct"; }
  bool Implemented() const override { return false; }
  void Init(bool) override {}
  bool IsReady(AdType) const override { return false; }
  void Load(AdType) override {}
  void Show(AdType, AdCallback, const std::string&, const std::string&, float) override {}
};

}  // namespace hs
