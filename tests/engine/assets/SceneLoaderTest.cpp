// Scene and piece files: what a file builds, every way a file can be wrong,
// and copies of templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/PieceData.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/physics/Collider2D.h"
#include "tests/engine/assets/TestComponents.h"
#include "tests/support/HeadlessWorld.h"

namespace hs::test {
namespace {

// Shared by the plain tests and, through SceneLoaderBrokenTest, by each row of the broken-file
// table, so both see the same registered component types.
class SceneLoaderTest : public HeadlessWorld {
 protected:
  void SetUp() override {
    // Both sets of types are needed: kPiece puts an engine CircleCollider2D beside the tests'
    // ProbeKid, and an unregistered type makes the loader refuse the whole file.
    UseEngineComponents();
    ComponentRegistry::Instance().Use(&RegisterTestComponents);
  }
};

// Three tests build this piece. Reference paths start at the piece's root: "/" is the root itself,
// "Apple/Leaf" walks down two levels, and a part after a colon picks a component by type. The
// root's components refer to Apple, which is itself a child still to be built, so references have
// to wait until the tree exists.
const char* kPiece = R"({
  "name": "Level_1", "tag": "Level", "layer": "UI",
  "components": [ { "type": "Probe", "count": 3, "speed": 2.5, "label": "hi",
                    "where": [1, 2], "tint": "#ff000080", "mood": "Angry",
                    "other": "Apple/Leaf", "peer": "Apple:ProbeKid",
                    "list": ["Apple", "/", "Apple/Leaf"],
                    "slots": [ { "transform": "Apple", "index": 4 } ],
                    "action": [ { "target": "Apple", "method": "Right" },
                                { "target": "/", "method": "Pick", "arg": 2 },
                                { "target": "/:Probe", "method": "Say", "arg": "yes" } ] } ],
  "children": [
    { "name": "Apple", "position": [1.5, -0.5], "rotation": 30, "scale": 1.2, "active": false,
      "components": [ { "type": "ProbeKid", "extra": 7, "count": 1 },
                      { "type": "CircleCollider2D", "radius": 1.0, "offset": [0, 0.5] } ],
      "children": [ { "name": "Leaf", "scale": [2, 3] } ] } ],
  "solution": [ { "tap": "Apple" } ],
  "wrong": [ { "tap": "Leaf" } ] })";

TEST_F(SceneLoaderTest, BuildsObjectsFieldsReferencesAndExtras) {
  // Compared as a difference, so objects the world already holds don't matter; the three new ones
  // are Level_1, Apple and Leaf.
  size_t before = scene().objectCount();
  GameObject* root = SceneLoader::LoadText(kPiece, "Level/Level_1.json", scene());
  ASSERT_NE(root, nullptr) << (log().Entries().empty() ? "" : log().Entries()[0].message);
  EXPECT_EQ(scene().objectCount(), before + 3);
  EXPECT_EQ(root->name(), "Level_1");
  EXPECT_EQ(root->tag(), "Level");
  EXPECT_EQ(root->layer(), 5);
  EXPECT_TRUE(root->activeInHierarchy());

  Transform* apple = root->transform()->Find("Apple");
  ASSERT_NE(apple, nullptr);
  EXPECT_FALSE(apple->gameObject()->activeSelf());
  EXPECT_EQ(apple->localPosition(), Vec3(1.5f, -0.5f, 0));
  EXPECT_FLOAT_EQ(apple->localEulerAngles().z, 30);
  // A single number scales all three axes, while the pair [2, 3] on Leaf leaves z at 1. A position
  // pair leaves z at 0 instead.
  EXPECT_EQ(apple->localScale(), Vec3(1.2f, 1.2f, 1.2f));
  Transform* leaf = apple->Find("Leaf");
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->localScale(), Vec3(2, 3, 1));

  auto* p = root->GetComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->count, 3);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_EQ(p->label, "hi");
  EXPECT_EQ(p->where, Vec3(1, 2, 0));
  // The last two hex digits are alpha: 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(p->tint.a, 128 / 255.f, 1e-6);
  EXPECT_EQ(p->tint.g, 0);
  EXPECT_EQ(p->mood, Mood::Angry);
  EXPECT_EQ(p->other.get(), leaf->gameObject());
  auto* kid = apple->gameObject()->GetComponent<ProbeKid>();
  // Checked first, since a null kid would equal an unresolved peer and let the next line pass. The
  // peer field is declared as a Ref to Probe, and the derived ProbeKid satisfies it.
  ASSERT_NE(kid, nullptr);
  EXPECT_EQ(p->peer.get(), kid);
  EXPECT_EQ(kid->extra, 7);
  EXPECT_EQ(kid->count, 1);  // inherited field
  ASSERT_EQ(p->list.size(), 3u);
  EXPECT_EQ(p->list[0].get(), apple);
  EXPECT_EQ(p->list[1].get(), root->transform());
  EXPECT_EQ(p->list[2].get(), leaf);
  ASSERT_EQ(p->slots.size(), 1u);
  EXPECT_EQ(p->slots[0].transform.get(), apple);
  EXPECT_EQ(p->slots[0].index, 4);
  auto* circle = apple->gameObject()->GetComponent<CircleCollider2D>();
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->offset(), Vec2(0, 0.5f));

  // The components list doesn't mention PieceData; the root carries one to hold the file's
  // solution and wrong moves.
  auto* data = root->GetComponent<PieceData>();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->solution()[0]["tap"].AsString(), "Apple");
  EXPECT_EQ(data->wrong()[0]["tap"].AsString(), "Leaf");
  EXPECT_TRUE(log().Entries().empty());
}

