// A Ref keeps the constness of what it was made from, and going through a
// dead one is said, not a silent null.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace hs {
namespace {

struct Thing : Object {
  int value = 7;
};

// A const object is held as const: no Ref<T> from a const T*, and a
// Ref<const T> hands back a const T*.
static_assert(!std::is_constructible_v<Ref<Thing>, const Thing*>);
static_assert(!std::is_convertible_v<Ref<const Thing>, Ref<Thing>>);
static_assert(std::is_convertible_v<Ref<Thing>, Ref<const Thing>>);
static_assert(std::is_same_v<decltype(std::declval<Ref<const Thing>>().get()), const Thing*>);
static_assert(
    std::is_same_v<decltype(std::declval<Ref<const Thing>>().operator->()), const Thing*>);

TEST(RefTest, AConstRefFollowsItsTargetAndReadsEmptyOnceItIsGone) {
  auto thing = std::make_unique<Thing>();
  const Thing* view = thing.get();
  Ref<const Thing> ref(view);
  EXPECT_EQ(ref->value, 7);
  EXPECT_EQ(ref.get(), view);
  thing.reset();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref.WasSet());
  EXPECT_EQ(ref.get(), nullptr) << "get() is the way to ask, and stays quiet";
}

TEST(RefTest, GoingThroughADeadOrEmptyRefIsAnError) {
  auto thing = std::make_unique<Thing>();
  Ref<Thing> dead(thing.get());
  thing.reset();
  Ref<Thing> empty;
#if HS_ASSERTS_ON
  EXPECT_DEATH((void)dead.operator->(), "on a destroyed object");
  EXPECT_DEATH((void)&*empty, "on an empty Ref");
#else
  LogCapture log;
  EXPECT_EQ(dead.operator->(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Ref: -> or * on a destroyed object"));
  (void)empty.operator->();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Ref: -> or * on an empty Ref"));
#endif
}

}  // namespace
}  // namespace hs
