/*
 * Pins down how events travel from a post to their handlers: which run, in what order, and what
 * happens when the lists change in the middle of a post. Handlers are kept per event in three
 * bands that run early, normal, late, and each band runs the handlers it held when its turn came.
 * Removal works by equality, so the identity of a handler, its owner plus its function or key, is
 * tested on its own. The remaining tests cover payloads, the shortcuts and helper components that
 * post events, and the rule of a single dispatcher. Most of them record calls in one shared list
 * and compare it whole.
 */
#include "game/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/RaiseEventHelper.h"
#include "game/core/RaiseEventInListHelper.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

using test::HeadlessWorld;
using Calls = std::vector<std::string>;

// A handler owner that writes "<name>" (or "<name>:<what>") per call.
class Listener {
 public:
  Listener(std::string n, Calls* c) : name(std::move(n)), calls(c) {}
  void On(const EventPayload&) { calls->push_back(name); }
  void OnNoArg() { calls->push_back(name + ":noarg"); }
  void OnConst(const EventPayload&) const { calls->push_back(name + ":const"); }
  // Builds a new handler each time. It can still be used for removal, since handlers compare by
  // owner and method.
  EventHandler Handler() { return EventHandler(this, &Listener::On); }

  std::string name;
  Calls* calls;
};

class EventDispatcherTest : public HeadlessWorld {
 protected:
  // Asking for the instance creates the dispatcher in this test's scene, so each test starts
  // without listeners.
  void SetUp() override { bus = EventDispatcher::Instance(); }
  EventDispatcher* bus = nullptr;
  Calls calls;
  // All three write to the same list, so calls shows the order across owners.
  Listener a{"a", &calls}, b{"b", &calls}, c{"c", &calls};
};

TEST_F(EventDispatcherTest, InstanceIsMadeOnFirstUseOnAnObjectNamedAfterTheClass) {
  ASSERT_NE(bus, nullptr);
  EXPECT_EQ(bus->gameObject()->name(), "EventDispatcher");
  EXPECT_EQ(EventDispatcher::Instance(), bus);
  // A single object in the scene shows that the second request made no other dispatcher.
  EXPECT_EQ(scene().objectCount(), 1u);
}

TEST_F(EventDispatcherTest, RegisteredTwiceRunsTwiceAndOneRemovalLeavesOne) {
  bus->RegisterListener(EventID::InitLevel, a.Handler());
  bus->RegisterListener(EventID::InitLevel, a.Handler());
  bus->PostEvent(EventID::InitLevel);
  EXPECT_EQ(calls, (Calls{"a", "a"}));
  calls.clear();
  // One removal takes away one registration, even though both are equal to the handler passed in.
  bus->RemoveListener(EventID::InitLevel, a.Handler());
  bus->PostEvent(EventID::InitLevel);
  EXPECT_EQ(calls, (Calls{"a"}));
}

TEST_F(EventDispatcherTest, ABoundHandlerIsRemovedByTheRunTimeForm) {
  // Bind takes the method as a template argument and the other form takes it as a value. Removal
  // has to match across the two.
  bus->RegisterListener(EventID::InitLevel, EventHandler::Bind<&Listener::On>(&a));
  bus->RemoveListener(EventID::InitLevel, EventHandler(&a, &Listener::On));
  bus->PostEvent(EventID::InitLevel);
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventDispatcherTest, BandsRunEarlyNormalLateWhateverTheRegistrationOrder) {
  // Registered in reverse, so the expected order can come from the bands alone.
  bus->RegisterListener(EventID::FinishLevel, c.Handler(), EventType::Late);
  bus->RegisterListener(EventID::FinishLevel, b.Handler(), EventType::Normal);
  bus->RegisterListener(EventID::FinishLevel, a.Handler(), EventType::Early);
  bus->PostEvent(EventID::FinishLevel);
  EXPECT_EQ(calls, (Calls{"a", "b", "c"}));
}

