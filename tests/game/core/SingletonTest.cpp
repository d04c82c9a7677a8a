/*
 * Checks two kinds of component singleton that make themselves on demand: Manager's lives with its
 * scene, while Keeper's outlives scene loads and refuses to come back once destroyed. The tests go
 * through the static accessors and look at the objects that appear in the headless scene.
 * Manager's hooks append to one shared list, so the order of Awake and OnDestroy can be compared.
 * Keeper's state is static and would leak into the next test, so the fixture resets it before and
 * after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/LazySingleton.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

using test::HeadlessWorld;

std::vector<std::string>& Hooks() {
  static std::vector<std::string> h;
  return h;
}

class Manager : public LazySingleton<Manager> {
  HS_COMPONENT_NOCOPY(Manager)

 protected:
  // Overrides call the base first, as derived managers do.
  void Awake() override {
    LazySingleton<Manager>::Awake();
    Hooks().push_back("Awake");
  }
  void OnDestroy() override {
    LazySingleton<Manager>::OnDestroy();
    Hooks().push_back("OnDestroy");
  }
};

class Keeper : public PersistentLazySingleton<Keeper> {
  HS_COMPONENT_NOCOPY(Keeper)
};

class SingletonTest : public HeadlessWorld {
 protected:
  void SetUp() override {
    Hooks().clear();
    PersistentLazySingleton<Keeper>::ResetForTests();
  }
  void TearDown() override { PersistentLazySingleton<Keeper>::ResetForTests(); }
};

TEST_F(SingletonTest, InstanceMakesOneOnAnObjectNamedAfterTheClass) {
  // InstanceIfAny only looks. It has to come before Instance, which creates the object.
  EXPECT_EQ(Manager::InstanceIfAny(), nullptr);
  Manager* m = Manager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameObject()->name(), "Manager");
  EXPECT_FALSE(m->gameObject()->dontDestroyOnLoad());
  EXPECT_EQ(Manager::Instance(), m);
  EXPECT_EQ(scene().objectCount(), 1u);
}

TEST_F(SingletonTest, ASceneInstanceIsUsedAndASecondOneDestroysOnlyItself) {
  GameObject* first = Create("Managers");
  Manager* m = first->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), m);
  GameObject* second = Create("More");
  second->AddComponent<Manager>();
  EXPECT_EQ(second->GetComponent<Manager>(), nullptr);
  EXPECT_FALSE(second->IsDestroyed());
  EXPECT_EQ(Manager::Instance(), m);
  EXPECT_EQ(scene().objectCount(), 2u);
  // The second one's base Awake destroys it before its own Awake goes on.
  EXPECT_EQ(Hooks(), (std::vector<std::string>{"Awake", "OnDestroy", "Awake"}));
}

TEST_F(SingletonTest, AfterTheInstanceIsDestroyedANewOneIsMade) {
  Manager* m = Manager::Instance();
  // The ID is copied while m is alive, since m must not be read after the frame below. IDs are
  // compared rather than pointers because a new object may get the freed one's address.
  const uint64_t first = m->GetInstanceID();
  Destroy(m->gameObject());
  Frame();
  EXPECT_EQ(Manager::InstanceIfAny(), nullptr);
  Manager* again = Manager::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->GetInstanceID(), first);
}

TEST_F(SingletonTest, EachSceneGetsItsOwn) {
  ASSERT_NE(Manager::Instance(), nullptr);
  Restart();
  // The static accessor must not hand out the instance of the scene that was replaced.
  EXPECT_EQ(Manager::InstanceIfAny(), nullptr);
  EXPECT_NE(Manager::Instance(), nullptr);
}

TEST_F(SingletonTest, PersistentInstanceSurvivesSceneLoads) {
  Keeper* k = Keeper::Instance();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->gameObject()->name(), "Keeper");
  EXPECT_TRUE(k->gameObject()->dontDestroyOnLoad());
  scene().Unload();
  EXPECT_EQ(Keeper::Instance(), k);
}

TEST_F(SingletonTest, PersistentInstanceIsNeverMadeAgainOnceDestroyed) {
  Keeper* k = Keeper::Instance();
  DestroyImmediate(k->gameObject());
  EXPECT_TRUE(Keeper::singletonDestroyed());
  // Counted after the destruction, so an object made by either refused call below would show.
  size_t objects = scene().objectCount();
  EXPECT_EQ(Keeper::Instance(), nullptr);
  EXPECT_EQ(Keeper::Instance(), nullptr);
  EXPECT_EQ(scene().objectCount(), objects);
  EXPECT_EQ(
      log().Count("[Singleton] Singleton was already destroyed by quiting game. Returning null"),
      2);
  // One placed in the scene afterwards does not register either.
  GameObject* g = Create("Late");
  g->AddComponent<Keeper>();
  EXPECT_EQ(g->GetComponent<Keeper>(), nullptr);
  EXPECT_EQ(Keeper::Instance(), nullptr);
}

TEST_F(SingletonTest, PersistentSecondInstanceDestroysItself) {
  Keeper* k = Keeper::Instance();
  GameObject* g = Create("Second");
  g->AddComponent<Keeper>();
  EXPECT_EQ(g->GetComponent<Keeper>(), nullptr);
  EXPECT_EQ(Keeper::Instance(), k);
  // A duplicate's end must not count as the end of the singleton. If it set this flag, Instance
  // would return null while k is still alive.
  EXPECT_FALSE(Keeper::singletonDestroyed());
}

TEST_F(SingletonTest, ResetForTestsStartsOver) {
  DestroyImmediate(Keeper::Instance()->gameObject());
  EXPECT_EQ(Keeper::Instance(), nullptr);
  // Clears the destroyed state, which is what made Instance return null on the line above.
  PersistentLazySingleton<Keeper>::ResetForTests();
  EXPECT_NE(Keeper::Instance(), nullptr);
}

}  // namespace
}  // namespace hs
