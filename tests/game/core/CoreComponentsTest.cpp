/*
 * Checks the core components from the side of scene files, where types, fields and methods are
 * found by name in a registry. One test creates each listed type and looks up its fields; the
 * other calls a method through its registry entry and watches which event comes out. Both need the
 * core types to be registered first, which the fixture does.
 */
#include "game/core/CoreComponents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/core/EventDispatcher.h"
#include "game/core/RaiseEventInListHelper.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

class CoreComponentsTest : public test::HeadlessWorld {
 protected:
  void SetUp() override {
    // Core components are registered on top of the engine's own set.
    test::UseEngineComponents();
    ComponentRegistry::Instance().Use(&RegisterCoreComponents);
  }
  const ComponentRegistry& registry() { return ComponentRegistry::Instance(); }
};

TEST_F(CoreComponentsTest, SceneFilesCanMakeAndSetEveryCoreComponent) {
  struct Expect {
    const char* type;
    std::vector<const char*> fields;
  } expected[] = {
      {"EventDispatcher", {}},
      {"TimerManager", {}},
      {"MainThreadDispatcher", {"dontDestroyOnLoad"}},
      {"RaiseEventHelper", {"eventID"}},
      {"RaiseEventInListHelper", {"eventList"}},
      {"ObjectPool", {"startupPoolMode", "startupPools"}},
      {"SelfRecycle", {"timeExist"}},
  };
  for (const Expect& e : expected) {
    const ComponentType* t = registry().Find(e.type);
    ASSERT_NE(t, nullptr) << e.type;
    std::unique_ptr<Component> c = t->Create();
    ASSERT_NE(c, nullptr) << e.type;
    // The name a component reports must match the name it was found by.
    EXPECT_STREQ(c->TypeName(), e.type);
    for (const char* f : e.fields) EXPECT_NE(t->FindField(f), nullptr) << e.type << "." << f;
  }
}

TEST_F(CoreComponentsTest, RaiseMethodsAreBindable) {
  GameObject* g = Create("Button");
  auto* helper = g->AddComponent<RaiseEventInListHelper>();
  helper->eventList = {EventID::ShowSetting, EventID::OpenDaily};
  std::vector<int> posted;
  // Its value is not used; the address gives the handlers an owner to be identified by.
  int owner = 0;
  // Listening to every event in the list makes a wrong index show up as a different number. The id
  // is captured by value because the loop variable changes.
  for (EventID id : helper->eventList)
    EventDispatcher::Instance()->RegisterListener(
        id, EventHandler(&owner, "rec", [&posted, id](const EventPayload&) {
          posted.push_back(static_cast<int>(id));
        }));
  const MethodInfo* m = registry().Find("RaiseEventInListHelper")->FindMethod("In_Raise");
  ASSERT_NE(m, nullptr);
  // An empty answer from check means the argument is acceptable.
  EXPECT_EQ(m->check(Value(1)), "");
  m->invoke(*helper, Value(1));
  m->invoke(*helper, Value(7));  // outside the list
  // Index 1 is OpenDaily, whose id is 90. Index 7 is past the two entries and posts nothing, so 90
  // stands alone.
  EXPECT_EQ(posted, (std::vector<int>{90}));
  EXPECT_NE(registry().Find("RaiseEventHelper")->FindMethod("In_Raise"), nullptr);
}

}  // namespace
}  // namespace hs