TEST_F(EventDispatcherTest, RemovalTakesTheLastOccurrenceOnePerBand) {
  // Equal handlers (same owner and key) that say which registration ran.
  auto same = [&](const char* which) {
    // The key "same" makes these handlers equal although each carries a different text, so the
    // text reveals which registration was left.
    return EventHandler(&a, "same",
                        [&calls = calls, which](const EventPayload&) { calls.push_back(which); });
  };
  for (EventType t : {EventType::Early, EventType::Normal, EventType::Late}) {
    bus->RegisterListener(EventID::ShowHint, same("first"), t);
    bus->RegisterListener(EventID::ShowHint, b.Handler(), t);
    bus->RegisterListener(EventID::ShowHint, same("last"), t);
  }
  // The text "any" plays no part in the match. Each band holds first, b, last and loses its last,
  // so the post gives first, b three times over. The second removal takes the firsts and leaves b
  // in each band.
  bus->RemoveListener(EventID::ShowHint, same("any"));
  bus->PostEvent(EventID::ShowHint);
  EXPECT_EQ(calls, (Calls{"first", "b", "first", "b", "first", "b"}));
  calls.clear();
  bus->RemoveListener(EventID::ShowHint, same("any"));
  bus->PostEvent(EventID::ShowHint);
  EXPECT_EQ(calls, (Calls{"b", "b", "b"}));
}

TEST_F(EventDispatcherTest, RemovedDuringThePostStillRunsInThatPostButNotTheNext) {
  Listener remover{"remover", &calls};
  EventHandler removeB(&remover, "remove-b", [&](const EventPayload&) {
    calls.push_back("remover");
    bus->RemoveListener(EventID::LevelContent, b.Handler());
  });
  // The remover must be registered ahead of b, so that b is still waiting in the same band when it
  // is removed.
  bus->RegisterListener(EventID::LevelContent, removeB);
  bus->RegisterListener(EventID::LevelContent, b.Handler());
  bus->PostEvent(EventID::LevelContent);
  EXPECT_EQ(calls, (Calls{"remover", "b"}));
  calls.clear();
  bus->PostEvent(EventID::LevelContent);
  EXPECT_EQ(calls, (Calls{"remover"}));
}

TEST_F(EventDispatcherTest, AddedDuringThePostRunsFromTheNextPostUnlessItsBandIsStillAhead) {
  EventHandler adder(&a, "adder", [&](const EventPayload&) {
    calls.push_back("adder");
    bus->RegisterListener(EventID::HintRemain, b.Handler(), EventType::Normal);  // same band
    bus->RegisterListener(EventID::HintRemain, c.Handler(), EventType::Late);    // ahead
  });
  bus->RegisterListener(EventID::HintRemain, adder, EventType::Normal);
  bus->PostEvent(EventID::HintRemain);
  // b joined the band already running and has to wait for the next post, while c joined a band
  // whose turn was still to come.
  EXPECT_EQ(calls, (Calls{"adder", "c"}));
  calls.clear();
  // Without this the adder would run again and register b and c a second time.
  bus->RemoveListener(EventID::HintRemain, adder);
  bus->PostEvent(EventID::HintRemain);
  EXPECT_EQ(calls, (Calls{"b", "c"}));
}

TEST_F(EventDispatcherTest, AnUnknownBandRegistersNothing) {
  // The values lie on both sides of the three known bands, with one far outside.
  for (int band : {-1, 3, 42}) {
    bus->RegisterListener(EventID::OpenDaily, a.Handler(), static_cast<EventType>(band));
  }
  for (EventType t : {EventType::Early, EventType::Normal, EventType::Late})
    EXPECT_FALSE(bus->HasEntry(EventID::OpenDaily, t));
  bus->PostEvent(EventID::OpenDaily);
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventDispatcherTest, AHandlerWithoutAFunctionIsRefusedAtRegistration) {
  void (Listener::*none)(const EventPayload&) = nullptr;
  Listener* nobody = nullptr;
  // Five ways to end up with nothing to call: a null method, a null owner, an empty function
  // object, a null free function and a default handler.
  const EventHandler empty[] = {
      EventHandler(&a, none),
      EventHandler(nobody, &Listener::On),
      EventHandler(&a, "key", EventHandler::Function()),
      EventHandler(static_cast<void (*)(const EventPayload&)>(nullptr)),
      EventHandler(),
  };
  for (const EventHandler& h : empty) bus->RegisterListener(EventID::OpenDaily, h);
  bus->RegisterListener(EventID::OpenDaily, a.Handler());
  bus->PostEvent(EventID::OpenDaily);  // must not crash
  // The real handler, registered after the refused ones, is the one that runs, so a refusal does
  // not disturb the event. The refusal itself is logged as an error.
  EXPECT_EQ(calls, Calls{"a"});
  EXPECT_TRUE(log().Contains(LogLevel::Error, "without a function"));
}

