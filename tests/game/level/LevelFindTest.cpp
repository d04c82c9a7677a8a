/*
 * Plays a LevelFind with pointer taps and checks how its Evidence pieces open, close, are
 * collected and solve the level. A tap enlarges a piece at the origin over a dimming background;
 * after a short guard a tap on the piece or the background closes it, and otherwise it closes by
 * itself. Finding and closing post events that update the hint state, and closing the last
 * required piece leads to the answer and then the pass. The steps are tied to the opening time,
 * the guard, the automatic close and the grace after it, so a change to one of those times moves
 * the expectations.
 */
#include "engine/platform/Localization.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/EventDispatcher.h"
#include "game/level/LevelFind.h"
#include "tests/game/level/LevelTestKit.h"
#include "tests/support/PointerInput.h"

namespace hs::test {
namespace {

// The button calls TouchEvidence on the piece itself, found by its name as a path from the level
// root. A piece nested deeper needs that path changed.
std::string EvidenceJson(const std::string& name, Vec2 at) {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(at.x) + ", " +
         std::to_string(at.y) + R"(],
    "components": [{"type": "SpriteRenderer", "sprite": "shape:rect", "size": 1, "order": 10},
                   {"type": "BoxCollider2D"},
                   {"type": "Evidence", "bgFade": "/Fade"},
                   {"type": "Button2D", "action": [{"target": ")" +
         name +
         R"(", "method": "TouchEvidence"}]}],
    "children": [{"name": "Detail", "active": false,
                  "components": [{"type": "SpriteRenderer", "sprite": "shape:circle"}]},
                 {"name": "Marker", "active": false,
                  "components": [{"type": "SpriteRenderer", "sprite": "shape:circle"}]}]})";
}

const Vec2 kSpots[] = {{-3, 3}, {0, 3}, {3, 3}};
const Vec2 kSub{0, -3};
// This point lies clear of the four unit-sized pieces and of the origin, where an open piece sits,
// so a tap here reaches only the full-screen background.
const Vec2 kBackground{3, -3};

