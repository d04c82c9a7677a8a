// The shipped daily reward card as a player meets it after the splash: its
// buttons, tapped through pointer input.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/data/DataManager.h"
#include "game/screens/UIDailyReward.h"
#include "game/screens/UISplash.h"
#include "tests/support/GameContent.h"

namespace hs {
namespace {

// Loads the shipped game content, lets the splash run out and the daily reward card come in by
// itself, then works the card's buttons. Open does the waiting and gives null if the card never
// came up, so a test asserts on it first. Tap goes through the input layer instead of calling the
// button, so a covered or misplaced button would fail the test. Results are read as a change in
// the brain point balance.
class DailyRewardCardTest : public test::HeadlessWorld {
 protected:
  // The platform is a global setting and one test changes it to Editor, so it goes back here even
  // when that test fails.
  void TearDown() override { Application::platform(RuntimePlatform::LinuxPlayer); }
  UIDailyReward* Open() {
    std::vector<std::string> errors;
    EXPECT_TRUE(test::GameContent::LoadGame(*this, &errors)) << ::testing::PrintToString(errors);
    auto* splash = scene().FindObjectOfType<UISplash>(true);
    auto* daily = scene().FindObjectOfType<UIDailyReward>(true);
    if (!splash || !daily) return nullptr;
    WaitFor([&] { return !splash->gameObject()->activeSelf(); }, 12);
    // Up is not enough: the card must also have reached IsShow, so a tap lands on a button at
    // rest.
    WaitFor([&] { return daily->IsUp() && daily->state() == UIAnimStatus::IsShow; }, 2);
    return daily->IsUp() ? daily : nullptr;
  }
  // Counts frames at 60 a second, so 12 seconds is at most 720 frames. It gives up silently; the
  // caller checks the outcome.
  void WaitFor(const std::function<bool()>& done, float seconds) {
    for (int f = 0; f < seconds * 60 && !done(); ++f) Frame();
  }
  void Tap(GameObject* o) {
    ASSERT_TRUE(o && o->activeInHierarchy());
    Vec2 p = o->GetComponent<RectTransform>()->worldRect().center();
    // Press and release each get their own frame, at a point taken before the press.
    Input::FeedMouseButton(0, true, p);
    Frame();
    Input::FeedMouseButton(0, false, p);
    Frame();
  }
  int Brain() { return DataManager::InstanceIfAny()->UserData()->brainPoint(); }
};

TEST_F(DailyRewardCardTest, ClaimIsOnTheCardWithoutAnAdAndATapOnItPays) {
  UIDailyReward* daily = Open();
  ASSERT_TRUE(daily);
  GameObject* claim = daily->receiveRewardBtn.get();
  GameObject* doubled = daily->receiveRewardByAdsBtn.get();
  ASSERT_TRUE(claim && doubled);
  EXPECT_TRUE(claim->activeInHierarchy()) << "Claim, whether an ad is ready or not";
  bool ready = AdsManager::VideoRewaredIsReady();
  // Holds for either answer, so the test does not depend on the ad state.
  EXPECT_EQ(doubled->activeInHierarchy(), ready);
  if (!ready) {
    EXPECT_FLOAT_EQ(claim->GetComponent<RectTransform>()->anchoredPosition().x, 0)
        << "alone, in the middle of the card";
  }
  int before = Brain();
  Tap(claim);
  EXPECT_EQ(Brain(), before + DailyRewardData{}.lstRewardBrainPoint[0]);
  EXPECT_FALSE(claim->activeInHierarchy());
  WaitFor([&] { return !daily->IsUp(); }, 3);
  EXPECT_FALSE(daily->IsUp()) << "the card closes itself after the claim";
}

TEST_F(DailyRewardCardTest, TheDoubledClaimStandsBesideClaimWhileARewardedAdIsReady) {
  UIDailyReward* daily = Open();
  ASSERT_TRUE(daily);
  Application::platform(RuntimePlatform::Editor);  // the placeholder ads: ready, paid at once
  Step(1.1f);
  GameObject* claim = daily->receiveRewardBtn.get();
  GameObject* doubled = daily->receiveRewardByAdsBtn.get();
  ASSERT_TRUE(doubled->activeInHierarchy());
  EXPECT_TRUE(claim->activeInHierarchy());
  Rect a = claim->GetComponent<RectTransform>()->worldRect();
  Rect b = doubled->GetComponent<RectTransform>()->worldRect();
  EXPECT_LT(a.center().x, b.center().x) << "side by side";
  EXPECT_FALSE(a.Overlaps(b));
  int before = Brain();
  Tap(doubled);
  // The reward may arrive some frames after the tap, so wait for the balance to move.
  WaitFor([&] { return Brain() != before; }, 5);
  EXPECT_EQ(Brain(), before + 2 * DailyRewardData{}.lstRewardBrainPoint[0]);
}

}  // namespace
}  // namespace hs