TEST_F(EventDispatcherTest, EmptiedEntriesStayUntilAPostClearsThem) {
  bus->RegisterListener(EventID::SplashHide, a.Handler(), EventType::Early);
  bus->RegisterListener(EventID::SplashHide, a.Handler(), EventType::Late);
  bus->RemoveListener(EventID::SplashHide, a.Handler());
  // Removal takes the handler out but keeps the band's entry, so HasEntry is still true while the
  // count is 0. The post that follows finds the bands empty and drops them.
  EXPECT_TRUE(bus->HasEntry(EventID::SplashHide, EventType::Early));
  EXPECT_TRUE(bus->HasEntry(EventID::SplashHide, EventType::Late));
  EXPECT_EQ(bus->ListenerCount(EventID::SplashHide, EventType::Early), 0);
  bus->PostEvent(EventID::SplashHide);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(bus->HasEntry(EventID::SplashHide, EventType::Early));
  EXPECT_FALSE(bus->HasEntry(EventID::SplashHide, EventType::Late));
  // And the event works again afterwards.
  bus->RegisterListener(EventID::SplashHide, a.Handler(), EventType::Late);
  bus->PostEvent(EventID::SplashHide);
  EXPECT_EQ(calls, (Calls{"a"}));
}

TEST_F(EventDispatcherTest, NothingHappensForUnknownIdsOrUnregisteredHandlers) {
  bus->PostEvent(EventID::BattleStart);
  bus->RemoveListener(EventID::BattleStart, a.Handler());
  bus->RegisterListener(EventID::BattleEnd, a.Handler());
  bus->RemoveListener(EventID::BattleEnd, b.Handler());
  bus->PostEvent(EventID::BattleEnd);
  EXPECT_EQ(calls, (Calls{"a"}));
  // Neither posting an unknown event nor removing from it creates an entry.
  EXPECT_FALSE(bus->HasEntry(EventID::BattleStart, EventType::Normal));
}

TEST_F(EventDispatcherTest, IdsOutsideTheCatalogueWorkToo) {
  // Ids are not limited to the named ones: a large and a negative value must be kept apart and
  // work like any other.
  const EventID big = static_cast<EventID>(5000), negative = static_cast<EventID>(-7);
  bus->RegisterListener(big, a.Handler());
  bus->RegisterListener(negative, b.Handler());
  bus->PostEvent(big);
  bus->PostEvent(negative);
  EXPECT_EQ(calls, (Calls{"a", "b"}));
  bus->RemoveListener(big, a.Handler());
  bus->PostEvent(big);
  EXPECT_FALSE(bus->HasEntry(big, EventType::Normal));
}

TEST_F(EventDispatcherTest, AThrowingHandlerStopsThePostAndReachesThePoster) {
  EventHandler thrower(&a, "throw", [&](const EventPayload&) {
    calls.push_back("throw");
    throw std::runtime_error("handler failed");
  });
  bus->RegisterListener(EventID::IngameWarning, thrower);
  bus->RegisterListener(EventID::IngameWarning, b.Handler());
  bus->RegisterListener(EventID::IngameWarning, c.Handler(), EventType::Late);
  // The exception leaves PostEvent and reaches the caller. Neither b, next in the same band, nor c
  // in the late band gets its turn.
  EXPECT_THROW(bus->PostEvent(EventID::IngameWarning, true), std::runtime_error);
  EXPECT_EQ(calls, (Calls{"throw"}));
  // The lists are intact: removing the thrower lets the rest run.
  calls.clear();
  bus->RemoveListener(EventID::IngameWarning, thrower);
  bus->PostEvent(EventID::IngameWarning, false);
  EXPECT_EQ(calls, (Calls{"b", "c"}));
}

TEST_F(EventDispatcherTest, NestedPostsFinishBeforeTheOuterPostGoesOn) {
  EventHandler outer(&a, "outer", [&](const EventPayload&) {
    calls.push_back("outer");
    bus->PostEvent(EventID::AddBrainPoint);
  });
  bus->RegisterListener(EventID::InitLevel, outer);
  bus->RegisterListener(EventID::InitLevel, c.Handler());
  bus->RegisterListener(EventID::AddBrainPoint, b.Handler());
  bus->PostEvent(EventID::InitLevel);
  // The inner post runs to its end inside the outer handler, so b comes before c although c was
  // waiting in the outer event's band. Posts are not queued.
  EXPECT_EQ(calls, (Calls{"outer", "b", "c"}));
}

