#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace hs {

class Transform;

// A developer's popup for trying ad start-up timings: four text fields that
// show and edit four delays (seconds) kept in stored preferences. Nothing else
// in the game reads them.
class PopupTestVarriable : public Component {
  HS_COMPONENT(PopupTestVarriable)

 public:
  static constexpr const char* kMaxDelayKey = "maxDelaySecond";
  static constexpr const char* kBannerDelayKey = "bannerDelaySecond";
  static constexpr const char* kInterDelayKey = "interDelaySecond";
  static constexpr const char* kRewardDelayKey = "rewardDelaySecond";

  Ref<InputField> maxDelay, bannerDelay, interDelay, rewardDelay;
  float maxDelaySecond = 0, bannerDelaySecond = 0, interDelaySecond = 0, rewardDelaySecond = 0;
  // The registered ad networks, the one in use marked, with their ready flags.
  Ref<Text> networks;

  // Reads the four keys (0 when absent) and shows them in the fields.
  void GetVarriable();
  // Reads the fields in order (max, banner, inter, reward) and stores all four.
  // A field that is not a number stops it before anything is stored: the ones
  // before it keep their new values in memory. Returns whether it stored.
  bool SaveVarriable();

  // One line per registered ad network: "MEDIATION (in use): interstitial
  // ready, rewarded no". Shown in `networks` when the panel opens.
  static std::string NetworkLines();
  void ShowNetworks();

  // Builds the popup (fields, save and close buttons) on a canvas of its own.
  static PopupTestVarriable* Create(Transform* parent = nullptr);

  // A decimal number, whole text (spaces around allowed); false otherwise.
  static bool ParseDecimal(const std::string& text, float* out);
  // The shortest decimal text that reads back as `v`.
  static std::string FormatDecimal(float v);

 protected:
  void Start() override;
  void OnEnable() override;
};

}  // namespace hs