TEST_F(SceneLoaderTest, BindingsCallTheirMethodsWithArguments) {
  GameObject* root = SceneLoader::LoadText(kPiece, "Level/Level_1.json", scene());
  ASSERT_NE(root, nullptr);
  auto* p = root->GetComponent<Probe>();
  auto* kid = root->transform()->Find("Apple")->gameObject()->GetComponent<ProbeKid>();
  // Invokes the three bindings in file order. The target "Apple" names no type, so the method name
  // picks ProbeKid rather than the collider beside it. Apple is inactive, and its method runs all
  // the same.
  p->Press();
  // "Right" bound on the kid runs the kid's override.
  EXPECT_EQ(kid->calls, std::vector<std::string>{"Kid.Right"});
  // Each call is recorded on the component it ran on, so Right is absent here and only the two
  // calls aimed at the root show.
  EXPECT_EQ(p->calls, (std::vector<std::string>{"Pick 2", "Say yes"}));

  // Bindings made from code follow the same rules.
  Action a;
  EXPECT_TRUE(a.Add(p, "Pick", 9));
  EXPECT_FALSE(a.Add(p, "Pick"));      // needs its integer
  EXPECT_FALSE(a.Add(p, "Missing"));   // no such method
  EXPECT_FALSE(a.Add(p, "Right", 1));  // takes no argument
  int listened = 0;
  a.AddListener([&] { ++listened; });
  a.Invoke();
  EXPECT_EQ(p->calls.back(), "Pick 9");
  EXPECT_EQ(listened, 1);
  // One message for each refused Add; the accepted one and the listener log nothing.
  EXPECT_EQ(log().Count("Action:"), 3);

  // A destroyed target is skipped.
  DestroyImmediate(kid->gameObject());
  // The action still holds its binding to the destroyed ProbeKid, and the two bindings after it
  // must run regardless.
  p->Press();
  // Two calls from the first Press, one "Pick 9" and two from the second Press make five.
  EXPECT_EQ(p->calls.size(), 5u);
}

struct BrokenCase {
  // Becomes part of the test's name with other characters replaced by underscores, so two rows
  // must still differ after that.
  const char* name;
  const char* json;
  // Matched as a substring, so a row may stop early, as "malformed JSON: " does, or leave out the
  // location, as "missing method on type" does.
  const char* expected;  // the one error, after "<file>: "
};