TEST_F(EventDispatcherTest, ClearAllListenerEmptiesEveryBand) {
  bus->RegisterListener(EventID::InitLevel, a.Handler(), EventType::Early);
  bus->RegisterListener(EventID::InitLevel, a.Handler(), EventType::Normal);
  // A different event in a different band, to show that clearing is not limited to one event.
  bus->RegisterListener(static_cast<EventID>(999), a.Handler(), EventType::Late);
  bus->ClearAllListener();
  bus->PostEvent(EventID::InitLevel);
  bus->PostEvent(static_cast<EventID>(999));
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(bus->HasEntry(EventID::InitLevel, EventType::Early));
}

TEST_F(EventDispatcherTest, ClearingDuringAPostDoesNotCutTheRunningBandShort) {
  EventHandler clearer(&a, "clear", [&](const EventPayload&) {
    calls.push_back("clear");
    bus->ClearAllListener();
  });
  bus->RegisterListener(EventID::InitLevel, clearer);
  bus->RegisterListener(EventID::InitLevel, b.Handler());
  bus->RegisterListener(EventID::InitLevel, c.Handler(), EventType::Late);
  bus->PostEvent(EventID::InitLevel);
  // b belongs to the band that was already running and still gets its call. The late band is
  // looked up after the clearing, so c is gone.
  EXPECT_EQ(calls, (Calls{"clear", "b"}));
}

// The bodies are empty because these two serve for comparison and are not called.
void FreeHandler(const EventPayload&) {}
void OtherFreeHandler(const EventPayload&) {}

TEST(EventHandlerTest, IdentityIsOwnerAndFunction) {
  Calls calls;
  Listener a{"a", &calls}, b{"b", &calls};
  EXPECT_EQ(EventHandler(&a, &Listener::On), EventHandler(&a, &Listener::On));
  EXPECT_FALSE(EventHandler(&a, &Listener::On) == EventHandler(&b, &Listener::On));
  EXPECT_FALSE(EventHandler(&a, &Listener::On) == EventHandler(&a, &Listener::OnConst));
  EXPECT_FALSE(EventHandler(&a, &Listener::On) == EventHandler(&a, &Listener::OnNoArg));
  // Bound at compile time or at run time, the same method is the same handler.
  EXPECT_EQ(EventHandler::Bind<&Listener::On>(&a), EventHandler(&a, &Listener::On));
  EXPECT_FALSE(EventHandler::Bind<&Listener::On>(&a) == EventHandler(&b, &Listener::On));
  EXPECT_FALSE(EventHandler::Bind<&Listener::On>(&a) == EventHandler::Bind<&Listener::OnConst>(&a));
  EXPECT_EQ(EventHandler(&FreeHandler), EventHandler(&FreeHandler));
  EXPECT_FALSE(EventHandler(&FreeHandler) == EventHandler(&OtherFreeHandler));
  auto f = [](const EventPayload&) {};
  // The two lambdas have different types, yet the handlers are equal, because owner and key decide
  // and the function does not. Whoever picks keys must therefore keep them distinct for one owner.
  EXPECT_EQ(EventHandler(&a, "k", f), EventHandler(&a, "k", [](const EventPayload&) {}));
  EXPECT_FALSE(EventHandler(&a, "k", f) == EventHandler(&a, "j", f));
  EXPECT_FALSE(EventHandler(&a, "k", f) == EventHandler(&b, "k", f));
  // A handler made with a key does not match one made from a method, even for the same owner.
  EXPECT_FALSE(EventHandler(&a, "k", f) == EventHandler(&a, &Listener::On));

  // A method without parameters can be a handler too; the payload of 3 is dropped on the way.
  EventHandler(&a, &Listener::OnNoArg)(EventPayload(3));
  EventHandler(&b, &Listener::OnConst)(EventPayload());
  EventHandler::Bind<&Listener::OnNoArg> (&b)(EventPayload());
  EventHandler::Bind<&Listener::On> (&a)(EventPayload());
  EXPECT_EQ(calls, (Calls{"a:noarg", "b:const", "b:noarg", "a"}));
}

// A handler on a base-class method, registered by a derived owner.
class DerivedListener : public Listener {
 public:
  using Listener::Listener;
};

TEST(EventHandlerTest, BaseClassMethodOnADerivedOwner) {
  Calls calls;
  DerivedListener d{"d", &calls};
  EventHandler h(&d, &Listener::On);
  h(EventPayload());
  EXPECT_EQ(calls, (Calls{"d"}));
  // A handler made from the derived pointer equals one made from the base pointer, so either can
  // be used to remove the other.
  EXPECT_EQ(h, EventHandler(static_cast<Listener*>(&d), &Listener::On));
}

