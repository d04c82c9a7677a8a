// One reset for every global service: what a test leaves behind in one of
// them is gone for the next world.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GlobalServices.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/TextInput.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

TEST(GlobalServicesTest, EveryGlobalServiceIsRegisteredCoreFirst) {
  std::vector<std::string> names = GlobalServices::Names();
  for (const char* n :
       {"Application", "Time", "Random", "Screen", "DateTime", "WallClock", "PlayerPrefs",
        "Reachability", "Input", "TextInput", "ServiceSettings", "Services"})
    EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n << " is not registered";
  // Position in registration order; the loop above has already shown that the names compared below
  // are present.
  auto at = [&](const char* n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
  // Input must come after the core services, and Services after PlayerPrefs.
  EXPECT_LT(at("Random"), at("Input"));
  EXPECT_LT(at("PlayerPrefs"), at("Services"));
  // A taken name is refused before the null callback could matter, so the existing entry stays.
  EXPECT_FALSE(GlobalServices::Register("Input", GlobalServices::kInput, nullptr))
      << "one registration per name";
}

TEST(GlobalServicesTest, ANewWorldForgetsWhatTheLastOneLeft) {
  uint32_t first;
  {
    // The inner scope destroys this world before the next one is built, so the two never overlap.
    test::World w;
    // Read before reseeding, so it is the seed a new world starts with.
    first = Random::seed();
    Random::Seed(777);
    Screen::SetSize(100, 50);
    Time::timeScale(0);
    DateTime::SetManualOrigin(0);
    WallClock::UseFixed(86400);
    TextInput::Start();
    TextInput::Feed("left over");
    Input::FeedKey(KeyCode::Escape, true);
    w.Frame();
    // Proves the key really was down; otherwise the last check could pass without any reset.
    ASSERT_TRUE(Input::GetKey(KeyCode::Escape));
  }
  test::World w;
  EXPECT_EQ(Random::seed(), first);
  EXPECT_NE(Screen::width(), 100);
  EXPECT_EQ(Time::timeScale(), 1.f);
  EXPECT_EQ(DateTime::manualOrigin(), DateTime::kManualOrigin);
  EXPECT_FALSE(WallClock::IsFixed());
  EXPECT_EQ(TextInput::Take(), "");
  // Running a frame gives a key event left in a queue the chance to show up.
  w.Frame();
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

}  // namespace
}  // namespace hs