// Each row holds one fault, because the test demands exactly one error. Locations are JSON
// Pointers: /children/0 is the first child, and inside a key ~ becomes ~0 and / becomes ~1, so
// a/b~c reads a~1b~0c. The numeric rows differ in how they fail: 3000000000 is an integer above
// the int maximum of 2147483647, 1e30 isn't taken as an integer at all, and 1e300 is beyond the
// largest float, about 3.4e38.
const BrokenCase kBroken[] = {
    {"malformed", R"({"name": "A", )", "malformed JSON: "},
    {"not an object", R"([1, 2])", "/: expected an object, got an array"},
    {"unknown key", R"({"nmae": "A"})", "/nmae: unknown key \"nmae\""},
    {"name type", R"({"name": 3})", "/name: expected a string, got an integer"},
    {"active type", R"({"active": "yes"})", "/active: expected a boolean, got a string"},
    {"position type", R"({"position": [1]})", "/position: expected [x, y] or [x, y, z]"},
    {"position item", R"({"position": [1, "a"]})", "/position/1: expected a number, got a string"},
    {"rotation type", R"({"rotation": "up"})",
     "/rotation: expected an angle in degrees or [x, y, z]"},
    {"scale type", R"({"scale": true})", "/scale: expected [x, y] or [x, y, z], got a boolean"},
    {"unknown layer", R"({"layer": "Nowhere"})", "/layer: unknown layer \"Nowhere\""},
    {"layer range", R"({"layer": 40})", "/layer: a layer is 0..31, got 40"},
    {"children type", R"({"children": {}})", "/children: expected an array of objects"},
    {"child not object", R"({"children": [3]})", "/children/0: expected an object, got an integer"},
    {"component without type", R"({"components": [{"count": 1}]})",
     "/components/0: a component needs a \"type\""},
    {"unknown component", R"({"components": [{"type": "Nope"}]})",
     "/components/0/type: unknown component type \"Nope\""},
    {"unknown field", R"({"components": [{"type": "Probe", "cuont": 1}]})",
     "/components/0/cuont: unknown field \"cuont\" of Probe"},
    {"int field", R"({"components": [{"type": "Probe", "count": 1.5}]})",
     "/components/0/count: expected an integer, got a number"},
    {"int range", R"({"components": [{"type": "Probe", "count": 3000000000}]})",
     "/components/0/count: the integer 3000000000 is out of range"},
    {"huge int", R"({"components": [{"type": "Probe", "count": 1e30}]})",
     "/components/0/count: expected an integer, got a number"},
    {"float range", R"({"components": [{"type": "Probe", "speed": 1e300}]})",
     "/components/0/speed: the number"},
    {"scale range", R"({"scale": -1e200})", "/scale: the number"},
    {"float field", R"({"components": [{"type": "Probe", "speed": "fast"}]})",
     "/components/0/speed: expected a number, got a string"},
    {"enum name", R"({"components": [{"type": "Probe", "mood": "Sad"}]})",
     "/components/0/mood: unknown value \"Sad\" (one of Calm, Angry)"},
    {"colour", R"({"components": [{"type": "Probe", "tint": "#12"}]})",
     "/components/0/tint: expected a colour"},
    {"list item", R"({"components": [{"type": "Probe", "list": ["/", 4]}]})",
     "/components/0/list/1: expected a reference path, got an integer"},
    {"record field", R"({"components": [{"type": "Probe", "slots": [{"idx": 1}]}]})",
     "/components/0/slots/0/idx: unknown field \"idx\" of Slot"},
    {"missing object", R"({"components": [{"type": "Probe", "other": "Pear"}]})",
     "/components/0/other: reference \"Pear\" does not resolve: no object \"Pear\""},
    {"missing component", R"({"components": [{"type": "Probe", "peer": "A"}],
                             "children": [{"name": "A"}]})",
     "/components/0/peer: reference \"A\" does not resolve: the object has no Probe"},
    {"wrong component", R"({"components": [{"type": "Probe", "peer": "A:CircleCollider2D"}],
                           "children": [{"name": "A", "components": [{"type": "CircleCollider2D"}]}]})",
     "/components/0/peer: reference \"A:CircleCollider2D\" is a CircleCollider2D, not a Probe"},
    {"unknown type in path", R"({"components": [{"type": "Probe", "other": "/:Nope"}]})",
     "/components/0/other: reference \"/:Nope\": unknown component type \"Nope\""},
    {"missing method", R"({"components": [{"type": "Probe",
                          "action": [{"target": "/", "method": "Left"}]}]})",
     "/components/0/action/0/target: binding to a method that does not exist: no component of "
     "\"/\" has a method \"Left\""},
    {"missing method on type", R"({"components": [{"type": "Probe",
                                  "action": [{"target": "/:Probe", "method": "Left"}]}]})",
     "binding to a method that does not exist: Probe has no method \"Left\""},
    {"binding argument", R"({"components": [{"type": "Probe",
                           "action": [{"target": "/", "method": "Pick", "arg": "two"}]}]})",
     "/components/0/action/0/target: method \"Pick\" needs an integer argument"},
    {"binding without method", R"({"components": [{"type": "Probe",
                                 "action": [{"target": "/"}]}]})",
     "/components/0/action/0: a binding needs a \"method\""},
    {"binding key", R"({"components": [{"type": "Probe",
                      "action": [{"target": "/", "method": "Right", "args": 1}]}]})",
     "/components/0/action/0/args: unknown key \"args\" of a binding"},
    {"deep child",
     R"({"children": [{"name": "A", "components": [{"type": "Probe", "count": []}]}]})",
     "/children/0/components/0/count: expected an integer, got an array"},
    {"escaped pointer", R"({"components": [{"type": "Probe", "a/b~c": 1}]})",
     "/components/0/a~1b~0c: unknown field"},
    {"solution below root", R"({"children": [{"solution": []}]})",
     "/children/0/solution: unknown key \"solution\""},
};

