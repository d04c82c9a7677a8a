// Run-time state restarts on a copy; everything else is copied by the default
// copy constructor, so a field added later is copied too.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/Transient.h"

namespace hs {
namespace {

struct Widget {
  // Configuration: copied.
  std::string label = "a";
  float speed = 1;
  // Added later, with no copy constructor to update: copied all the same.
  int addedLater = 0;
  // Run-time state: starts afresh in a copy.
  TransientValue<bool, true> blocked;
  TransientValue<int, -1> startedFrame;
  TransientValue<float> elapsed;
  Transient<std::map<int, std::string>> shown;
  Transient<std::shared_ptr<int>> cache;
};

TEST(TransientTest, ACopyTakesTheSettingsAndRestartsTheRunTimeState) {
  Widget w;
  w.label = "b";
  w.speed = 3;
  w.addedLater = 7;
  w.blocked = false;
  w.startedFrame = 12;
  w.elapsed += 0.5f;
  ++w.startedFrame;
  w.shown[1] = "one";
  w.cache = std::make_shared<int>(5);
  ASSERT_EQ(w.startedFrame, 13);
  ASSERT_FLOAT_EQ(w.elapsed, 0.5f);

  Widget c = w;
  EXPECT_EQ(c.label, "b");
  EXPECT_EQ(c.speed, 3);
  EXPECT_EQ(c.addedLater, 7);
  EXPECT_TRUE(c.blocked) << "back to its initial value, not zero";
  EXPECT_EQ(c.startedFrame, -1);
  EXPECT_EQ(c.elapsed, 0.f);
  EXPECT_TRUE(c.shown.empty());
  EXPECT_FALSE(c.cache);
  EXPECT_EQ(w.shown.size(), 1u) << "the original keeps its state";

  // One member set from another is a plain value copy.
  c.startedFrame = w.startedFrame;
  c.shown = w.shown;
  EXPECT_EQ(c.startedFrame, 13);
  EXPECT_EQ(c.shown.size(), 1u);
}

}  // namespace
}  // namespace hs
