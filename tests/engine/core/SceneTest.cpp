/*
 * Checks on a headless world that a newly created object starts active and that one frame brings
 * Time::frameCount() to 1.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

using test::HeadlessWorld;
class SceneTest : public HeadlessWorld {};

TEST_F(SceneTest, HelloScene) {
  GameObject* go = Create("Hello");
  EXPECT_TRUE(go->activeInHierarchy());
  Frame();
  EXPECT_EQ(Time::frameCount(), 1);
}

}  // namespace
}  // namespace hs