class SceneLoaderBrokenTest : public SceneLoaderTest,
                              public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(SceneLoaderBrokenTest, OneClearErrorAndNothingBuilt) {
  const BrokenCase& c = GetParam();
  // Taken before the load, so a half-built tree left in the scene would show as a higher count.
  size_t before = scene().objectCount();
  SceneLoader::Errors errors;
  GameObject* root = SceneLoader::LoadText(c.json, "Level/Broken.json", scene(), nullptr, &errors);
  EXPECT_EQ(root, nullptr);
  EXPECT_EQ(scene().objectCount(), before);
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  const std::string prefix = "Level/Broken.json: ";
  // A backward search from position 0 can match only at the start, so this checks that the message
  // begins with the file name.
  ASSERT_EQ(errors[0].rfind(prefix, 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
  // Passing an errors list doesn't silence the log: the same text has to appear there too.
  EXPECT_TRUE(log().Contains(LogLevel::Error, errors[0]));
}

INSTANTIATE_TEST_SUITE_P(Files, SceneLoaderBrokenTest, ::testing::ValuesIn(kBroken),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           // Test names may hold only letters, digits and underscores, so "not an
                           // object" becomes not_an_object. The cast matters because isalnum is
                           // undefined for negative char values.
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST_F(SceneLoaderTest, EveryProblemOfAFileIsReported) {
  SceneLoader::Errors errors;
  // Three faults lie in the objects themselves: the key nmae, the type Nope and the string given
  // to count. The reference to Missing would be a fourth, but it isn't looked up while those
  // stand.
  auto t = SceneLoader::BuildText(R"({"nmae": 1, "components": [{"type": "Nope"},
      {"type": "Probe", "count": "x", "other": "Missing"}]})",
                                  "x.json", &errors);
  EXPECT_EQ(t, nullptr);
  // References are only resolved once the objects themselves are sound.
  EXPECT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
}

