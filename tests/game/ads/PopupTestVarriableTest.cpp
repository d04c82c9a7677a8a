// The ad timing test panel: its four stored delays, kept across a restart, and
// what a field that is not a number does.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/ads/PopupTestVarriable.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

class PopupTestVarriableTest : public test::HeadlessWorld {
 protected:
  PopupTestVarriable* Open() {
    // The panel is created anew on each call, so what its fields show comes from the stored values
    // and not from an earlier panel.
    PopupTestVarriable* p = PopupTestVarriable::Create();
    Frame();  // the fields fill before the panel's first frame
    return p;
  }
};

TEST_F(PopupTestVarriableTest, FreshInstallShowsZerosAndASaveSurvivesARestart) {
  PopupTestVarriable* p = Open();
  for (auto* f :
       {p->maxDelay.get(), p->bannerDelay.get(), p->interDelay.get(), p->rewardDelay.get()}) {
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->text(), "0");
  }
  p->bannerDelay->text("1.5");
  p->rewardDelay->text("12");
  // Saving turns the four texts into numbers and stores them under the names of the number fields,
  // such as bannerDelaySecond.
  ASSERT_TRUE(p->SaveVarriable());
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("bannerDelaySecond"), 1.5f);

  Restart();
  PlayerPrefs::Reload();  // as a new process reads the file
  p = Open();
  EXPECT_EQ(p->bannerDelay->text(), "1.5");
  EXPECT_EQ(p->rewardDelay->text(), "12");
  EXPECT_EQ(p->maxDelay->text(), "0");
  // Opening fills the number behind the field too, not just the text the player sees.
  EXPECT_FLOAT_EQ(p->bannerDelaySecond, 1.5f);
}

TEST_F(PopupTestVarriableTest, ABadFieldStopsTheSaveAfterTheFieldsBeforeIt) {
  // The fields are read in the order max, banner, inter, reward. The bad third one ends the
  // reading, so 2 and 3.25 are already taken over in memory while 9 is not. Storing waits until
  // all four are read, so the preferences stay as they were.
  PopupTestVarriable* p = Open();
  p->maxDelay->text("2");
  p->bannerDelay->text("3.25");
  p->interDelay->text("abc");
  p->rewardDelay->text("9");
  EXPECT_FALSE(p->SaveVarriable());
  EXPECT_FLOAT_EQ(p->maxDelaySecond, 2);
  EXPECT_FLOAT_EQ(p->bannerDelaySecond, 3.25f);
  EXPECT_FLOAT_EQ(p->rewardDelaySecond, 0) << "after the bad field: untouched";
  EXPECT_FALSE(PlayerPrefs::HasKey("maxDelaySecond")) << "nothing stored";
  EXPECT_TRUE(log().Contains(LogLevel::Error, "interDelaySecond"));
}

TEST_F(PopupTestVarriableTest, DecimalTextRoundTrips) {
  // Surrounding spaces and a leading sign are accepted. Exponents, trailing letters, nan, inf and
  // empty text are refused, although strtof would take several of them.
  struct Case {
    const char* text;
    bool ok;
    float value;
  } cases[] = {{"1.5", true, 1.5f}, {" 2 ", true, 2},   {"-0.25", true, -0.25f},
               {"+3", true, 3},     {"", false, 0},     {"1e3", false, 0},
               {"nan", false, 0},   {"1.5s", false, 0}, {"inf", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    float v = -99;
    EXPECT_EQ(PopupTestVarriable::ParseDecimal(c.text, &v), c.ok);
    if (c.ok) {
      EXPECT_FLOAT_EQ(v, c.value);
    }
  }
  // The comparison is exact: even 0.1, which a float cannot hold precisely, must be written with
  // enough digits to come back as the same float.
  for (float v : {0.f, 1.5f, 0.1f, 12.f, 3.25f}) {
    float back = -1;
    ASSERT_TRUE(PopupTestVarriable::ParseDecimal(PopupTestVarriable::FormatDecimal(v), &back));
    EXPECT_EQ(back, v);
  }
}

}  // namespace
}  // namespace hs
