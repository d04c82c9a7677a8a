/*
 * Tests the toast banner through the static UIToast calls that game code uses. The fixture builds
 * the banner's objects by hand, wires them into the toast's public fields and runs a frame; a test
 * then shows a message, advances the clock and reads the banner's position, text and opacity.
 * Status and toastType are static and describe the toast currently up. Several tests send a second
 * request while the first is sliding, waiting or leaving, where an old animation could disturb the
 * new one.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIToast.h"
#include "tests/game/ui/SoundProbe.h"
#include "tests/game/ui/UiFixture.h"

namespace hs {
namespace {

class UIToastTest : public test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // Finds no clips, so each sound the toast asks for leaves a log line that PlaysOf can count.
    test::AddSilentSoundManager(Create("Sound"));
    GameObject* g = Create("Toast", root->transform());
    auto* main = g->AddComponent<RectTransform>();
    // Placed off centre on purpose: the first notice test expects start-up to move it to 0, 0.
    main->anchoredPosition({40, 40});
    toast = g->AddComponent<UIToast>();
    toast->mainTransform = main;
    GameObject* banner = Create("Banner", g->transform());
    toast->contentTransform = banner->AddComponent<RectTransform>();
    toast->contentTransform->sizeDelta({900, 160});
    banner->AddComponent<Image>();
    toast->contents = banner->AddComponent<CanvasGroup>();
    toast->horizontalLayoutGroup = banner->AddComponent<HorizontalLayoutGroup>();
    GameObject* icon = Create("Icon", banner->transform());
    icon->AddComponent<RectTransform>();
    toast->iconImage = icon->AddComponent<Image>();
    GameObject* msg = Create("Message", banner->transform());
    msg->AddComponent<RectTransform>();
    toast->message = msg->AddComponent<Text>();
    GameObject* start = Create("Start", g->transform());
    toast->contentStartPos = start->AddComponent<RectTransform>();
    // The banner enters from this marker, so a slide begins at y = 400 and ends at 0.
    toast->contentStartPos->anchoredPosition({0, 400});
    GameObject* blocker = Create("Blocker", g->transform());
    blocker->AddComponent<RectTransform>();
    toast->deActive = blocker;
    GameObject* close = Create("Close", banner->transform());
    close->AddComponent<RectTransform>();
    close->AddComponent<Image>();
    toast->closeButton = close->AddComponent<Button>();
    toast->soundNotification = "NoticeSound";
    // Runs last, once the fields are wired, because the toast's start-up works with them.
    Frame();
  }
  RectTransform* banner() { return toast->contentTransform.get(); }
  bool up() { return banner()->gameObject()->activeSelf(); }
  UIToast* toast = nullptr;
};

TEST_F(UIToastTest, LongMessagesBreakAtTheirSentences) {
  // The blank of the chosen separator becomes a line break wherever that separator occurs. In the
  // fourth case only the blank after "!?" changes; those after "?!" stay.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      // 40 characters, two ". " separators.
      {"Well done. You found it. Try the next!!", "Well done.\nYou found it.\nTry the next!!"},
      // 30 characters: left alone.
      {"Short one. Fits on a line ok.", "Short one. Fits on a line ok."},
      // "... " is tried before ". " and only one kind is applied.
      {"Wait for it... The answer is here. Look closer",
       "Wait for it...\nThe answer is here. Look closer"},
      {"What?! Really?! You tapped the sun itself!? Nice",
       "What?! Really?! You tapped the sun itself!?\nNice"},
      {"No separators at all in this rather long message",
       "No separators at all in this rather long message"},
  };
  for (const auto& c : cases) EXPECT_EQ(UIToast::SplitLines(c.in, 36), c.out) << c.in;
  // Characters, not bytes: 30 Vietnamese letters stay on one line.
  std::string vi = "Giỏi lắm. Bạn đã tìm thấy nó.";
  // The accented letters take two or three bytes each in UTF-8, so a byte count would exceed 36
  // and break the text.
  EXPECT_EQ(UIToast::SplitLines(vi, 36), vi);
}

TEST_F(UIToastTest, ANoticeSlidesInStaysThreeSecondsOfGameTimeAndSlidesOut) {
  EXPECT_EQ(toast->mainTransform->anchoredPosition(), (Vec2{0, 0}));
  EXPECT_FALSE(up());
  UIToast::ShowNotice("  Saved  ");
  // Status, position, trimmed text and sound are all in place before any frame runs.
  EXPECT_EQ(UIToast::Status, UIAnimStatus::IsAnimationShow);
  EXPECT_TRUE(up());
  EXPECT_EQ(banner()->anchoredPosition(), (Vec2{0, 400}));
  EXPECT_EQ(toast->message->text(), "Saved");
  EXPECT_EQ(test::PlaysOf(log(), "NoticeSound"), 1);
  Step(0.3f);
  EXPECT_EQ(UIToast::Status, UIAnimStatus::IsShow);
  EXPECT_EQ(banner()->anchoredPosition(), (Vec2{0, 0}));
  EXPECT_EQ(toast->contents->alpha(), 1);
  // The blocker belongs to loading toasts; a plain notice leaves it off.
  EXPECT_FALSE(toast->deActive->activeSelf());
  // Game time: a paused game holds the toast up.
  Time::timeScale(0);
  // Five seconds of real time, more than the notice's three, pass without counting while the scale
  // is 0.
  Step(5);
  EXPECT_TRUE(up());
  Time::timeScale(1);
  // Game time is now 0.3 + 2.4 = 2.7 s, just short of the limit. The next step brings it to 3.3 s.
  Step(2.4f);
  EXPECT_EQ(UIToast::Status, UIAnimStatus::IsShow);
  Step(0.6f);
  // By now the banner may be leaving or already gone, so the check only rules out that it is still
  // resting.
  EXPECT_NE(UIToast::Status, UIAnimStatus::IsShow);
  Step(0.3f);
  EXPECT_EQ(UIToast::Status, UIAnimStatus::IsHide);
  EXPECT_FALSE(up());
}

TEST_F(UIToastTest, AnErrorStaysFiveSeconds) {
  UIToast::ShowError("Something went wrong");
  // Past the three seconds of a notice but short of five; the next step goes to 5.3 s.
  Step(4.8f);
  EXPECT_TRUE(up());
  EXPECT_EQ(UIToast::toastType, ToastType::Error);
  Step(0.5f);
  EXPECT_FALSE(up());
}

TEST_F(UIToastTest, TheSameMessageAgainReplaysItsSoundAndRestartsTheTimer) {
  UIToast::ShowNotice("Saved");
  Step(2.5f);
  // The repeat takes an early exit that logs a warning and keeps the text, but it still plays the
  // sound and renews the time.
  UIToast::ShowNotice("Saved");
  EXPECT_EQ(test::PlaysOf(log(), "NoticeSound"), 2);
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "Sample mes... return"));
  EXPECT_EQ(toast->message->text(), "Saved");
  // Five seconds after the first request but only 2.5 after the repeat. Without the restart the
  // banner would have left at about three.
  Step(2.5f);
  EXPECT_EQ(UIToast::Status, UIAnimStatus::IsShow);
  Step(0.8f);
  EXPECT_FALSE(up());
}

TEST_F(UIToastTest, ANewMessageWhileUpCrossFadesWithoutSliding) {
  UIToast::ShowNotice("First");
  Step(0.5f);
  UIToast::ShowNotice("Second");
  EXPECT_EQ(banner()->anchoredPosition(), (Vec2{0, 0}));
  Step(0.1f);
  // The old text stays while the banner fades out and is replaced before it fades in again, so the
  // words never change in full view.
  EXPECT_LT(toast->contents->alpha(), 1);
  EXPECT_EQ(toast->message->text(), "First");
  Step(0.1f);
  EXPECT_EQ(toast->message->text(), "Second");
  Step(0.2f);
  EXPECT_EQ(toast->contents->alpha(), 1);
  // The message and the layout group must both end up enabled, or later toasts would show no text
  // or a wrong layout.
  EXPECT_TRUE(toast->message->enabled());
  EXPECT_TRUE(toast->horizontalLayoutGroup->enabled());
  EXPECT_EQ(banner()->anchoredPosition(), (Vec2{0, 0}));
  EXPECT_EQ(UIToast::Status, UIAnimStatus::IsShow);
}

TEST_F(UIToastTest, AMessageWhileTheBannerLeavesBringsItBack) {
  UIToast::ShowNotice("First");
  Step(3.05f);  // the banner is sliding out
  ASSERT_TRUE(up());
  ASSERT_NE(UIToast::Status, UIAnimStatus::IsShow);
  UIToast::ShowNotice("Second");
  // Long enough for the interrupted slide-out to have ended. If it were still running, it would
  // switch the banner off under the new message.
  Step(0.5f);
  EXPECT_TRUE(up());
  EXPECT_EQ(UIToast::Status, UIAnimStatus::IsShow);
  EXPECT_EQ(toast->message->text(), "Second");
  EXPECT_EQ(banner()->anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(UIToastTest, AToastHiddenWhileSlidingInLeavesTheNextOneVisible) {
  UIToast::ShowNotice("First");
  Frame();  // still sliding in
  // Hides the toast before its slide-in is complete. What is left of that slide must neither bring
  // the banner back nor act on the next toast.
  UIToast::Hide(true);
  Step(0.5f);
  EXPECT_FALSE(up());
  EXPECT_EQ(UIToast::Status, UIAnimStatus::IsHide);
  UIToast::ShowNotice("Next");
  Step(0.4f);
  EXPECT_TRUE(up());
  EXPECT_EQ(UIToast::Status, UIAnimStatus::IsShow);
  EXPECT_EQ(toast->message->text(), "Next");
}

TEST_F(UIToastTest, ALoadingToastShowsTheBlockerAndOnlyTheCloseButtonHidesIt) {
  UIToast::ShowLoading("Loading", 60);
  Step(0.5f);
  EXPECT_TRUE(toast->deActive->activeSelf());
  // A direct Close call leaves a loading toast up, so code that wants it gone can't rely on that
  // method; the button's press takes it down.
  toast->Close();
  Step(0.5f);
  EXPECT_TRUE(up());
  toast->closeButton->Press();
  Step(0.5f);
  EXPECT_FALSE(up());
  EXPECT_FALSE(toast->deActive->activeSelf());
}

TEST_F(UIToastTest, IconsFollowTheKindUnlessOneIsGiven) {
  auto notice = std::make_shared<Sprite>();
  auto given = std::make_shared<Sprite>();
  toast->iconNotification = notice;
  UIToast::ShowNotice("One");
  EXPECT_EQ(toast->iconImage->sprite(), notice);
  EXPECT_EQ(UIToast::IconNotification(), notice.get());
  // No frame separates these calls: the sprite is replaced at once, even while the previous toast
  // is still sliding in.
  UIToast::ShowUnlock("Two", given);
  EXPECT_EQ(toast->iconImage->sprite(), given);
  // No unlock default: the current sprite stays.
  UIToast::ShowUnlock("Three", nullptr);
  EXPECT_EQ(toast->iconImage->sprite(), given);
}

// Uses a bare world instead of the fixture, so no UIToast exists. The static call must then stop
// at a warning and touch none of the banner's parts.
TEST(UIToastStatic, WithoutAnInstanceItWarns) {
  test::World w;
  UIToast::ShowNotice("x");
  EXPECT_TRUE(w.log().Contains(LogLevel::Warning, "[UIToast]  instance NULL"));
}

}  // namespace
}  // namespace hs
