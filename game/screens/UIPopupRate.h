#pragma once
// UIPopupRate: asks once for a one-to-five-star rating. Any answer stores
// "rate" = 1; five stars open the in-app review, half a second later, as the
// popup closes.
//
// Scene fields: stars (five Images, in order), spr (two sprite sources: empty
// star, filled star), inAppReviewClient. The star buttons bind Rate(n).
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/UICore.h"

namespace hs {

class Image;
class InAppReviewClient;

class UIPopupRate : public UICore {
  HS_COMPONENT(UIPopupRate)

 public:
  static constexpr const char* kRateKey = "rate";

  std::vector<Ref<Image>> stars;
  std::vector<std::string> spr;
  Ref<InAppReviewClient> inAppReviewClient;

  void Rate(int star);
  void SaveActivityTime(bool isFinish);
  // Empty stars again (each show starts unrated).
  void ClearStars();
  void Show(std::function<void()> onDone = nullptr) override;

 private:
  void Fill(int star);
  bool rated_ = false;
  Tween pending_;
};

}  // namespace hs
