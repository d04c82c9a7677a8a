/*
 * Plays a drag level with a simulated pointer and checks when a drop counts as solved, what plays
 * after it and when the pass event goes out. A piece is built from JSON, one frame starts it, and
 * the pointer then presses, moves and releases while an event watcher counts what the level posts.
 * A drop can be judged in two ways, at the release of an item that springs back or by a timed poll
 * for one that stays, and the last test holds the level to a single win. The waits are part of the
 * checks, so the order of input and stepping matters.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EventDispatcher.h"
#include "game/level/LevelDrag.h"
#include "tests/game/level/LevelTestKit.h"
#include "tests/support/PointerInput.h"

namespace hs::test {
namespace {

// The centres of the key and the lock, equal to their positions in the JSON below. If one side
// moves, the other must follow or the pointer misses.
const Vec2 kKeyStart{0, -3};
const Vec2 kLock{0, 2};

// A key to drag to a lock, a decoy stone, and three success animations in two groups.
std::string DragPiece(const std::string& levelFields, const std::string& keyFields = "") {
  // The null in anims splits the groups: A and B run together and C after them, so the whole takes
  // max(1, 0.5) + 0.7 = 1.7 s, the figure used by the tests below. Both field strings are pasted
  // after an existing member, so a non-empty one must begin with a comma.
  return R"({"name": "Level_1",
    "components": [{"type": "LevelDrag", "mainDrag": "Key", "subDrags": ["Stone"],
      "InteractionInfo": {"target": "Lock", "anims": ["A", "B", null, "C"]})" +
         levelFields + R"(}],
    "children": [
      {"name": "Lock", "position": [0, 2]},
      {"name": "Key", "position": [0, -3],
       "components": [{"type": "SpriteRenderer", "sprite": "shape:circle", "order": 5},
                      {"type": "CircleCollider2D", "radius": 0.5},
                      {"type": "DragDrop")" +
         keyFields + R"(}],
       "children": [{"name": "Marker", "active": false,
                     "components": [{"type": "SpriteRenderer", "sprite": "shape:circle"}]}]},
      {"name": "Stone", "position": [3, -3],
       "components": [{"type": "CircleCollider2D", "radius": 0.5}, {"type": "DragDrop"}]},
      {"name": "A", "components": [)" +
         SkeletonJson({{"2", 1.f}}) + R"(]},
      {"name": "B", "components": [)" +
         SkeletonJson({{"2", 0.5f}}) + R"(]},
      {"name": "C", "components": [)" +
         SkeletonJson({{"2", 0.7f}}) + R"(]}
    ]})";
}

class DragTest : public LevelWorld {
 protected:
  void SetUp() override {
    MakeData(3);
    events.Watch(
        {EventID::OnCheckLevelPass, EventID::CheckDrag, EventID::IsDrag, EventID::HintTextContent});
  }
  // The frame runs the level's start, so the items are ready before the pointer touches them.
  LevelDrag* Make(const std::string& levelFields = "", const std::string& keyFields = "") {
    auto* l = SpawnAs<LevelDrag>(DragPiece(levelFields, keyFields));
    Frame();
    return l;
  }
  Transform* Key(LevelDrag* l) { return l->mainDrag->transform(); }
  SkeletonAnimation* Anim(LevelDrag* l, const char* name) {
    return l->transform()->Find(name)->gameObject()->GetComponent<SkeletonAnimation>();
  }
  PointerInput pointer{*this};
};

struct DropCase {
  const char* what;
  std::string fields;
  Vec2 drop;  // relative to the lock
  bool solved;
};

TEST_F(DragTest, DropConditions) {
  const DropCase cases[] = {
      {"near enough", "", {0.25f, 0}, true},
      {"too far", "", {0.4f, 0}, false},
      {"far away wanted, not far enough", R"(, "isNear": false, "distance": 2)", {0, 1.5f}, false},
      {"far away wanted", R"(, "isNear": false, "distance": 2)", {0, 2.5f}, true},
      {"from above: below fails", R"(, "restrictDirection": 1)", {0, -0.2f}, false},
      {"from above", R"(, "restrictDirection": 1)", {0, 0.2f}, true},
      {"from below", R"(, "restrictDirection": 2)", {0, -0.2f}, true},
      {"from the left: right fails", R"(, "restrictDirection": 3)", {0.2f, 0}, false},
      {"from the left", R"(, "restrictDirection": 3)", {-0.2f, 0}, true},
      {"from the right", R"(, "restrictDirection": 4)", {0.2f, 0}, true},
      {"unknown side rule", R"(, "restrictDirection": 9)", {-0.2f, -0.2f}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LevelDrag* l = Make(c.fields);
    pointer.Drag(kKeyStart, kLock + c.drop);
    Frame();  // the check's end-of-frame steps
    EXPECT_EQ(l->checkPassCondition, c.solved);
    EXPECT_EQ(!l->isPlaying, c.solved);
    // Every row spawns at the same coordinates, so the old piece has to be gone before the next
    // press at the key's start.
    Destroy(l->gameObject());
    Frame();
  }
}

TEST_F(DragTest, ReleaseChecksTheDropThenSpringsBack) {
  LevelDrag* l = Make();
  auto* spr = l->mainDrag->spr.get();
  pointer.Press(kKeyStart);
  EXPECT_EQ(events.Count(EventID::IsDrag), 1);
  EXPECT_EQ(spr->sortingOrder(), 100) << "lifted while held";
  pointer.MoveTo({0, 0});
  pointer.MoveTo(kLock + Vec2(0.25f, 0));
  EXPECT_NEAR(Key(l)->position().x, 0.25f, 0.01f);
  EXPECT_NEAR(Key(l)->position().y, 2.f, 0.01f);
  // No further step is taken before these checks, so the verdict, the sorting order and the freeze
  // must all be in place when Release returns.
  pointer.Release();
  EXPECT_EQ(spr->sortingOrder(), 5);
  EXPECT_EQ(events.Count(EventID::CheckDrag), 1);
  EXPECT_TRUE(l->checkPassCondition);
  EXPECT_FALSE(l->mainDrag->isPlaying) << "items freeze once solved";
  EXPECT_FALSE(l->subDrags[0]->isPlaying);
  // The way back still runs although the key is frozen by now.
  Step(0.12f);
  EXPECT_NEAR(Key(l)->position().y, kKeyStart.y, 0.01f) << "back to the start 0.1 s later";
}

TEST_F(DragTest, AnimationGroupsPlayInOrderAndSetTheAnswerWait) {
  LevelDrag* l = Make();
  pointer.Drag(kKeyStart, kLock);
  Frame();
  EXPECT_FLOAT_EQ(l->duration2, 1.7f) << "max(A, B) + C";
  EXPECT_TRUE(l->isAnimPlaying);
  EXPECT_EQ(Anim(l, "A")->AnimationName(), "2");
  EXPECT_EQ(Anim(l, "B")->AnimationName(), "2");
  EXPECT_EQ(Anim(l, "C")->AnimationName(), "");
  // C may start only when A, the longest of its group, ends at 1 s. The stops fall just before
  // that, just after it, and past 1.7 s, when the animation flag must have dropped.
  Step(0.95f);
  EXPECT_EQ(Anim(l, "C")->AnimationName(), "");
  Step(0.1f);
  EXPECT_EQ(Anim(l, "C")->AnimationName(), "2");
  Step(0.7f);
  EXPECT_FALSE(l->isAnimPlaying);
  float pass = StepUntil([&] { return events.Count(EventID::OnCheckLevelPass) > 0; }, 3);
  EXPECT_LT(pass, 0.2f) << "no show animations: the pass follows the groups";
}

TEST_F(DragTest, AnItemThatStaysIsFoundByThePoll) {
  LevelDrag* l = Make("", R"(, "autoBack": false)");
  pointer.Press(kKeyStart);
  pointer.MoveTo(kLock);
  Step(1.5f);  // held past the poll period
  EXPECT_FALSE(l->checkPassCondition) << "no check while the item is held";
  pointer.Release();
  EXPECT_EQ(events.Count(EventID::CheckDrag), 0) << "no check asked for without autoBack";
  // The poll came due during the hold, so a single frame after the release is enough to find the
  // key.
  Frame();
  EXPECT_TRUE(l->checkPassCondition) << "the first poll after the drag ends";
  EXPECT_NEAR(Key(l)->position().y, kLock.y, 0.01f) << "it stays where dropped";
}

TEST_F(DragTest, ADraggedDecoyDelaysThePoll) {
  LevelDrag* l = Make("", R"(, "autoBack": false)");
  pointer.Drag(kKeyStart, kLock);
  // The key still lies on the lock. Clearing the verdict and the timer by hand makes the level
  // look for it again, this time while another item is held.
  l->checkPassCondition = false;
  l->currentInterval = 0;
  pointer.Press({3, -3});  // the stone
  Step(1.5f);
  EXPECT_FALSE(l->checkPassCondition);
  pointer.Release();
  Frame();
  EXPECT_TRUE(l->checkPassCondition);
}

TEST_F(DragTest, HintPointsAtTheMainItem) {
  LevelDrag* l = Make();
  GameObject* marker = Key(l)->Find("Marker")->gameObject();
  EventDispatcher::Instance()->PostEvent(EventID::ShowHint);
  ASSERT_EQ(events.Count(EventID::HintTextContent), 1);
  EXPECT_EQ(events.Last(EventID::HintTextContent)->AsInt(-1), 0);
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_TRUE(l->listTarget[0].isHintChosen);
  pointer.Drag(kKeyStart, kLock);
  Frame();
  EXPECT_FALSE(marker->activeSelf()) << "the marker goes once the level is solved";
}

TEST_F(DragTest, MultipleChoiceOnlyMakesTheRightControlValid) {
  LevelDrag* l = Make(R"(, "multipleChoice": true)");
  pointer.Drag(kKeyStart, kLock);
  // Three seconds outlast the 1.7 s of groups, so a missing pass event means the drop alone does
  // not win. After RightOption the win takes those 1.7 s: nothing at 1.6 s, one event at 1.8 s.
  Step(3);
  EXPECT_TRUE(l->checkPassCondition);
  EXPECT_TRUE(l->isPlaying);
  EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 0);
  l->RightOption();
  Step(1.6f);
  EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 0) << "the win waits the groups' length";
  Step(0.2f);
  EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 1);
}

TEST_F(DragTest, ALevelIsJudgedOnce) {
  struct Case {
    const char* what;
    float holdBeforeDrop;    // seconds the key is held at the lock
    bool dragDecoyAfterWin;  // an auto-returning item released during the win
  };
  // The last two cases tempt the level to judge again: a poll that falls due during the hold, or
  // another item's release after the win.
  const Case cases[] = {
      {"a quick drop", 0, false},
      {"a drop after holding the item over a second", 1.3f, false},
      {"a decoy released after the win", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    events.Clear();
    LevelDrag* l = Make();
    pointer.Press(kKeyStart);
    pointer.MoveTo({0, 0});
    pointer.MoveTo(kLock);
    Step(c.holdBeforeDrop);
    pointer.Release();
    if (c.dragDecoyAfterWin) pointer.Drag({3, -3}, {2, -2});
    // Four seconds cover the groups and leave room for a second pass event to show up.
    Step(4);
    EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 1);
    EXPECT_FLOAT_EQ(l->duration2, 1.7f) << "the success groups played once";
    Destroy(l->gameObject());
    Frame();
  }
}

}  // namespace
}  // namespace hs::test
