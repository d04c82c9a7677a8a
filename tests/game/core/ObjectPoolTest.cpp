/*
 * Runs the object pool through its whole cycle: copies of a template are made and parked under the
 * pool object, handed out by Spawn and parked again by Recycle. Whether a template has a pool
 * decides the outcome, since copies of a template without one are untracked and get destroyed on
 * recycling. The tests also cover start-up pools, lookup by name, timed recycling and clearing a
 * parent's children. Pool operations act at once, while Destroy needs a frame to finish, so tests
 * step a frame before checking that an object is gone.
 */
#include "game/core/ObjectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/ObjectPoolExtensions.h"
#include "game/core/SelfRecycle.h"
#include "game/core/TransformExtend.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

using test::HeadlessWorld;

// Counts its own hook calls, so a test can tell whether a copy was really switched on or off. The
// counters are copied along with the component, so a copy starts from the template's values, not
// from zero.
class Bullet : public Component {
  HS_COMPONENT(Bullet)

 public:
  int enables = 0, disables = 0;

 protected:
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

class ObjectPoolTest : public HeadlessWorld {
 protected:
  void SetUp() override {
    // An eighth of a second is exact in binary, so summed frame times hit limits such as 0.5 s
    // without rounding.
    frameSeconds = 0.125f;
    Frame();  // the first frame has no duration
    // The template is itself a live, active object, so its Bullet has already been enabled once
    // when a test begins.
    tmpl = Create("Bullet");
    tmpl->AddComponent<Bullet>();
  }
  GameObject* tmpl = nullptr;
};

TEST_F(ObjectPoolTest, InstanceIsMadeOnceAtTheOrigin) {
  // No pool exists in the scene yet, so this call creates one; the last check shows that later
  // calls return the same object.
  ObjectPool* p = ObjectPool::instance();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->gameObject()->name(), "ObjectPool");
  EXPECT_EQ(p->transform()->localPosition(), (Vec3{0, 0, 0}));
  EXPECT_EQ(p->transform()->localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(ObjectPool::instance(), p);
}

TEST_F(ObjectPoolTest, InstanceFallsBackToAPoolAlreadyInTheScene) {
  ObjectPool* a = Create("PoolA")->AddComponent<ObjectPool>();
  ObjectPool* b = Create("PoolB")->AddComponent<ObjectPool>();
  EXPECT_EQ(ObjectPool::instance(), b);  // the last one made registers
  // DestroyImmediate rather than Destroy: the registered pool must be gone on the next line,
  // without a frame in between, for the search to find the other one.
  DestroyImmediate(b->gameObject());
  EXPECT_EQ(ObjectPool::instance(), a);
}

TEST_F(ObjectPoolTest, WithoutAPoolSpawnGivesAnUntrackedCopyThatRecyclingDestroys) {
  GameObject* parent = Create("Parent");
  // No CreatePool was called for this template, so Spawn makes a plain copy and keeps no record of
  // it.
  GameObject* copy = ObjectPool::Spawn(tmpl, parent->transform(), {1, 2, 0}, {0, 0, 90});
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  EXPECT_EQ(copy->transform()->localPosition(), (Vec3{1, 2, 0}));
  EXPECT_EQ(copy->transform()->localEulerAnglesRaw(), (Vec3{0, 0, 90}));
  EXPECT_FALSE(ObjectPool::IsSpawned(copy));
  // A Ref turns false once its object is destroyed; the raw pointer can't be tested after that.
  Ref<GameObject> ref(copy);
  // An untracked copy is moved under the pool right away but destroyed only when the frame ends,
  // so reading it on the next line is still valid.
  ObjectPool::Recycle(copy);
  EXPECT_EQ(copy->transform()->parent(), ObjectPool::instance()->transform());
  Frame();
  EXPECT_FALSE(ref);  // destroyed at the end of the frame
  EXPECT_EQ(ObjectPool::CountPooled(tmpl), 0);
}

TEST_F(ObjectPoolTest, CountsFollowSpawnAndRecycle) {
  ObjectPool::CreatePool(tmpl, 3);
  EXPECT_EQ(ObjectPool::CountPooled(tmpl), 3);
  EXPECT_EQ(ObjectPool::CountSpawned(tmpl), 0);
  GameObject* copy = ObjectPool::Spawn(tmpl);
  EXPECT_EQ(ObjectPool::CountPooled(tmpl), 2);
  EXPECT_EQ(ObjectPool::CountSpawned(tmpl), 1);
  EXPECT_TRUE(ObjectPool::IsSpawned(copy));
  ObjectPool::Recycle(copy);
  EXPECT_EQ(ObjectPool::CountPooled(tmpl), 3);
  EXPECT_EQ(ObjectPool::CountSpawned(tmpl), 0);
  EXPECT_FALSE(ObjectPool::IsSpawned(copy));
  // Spawn and Recycle only move a copy between the two lists, so parked plus spawned stays at 3
  // throughout.
  EXPECT_EQ(ObjectPool::CountAllPooled(), 3);
}

TEST_F(ObjectPoolTest, RecyclingACopyTwiceParksItOnce) {
  for (bool withTemplate : {false, true}) {
    SCOPED_TRACE(withTemplate ? "Recycle(obj, template)" : "Recycle(obj)");
    ObjectPool::RecycleAll();
    GameObject* t = Create(withTemplate ? "WithTemplate" : "Plain");
    // A size of 0 makes no copies but does register the template; without this the copy would be
    // untracked and destroyed instead of parked.
    ObjectPool::CreatePool(t, 0);
    GameObject* copy = ObjectPool::Spawn(t);
    for (int i = 0; i < 2; ++i) {
      if (withTemplate)
        ObjectPool::Recycle(copy, t);
      else
        ObjectPool::Recycle(copy);
    }
    EXPECT_EQ(ObjectPool::CountPooled(t), 1);
    EXPECT_FALSE(copy->IsDestroyed()) << "the parked copy survives the second call";
    // The first Spawn takes the parked copy and the second finds the list empty and makes a new
    // one. Had the copy been listed twice, both calls would return the same object.
    GameObject* first = ObjectPool::Spawn(t);
    GameObject* second = ObjectPool::Spawn(t);
    EXPECT_EQ(first, copy);
    EXPECT_NE(second, first) << "one copy handed out twice";
  }
}

TEST_F(ObjectPoolTest, ParkedCopiesAreInactiveChildrenOfThePoolAndRanNoHooks) {
  ObjectPool::CreatePool(tmpl, 2);
  EXPECT_TRUE(tmpl->activeSelf());  // restored
  Transform* pool = ObjectPool::instance()->transform();
  for (GameObject* g : ObjectPool::GetPooled(tmpl)) {
    EXPECT_FALSE(g->activeSelf());
    EXPECT_EQ(g->transform()->parent(), pool);
    // Copies are made while the template is inactive, so they are born inactive and their start-up
    // hooks wait until the first Spawn.
    EXPECT_FALSE(g->GetComponent<Bullet>()->awoken());
  }
  // The template went inactive and back while the copies were made.
  EXPECT_EQ(tmpl->GetComponent<Bullet>()->disables, 1);
  // Enabled once on creation in SetUp and once more when the template was switched back on.
  EXPECT_EQ(tmpl->GetComponent<Bullet>()->enables, 2);
}

TEST_F(ObjectPoolTest, SpawnPlacesTheCopyAndRecycleParksTheSameOne) {
  ObjectPool::CreatePool(tmpl, 1);
  GameObject* parent = Create("Parent");
  Bullet* parked = ObjectPool::GetPooled(tmpl)[0]->GetComponent<Bullet>();
  // Taken as a baseline, so the checks below count only what Spawn and Recycle add.
  const int enables = parked->enables, disables = parked->disables;  // copied from the template
  GameObject* a = ObjectPool::Spawn(tmpl, parent->transform(), {3, 4, 0});
  // Altered on purpose: the next Spawn must bring the scale back to the template's, or a reused
  // copy would carry over the state of its last use.
  a->transform()->localScale({5, 5, 5});
  EXPECT_EQ(a, parked->gameObject());
  EXPECT_EQ(a->transform()->parent(), parent->transform());
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(parked->enables, enables + 1);
  ObjectPool::Recycle(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(parked->disables, disables + 1);
  // This form takes no parent, so the copy goes to the scene root although it had a parent during
  // its last use.
  GameObject* b = ObjectPool::Spawn(tmpl, {7, 0, 0});
  EXPECT_EQ(b, a);
  EXPECT_EQ(b->transform()->parent(), nullptr);
  EXPECT_EQ(b->transform()->localPosition(), (Vec3{7, 0, 0}));
  EXPECT_EQ(b->transform()->localScale(), (Vec3{1, 1, 1}));
  // An empty pool makes a new copy, tracked like the rest.
  GameObject* c = ObjectPool::Spawn(tmpl);
  EXPECT_NE(c, b);
  EXPECT_TRUE(ObjectPool::IsSpawned(c));
  EXPECT_EQ(ObjectPool::CountSpawned(tmpl), 2);
}

TEST_F(ObjectPoolTest, AParkedCopyDestroyedBySomeoneElseIsSkipped) {
  ObjectPool::CreatePool(tmpl, 2);
  std::vector<GameObject*> parked = ObjectPool::GetPooled(tmpl);
  ASSERT_EQ(parked.size(), 2u);
  // Destroyed behind the pool's back. After the frame parked[0] is a stale pointer, and only
  // parked[1] may still be used.
  Destroy(parked[0]);
  Frame();
  EXPECT_EQ(ObjectPool::CountPooled(tmpl), 1);
  GameObject* s = ObjectPool::Spawn(tmpl);
  EXPECT_EQ(s, parked[1]);
  EXPECT_EQ(ObjectPool::CountPooled(tmpl), 0);
}

TEST_F(ObjectPoolTest, CreatingAPoolTwiceKeepsTheFirst) {
  ObjectPool::CreatePool(tmpl, 2);
  std::vector<GameObject*> first = ObjectPool::GetPooled(tmpl);
  ObjectPool::CreatePool(tmpl, 5);
  // The same two copies in the same order: the second call neither adds three more nor replaces
  // the list.
  EXPECT_EQ(ObjectPool::GetPooled(tmpl), first);
  ObjectPool::CreatePool(nullptr, 3);  // nothing
  EXPECT_EQ(ObjectPool::CountAllPooled(), 2);
}

TEST_F(ObjectPoolTest, GetListsEmptyTheGivenListUnlessAppending) {
  ObjectPool::CreatePool(tmpl, 2);
  GameObject* other = Create("Other");
  std::vector<GameObject*> list{other};
  // Without appending, the list loses "other" and holds the 2 parked copies; the appending call
  // then adds the same 2 again, making 4.
  ObjectPool::GetPooled(tmpl, &list, false);
  EXPECT_EQ(list.size(), 2u);
  ObjectPool::GetPooled(tmpl, &list, true);
  EXPECT_EQ(list.size(), 4u);
  GameObject* s = ObjectPool::Spawn(tmpl);
  list = {other};
  // The filled list is also the return value, so earlier contents show up in both.
  std::vector<GameObject*> got = ObjectPool::GetSpawned(tmpl, &list, true);
  EXPECT_EQ(list, (std::vector<GameObject*>{other, s}));
  EXPECT_EQ(got, list);
  EXPECT_EQ(ObjectPool::GetSpawned(tmpl), (std::vector<GameObject*>{s}));
}

TEST_F(ObjectPoolTest, RecycleAllOfOneTemplateOrOfAll) {
  GameObject* other = Create("Other");
  ObjectPool::CreatePool(tmpl, 0);
  ObjectPool::CreatePool(other, 0);
  for (int i = 0; i < 3; ++i) ObjectPool::Spawn(tmpl);
  ObjectPool::Spawn(other);
  ObjectPool::RecycleAll(tmpl);
  EXPECT_EQ(ObjectPool::CountPooled(tmpl), 3);
  EXPECT_EQ(ObjectPool::CountSpawned(other), 1);
  ObjectPool::Spawn(tmpl);
  // One tmpl copy and one other copy are out at this point; with the two tmpl copies still parked
  // that makes 4.
  ObjectPool::RecycleAll();
  EXPECT_EQ(ObjectPool::CountSpawned(tmpl), 0);
  EXPECT_EQ(ObjectPool::CountSpawned(other), 0);
  EXPECT_EQ(ObjectPool::CountAllPooled(), 4);
}

TEST_F(ObjectPoolTest, ASpawnedCopyDestroyedWhileOutIsForgotten) {
  ObjectPool::CreatePool(tmpl, 0);
  GameObject* s = ObjectPool::Spawn(tmpl);
  // Destroyed without going through Recycle. The pool must drop it from its spawned records, or
  // RecycleAll would park a dead object.
  Destroy(s);
  Frame();
  EXPECT_EQ(ObjectPool::CountSpawned(tmpl), 0);
  ObjectPool::RecycleAll();
  EXPECT_EQ(ObjectPool::CountPooled(tmpl), 0);
}

TEST_F(ObjectPoolTest, ComponentFormsWorkOnTheComponentsObject) {
  Bullet* b = tmpl->GetComponent<Bullet>();
  // A component stands for its GameObject here: the pool belongs to the object, and results are
  // turned back into the matching component on each copy.
  ObjectPoolExtensions::CreatePool(b, 1);
  Bullet* copy = ObjectPoolExtensions::Spawn(b, Vec3{1, 0, 0});
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, b);
  EXPECT_TRUE(ObjectPool::IsSpawned(copy));
  EXPECT_EQ(ObjectPoolExtensions::GetSpawned(b), (std::vector<Bullet*>{copy}));
  EXPECT_EQ(ObjectPoolExtensions::CountSpawned(b), 1);
  ObjectPoolExtensions::Recycle(copy);
  EXPECT_EQ(ObjectPoolExtensions::CountPooled(b), 1);
  EXPECT_EQ(ObjectPoolExtensions::GetPooled(b), (std::vector<Bullet*>{copy}));
  // The same function names also accept the GameObject itself and reach the same pool.
  ObjectPoolExtensions::Spawn(tmpl);
  ObjectPoolExtensions::RecycleAll(tmpl);
  EXPECT_EQ(ObjectPoolExtensions::CountPooled(tmpl), 1);
}

// One row per mode: the number of parked copies expected right after activation, after one frame
// and after the manual calls. The name becomes part of the test's name, so it must be unique and
// limited to characters gtest accepts there.
struct StartupCase {
  const char* name;
  StartupPoolMode mode;
  int afterCreate, afterFirstFrame, afterManualCall;
};

class ObjectPoolStartupTest : public ObjectPoolTest,
                              public ::testing::WithParamInterface<StartupCase> {};

TEST_P(ObjectPoolStartupTest, StartupPoolsAreMadeOnceAtTheConfiguredTime) {
  const StartupCase& c = GetParam();
  GameObject* g = Create("Pools");
  // The component must not wake before its mode and list are set; with OnCreate it would otherwise
  // build its pools from an empty list.
  g->SetActive(false);
  ObjectPool* p = g->AddComponent<ObjectPool>();
  p->startupPoolMode = c.mode;
  // Each entry is a size and a template. The null template must be passed over without stopping
  // the rest.
  p->startupPools = {{2, tmpl}, {1, nullptr}};
  g->SetActive(true);
  EXPECT_EQ(ObjectPool::CountPooled(tmpl), c.afterCreate);
  Frame();
  EXPECT_EQ(ObjectPool::CountPooled(tmpl), c.afterFirstFrame);
  ObjectPool::CreateStartupPools();
  // The repeated call must add nothing. In CallManually mode the first call makes the 2 copies; in
  // the other modes both calls come too late to do anything.
  ObjectPool::CreateStartupPools();
  EXPECT_EQ(ObjectPool::CountPooled(tmpl), c.afterManualCall);
  EXPECT_TRUE(p->startupPoolsCreated);
}

INSTANTIATE_TEST_SUITE_P(
    Core, ObjectPoolStartupTest,
    ::testing::Values(StartupCase{"OnCreate", StartupPoolMode::OnCreate, 2, 2, 2},
                      StartupCase{"OnFirstFrame", StartupPoolMode::OnFirstFrame, 0, 2, 2},
                      StartupCase{"CallManually", StartupPoolMode::CallManually, 0, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectPoolTest, ByNameListsAndRemovesAfterAShortWait) {
  GameObject* coin = Create("Coin");
  ObjectPool::CreatePool(tmpl, 2);
  ObjectPool::CreatePool(coin, 1);
  // Part of the name is enough for a match, so "Bull" finds both Bullet copies.
  EXPECT_EQ(ObjectPool::GetPooledByName("Bull").size(), 2u);
  EXPECT_EQ(ObjectPool::GetPooledByName("bull").size(), 0u);  // case-sensitive
  EXPECT_EQ(ObjectPool::GetPooledByName("").size(), 3u);
  // Only starts the wait; the removal itself happens while later frames run.
  ObjectPool::RemovePooledByName("Bullet");
  Frame();  // 0.125 s: past the 0.05 s wait
  // Two parked copies and one pool matched; the Coin pool stays out of both numbers and keeps its
  // copy.
  EXPECT_TRUE(
      log().Contains(LogLevel::Info, "--RemovePooledByName 'Bullet' realObj: 2   poolObj: 1"));
  Frame();
  EXPECT_EQ(ObjectPool::GetPooledByName("Bullet").size(), 0u);
  EXPECT_EQ(ObjectPool::CountPooled(tmpl), 0);
  EXPECT_EQ(ObjectPool::CountPooled(coin), 1);
  // The pool is gone: spawning gives untracked copies again.
  EXPECT_FALSE(ObjectPool::IsSpawned(ObjectPool::Spawn(tmpl)));
}

TEST_F(ObjectPoolTest, SelfRecycleParksItsObjectAfterItsTime) {
  GameObject* spark = Create("Spark");
  spark->SetActive(false);  // a template, not a live object
  // An active template would run its own clock and, not being handed out by the pool, would be
  // destroyed when the time is up. Copies inherit the 0.5 s, which is four frames.
  spark->AddComponent<SelfRecycle>()->timeExist = 0.5f;
  ObjectPool::CreatePool(spark, 1);
  GameObject* s = ObjectPool::Spawn(spark);
  // 0.375 s have passed, so the copy must still be out.
  Frames(3);
  EXPECT_TRUE(s->activeSelf());
  Frame();  // 4 x 0.125 s
  EXPECT_FALSE(s->activeSelf());
  EXPECT_EQ(ObjectPool::CountPooled(spark), 1);
  // Spawned again, the clock starts over.
  ObjectPool::Spawn(spark);
  // The only parked copy is s, so the Spawn above returned it; its currentTime must equal the full
  // timeExist again.
  EXPECT_FLOAT_EQ(s->GetComponent<SelfRecycle>()->currentTime, 0.5f);
  EXPECT_FALSE(spark->IsDestroyed());
}

TEST_F(ObjectPoolTest, SelfRecycleDestroysACopyThePoolDidNotHandOut) {
  GameObject* loose = Create("Loose");
  // Due after two frames. The pool never handed this object out, so timing out destroys it instead
  // of parking it; four frames leave time for the destruction.
  loose->AddComponent<SelfRecycle>()->timeExist = 0.25f;
  Ref<GameObject> ref(loose);
  Frames(4);
  EXPECT_FALSE(ref);
}

TEST_F(ObjectPoolTest, ClearChildRecyclesEveryChildLastFirst) {
  ObjectPool::CreatePool(tmpl, 0);
  GameObject* holder = Create("Holder");
  GameObject* a = ObjectPool::Spawn(tmpl, holder->transform());
  GameObject* b = ObjectPool::Spawn(tmpl, holder->transform());
  // Not a pool copy, so clearing destroys it while its two siblings are parked.
  Ref<GameObject> loose(Create("Loose", holder->transform()));
  EXPECT_EQ(TransformExtend::ClearChild(holder->transform()), holder->transform());
  EXPECT_EQ(holder->transform()->childCount(), 0);
  // The order shows the walk from the last child to the first. Recycling takes a child away from
  // the holder, and going backwards keeps the positions of the remaining children unchanged.
  EXPECT_EQ(ObjectPool::GetPooled(tmpl), (std::vector<GameObject*>{b, a}));
  Frame();
  EXPECT_FALSE(loose);
}

}  // namespace
}  // namespace hs
