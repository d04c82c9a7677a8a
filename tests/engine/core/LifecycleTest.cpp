/*
 * Pins down which hooks a component receives, in what order, as objects are created, activated,
 * reparented, copied and destroyed. A probe component appends each hook call to one shared list,
 * and tests compare that list with the expected sequence. The table covers plain sequences; the
 * separate tests below it cover reference remapping, copied transforms and objects that destroy
 * themselves while being activated. Because the list is shared by all probes, it must be emptied
 * before the part of a scene that is to be measured.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

using test::HeadlessWorld;

// Every hook call, as "<object>.<hook>".
std::vector<std::string>& Calls() {
  // A function-local static is built on first use and outlives the worlds, so hooks that run
  // during teardown can still write to it.
  static std::vector<std::string> calls;
  return calls;
}

// Records its hooks under its object's name. The callbacks let a case act from inside Awake or
// Update, and the links give Instantiate references to remap.
class Probe : public Component {
  HS_COMPONENT(Probe)

 public:
  std::function<void(Probe*)> onAwake, onUpdate;
  Ref<GameObject> linkObject;
  Ref<Probe> linkProbe;
  std::vector<Ref<Transform>> linkList;

 protected:
  void Awake() override {
    // Noted before the callback, because the callback may destroy this component.
    Note("Awake");
    if (onAwake) onAwake(this);
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // Uses the object's name, so two probes on one object produce identical entries and are told
  // apart by order alone.
  void Note(const char* hook) { Calls().push_back(name() + "." + hook); }
};

class LifecycleTest : public HeadlessWorld {
 protected:
  // Clears calls left by the previous test, since the list outlives each world.
  void SetUp() override { Calls().clear(); }
  // The calls made since the last Take.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    // The swap hands over the recorded calls and leaves the shared list empty in one step.
    out.swap(Calls());
    return out;
  }
};

using Steps = std::vector<std::string>;

// One row of the table: a scene script and the hook calls it must leave in the list.
struct LifecycleCase {
  const char* name;
  // Builds the scene and acts; returns the calls to compare (usually Take()).
  std::function<void(LifecycleTest&, test::World&)> run;
  Steps expected;
};

class LifecycleTable : public LifecycleTest, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleTable, HooksRunInOrder) {
  // The fixture is passed twice, once as the test and once as the world it derives from.
  GetParam().run(*this, *this);
  EXPECT_EQ(Take(), GetParam().expected);
}

const LifecycleCase kCases[] = {
    {"CreateAndRunTwoFrames",
     [](LifecycleTest&, test::World& w) {
       w.Create("A")->AddComponent<Probe>();
       w.Frames(2);
     },
     {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"}},
    {"InactiveObjectWaitsForActivation",
     [](LifecycleTest&, test::World& w) {
       GameObject* a = w.Create("A");
       a->SetActive(false);
       a->AddComponent<Probe>();
       w.Frame();
       // A marker that splits the record: anything listed before it would have run while the
       // object was inactive.
       Calls().push_back("--");
       a->SetActive(true);
       w.Frame();
     },
     {"--", "A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
    {"ActivationParentFirstDeactivationChildrenFirst",
     [](LifecycleTest&, test::World& w) {
       GameObject* p = w.Create("P");
       p->SetActive(false);
       p->AddComponent<Probe>();
       GameObject* c = w.Create("C", p->transform());
       c->AddComponent<Probe>();
       // No frame runs in this case, so Start and Update are absent and only the immediate hooks
       // appear.
       p->SetActive(true);
       p->SetActive(false);
     },
     {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "C.OnDisable", "P.OnDisable"}},
    {"DisabledComponentAwakensButIsNotEnabled",
     [](LifecycleTest&, test::World& w) {
       GameObject* a = w.Create("A");
       a->SetActive(false);
       Probe* p = a->AddComponent<Probe>();
       // Disabled before activation, so the object coming alive triggers Awake but holds back
       // OnEnable and Start until the component is enabled.
       p->enabled(false);
       a->SetActive(true);
       w.Frame();
       Calls().push_back("--");
       p->enabled(true);
       w.Frame();
     },
     {"A.Awake", "--", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
    {"UpdateInHierarchyOrder",
     [](LifecycleTest&, test::World& w) {
       GameObject* a = w.Create("A");
       GameObject* b = w.Create("B");
       // The child's probe is added before its parent's, yet A must update first: order follows
       // the tree, not the order of adding.
       w.Create("A1", a->transform())->AddComponent<Probe>();
       a->AddComponent<Probe>();
       b->AddComponent<Probe>();
       w.Frame();
       // Drops the creation and Start calls of the first frame, leaving one steady frame to
       // compare.
       Calls().clear();
       w.Frame();
     },
     {"A.Update", "A1.Update", "B.Update", "A.LateUpdate", "A1.LateUpdate", "B.LateUpdate"}},
    {"DestroyTakesEffectAtEndOfFrame",
     [](LifecycleTest&, test::World& w) {
       GameObject* a = w.Create("A");
       // A asks for its own destruction in Update but still gets LateUpdate in that frame;
       // OnDisable and OnDestroy follow after all the late updates.
       a->AddComponent<Probe>()->onUpdate = [](Probe* p) { Destroy(p->gameObject()); };
       w.Create("B")->AddComponent<Probe>();
       w.Frame();
       // Shows that A is gone: this frame adds calls for B alone.
       w.Frame();
     },
     {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start", "A.Update",
      "B.Update", "A.LateUpdate", "B.LateUpdate", "A.OnDisable", "A.OnDestroy", "B.Update",
      "B.LateUpdate"}},
    {"DestroyChildrenBeforeParent",
     [](LifecycleTest&, test::World& w) {
       GameObject* p = w.Create("P");
       p->AddComponent<Probe>();
       w.Create("C", p->transform())->AddComponent<Probe>();
       Calls().clear();
       // The destruction is requested before the first frame, so both objects still start and
       // update once, then the child is torn down ahead of its parent.
       Destroy(p);
       w.Frame();
     },
     {"P.Start", "C.Start", "P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate", "C.OnDisable",
      "C.OnDestroy", "P.OnDisable", "P.OnDestroy"}},
    {"ComponentMadeDuringUpdateStartsNextFrame",
     [](LifecycleTest&, test::World& w) {
       GameObject* a = w.Create("A");
       bool made = false;
       // The flag is captured by reference and lives in this case's scope, so no frame may run
       // after the case returns. It keeps A from making another B on the second frame.
       a->AddComponent<Probe>()->onUpdate = [&made](Probe* p) {
         if (made) return;
         made = true;
         GameObject* b = p->scene()->CreateGameObject("B");
         b->AddComponent<Probe>();
       };
       w.Frame();
       // B's Awake and OnEnable happen within the first frame and are dropped here. What remains
       // shows its Start running ahead of A's Update in the next frame.
       Calls().clear();
       w.Frame();
     },
     {"B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}},
    {"NeverAwokenComponentGetsNoDestroyHook",
     [](LifecycleTest&, test::World& w) {
       GameObject* a = w.Create("A");
       a->SetActive(false);
       a->AddComponent<Probe>();
       // The probe never awoke, so it has nothing to undo and neither OnDisable nor OnDestroy is
       // called.
       Destroy(a);
       w.Frame();
     },
     {}},
    {"InstantiatedTreeAwakensAfterItIsBuilt",
     [](LifecycleTest&, test::World& w) {
       GameObject* t = w.Create("T");
       t->SetActive(false);
       t->AddComponent<Probe>();
       w.Create("K", t->transform())->AddComponent<Probe>();
       Instantiate(t);  // inactive template: an inactive copy, no hooks
       t->SetActive(true);
       // Discards the template's own activation calls, so the list holds those of the second copy.
       Calls().clear();
       GameObject* copy = Instantiate(t);
       // The name is added after Instantiate returns, which proves the copy's hooks ran inside the
       // call and that the copy keeps the template's name.
       Calls().push_back(copy->name());
     },
     {"T.Awake", "T.OnEnable", "K.Awake", "K.OnEnable", "T"}},
};

INSTANTIATE_TEST_SUITE_P(Engine, LifecycleTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, InstantiateRemapsReferencesInsideTheCopiedTree) {
  GameObject* outside = Create("Outside");
  GameObject* t = Create("T");
  GameObject* k = Create("K", t->transform());
  Probe* kp = k->AddComponent<Probe>();
  Probe* tp = t->AddComponent<Probe>();
  tp->linkObject = k;
  tp->linkProbe = kp;
  // Covers the three kinds of target: a child, the copied root itself, and an object outside the
  // tree.
  tp->linkList = {k->transform(), t->transform(), outside->transform()};
  kp->linkObject = outside;

  GameObject* copy = Instantiate(t);
  ASSERT_NE(copy, nullptr);
  // Also guards the GetChild(0) that follows.
  ASSERT_EQ(copy->transform()->childCount(), 1);
  GameObject* kCopy = copy->transform()->GetChild(0)->gameObject();
  Probe* tpCopy = copy->GetComponent<Probe>();
  Probe* kpCopy = kCopy->GetComponent<Probe>();
  EXPECT_NE(kCopy, k);
  EXPECT_EQ(tpCopy->linkObject.get(), kCopy);
  EXPECT_EQ(tpCopy->linkProbe.get(), kpCopy);
  ASSERT_EQ(tpCopy->linkList.size(), 3u);
  EXPECT_EQ(tpCopy->linkList[0].get(), kCopy->transform());
  EXPECT_EQ(tpCopy->linkList[1].get(), copy->transform());
  // A reference out of the tree keeps pointing where it did.
  EXPECT_EQ(tpCopy->linkList[2].get(), outside->transform());
  EXPECT_EQ(kpCopy->linkObject.get(), outside);
  // The template is untouched.
  EXPECT_EQ(tp->linkObject.get(), k);
}

TEST_F(LifecycleTest, InstantiateKeepsInactiveChildrenInactiveAndCopiesTransforms) {
  GameObject* t = Create("T");
  t->transform()->localPosition({1, 2, 3});
  t->transform()->localEulerAngles({0, 0, 45});
  t->transform()->localScale({2, 2, 1});
  GameObject* off = Create("Off", t->transform());
  off->AddComponent<Probe>();
  off->SetActive(false);
  Calls().clear();
  GameObject* copy = Instantiate(t);
  EXPECT_EQ(copy->transform()->localPosition(), (Vec3{1, 2, 3}));
  // The raw angles are compared because they are the values as written, not ones recovered from a
  // rotation.
  EXPECT_EQ(copy->transform()->localEulerAnglesRaw(), (Vec3{0, 0, 45}));
  EXPECT_EQ(copy->transform()->localScale(), (Vec3{2, 2, 1}));
  GameObject* offCopy = copy->transform()->GetChild(0)->gameObject();
  EXPECT_FALSE(offCopy->activeSelf());
  // The child was inactive in the template, so its copy must not awaken, and no other object here
  // has a probe.
  EXPECT_TRUE(Take().empty());
}

// A component that removes itself in Awake (a second singleton does) must not
// keep the next component on the object from being activated.
TEST_F(LifecycleTest, ComponentDestroyedInAwakeDoesNotSkipTheNextOne) {
  GameObject* a = Create("A");
  a->SetActive(false);
  // Removes the first probe from the object's components while they are being activated. The
  // object starts inactive so that both probes are in place before that happens.
  a->AddComponent<Probe>()->onAwake = [](Probe* p) { DestroyImmediate(p); };
  Probe* second = a->AddComponent<Probe>();
  a->SetActive(true);
  EXPECT_TRUE(second->awoken());
  // The first two entries are the removed probe, which was never enabled and so gets no OnEnable
  // or OnDisable. The last two are the second probe.
  EXPECT_EQ(Take(), (Steps{"A.Awake", "A.OnDestroy", "A.Awake", "A.OnEnable"}));
}

TEST_F(LifecycleTest, ChildDestroyedInAwakeDoesNotSkipItsSibling) {
  GameObject* p = Create("P");
  p->SetActive(false);
  // The same hazard one level up: the parent's list of children shrinks while activation is
  // walking through it.
  Create("C1", p->transform())->AddComponent<Probe>()->onAwake = [](Probe* c) {
    DestroyImmediate(c->gameObject());
  };
  Create("C2", p->transform())->AddComponent<Probe>();
  p->SetActive(true);
  EXPECT_EQ(Take(), (Steps{"C1.Awake", "C1.OnDestroy", "C2.Awake", "C2.OnEnable"}));
  EXPECT_EQ(p->transform()->childCount(), 1);
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDeactivates) {
  GameObject* p = Create("P");
  p->SetActive(false);
  GameObject* c = Create("C");
  c->AddComponent<Probe>();
  Calls().clear();
  // The child stays active itself but loses its active parent chain, so it is disabled at once,
  // without waiting for a frame.
  c->transform()->SetParent(p->transform());
  EXPECT_FALSE(c->activeInHierarchy());
  c->transform()->SetParent(nullptr);
  EXPECT_TRUE(c->activeInHierarchy());
  // Awake is not repeated on the way back; a component awakens once.
  EXPECT_EQ(Take(), (Steps{"C.OnDisable", "C.OnEnable"}));
}

}  // namespace
}  // namespace hs
