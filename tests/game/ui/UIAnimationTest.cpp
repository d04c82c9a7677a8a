/*
 * Drives UIAnimation panels on simulated frames and checks their status, callback order, positions
 * and place in the UIManager's static lists. The usual path is to build panels under the fixture's
 * root, run one Frame so that their start-up hides them, request a Show or Hide, then advance the
 * clock with Step and read the result. A request changes the status at once, but completion
 * callbacks need the clock to pass the animation's length, so the step sizes are part of what is
 * tested. Later tests reach the same panels through UICore and run tweens that need no panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/UICore.h"
#include "tests/game/ui/UiFixture.h"

namespace hs {
namespace {

using Status = UIAnimStatus;
using Type = UIAnimation::Type;
using Pos = UIAnimation::MovePosition;

class UIAnimationTest : public test::UiFixture {};

TEST_F(UIAnimationTest, ShowAndHideWalkTheFourStatesAndNotifyEachChange) {
  UIAnimation* a = Panel("Popup");
  auto seen = Watch(a);
  Frame();  // Start: hidden at start
  EXPECT_FALSE(a->gameObject()->activeSelf());
  int shown = 0, hidden = 0;
  a->Show(
      nullptr, [&] { ++shown; }, false);
  // Read before another frame runs: Show itself must set the status and activate the object, not
  // the next update.
  EXPECT_EQ(a->status, Status::IsAnimationShow);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_TRUE(a->IsAnimation());
  Step(0.4f);
  EXPECT_EQ(a->status, Status::IsShow);
  EXPECT_EQ(shown, 1);
  a->Hide([&] { ++hidden; });
  EXPECT_EQ(a->status, Status::IsAnimationHide);
  Step(0.3f);
  EXPECT_EQ(a->status, Status::IsHide);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  // In order: animating in (1), shown (3), animating out (2), hidden (0). Watch was attached
  // before the first frame, so the list also proves that the initial hide at start-up sends no
  // notification.
  EXPECT_EQ(*seen, (std::vector<int>{1, 3, 2, 0}));
}

TEST_F(UIAnimationTest, RequestsThatChangeNothingRunNoCallback) {
  UIAnimation* a = Panel("Popup");
  Frame();
  int calls = 0;
  // The panel is already hidden. The callback is dropped rather than run at once, so a caller
  // can't count on it to continue its own flow.
  a->Hide([&] { ++calls; });
  Step(0.5f);
  EXPECT_EQ(calls, 0);
  a->Show();
  Step(0.5f);
  auto seen = Watch(a);
  // The same rule for a panel that is already up. Watch was attached after the first show
  // finished, so an empty list means this request caused no status change.
  a->Show(
      nullptr, [&] { ++calls; }, false);
  Step(0.5f);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(seen->empty());
}

TEST_F(UIAnimationTest, ASecondPopupIsDroppedWhileOneAnimatesIn) {
  UIAnimation* first = Panel("First");
  UIAnimation* second = Panel("Second");
  // The two must share the popup kind: the drop tested here comes from another popup still
  // animating in.
  first->navigation = second->navigation = UIAnimation::NavigationType::Popup;
  Frame();
  // Registered once played: the first needs one show to be in the list.
  first->Show();
  Step(0.5f);
  first->Hide();
  Step(0.5f);
  int started = 0, done = 0;
  first->Show();
  ASSERT_EQ(first->status, Status::IsAnimationShow);
  second->Show([&] { ++started; }, [&] { ++done; }, false);
  // A full second is far longer than the first popup's show. The second is still hidden
  // afterwards, so its request was discarded and not queued for later.
  Step(1);
  EXPECT_EQ(second->status, Status::IsHide);
  EXPECT_FALSE(second->gameObject()->activeSelf());
  // Neither the start nor the completion callback of a dropped request runs.
  EXPECT_EQ(started + done, 0);
  EXPECT_EQ(UIManager::CurPopup(), first);
  // Once the first is up, the second may show.
  second->Show(
      nullptr, [&] { ++done; }, false);
  Step(0.5f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(UIManager::CurPopup(), second);
  // The first popup has been shown twice and hidden once by now, yet it counts once: playing again
  // adds no duplicate entry.
  EXPECT_EQ(UIManager::listPopup.size(), 2u);
}

TEST_F(UIAnimationTest, AHideDuringAShowWaitsForTheShowAndItsChildren) {
  UIAnimation* a = Panel("Panel");
  UIAnimation* child = Panel("Child", a->transform(), {200, 200});
  // Makes the child outlast its parent, so that the show's total length depends on the child: 0.25
  // + 0.5 = 0.75 s.
  child->timeAnimationIn = 0.5f;
  auto seen = Watch(a);
  std::vector<std::string> order;
  Frame();
  a->Show(
      nullptr, [&] { order.push_back("shown"); }, false);
  // Asked for in the same frame as the show. Unlike a hide on a hidden panel, this one is kept and
  // starts when the show has completed.
  a->Hide([&] { order.push_back("hidden"); });
  Step(0.5f);
  // 0.25 s of its own fade plus 0.5 s of the child's.
  EXPECT_EQ(a->status, Status::IsAnimationShow);
  // Now at 0.9 s, past the 0.75 s of the show, but the hide that follows it has not finished yet.
  Step(0.4f);
  EXPECT_EQ(order, (std::vector<std::string>{"shown"}));
  Step(0.5f);
  EXPECT_EQ(order, (std::vector<std::string>{"shown", "hidden"}));
  // The early hide request leaves no trace in the order: the panel still passes through shown
  // before it starts to leave.
  EXPECT_EQ(*seen, (std::vector<int>{1, 3, 2, 0}));
}

TEST_F(UIAnimationTest, TheOneShotHideCallbackRunsOnceAfterTheHideEvents) {
  UIAnimation* a = Panel("Popup");
  std::vector<std::string> order;
  a->m_HideCompletedEvent.AddListener([&] { order.push_back("OnHideCompleted"); });
  Frame();
  int once = 0;
  // The third callback belongs to the hide that follows this show. It is kept while the panel is
  // up, so its count is still 0 after the show has completed.
  a->Show(
      nullptr, nullptr,
      [&] {
        ++once;
        order.push_back("one-shot");
      },
      false);
  Step(0.5f);
  EXPECT_EQ(once, 0);
  a->Hide([&] { order.push_back("hide callback"); });
  Step(0.5f);
  // The callback given to Hide comes first, then the panel's own event, then the one kept since
  // the show. Code in the last one can rely on the other two having run.
  EXPECT_EQ(order, (std::vector<std::string>{"hide callback", "OnHideCompleted", "one-shot"}));
  // A second round without a new callback: the count stays at 1 because the kept one is cleared
  // once it has run.
  a->Show();
  Step(0.5f);
  a->Hide();
  Step(0.5f);
  EXPECT_EQ(once, 1);
}

TEST_F(UIAnimationTest, AShowCompletesWhenTheLastAnimatedChildDoes) {
  UIAnimation* a = Panel("Panel");
  a->timeAnimationIn = 0.2f;
  std::vector<UIAnimation*> kids;
  // The child with the shortest time is put last on purpose. Last here means last in child order,
  // not last to finish, and these times tell the two apart.
  const float times[] = {0.6f, 0.6f, 0.1f};
  for (float t : times) {
    kids.push_back(Panel("Child", a->transform(), {100, 100}));
    kids.back()->timeAnimationIn = t;
  }
  // Not chained: a child that plays on its own, and a plain child.
  Panel("Apart", a->transform(), {100, 100})->dontPlayWithParent = true;
  Create("Plain", a->transform());
  Frame();
  // A negative start value lets the check below tell a callback that ran from one that never did.
  float doneAt = -1;
  a->Show(
      nullptr, [&] { doneAt = Time::unscaledTime(); }, false);
  float start = Time::unscaledTime();
  Step(0.5f);
  // 0.2 s + the third child's 0.1 s, though the others run for 0.6 s.
  EXPECT_GT(doneAt, 0);
  EXPECT_NEAR(doneAt - start, 0.3f, 0.05f);
  EXPECT_EQ(a->status, Status::IsShow);
  // Chained children skip the animating status and end shown.
  EXPECT_EQ(kids[2]->status, Status::IsShow);
  // The first child starts after the parent's 0.2 s and needs 0.6 s, so it ends at about 0.8 s. At
  // 0.5 s it still reports hidden, although it is already moving.
  EXPECT_EQ(kids[0]->status, Status::IsHide);
  Step(0.5f);
  EXPECT_EQ(kids[0]->status, Status::IsShow);
  // Index 3 is the child made after the three in kids. Its dontPlayWithParent flag keeps it hidden
  // while its parent shows.
  EXPECT_EQ(a->transform()->GetChild(3)->GetComponent<UIAnimation>()->status, Status::IsHide);

  // With no children to wait for, completion comes at the panel's own 0.2 s.
  UIAnimation* lone = Panel("Lone");
  lone->timeAnimationIn = 0.2f;
  Frame();
  doneAt = -1;
  start = Time::unscaledTime();
  lone->Show(
      nullptr, [&] { doneAt = Time::unscaledTime(); }, false);
  Step(0.5f);
  EXPECT_NEAR(doneAt - start, 0.2f, 0.05f);
}

TEST_F(UIAnimationTest, APanelShownBeforeItsFirstFrameStaysShown) {
  for (Type in : {Type::FadeIn, Type::SlideIn}) {
    UIAnimation* a = Panel("Early");
    a->animationIn = in;
    // The request arrives before the panel's start-up, which normally hides it. That initial hide
    // must not undo a show already under way, whether it fades or slides.
    a->Show();  // in the frame it was made
    Step(0.5f);
    EXPECT_EQ(a->status, Status::IsShow);
    EXPECT_TRUE(a->gameObject()->activeSelf()) << "type " << static_cast<int>(in);
  }
}

TEST_F(UIAnimationTest, AChildStillLeavingComesBackWithItsParent) {
  for (Type out : {Type::FadeOut, Type::SlideOut}) {
    UIAnimation* a = Panel("Panel");
    // The panel leaves in 0.1 s and its child in 0.8 s, which opens a gap where the parent is
    // hidden and the child is still moving.
    a->timeAnimationOut = 0.1f;
    UIAnimation* kid = Panel("Child", a->transform(), {100, 100});
    kid->animationOut = out;
    kid->animationIn = out == Type::FadeOut ? Type::FadeIn : Type::SlideIn;
    kid->endPos = Pos::BottomScreenEdge;
    kid->timeAnimationOut = 0.8f;
    Frame();
    a->Show();
    Step(0.6f);
    ASSERT_EQ(a->status, Status::IsShow);
    a->Hide();
    Step(0.2f);  // the panel is gone, its child still on its way out
    ASSERT_EQ(a->status, Status::IsHide);
    a->Show();
    // At least 0.6 s of the child's leave remained when the panel was shown again. This step
    // outlasts it, so a leave still running would have switched the child off before the checks.
    Step(1.2f);
    EXPECT_EQ(a->status, Status::IsShow);
    EXPECT_TRUE(kid->gameObject()->activeSelf()) << "type " << static_cast<int>(out);
    EXPECT_EQ(kid->status, Status::IsShow);
  }
}

TEST_F(UIAnimationTest, AFadeAddsAnOpacityGroupAndASlideDoesNot) {
  UIAnimation* fade = Panel("Fade");
  UIAnimation* slide = Panel("Slide");
  slide->animationIn = Type::SlideIn;
  slide->startPos = Pos::BottomScreenEdge;
  slide->animationOut = Type::SlideOut;
  slide->endPos = Pos::BottomScreenEdge;
  Frame();
  fade->Show();
  slide->Show();
  // Show adds the group when a fade needs it; the panel did not have to be built with one.
  EXPECT_NE(fade->GetComponent<CanvasGroup>(), nullptr);
  EXPECT_EQ(slide->GetComponent<CanvasGroup>(), nullptr);
  // Half way through, the fade is partly opaque and the slide off its rest.
  Step(0.1f);
  float alpha = fade->GetComponent<CanvasGroup>()->alpha();
  EXPECT_GT(alpha, 0.f);
  EXPECT_LT(alpha, 1.f);
  EXPECT_LT(slide->GetRectTransform()->anchoredPosition().y, -1.f);
  Step(0.3f);
  EXPECT_EQ(fade->GetComponent<CanvasGroup>()->alpha(), 1.f);
  EXPECT_EQ(slide->GetRectTransform()->anchoredPosition(), (Vec2{0, 0}));
  // The slide-out goes to the bottom edge: 960 + 1920 / 2 below the rest.
  slide->Hide();
  Step(0.4f);
  EXPECT_NEAR(slide->GetRectTransform()->anchoredPosition().y, -1920, 0.01f);
}

TEST_F(UIAnimationTest, PanelsAnimateOnUnscaledTime) {
  UIAnimation* a = Panel("Popup");
  Frame();
  // With the scale at 0 game time stands still, so reaching the shown state proves that the panel
  // reads unscaled time. Menus opened in a paused game depend on this.
  Time::timeScale(0);
  a->Show();
  Step(0.5f);
  EXPECT_EQ(a->status, Status::IsShow);
  Time::timeScale(1);
}

TEST_F(UIAnimationTest, HideAtEndFalseLeavesTheObjectActive) {
  UIAnimation* a = Panel("Popup");
  a->hideAtEnd = false;
  Frame();
  a->Show();
  Step(0.5f);
  a->Hide();
  Step(0.5f);
  EXPECT_EQ(a->status, Status::IsHide);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  // The object is active but fully transparent, so activeSelf can't be used to tell whether such a
  // panel is visible; the status can.
  EXPECT_EQ(a->GetComponent<CanvasGroup>()->alpha(), 0.f);
}

TEST_F(UIAnimationTest, GetPositionForEachEdge) {
  // A 1080-wide panel with pivot 0.5 on the 1080 x 1920 root canvas, 300 high.
  GameObject* holder = Create("Holder", root->transform());
  holder->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1080, 1920},
                                             {12, 34});
  UIAnimation* a = Panel("Panel", holder->transform(), {1080, 300});
  Frame();
  struct Case {
    Pos pos;
    Vec2 expected;
  } cases[] = {
      {Pos::ParentPosition, {12, 34}},      {Pos::LocalPosition, {0, 0}},
      {Pos::TopScreenEdge, {0, 960 + 150}}, {Pos::RightScreenEdge, {1080, 0}},
      {Pos::BottomScreenEdge, {0, -1110}},  {Pos::LeftScreenEdge, {-1080, 0}},
  };
  // Sideways the distance is 1080 / 2 + 1080 * 0.5 = 1080, upwards 1920 / 2 + 300 * 0.5 = 1110.
  // The holder's offset of 12, 34 appears only for ParentPosition and is not added to the edges.
  for (const auto& c : cases) {
    Vec2 p = a->GetPosition(c.pos);
    EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << static_cast<int>(c.pos);
    EXPECT_NEAR(p.y, c.expected.y, 1e-3f) << static_cast<int>(c.pos);
  }
  // A pivot off centre moves the edge: half-extent = W / 2 + w * pivot.
  a->GetRectTransform()->pivot({0, 1});
  // With pivot x at 0 the width adds nothing: 1080 / 2 + 1080 * 0 = 540. With pivot y at 1 the
  // full height counts: 960 + 300 = 1260.
  EXPECT_NEAR(a->GetPosition(Pos::RightScreenEdge).x, 540, 1e-3f);
  EXPECT_NEAR(a->GetPosition(Pos::TopScreenEdge).y, 960 + 300, 1e-3f);
  // A value outside the enum falls through to zero and leaves a log line.
  EXPECT_EQ(a->GetPosition(static_cast<Pos>(9)), (Vec2{0, 0}));
  EXPECT_TRUE(log().Contains(
      "[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default setting!"));
  // A slide-in with playback starts from the hide edge.
  a->GetRectTransform()->pivot({0.5f, 0.5f});
  a->animationIn = Type::SlideIn;
  a->startPos = Pos::LeftScreenEdge;
  a->endPos = Pos::RightScreenEdge;
  a->Show(true);
  // Playback swaps the entry side: x is +1080, the right edge from endPos, not -1080 from
  // startPos. No frame has run, so Show places the panel itself.
  EXPECT_NEAR(a->GetRectTransform()->anchoredPosition().x, 1080, 1e-3f);
}

TEST_F(UIAnimationTest, FailurePaths) {
  // No animation: a warning, no movement, and the panel stays animating.
  UIAnimation* none = Panel("None");
  none->animationIn = Type::None;
  Frame();
  int done = 0;
  none->Show(
      nullptr, [&] { ++done; }, false);
  Step(0.5f);
  // Nothing is left to complete the show, so the status stays where Show put it and the callback
  // never comes.
  EXPECT_EQ(none->status, Status::IsAnimationShow);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "[UIAnimaion] Play"));

  // No rectangle: forced back to hidden with the error text.
  GameObject* bare = Create("Bare", root->transform());
  auto* b = bare->AddComponent<UIAnimation>();
  Frame();
  b->Show(
      nullptr, [&] { ++done; }, false);
  EXPECT_EQ(b->status, Status::IsHide);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "[UIAnimaion] SlideIn: "));
  EXPECT_TRUE(log().Contains("Bare"));
  EXPECT_EQ(done, 0);

  // Without a UIManager requests are dropped silently.
  DestroyImmediate(root->GetComponent<UIManager>());
  // Made after the manager is gone. This part stands last because the earlier ones need a manager.
  UIAnimation* orphan = Panel("Orphan");
  Frame();
  // Cleared after the first frame, so that the empty log below speaks for Show alone.
  log().Clear();
  orphan->Show();
  Step(0.5f);
  EXPECT_EQ(orphan->status, Status::IsHide);
  EXPECT_TRUE(log().Entries().empty());
}

TEST_F(UIAnimationTest, UICoreShowsWithPlaybackAndReportsTheState) {
  UIAnimation* a = Panel("Screen");
  a->animationIn = Type::SlideIn;
  a->startPos = Pos::TopScreenEdge;
  a->endPos = Pos::BottomScreenEdge;
  auto* core = a->gameObject()->AddComponent<UICore>();
  Frame();
  // The test never assigns anim; the core picks up the UIAnimation on its own object.
  EXPECT_EQ(core->anim.get(), a);
  int done = 0;
  core->Show([&] { ++done; });
  // UICore asks for playback, so the panel enters from endPos at the bottom. The startPos at the
  // top would give a positive y.
  EXPECT_LT(a->GetRectTransform()->anchoredPosition().y, -1000);
  Step(0.5f);
  EXPECT_EQ(core->state(), Status::IsShow);
  EXPECT_EQ(done, 1);
  core->Hide();
  Step(0.5f);
  EXPECT_EQ(core->state(), Status::IsHide);
}

TEST_F(UIAnimationTest, TheRegistryKeepsScreensAndPopupsPlayedOnce) {
  UIAnimation* s1 = Panel("Map");
  UIAnimation* s2 = Panel("Settings");
  UIAnimation* p = Panel("Hint");
  UIAnimation* menu = Panel("Menu");
  s1->navigation = s2->navigation = UIAnimation::NavigationType::Screen;
  p->navigation = UIAnimation::NavigationType::Popup;
  menu->navigation = UIAnimation::NavigationType::Menu;
  Frame();
  // Three kinds animate in during the same frame without blocking each other; the drop applies
  // within one kind.
  for (UIAnimation* a : {s1, p, menu}) a->Show();
  // A second screen waits for the first to be in (a request meanwhile is dropped).
  s2->Show();
  EXPECT_EQ(s2->status, Status::IsHide);
  Step(0.5f);
  s2->Show();
  Step(0.5f);
  s1->Hide();
  Step(0.5f);
  EXPECT_EQ(UIManager::listScreen.size(), 2u);
  EXPECT_EQ(UIManager::listPopup.size(), 1u);
  // A hide plays too, so the screen hidden last is the current one.
  EXPECT_EQ(UIManager::CurScreen(), s1);
  EXPECT_EQ(UIManager::CurPopup(), p);
  bool done = false;
  // The callback runs during the call, before the hides it started have finished: the popup is
  // only animating out at that point.
  UIManager::ResetAllUIAnimaion([&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_EQ(p->status, Status::IsAnimationHide);
  Step(0.5f);
  for (UIAnimation* a : {s1, s2, p}) EXPECT_EQ(a->status, Status::IsHide);
  // The reset covers screens and popups; a menu stays up.
  EXPECT_EQ(menu->status, Status::IsShow);
}

TEST_F(UIAnimationTest, StandAloneTweensRunOnGameTimeAndCheckTheirTarget) {
  GameObject* g = Create("Counter", root->transform());
  g->AddComponent<RectTransform>();
  auto* text = g->AddComponent<Text>();
  bool done = false;
  UIAnimation::DoNumber(text, 0, 100, "+{0}", 0.01f, "", "", [&] { done = true; });
  // The starting value is written at once and without the format. The "+{0}" pattern applies from
  // the first counting step.
  EXPECT_EQ(text->text(), "0");
  Step(0.5f);
  EXPECT_NE(text->text(), "0");
  EXPECT_EQ(text->text().substr(0, 1), "+");
  Step(0.6f);
  EXPECT_TRUE(done);
  EXPECT_EQ(text->text(), "+100");

  Transform* t = g->transform();
  UIAnimation::DoScale(t, 2, 1, 0, false);
  Step(0.2f);
  EXPECT_GT(t->localScale().x, 1.f);
  Step(0.3f);
  EXPECT_NEAR(t->localScale().x, 2, 1e-4f);
  // Paused game time holds them.
  Time::timeScale(0);
  // Unlike a panel's show, this tween makes no progress during a whole second with the scale at 0,
  // then completes once game time runs again.
  UIAnimation::DoRotateZ(t, 90, 1, 0);
  Step(1);
  EXPECT_NEAR(t->eulerAngles().z, 0, 1e-3f);
  Time::timeScale(1);
  Step(1);
  EXPECT_NEAR(t->eulerAngles().z, 90, 1e-3f);

  // A null target ends in an error line and no tween, so callers get no crash and no exception to
  // handle.
  UIAnimation::DoScale(nullptr, 2, 1, 0, false);
  UIAnimation::DoAlpha(nullptr, 0, 1, 1, 0, false);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "[UIAnimation] DoScale"));
  EXPECT_TRUE(log().Contains(LogLevel::Error, "[UIAnimation] DoAlpha"));
}

}  // namespace
}  // namespace hs