// The extra fields are placed after the built-in ones. Tests without a tray pass collectionGroup a
// second time as null and rely on the later value winning.
std::string FindPiece(const std::string& fields = "") {
  return R"({"name": "Level_1",
    "components": [{"type": "LevelFind", "listMainEvidence": ["E0", "E1", "E2"],
                    "listSubEvidence": ["Sub"], "showArt": ["Answer"], "collectionGroup": "Tray")" +
         fields + R"(}],
    "children": [
      {"name": "Fade", "active": false,
       "components": [{"type": "SpriteRenderer", "sprite": "shape:rect", "size": 20, "order": 99},
                      {"type": "BoxCollider2D", "size": [20, 20]}, {"type": "Button2D"}]},
      {"name": "Answer", "active": false,
       "components": [{"type": "SpriteRenderer", "sprite": "shape:circle"}]},
      {"name": "Tray", "position": [0, -6], "children": [
        {"name": "Slot0", "children": [{"name": "Pic", "active": false}]},
        {"name": "Slot1", "children": [{"name": "Pic", "active": false}]},
        {"name": "Slot2", "children": [{"name": "Pic", "active": false}]}]},
      )" +
         EvidenceJson("E0", kSpots[0]) + ", " + EvidenceJson("E1", kSpots[1]) + ", " +
         EvidenceJson("E2", kSpots[2]) + ", " + EvidenceJson("Sub", kSub) + "]}";
}

class FindTest : public LevelWorld {
 protected:
  void SetUp() override {
    MakeData(3);
    events.Watch({EventID::OnCheckLevelPass, EventID::HintRemain, EventID::HintTextContent,
                  EventID::FindEvidence, EventID::CollectEvidence});
  }
  LevelFind* Make(const std::string& fields = "") {
    auto* l = SpawnAs<LevelFind>(FindPiece(fields));
    Frame();
    return l;
  }
  Evidence* Piece(LevelFind* l, const char* name) {
    return l->transform()->Find(name)->gameObject()->GetComponent<Evidence>();
  }
  // Opens the piece at `at`, waits past the guard, closes it with a tap on it.
  void OpenAndClose(Vec2 at) {
    pointer.Tap(at);
    // Opening takes about 0.3 s and the guard ends about 0.5 s after the tap, so 0.6 s is past
    // both.
    Step(0.6f);
    pointer.Tap({0, 0});  // the enlarged piece sits at the origin
    // Long enough for the piece to finish closing before the next tap.
    Step(0.35f);
  }
  PointerInput pointer{*this};
};

TEST_F(FindTest, CollectingEveryRequiredPieceSolvesTheLevel) {
  LevelFind* l = Make();
  Evidence* e0 = Piece(l, "E0");
  pointer.Tap(kSpots[0]);
  EXPECT_TRUE(e0->isAnimating);
  EXPECT_TRUE(l->transform()->Find("Fade")->gameObject()->activeSelf());
  // The background is drawn at order 99 and the piece normally at 10, so the open piece has to be
  // raised above 99 to be seen.
  EXPECT_EQ(e0->spr->sortingOrder(), 101);
  EXPECT_TRUE(e0->transform()->Find("Detail")->gameObject()->activeSelf());
  EXPECT_FALSE(e0->transform()->Find("Marker")->gameObject()->activeSelf());
  EXPECT_EQ(events.Count(EventID::FindEvidence), 1);
  EXPECT_EQ(l->listFindEvidence.size(), 1u);
  Step(0.35f);
  EXPECT_TRUE(e0->isShow);
  EXPECT_NEAR(e0->transform()->position().x, 0, 0.01f);
  EXPECT_NEAR(e0->transform()->localScale().x, 1, 0.01f);

  Step(0.2f);  // past the guard
  int hints = events.Count(EventID::HintRemain);
  pointer.Tap({0, 0});
  EXPECT_EQ(events.Count(EventID::CollectEvidence), 1);
  EXPECT_EQ(events.Count(EventID::HintRemain), hints + 1) << "closing one while others remain";
  EXPECT_FALSE(e0->gameObject()->activeSelf()) << "with a tray it leaves the picture";
  EXPECT_TRUE(l->transform()->Find("Tray/Slot0/Pic")->gameObject()->activeSelf());

  hints = events.Count(EventID::HintRemain);
  OpenAndClose(kSpots[1]);
  EXPECT_EQ(events.Count(EventID::HintRemain) - hints, 2) << "one when found, one when collected";

  hints = events.Count(EventID::HintRemain);
  pointer.Tap(kSpots[2]);
  Step(0.6f);
  // This closes the last required piece. Sub is still unopened, which shows that optional pieces
  // do not hold the level back.
  pointer.Tap({0, 0});
  EXPECT_EQ(events.Count(EventID::HintRemain), hints) << "nothing is left to hint at";
  EXPECT_TRUE(l->checkPassCondition);
  EXPECT_FALSE(Piece(l, "Sub")->isPlaying) << "every piece stops taking taps";
  GameObject* answer = l->transform()->Find("Answer")->gameObject();
  // 0.45 s is just short of the 0.5 s delay, and the next 0.1 s crosses it.
  Step(0.45f);
  EXPECT_FALSE(answer->activeSelf());
  Step(0.1f);
  EXPECT_TRUE(answer->activeSelf()) << "the result shows 0.5 s after the last close";
  Step(0.5f);
  EXPECT_EQ(events.Count(EventID::OnCheckLevelPass), 1);
}

TEST_F(FindTest, TheBackgroundClosesOnlyAfterTheGuard) {
  LevelFind* l = Make();
  Evidence* e1 = Piece(l, "E1");
  pointer.Tap(kSpots[1]);
  Step(0.35f);
  ASSERT_TRUE(e1->isShow);
  pointer.Tap(kBackground);  // 0.4 s after the show
  EXPECT_TRUE(e1->isShow);
  EXPECT_EQ(events.Count(EventID::CollectEvidence), 0);
  // From about 0.4 s this leads to about 0.55 s, just past the guard, so the same tap now closes
  // the piece.
  Step(0.15f);
  pointer.Tap(kBackground);
  EXPECT_EQ(events.Count(EventID::CollectEvidence), 1);
  Step(0.35f);
  EXPECT_FALSE(e1->isShow);
  EXPECT_FALSE(e1->spr->enabled());
}

TEST_F(FindTest, AnEarlyTapOnTheOpenPieceLeavesTheBackgroundArmed) {
  LevelFind* l = Make();
  Evidence* e1 = Piece(l, "E1");
  pointer.Tap(kSpots[1]);
  Step(0.35f);
  ASSERT_TRUE(e1->isShow);
  // The tap does nothing, but it must not use up the background's close either, or the piece could
  // no longer be closed by tapping beside it.
  pointer.Tap({0, 0});  // the enlarged piece itself, inside the guard
  EXPECT_TRUE(e1->isShow);
  Step(0.2f);
  pointer.Tap(kBackground);
  EXPECT_EQ(events.Count(EventID::CollectEvidence), 1) << "the background still closes it";
}

TEST_F(FindTest, AnOpenPieceSaysATapContinuesAndClosesByItself) {
  LevelFind* l = Make();
  Evidence* e1 = Piece(l, "E1");
  pointer.Tap(kSpots[1]);
  Step(0.35f);
  ASSERT_TRUE(e1->isShow);
  GameObject* caption = e1->Caption();
  // Inside the guard the caption may not exist yet or may be hidden; both are accepted. That is
  // why it is fetched again after the guard.
  EXPECT_TRUE(!caption || !caption->activeInHierarchy()) << "inside the guard a tap does nothing";
  Step(0.2f);
  caption = e1->Caption();
  ASSERT_TRUE(caption);
  EXPECT_TRUE(caption->activeInHierarchy()) << "a tap closes it now, and the caption says so";
  auto* text = caption->GetComponent<TextMesh>();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), Localization::Localize(Evidence::kCaptionKey));
  Vec2 lo, hi;
  e1->spr->WorldBounds(lo, hi);
  EXPECT_LT(caption->transform()->position().y, lo.y) << "under the enlarged piece";

  // Nobody taps: it closes by itself, 2 s after it was shown, and is collected.
  float waited = 0.25f + StepUntil([&] { return events.Count(EventID::CollectEvidence) > 0; }, 5);
  EXPECT_NEAR(waited, e1->timeAutoClose, 0.05f);
  EXPECT_FALSE(caption->activeInHierarchy());
  Step(0.45f);
  EXPECT_FALSE(e1->isShow);
  EXPECT_FALSE(l->transform()->Find("Fade")->gameObject()->activeSelf());

  // Under a popup the clock stops: nobody is looking.
  pointer.Tap(kSpots[0]);
  // Of this second 0.3 s is the opening, so 0.7 s count as shown. The 3 s under the popup add
  // nothing, 1.15 s more make 1.85 s, and the last 0.2 s cross the 2 s limit.
  Step(1.f);
  l->SetPopup(true);
  Step(3.f);
  EXPECT_TRUE(Piece(l, "E0")->isShow);
  l->SetPopup(false);
  Step(1.15f);  // 1.85 s shown in sight
  EXPECT_EQ(events.Count(EventID::CollectEvidence), 1);
  Step(0.2f);
  EXPECT_EQ(events.Count(EventID::CollectEvidence), 2);
}

