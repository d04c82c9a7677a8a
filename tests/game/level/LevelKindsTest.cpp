// The table of level kinds and what each kind changes of the base level: every
// kind is registered, recognised and played; a kind given twice is refused;
// the hint and the result display follow the kind, not a switch on it.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "game/core/EventDispatcher.h"
#include "game/level/Level.h"
#include "game/level/LevelKind.h"
#include "game/level/StepVerb.h"
#include "tests/game/level/LevelTestKit.h"

namespace hs::test {
namespace {

class LevelKindsTest : public LevelWorld {
 protected:
  void SetUp() override {
    MakeData(5);
    events.Watch({EventID::HintTextContent});
  }
  // A piece whose root carries `components` (JSON objects) and an answer
  // animation with a 1.5 s "2".
  Level* Make(const std::string& components) {
    Level* l = SpawnAs<Level>(R"({"name": "L", "components": [)" + components +
                              R"(], "children": [{"name": "Hint", "active": false},
        {"name": "Answer", "active": false, "components": [)" +
                              SkeletonJson({{"2", 1.5f}, {"3", 2.f}}) + R"(]}]})");
    Frame();  // Start
    return l;
  }
  static std::string Root(const std::string& type, const std::string& more = "") {
    return R"({"type": ")" + type + R"(", "hint": "Hint", "showAnim": ["Answer"])" + more + "}";
  }
};

TEST_F(LevelKindsTest, EveryLevelTypeHasAKindAndEveryKindIsRegisteredAndPlayable) {
  const LevelKinds& kinds = LevelKinds::Shipped();
  for (const auto& [name, type] : EnumNames<LevelType>::List()) {
    bool found = false;
    for (const LevelKind& k : kinds.list()) found = found || k.type == type;
    EXPECT_TRUE(found) << "no kind has levelType " << name;
  }
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  for (const LevelKind& k : kinds.list()) {
    SCOPED_TRACE(k.name);
    const ComponentType* t = registry.Find(k.component);
    ASSERT_TRUE(t) << k.component << " is not registered";
    EXPECT_TRUE(t->IsA("Level"));
    EXPECT_FALSE(k.verbs.empty()) << "the bot has no verbs for it";
    for (const StepVerb* verb : k.verbs) {
      ASSERT_TRUE(verb);
      EXPECT_EQ(StepVerbs::Shipped().Find(verb->name), verb)
          << "the bot plays another \"" << verb->name << "\"";
    }
    EXPECT_TRUE(k.check) << "the content validator has nothing to check of its pieces";
    if (k.marks) continue;  // recognised by its mark: the line level below
    Level* level = Make(R"({"type": ")" + k.component + R"("})");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->levelType, k.type) << "its start writes another levelType";
    EXPECT_EQ(kinds.Of(*level), &k);
  }
  // A plain level with a LineRule is a line level, without one a tap level.
  Level* line = Make(R"({"type": "Level"}, {"type": "LineRule"})");
  ASSERT_TRUE(kinds.Of(*line));
  EXPECT_EQ(kinds.Of(*line)->name, "LINE");
  Level* tap = Make(R"({"type": "Level"})");
  ASSERT_TRUE(kinds.Of(*tap));
  EXPECT_EQ(kinds.Of(*tap)->name, "NORMAL");
}

TEST_F(LevelKindsTest, AKindGivenTwiceIsRefused) {
  LevelKinds kinds;
  EXPECT_TRUE(kinds.Add({.name = "NORMAL", .component = "Level"}));
  EXPECT_FALSE(kinds.Add({.name = "NORMAL", .type = LevelType::DRAG, .component = "LevelDrag"}))
      << "a name taken";
  EXPECT_FALSE(kinds.Add({.name = "TAP", .component = "Level"})) << "the Level levels taken";
  EXPECT_FALSE(kinds.Add({.name = "", .type = LevelType::DRAG, .component = "LevelDrag"}));
  EXPECT_TRUE(kinds.Add({.name = "LINE",
                         .component = "Level",
                         .marks = [](const Level& l) { return l.levelType == LevelType::NORMAL; }}))
      << "a marked kind may share a component";
  EXPECT_EQ(kinds.list().size(), 2u);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "[LevelKinds]"));

  auto run = [](StepBot&, Value) -> Routine { co_return; };
  static const StepVerb tapAgain{"tap", nullptr, +run};
  static const StepVerb poke{"poke", nullptr, +run};
  static const StepVerb mute{"mute", nullptr, nullptr};
  StepVerbs verbs;
  EXPECT_TRUE(verbs.Add(TapStep()));
  EXPECT_TRUE(verbs.Add(TapStep())) << "the same verb again is the one verb";
  EXPECT_FALSE(verbs.Add(tapAgain)) << "a second meaning of \"tap\"";
  EXPECT_FALSE(verbs.Add(mute)) << "a verb that cannot run";
  EXPECT_TRUE(verbs.Add(poke));
  EXPECT_EQ(verbs.Names(), "tap, poke");
  EXPECT_EQ(verbs.Find("tap"), &TapStep());
  EXPECT_FALSE(verbs.Find("mute"));
  EXPECT_EQ(verbs.Of(Value::ParseJson(R"({"poke": 1, "tap": "A"})")), &TapStep())
      << "the first verb of the table wins";
  EXPECT_EQ(StepVerbs::Shipped().Names(), "tap, drag, scratch, open, glass, draw, wait");
}

TEST_F(LevelKindsTest, TheHintAndTheResultDisplayFollowTheKind) {
  struct Case {
    const char* what;
    std::string root;
    int hintTexts;  // HintTextContent posts for one hint (target kinds: their target's)
    bool playsTwo;  // the result display plays "2" and times duration2 by it
    bool hasGoal;
  };
  const Case cases[] = {
      {"tap", Root("Level"), 1, true, false},
      {"line", Root("Level") + R"(, {"type": "LineRule"})", 1, true, false},
      {"option", Root("LevelCreativeOne"), 0, false, false},
      {"drag", Root("LevelDrag"), 1, false, true},
      {"erase", Root("LevelErase"), 0, true, true},
      {"find", Root("LevelFind"), 0, false, true},
      {"find, multiple choice", Root("LevelFind", R"(, "multipleChoice": true)"), 0, true, true},
      {"magnifier", Root("LevelMagnifier"), 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.Clear();
    Level* level = Make(c.root);
    ASSERT_TRUE(level);
    EventDispatcher::Instance()->PostEvent(EventID::ShowHint);
    EXPECT_TRUE(level->transform()->Find("Hint")->gameObject()->activeSelf());
    EXPECT_EQ(events.Count(EventID::HintTextContent), c.hintTexts);
    EXPECT_EQ(level->HasGoal(), c.hasGoal);
    level->DisplayResult();
    EXPECT_FLOAT_EQ(level->duration2, c.playsTwo ? 1.5f : 0.f);
    level->gameObject()->SetActive(false);  // off the bus before the next case
  }
}

}  // namespace
}  // namespace hs::test