// Gives the payload tests a component type of their own, to tell a matching type from another one.
class Marker : public Component {
  HS_COMPONENT(Marker)
};

TEST_F(EventDispatcherTest, PayloadKinds) {
  EXPECT_TRUE(EventPayload().IsEmpty());
  EXPECT_TRUE(EventPayload(nullptr).IsEmpty());
  EXPECT_TRUE(EventPayload(true).AsBool());
  EXPECT_TRUE(EventPayload(true).IsBool());
  EXPECT_FALSE(EventPayload(true).IsInt());
  EXPECT_EQ(EventPayload(41).AsInt(), 41);
  // Kinds are not converted into each other: a bool read as an int gives the fallback, and the int
  // 1 below does not read as true.
  EXPECT_EQ(EventPayload(true).AsInt(-1), -1);
  EXPECT_FALSE(EventPayload(1).AsBool());

  GameObject* go = Create("Level");
  Marker* m = go->AddComponent<Marker>();
  EventPayload p(m);
  EXPECT_TRUE(p.IsComponent());
  EXPECT_EQ(p.AsComponent<Marker>(), m);
  EXPECT_EQ(p.AsComponent<EventDispatcher>(), nullptr);  // another type
  // Destroys the object at once, while the payload still refers to its component.
  DestroyImmediate(go);
  EXPECT_EQ(p.AsComponent<Marker>(), nullptr);  // gone: never a dangling pointer

  struct Hit {
    int x, y;
  };
  // Of carries a value of any plain type, and As returns it for exactly that type. Asking for int
  // gives null.
  EventPayload r = EventPayload::Of(Hit{3, 4});
  ASSERT_NE(r.As<Hit>(), nullptr);
  EXPECT_EQ(r.As<Hit>()->y, 4);
  EXPECT_EQ(r.As<int>(), nullptr);
}

TEST_F(EventDispatcherTest, HandlersReceiveThePostedPayload) {
  std::vector<int> seen;
  bus->RegisterListener(
      EventID::HintTextContent,
      EventHandler(&a, "hint", [&](const EventPayload& p) { seen.push_back(p.AsInt(-1)); }));
  bus->PostEvent(EventID::HintTextContent, 2);
  bus->PostEvent(EventID::HintTextContent);
  // The second post carries nothing, so the handler reads its own fallback of -1.
  EXPECT_EQ(seen, (std::vector<int>{2, -1}));
}

TEST_F(EventDispatcherTest, ExtensionShortcutsAndRaiseHelpers) {
  GameObject* go = Create("Button");
  auto* raise = go->AddComponent<RaiseEventHelper>();
  raise->eventID = EventID::ShowSetting;
  auto* list = go->AddComponent<RaiseEventInListHelper>();
  list->eventList = {EventID::ShowListLevel, EventID::HideListLevel};

  EventDispatcherExtension::RegisterListener(raise, EventID::ShowSetting, a.Handler());
  EventDispatcherExtension::RegisterListener(raise, EventID::ShowListLevel, b.Handler());
  EventDispatcherExtension::RegisterListener(raise, EventID::HideListLevel, c.Handler(),
                                             EventType::Late);
  raise->In_Raise();
  list->In_Raise(1);
  list->In_Raise(0);
  list->In_Raise(2);   // outside: nothing
  list->In_Raise(-1);  // outside: nothing
  // Index 1 raises HideListLevel, heard by c, and index 0 raises ShowListLevel, heard by b. c
  // comes first in spite of its late band, because bands order handlers within one post and these
  // are separate posts.
  EXPECT_EQ(calls, (Calls{"a", "c", "b"}));

  calls.clear();
  EventDispatcherExtension::PostEvent(raise, EventID::ShowSetting);
  // The sender may be null, and the event still reaches the dispatcher.
  EventDispatcherExtension::PostEvent(nullptr, EventID::ShowSetting, 5);
  EXPECT_EQ(calls, (Calls{"a", "a"}));
}

TEST_F(EventDispatcherTest, ASecondDispatcherRemovesItselfAndTheFirstStays) {
  GameObject* other = Create("Other");
  other->AddComponent<EventDispatcher>();
  // The surplus dispatcher needs this frame to take itself off. Its object stays, since it may
  // carry other components.
  Frame();
  EXPECT_EQ(other->GetComponent<EventDispatcher>(), nullptr);
  EXPECT_FALSE(other->IsDestroyed());
  EXPECT_EQ(EventDispatcher::Instance(), bus);
}

}  // namespace
}  // namespace hs