TEST_F(FindTest, TheTapThatClosesAPieceActsOnceWhenItClosesByItself) {
  LevelFind* l = Make(R"(, "collectionGroup": null)");
  Evidence* e0 = Piece(l, "E0");
  Evidence* e1 = Piece(l, "E1");
  // Closed by a tap just before its time: no second close comes later, even
  // for the same piece opened again at once.
  pointer.Tap(kSpots[1]);
  // The opening time plus the automatic close less 0.1 s: the tap lands just before the piece
  // would close by itself.
  Step(0.3f + e1->timeAutoClose - 0.1f);
  ASSERT_TRUE(e1->isShow);
  pointer.Tap(kBackground);
  EXPECT_EQ(events.Count(EventID::CollectEvidence), 1);
  Step(0.35f);
  // Closing switched the sprite off; the test turns it on again to open the same piece a second
  // time.
  e1->spr->enabled(true);
  pointer.Tap(kSpots[1]);
  // The first clock would have run out about 0.1 s after the tap that closed the piece. The second
  // show has lasted only about 1.2 s of its own 2 s, so the piece must still be open.
  Step(1.5f);
  EXPECT_TRUE(e1->isShow) << "the first show's clock does not close the second";
  StepUntil([&] { return !e1->isShow; }, 3);
  // The background goes on taking taps for this long after an automatic close, so the wait keeps
  // it from swallowing the next tap.
  Step(Evidence::kCloseGrace);

  // A tap launched as it closes by itself lands where another piece lies: it
  // was meant for the enlarged one, which is closing, and opens nothing.
  events.Clear();
  pointer.Tap(kSpots[0]);
  StepUntil([&] { return events.Count(EventID::CollectEvidence) > 0; }, 5);
  ASSERT_EQ(events.Count(EventID::CollectEvidence), 1) << "closed by itself";
  // Three frames are still within the grace time, when a tap meant for the closing piece may
  // arrive.
  Frames(3);
  pointer.Tap(kSpots[2]);
  EXPECT_EQ(events.Count(EventID::FindEvidence), 1) << "only E0's own show";
  EXPECT_FALSE(Piece(l, "E2")->isShow);
  EXPECT_FALSE(Piece(l, "E2")->isAnimating);
  // During the grace the background object stays active to catch taps while its sprite is off.
  // Afterwards the object is switched off and the sprite on again, ready to dim for the next
  // piece.
  EXPECT_FALSE(l->transform()->Find("Fade")->GetComponent<SpriteRenderer>()->enabled())
      << "the background no longer dims";
  Step(Evidence::kCloseGrace);
  EXPECT_FALSE(l->transform()->Find("Fade")->gameObject()->activeSelf());
  EXPECT_TRUE(l->transform()->Find("Fade")->GetComponent<SpriteRenderer>()->enabled());
  pointer.Tap(kSpots[2]);
  EXPECT_TRUE(Piece(l, "E2")->isAnimating) << "after that, taps are the picture's again";
  EXPECT_FALSE(e0->isShow);
}