TEST_F(SceneLoaderTest, AbsurdNestingIsRefusedNotFollowed) {
  // The brackets never close, yet the one error must be about depth: the limit has to stop the
  // parser long before the end of the text, as recursing once per bracket could exhaust the stack.
  std::string deep(100000, '[');
  SceneLoader::Errors errors;
  EXPECT_EQ(SceneLoader::BuildText(deep, "deep.json", &errors), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("nested deeper than"), std::string::npos);

  std::string children = "{}";
  // Each turn adds one parent, so the tree is kMaxDepth + 3 objects deep, counting the innermost
  // {}. The JSON is well formed, so the limit on objects has to refuse it.
  for (int i = 0; i < SceneLoader::kMaxDepth + 2; ++i)
    children = "{\"children\": [" + children + "]}";
  errors.clear();
  EXPECT_EQ(SceneLoader::BuildText(children, "deep.json", &errors), nullptr);
  ASSERT_FALSE(errors.empty());
  // The word "objects" tells this limit from the parser's, whose message also contains "nested
  // deeper than".
  EXPECT_NE(errors[0].find("objects nested deeper than"), std::string::npos) << errors[0];
}

TEST_F(SceneLoaderTest, TemplatesNeverWakeAndCopiesPointIntoThemselves) {
  auto t = SceneLoader::BuildText(kPiece, "Level/Level_1.json");
  ASSERT_NE(t, nullptr);
  auto* tp = t->root()->GetComponent<Probe>();
  EXPECT_FALSE(tp->awoken());
  // The root's own flag stays on while the hierarchy counts as inactive, so the template sleeps
  // but its copies wake as soon as they are in a scene.
  EXPECT_FALSE(t->root()->activeInHierarchy());
  EXPECT_TRUE(t->root()->activeSelf());
  EXPECT_EQ(scene().FindObjectOfType<Probe>(true), nullptr);  // not in the live scene

  // With two copies, a reference that still led into the template or into the other copy would
  // fail the comparisons below.
  GameObject* a = t->Instantiate(nullptr, &scene());
  GameObject* b = t->Instantiate(nullptr, &scene());
  ASSERT_TRUE(a && b);
  for (GameObject* copy : {a, b}) {
    auto* p = copy->GetComponent<Probe>();
    EXPECT_TRUE(p->awoken());
    Transform* apple = copy->transform()->Find("Apple");
    EXPECT_EQ(p->other.get(), apple->Find("Leaf")->gameObject());
    EXPECT_EQ(p->peer.get(), apple->gameObject()->GetComponent<ProbeKid>());
    EXPECT_EQ(p->list[1].get(), copy->transform());
    EXPECT_EQ(p->slots[0].transform.get(), apple);
    ASSERT_EQ(p->action.size(), 3u);
    EXPECT_EQ(p->action.bindings()[0].target.get(), apple->gameObject()->GetComponent<ProbeKid>());
    // The file gives this target as "/", an object; the binding holds the component on it that has
    // the method Pick.
    EXPECT_EQ(p->action.bindings()[1].target.get(), p);
    ASSERT_NE(copy->GetComponent<PieceData>(), nullptr);
    EXPECT_EQ(copy->GetComponent<PieceData>()->solution().size(), 1u);
  }
  // The template is untouched by its copies being pressed.
  a->GetComponent<Probe>()->Press();
  EXPECT_TRUE(tp->calls.empty());
  EXPECT_TRUE(b->GetComponent<Probe>()->calls.empty());
  // Pick and Say land on the Probe of this copy; Right lands on its ProbeKid and isn't counted
  // here.
  EXPECT_EQ(a->GetComponent<Probe>()->calls.size(), 2u);
}

TEST_F(SceneLoaderTest, LoadsScenesFromTheContentFolder) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() + "/scenes");
  // The temporary stream closes at the end of this statement, so the text is written out before
  // Load reads it.
  std::ofstream(dir.File("scenes/Mini.json")) << R"({"name": "Mini", "children": [{"name": "A"}]})";
  std::string oldRoot = Resources::Root();
  Resources::SetRoot(dir.path());
  // The bare name is looked up as scenes/Mini.json under the resource root.
  GameObject* g = SceneLoader::Load("Mini", scene());
  SceneLoader::Errors errors;
  GameObject* missing = SceneLoader::Load("Absent", scene(), nullptr, &errors);
  // Put back before the assertions, since a failed ASSERT returns from the test at once and would
  // leave the temporary root in place.
  Resources::SetRoot(oldRoot);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->transform()->childCount(), 1);
  EXPECT_EQ(missing, nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("scenes/Absent.json: no such file"), std::string::npos);
}

}  // namespace
}  // namespace hs::test
