// The bot's step checks, which every kind's verb brings along: a piece's
// "solution" or "wrong" step that the bot could not perform is named before
// any level runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/PieceTemplate.h"
#include "engine/assets/SceneLoader.h"
#include "game/autoplay/AutoPlayer.h"
#include "tests/support/GameContent.h"
#include "tests/support/HeadlessWorld.h"

namespace hs::test {
namespace {

// Checks steps against a small level built from text, without running the bot. Piece makes the
// level and Problems turns the answer for one step into a string that can be compared.
class StepVerbsTest : public HeadlessWorld {
 protected:
  void SetUp() override { GameContent::Use(); }
  // A piece with one object for each verb, its root a `rootType` level.
  GameObject* Piece(const std::string& rootType) {
    SceneLoader::Errors errors;
    // The root type is spliced between two raw strings, so "Level" gives {"type": "Level"}. It
    // must be a registered component name, or the errors collected here fail the test.
    piece_ = SceneLoader::BuildText(R"({"name": "L", "components": [{"type": ")" + rootType +
                                        R"("}], "children": [
        {"name": "Item", "components": [{"type": "BoxCollider2D"}, {"type": "DragDrop"}]},
        {"name": "Rug", "components": [{"type": "ScratchSurface", "size": 2}]},
        {"name": "Star", "components": [{"type": "BoxCollider2D"}, {"type": "Evidence"}]},
        {"name": "Plain", "position": [1, 2]}]})",
                                    "test.json", &errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
    // The template stays in the fixture while its instance is in use. A second call to Piece
    // replaces it, so a test should be done with the earlier level by then.
    return piece_ ? piece_->Instantiate() : nullptr;
  }
  // CheckSteps' problems with one step, joined.
  static std::string Problems(const std::string& step, const GameObject& root) {
    std::string out;
    // CheckSteps takes a list, so the single step is wrapped in brackets. That is why the messages
    // expected below say "step 1".
    for (const std::string& p : AutoPlayer::CheckSteps(Value::ParseJson("[" + step + "]"), root))
      out += (out.empty() ? "" : " | ") + p;
    return out;
  }
  std::unique_ptr<PieceTemplate> piece_;
};

TEST_F(StepVerbsTest, EachVerbChecksItsStepOnThePiece) {
  GameObject* level = Piece("Level");
  ASSERT_TRUE(level);
  struct Case {
    const char* step;
    const char* problem;  // a part of the problem; "" for none
  };
  // The refused steps cover a name that is not in the level, an object without the component its
  // verb needs, a missing or out-of-range argument, and an unknown verb. A share of 1.5 fails
  // because 1 is the upper limit.
  const Case cases[] = {
      {R"({"tap": "Plain"})", ""},
      {R"({"tap": [0.5, -1]})", ""},
      {R"({"tap": "Nothing"})", "step 1: \"tap\" \"Nothing\" is not an object in the level"},
      {R"({"drag": "Item", "to": "Plain"})", ""},
      {R"({"drag": "Plain", "to": [0, 0]})", "\"Plain\" has no DragDrop to drag"},
      {R"({"drag": "Item"})", "\"drag\" needs \"to\""},
      {R"({"scratch": "Rug", "share": 0.5})", ""},
      {R"({"scratch": "Plain"})", "\"Plain\" has no ScratchSurface"},
      {R"({"scratch": "Rug", "share": 1.5})", "\"share\" is a number above 0, at most 1"},
      {R"({"open": "Star"})", ""},
      {R"({"open": "Item"})", "\"Item\" is not a piece of evidence"},
      {R"({"glass": "Plain"})", "\"glass\" works in magnifier levels only"},
      {R"({"draw": [[0, 0], [1, 1]]})", ""},
      {R"({"draw": [[0, 0]]})", "\"draw\" takes two [x, y] points or more"},
      {R"({"wait": 1})", ""},
      {R"({"wait": -1})", "\"wait\" takes seconds"},
      {R"({"poke": "Plain"})",
       "unknown step {\"poke\":\"Plain\"} (tap, drag, scratch, open, glass, draw, wait)"},
      {R"({})", "a step is an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    std::string problems = Problems(c.step, *level);
    // An empty expectation demands no problem at all. Any other is searched for as a part of the
    // answer, so the wording around it may change without breaking the case.
    if (!*c.problem)
      EXPECT_EQ(problems, "");
    else
      EXPECT_NE(problems.find(c.problem), std::string::npos) << problems;
  }
  // The same "glass" step that was refused above passes here on the same children, so the root's
  // level type decides.
  GameObject* magnifier = Piece("LevelMagnifier");
  ASSERT_TRUE(magnifier);
  EXPECT_EQ(Problems(R"({"glass": "Plain"})", *magnifier), "");
}

}  // namespace
}  // namespace hs::test