TEST_F(FindTest, APieceGoesBackToItsOwnScale) {
  std::string piece = EvidenceJson("E0", {1, 1});
  // The piece sits under Holder, so its button needs the longer path; 14 is the length of the text
  // being replaced, quotes included.
  piece.replace(piece.find("\"target\": \"E0\""), 14, "\"target\": \"Holder/E0\"");
  GameObject* g = Spawn(R"({"name": "Level_1", "components": [{"type": "LevelFind",
      "listMainEvidence": ["Holder/E0"]}], "children": [
      {"name": "Fade", "active": false,
       "components": [{"type": "BoxCollider2D", "size": [20, 20]}, {"type": "Button2D"}]},
      {"name": "Holder", "scale": 2, "children": [)" +
                        piece + R"(]}]})");
  Transform* e0 = g->transform()->Find("Holder/E0");
  // A local scale of 0.5 under a holder of scale 2 makes a world scale of 1, so the two differ and
  // a mix-up between them shows.
  e0->localScale({0.5f, 0.5f, 0.5f});
  Frame();
  // The piece is at (1, 1) inside a holder of scale 2, which puts it at (2, 2) in the world.
  pointer.Tap({2, 2});
  Step(0.6f);
  pointer.Tap({0, 0});
  Step(0.5f);
  // Writing the world scale back as the local one would give 1 here and 2 in the world.
  EXPECT_NEAR(e0->localScale().x, 0.5f, 1e-3f);
  EXPECT_NEAR(e0->lossyScale().x, 1.f, 1e-3f);
}

TEST_F(FindTest, ASecondOpeningPostsNothing) {
  LevelFind* l = Make(R"(, "collectionGroup": null)");
  Evidence* e0 = Piece(l, "E0");
  OpenAndClose(kSpots[0]);
  ASSERT_TRUE(e0->isDone);
  EXPECT_TRUE(e0->gameObject()->activeSelf()) << "without a tray it stays, hidden";
  EXPECT_EQ(e0->transform()->localPosition(), Vec3(kSpots[0]));
  e0->spr->enabled(true);  // e.g. the piece shows it again
  OpenAndClose(kSpots[0]);
  // The piece was opened and closed twice, but once isDone is set a further round posts neither
  // event.
  EXPECT_EQ(events.Count(EventID::FindEvidence), 1);
  EXPECT_EQ(events.Count(EventID::CollectEvidence), 1);
}

TEST_F(FindTest, HintPointsAtTheFirstPieceNotFound) {
  LevelFind* l = Make();
  OpenAndClose(kSpots[0]);
  // Drops what opening and closing E0 posted, so the counts below belong to the hint and to E1
  // alone.
  events.Clear();
  EventDispatcher::Instance()->PostEvent(EventID::ShowHint);
  ASSERT_EQ(events.Count(EventID::HintTextContent), 1);
  // E1 has index 1 in listMainEvidence. The fallback of -1 keeps a payload without a number from
  // passing as an index.
  EXPECT_EQ(events.Last(EventID::HintTextContent)->AsInt(-1), 1);
  GameObject* marker = Piece(l, "E1")->transform()->Find("Marker")->gameObject();
  EXPECT_TRUE(marker->activeSelf());
  // Opening the piece the hint points at takes its marker away.
  pointer.Tap(kSpots[1]);
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_EQ(events.Count(EventID::HintRemain), 1) << "the next hint can be bought";
}

TEST_F(FindTest, OptionalPiecesDoNotCount) {
  LevelFind* l = Make();
  OpenAndClose(kSub);
  EXPECT_EQ(events.Count(EventID::FindEvidence), 1);
  // An optional piece posts FindEvidence like the others, but it is not added to the found list
  // that the level's progress goes by.
  EXPECT_TRUE(l->listFindEvidence.empty());
  EXPECT_EQ(l->listMainEvidence.size(), 3u);
  EXPECT_EQ(events.Count(EventID::HintRemain), 1) << "only from its close";
  // The level has a tray, yet the optional piece stays in the picture after its close, unlike a
  // required one.
  EXPECT_TRUE(Piece(l, "Sub")->gameObject()->activeSelf());
}

}  // namespace
}  // namespace hs::test
