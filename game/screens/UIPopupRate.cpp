/*
 * Takes one star rating per showing: Show resets the answer and empties the stars, Rate fills
 * them, saves the answer at once and closes after a short delay.
 */
#include "game/screens/UIPopupRate.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/services/InAppReviewClient.h"

namespace hs {

void UIPopupRate::Fill(int star) {
  for (size_t i = 0; i < stars.size(); ++i) {
    if (!stars[i]) continue;
    // For star = 3, images 0 to 2 get spr[1] and images 3 and 4 get spr[0]; Fill(0) empties them
    // all.
    size_t which = static_cast<int>(i) + 1 <= star ? 1 : 0;
    if (which < spr.size()) stars[i]->spriteSource(spr[which]);
  }
}

void UIPopupRate::ClearStars() { Fill(0); }

void UIPopupRate::Show(std::function<void()> onDone) {
  rated_ = false;
  ClearStars();
  UICore::Show(std::move(onDone));
}

void UIPopupRate::SaveActivityTime(bool isFinish) {
  if (!isFinish) return;
  PlayerPrefs::SetInt(kRateKey, 1);
  PlayerPrefs::Save();
}

void UIPopupRate::Rate(int star) {
  // One answer per showing: taps during the half second before it closes
  // would otherwise ask the store twice.
  if (rated_) return;
  rated_ = true;
  Fill(star);
  SaveActivityTime(true);
  Ref<UIPopupRate> self(this);
  pending_ = tween::DelayedCall(
      0.5f,
      [self, star] {
        if (!self) return;
        // Only five stars lead to the review request; lower ratings just close.
        if (star == 5 && self->inAppReviewClient) self->inAppReviewClient->StartRequestReview();
        self->Hide();
      },
      true);
}

}  // namespace hs
