/*
 * Runs a panel's show and hide cycle and offers separate tweens for single objects. Show and Hide
 * start routines that wait for the panel's current animation, set the animating status and call
 * Play, which picks a slide or a fade. When the tween completes, an epilogue sets the resting
 * status and runs the callbacks; a show first plays the children's animations and waits for the
 * last of them. UIManager's screen and popup lists are shared by all panels and decide whether a
 * new show is dropped. Callbacks may destroy the panel, so code that runs later holds a Ref and
 * tests it before use.
 */
#include "game/ui/UIAnimation.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/Common.h"
#include "game/ui/UIManager.h"

namespace hs {

void UIAnimation::Status(UIAnimStatus value) {
  UIAnimStatus old = status;
  // Stored before the event is raised, so a listener that reads the status sees the new value.
  status = value;
  if (old != value) OnStatusChanged.Invoke(value);
}

RectTransform* UIAnimation::GetRectTransform() {
  if (!rectTransform) rectTransform = GetComponent<RectTransform>();
  return rectTransform.get();
}

std::string UIAnimation::Where() const {
  // Our stand-in for a stack trace: where the panel sits in the hierarchy.
  std::string path;
  // Walks upwards and puts each parent in front: a panel Ok under Shop under Root gives "  at
  // Root/Shop/Ok".
  for (Transform* t = transform(); t; t = t->parent())
    path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
  return "  at " + (path.empty() ? std::string("(detached)") : path);
}

void UIAnimation::Awake() { GetRectTransform(); }

void UIAnimation::Start() {
  try {
    // A panel shown before its first frame stays shown.
    if (status == UIAnimStatus::IsHide) gameObject()->SetActive(!hideAtStart);
    if (animationAtStart) Show();
  } catch (const std::exception& e) {
    Log::Error("[UIAnimation] " + name() + ": " + e.what(), this);
  }
}

// --- requests -----------------------------------------------------------------

void UIAnimation::Show(Callback onStart, Callback onCompleted, bool playback) {
  Show(std::move(onStart), std::move(onCompleted), nullptr, playback);
}

void UIAnimation::Show(Callback onStart, Callback onCompleted, Callback onHide, bool playback) {
  // Stored when the show is requested, not when it starts, so even a request that ShowAsync drops
  // replaces the earlier callback. The overload without onHide passes null and so clears it.
  onHideCompleted = std::move(onHide);
  UIManager::DoStartRoutine(
      ShowAsync(Ref<UIAnimation>(this), playback, std::move(onStart), std::move(onCompleted)));
}

void UIAnimation::Hide(Callback onCompleted) {
  UIManager::DoStartRoutine(HideAsync(Ref<UIAnimation>(this), std::move(onCompleted)));
}

namespace {
bool AnyAnimatingIn(const std::vector<Ref<UIAnimation>>& list, UIAnimation::NavigationType nav) {
  // Entries are Refs, and one whose panel is gone tests false and is skipped.
  for (const auto& p : list)
    if (p && p->navigation == nav && p->status == UIAnimStatus::IsAnimationShow) return true;
  return false;
}
}  // namespace

// The arguments are taken by value because the routine can outlive the call that started it. A
// request that is dropped, or that finds the panel already shown, ends without running onStart or
// onCompleted. The list checks are made once, before the wait; a show asked for during the panel's
// own hide waits for that hide and then plays.
Routine UIAnimation::ShowAsync(Ref<UIAnimation> self, bool playback, Callback onStart,
                               Callback onCompleted) {
  if (!self) co_return;
  // A panel of the same kind already animating in wins; this request is dropped.
  if (AnyAnimatingIn(UIManager::listScreen, self->navigation)) co_return;
  if (AnyAnimatingIn(UIManager::listPopup, self->navigation)) co_return;
  while (self && self->IsAnimation()) co_await NextFrame();
  if (!self || self->status == UIAnimStatus::IsShow) co_return;
  // Set before Play, so that other requests see this panel as animating from here on.
  self->Status(UIAnimStatus::IsAnimationShow);
  self->Play(self->animationIn, playback, std::move(onStart), std::move(onCompleted), nullptr);
}

// Other panels are not looked at here. A hide asked for during a show waits until the status is
// IsShow, which includes the children's show, and then plays. If the panel is already hidden,
// onCompleted is not run.
Routine UIAnimation::HideAsync(Ref<UIAnimation> self, Callback onCompleted) {
  if (!self) co_return;
  while (self && self->IsAnimation()) co_await NextFrame();
  if (!self || self->status == UIAnimStatus::IsHide) co_return;
  self->Status(UIAnimStatus::IsAnimationHide);
  self->Play(self->animationOut, false, nullptr, nullptr, std::move(onCompleted));
}

// --- playing --------------------------------------------------------------------

void UIAnimation::Play(Type type, bool playBack, Callback onStart, Callback onShowCompleted,
                       Callback onHideCompleted_) {
  // Everything that can throw, such as a missing RectTransform or canvas, is caught here, so an
  // error does not reach the routine or the parent that called Play.
  try {
    // Adds the panel only if it is not in the list yet, so playing it repeatedly leaves one entry.
    auto add = [this](std::vector<Ref<UIAnimation>>& list) {
      for (const auto& p : list)
        if (p.get() == this) return;
      list.emplace_back(this);
    };
    if (navigation == NavigationType::Popup) {
      add(UIManager::listPopup);
      UIManager::CurPopup(this);
    } else if (navigation == NavigationType::Screen) {
      add(UIManager::listScreen);
      UIManager::CurScreen(this);
    }
    RectTransform* rect = GetRectTransform();
    switch (type) {
      case Type::SlideIn:
        // Playback enters from the other side: with startPos at the left edge and endPos at the
        // right, a normal show comes from the left and a playback show from the right. The fades
        // ignore playBack.
        SlideIn(rect, GetPosition(playBack ? endPos : startPos), timeAnimationIn, timeDelayIn,
                std::move(onStart), std::move(onShowCompleted), Ease::OutCubic);
        break;
      case Type::SlideOut:
        SlideOut(rect, GetPosition(playBack ? startPos : endPos), timeAnimationOut, timeDelayOut,
                 std::move(onHideCompleted_), Ease::InCubic);
        break;
      case Type::FadeIn:
        FaceIn(rect, timeAnimationIn, timeDelayIn, 1, std::move(onStart),
               std::move(onShowCompleted), Ease::OutCubic);
        break;
      case Type::FadeOut:
        FaceOut(rect, timeAnimationOut, timeDelayOut, 0, std::move(onHideCompleted_),
                Ease::InCubic);
        break;
      default:
        Log::Warning("[UIAnimaion] Play: " + name() + " has no animation of type " +
                         std::to_string(static_cast<int>(type)) + "; nothing is played",
                     this);
        break;
    }
  } catch (const std::exception& e) {
    // Leaves the animating status, since requests waiting on IsAnimation would otherwise wait for
    // an end that never comes.
    Status(UIAnimStatus::IsHide);
    bool missing = !gameObject() || gameObject()->IsDestroyed();
    Log::Error(std::string("[UIAnimaion] SlideIn: ") +
                   (missing ? "the scene object is missing; " : "") + name() + "\n" + Where() +
                   "\n" + e.what(),
               this);
  }
}

// Runs when the panel's own tween is done, but the status becomes IsShow only after the children
// have finished. Each child ends in its own epilogue, so deeper levels are played one after
// another from the top down.
void UIAnimation::ShowEpilogue(const Callback& actionOnComplete) {
  Ref<UIAnimation> self(this);
  // Copied because the lambda may run after the caller's callback is gone.
  Callback done = actionOnComplete;
  ShowElements([self, done] {
    if (!self) return;
    self->Status(UIAnimStatus::IsShow);
    if (done) done();
    if (self) self->m_ShowCompletedEvent.Invoke();
  });
}

// The order is status, caller's callback, event, one-shot callback, then deactivation, so the
// callbacks run before this method switches the object off. Each of them may destroy the panel,
// which is why self is tested after every step.
void UIAnimation::HideEpilogue(const Callback& actionOnComplete) {
  Status(UIAnimStatus::IsHide);
  Ref<UIAnimation> self(this);
  if (actionOnComplete) actionOnComplete();
  if (!self) return;
  m_HideCompletedEvent.Invoke();
  if (!self) return;
  if (onHideCompleted) {
    // Taken before it runs, so that a Show inside it may set the next one.
    Callback once = std::move(static_cast<Callback&>(onHideCompleted));
    // A moved-from std::function is not guaranteed to be empty, so it is cleared explicitly to
    // keep the callback one-shot.
    onHideCompleted = nullptr;
    once();
    if (!self) return;
  }
  gameObject()->SetActive(!hideAtEnd);
}

// Fades need a group to change the alpha, so one is added if the panel has none. SlideIn uses a
// group only if it already exists.
CanvasGroup* UIAnimation::TakeOrAddCanvasGroup() {
  if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
  if (!canvasGroup) canvasGroup = gameObject()->AddComponent<CanvasGroup>();
  return canvasGroup.get();
}

namespace {
void Require(RectTransform* rect) {
  if (!rect) throw std::runtime_error("the panel has no RectTransform");
}
}  // namespace

void UIAnimation::SlideIn(RectTransform* rect, Vec2 fromPosition, float timeAnimation,
                          float timeDelay, Callback actionOnStart, Callback actionOnComplete,
                          Ease ease) {
  Require(rect);
  if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
  // A hide still running ends first, so that its end cannot switch the panel
  // off again after this show has switched it on.
  tween::Complete(rect);
  // An earlier fade out leaves the alpha at 0, and a panel sliding in with that alpha would move
  // without being seen.
  if (canvasGroup) {
    tween::Complete(canvasGroup.get());
    canvasGroup->alpha(1);
  }
  gameObject()->SetActive(true);
  rect->anchoredPosition(fromPosition);
  Ref<UIAnimation> self(this);
  // The rest point is one position shared by all panels, not the place where this panel was laid
  // out.
  tween::AnchorPos(rect, UIManager::startAnchoredPosition2D, timeAnimation)
      .SetDelay(timeDelay)
      .SetEase(ease)
      .SetUnscaled(true)
      .OnStart([self, actionOnStart] {
        if (actionOnStart) actionOnStart();
        if (self) self->m_StartEvent.Invoke();
      })
      .OnComplete([self, actionOnComplete] {
        if (self) self->ShowEpilogue(actionOnComplete);
      });
}

void UIAnimation::SlideOut(RectTransform* rect, Vec2 toPosition, float timeAnimation,
                           float timeDelay, Callback actionOnComplete, Ease ease) {
  Require(rect);
  // A show still running on the rectangle is brought to its end first, so the slide out starts
  // from there.
  tween::Complete(rect);
  Ref<UIAnimation> self(this);
  tween::AnchorPos(rect, toPosition, timeAnimation)
      .SetDelay(timeDelay)
      .SetEase(ease)
      .SetUnscaled(true)
      .OnComplete([self, actionOnComplete] {
        if (self) self->HideEpilogue(actionOnComplete);
      });
  // The children leave together with the panel, not after it.
  HideElements(nullptr);
}

void UIAnimation::FaceIn(RectTransform* rect, float timeAnimation, float timeDelay, float end,
                         Callback actionOnStart, Callback actionOnComplete, Ease ease) {
  Require(rect);
  CanvasGroup* group = TakeOrAddCanvasGroup();
  // A hide still running ends first (see SlideIn).
  tween::Complete(group);
  // The earlier hide may have been a fade on the group or a slide on the rectangle, so both are
  // completed.
  tween::Complete(rect);
  // Made transparent before it is switched on, so the panel does not appear at its old alpha
  // before the fade begins.
  group->alpha(0);
  gameObject()->SetActive(true);
  Ref<UIAnimation> self(this);
  Ref<CanvasGroup> g(group);
  // A zero-length move puts the panel back at the rest point, since an earlier slide out may have
  // left it off the screen. The fade starts when that move completes, by which time the panel or
  // its group may be gone.
  tween::AnchorPos(rect, UIManager::startAnchoredPosition2D, 0)
      .SetUnscaled(true)
      .OnComplete([self, g, timeAnimation, timeDelay, end, actionOnStart, actionOnComplete, ease] {
        if (!self || !g) return;
        tween::Fade(g.get(), end, timeAnimation)
            .SetDelay(timeDelay)
            .SetEase(ease)
            .SetUnscaled(true)
            .OnStart([self, actionOnStart] {
              if (actionOnStart) actionOnStart();
              if (self) self->m_StartEvent.Invoke();
            })
            .OnComplete([self, actionOnComplete] {
              if (self) self->ShowEpilogue(actionOnComplete);
            });
      });
}

void UIAnimation::FaceOut(RectTransform* rect, float timeAnimation, float timeDelay, float end,
                          Callback actionOnComplete, Ease ease) {
  Require(rect);
  CanvasGroup* group = TakeOrAddCanvasGroup();
  // A fade in that is still running jumps to its end, so this fade starts from that alpha.
  tween::Complete(group);
  Ref<UIAnimation> self(this);
  tween::Fade(group, end, timeAnimation)
      .SetDelay(timeDelay)
      .SetEase(ease)
      .SetUnscaled(true)
      .OnComplete([self, actionOnComplete] {
        if (self) self->HideEpilogue(actionOnComplete);
      });
  // The children get no callback: the panel's own fade alone decides when the hide ends, whereas a
  // show waits for its children.
  HideElements(nullptr);
}

// --- chaining --------------------------------------------------------------------

namespace {
// Looks one level down only, so a panel below a child without a UIAnimation is not reached.
// Inactive children are included, as a hidden child must be found to be shown again. Refs are
// returned because a callback run while the list is being played may destroy a later child.
std::vector<Ref<UIAnimation>> AnimatedChildren(Transform* t) {
  std::vector<Ref<UIAnimation>> out;
  if (!t) return out;
  for (Transform* c : t->children()) {
    if (c->IsDestroyed()) continue;
    auto* a = c->gameObject()->GetComponent<UIAnimation>();
    if (a && !a->dontPlayWithParent) out.emplace_back(a);
  }
  return out;
}
}  // namespace

void UIAnimation::ShowElements(Callback actionOnCompleted) {
  auto kids = AnimatedChildren(transform());
  if (kids.empty()) {
    if (actionOnCompleted) actionOnCompleted();
    return;
  }
  for (size_t i = 0; i < kids.size(); ++i) {
    if (!kids[i]) continue;
    // Last means last in the hierarchy, not slowest: for childless, undelayed children taking
    // 0.25, 0.5 and 0.1 seconds, the callback runs after 0.1.
    bool last = i + 1 == kids.size();
    // Calls Play directly, so the checks and waits of ShowAsync do not apply, and the child's
    // status goes to IsShow in its epilogue without passing through IsAnimationShow.
    kids[i]->Play(kids[i]->animationIn, false, nullptr, last ? actionOnCompleted : nullptr,
                  nullptr);
  }
}

void UIAnimation::HideElements(Callback actionOnCompleted) {
  auto kids = AnimatedChildren(transform());
  if (kids.empty()) {
    if (actionOnCompleted) actionOnCompleted();
    return;
  }
  for (size_t i = 0; i < kids.size(); ++i) {
    if (!kids[i]) continue;
    bool last = i + 1 == kids.size();
    // Uses Play directly too, so a child does not wait for its own show to finish before it
    // leaves.
    kids[i]->Play(kids[i]->animationOut, false, nullptr, nullptr,
                  last ? actionOnCompleted : nullptr);
  }
}

// --- positions -------------------------------------------------------------------

Vec2 UIAnimation::GetPosition(MovePosition movePosition) {
  try {
    return PositionOf(GetRectTransform(), movePosition);
  } catch (const std::exception& e) {
    Log::Error("[UIAnimaion] GetPosition: " + name() + " " + e.what() + "\n" + Where(), this);
    return {0, 0};
  }
}

Vec2 UIAnimation::PositionOf(RectTransform* rect, MovePosition movePosition) {
  if (!rect) throw std::runtime_error("the panel has no RectTransform");
  const Vec2 rest = UIManager::startAnchoredPosition2D;
  RectTransform* parent = rect->parentRect();
  // Without a parent rectangle, the UI container stands in for ParentPosition.
  if (!parent) parent = UIManager::UIContainer();
  // The screen is the root canvas: the panel's own canvas's root, else the
  // first canvas under the panel's root (the root included).
  Canvas* root = nullptr;
  if (auto* own = rect->GetComponent<Canvas>()) root = own->rootCanvas();
  if (!root) root = rect->transform()->root()->gameObject()->GetComponentInChildren<Canvas>(true);
  if (!root || !root->rectTransform()) throw std::runtime_error("no canvas above the panel");
  Vec2 screen = root->rectTransform()->size();
  Vec2 own = rect->size(), pivot = rect->pivot();
  // Distance from the screen centre at which a centred panel is just out of view. For a 1080 x
  // 1920 canvas and a 200 x 100 panel with pivot 0.5, hx is 540 + 100 = 640 and hy is 960 + 50 =
  // 1010.
  float hx = screen.x * 0.5f + own.x * pivot.x;
  float hy = screen.y * 0.5f + own.y * pivot.y;
  switch (movePosition) {
    case MovePosition::ParentPosition:
      return parent ? parent->anchoredPosition() : rest;
    case MovePosition::LocalPosition:
      return {0, 0};
    case MovePosition::TopScreenEdge:
      // The edge positions change one axis and keep the rest point on the other, so the panel
      // travels in a straight line.
      return {rest.x, hy};
    case MovePosition::BottomScreenEdge:
      return {rest.x, -hy};
    case MovePosition::RightScreenEdge:
      return {hx, rest.y};
    case MovePosition::LeftScreenEdge:
      return {-hx, rest.y};
  }
  // All six enumerators return above, so only a number outside the enum gets here.
  Log::Warning(
      "[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default setting!");
  return rest;
}

// --- stand-alone tweens -------------------------------------------------------------

void UIAnimation::DoScale(Transform* t, float scaleTo, float timeAnimation, float delayTime,
                          bool autoRevese) {
  HS_CHECK(t, "[UIAnimation] DoScale: the target is missing");
  tween::Kill(t);
  // With autoRevese the time is split 35 to 65: for 1 second, 0.35 to reach scaleTo and 0.65 to
  // come back. The way back ends at scale 1, whatever the scale was before.
  Tween tw = tween::Scale(t, scaleTo, 0.35f * timeAnimation).SetEase(Ease::InCubic);
  if (autoRevese) {
    Ref<Transform> r(t);
    tw.SetDelay(delayTime).OnComplete([r, timeAnimation] {
      if (r) tween::Scale(r.get(), 1, 0.65f * timeAnimation).SetEase(Ease::OutCubic);
    });
  }
}

void UIAnimation::DoMoveZ(Transform* t, float from, float to, float timeAnimation, float delayTime,
                          bool autoRevese, Callback onDone) {
  HS_CHECK(t, "[UIAnimation] DoMoveZ: the target is missing");
  tween::Kill(t);
  Vec3 p = t->localPosition();
  // The start depth is applied at once, before any delay; x and y keep their values.
  t->localPosition({p.x, p.y, from});
  Ref<Transform> r(t);
  if (autoRevese) {
    // There and back share the time 70 to 30: for 1 second, 0.7 to reach the target depth and 0.3
    // to return to from. onDone runs after the return, and not at all if the target is gone
    // between the two legs.
    tween::LocalMoveZ(t, to, 0.7f * timeAnimation)
        .SetEase(Ease::InCubic)
        .SetDelay(delayTime)
        .OnComplete([r, from, timeAnimation, onDone] {
          if (!r) return;
          tween::LocalMoveZ(r.get(), from, 0.3f * timeAnimation)
              .SetEase(Ease::OutCubic)
              .OnComplete([onDone] {
                if (onDone) onDone();
              });
        });
  } else {
    tween::LocalMoveZ(t, to, timeAnimation)
        .SetEase(Ease::OutCubic)
        .SetDelay(delayTime)
        .OnComplete([onDone] {
          if (onDone) onDone();
        });
  }
}

void UIAnimation::DoRotateZ(Transform* t, float to, float timeAnimation, float delayTime,
                            Callback onDone) {
  HS_CHECK(t, "[UIAnimation] DoRotateZ: the target is missing");
  tween::Kill(t);
  // Turning takes 0.7 of the given time, so 1 second gives a 0.7 second turn before onDone.
  tween::Rotate(t, {0, 0, to}, 0.7f * timeAnimation)
      .SetEase(Ease::InOutCubic)
      .SetDelay(delayTime)
      .OnComplete([onDone] {
        if (onDone) onDone();
      });
}

void UIAnimation::DoAlpha(Image* image, float from, float to, float timeAnimation, float delayTime,
                          bool autoRevese, Callback onDone) {
  HS_CHECK(image, "[UIAnimation] DoAlpha: the target is missing");
  tween::Kill(image);
  // Only the alpha is replaced, at once; the image keeps its red, green and blue.
  Color c = image->color();
  c.a = from;
  image->color(c);
  Ref<Image> r(image);
  if (autoRevese) {
    // Same 70 to 30 split as DoMoveZ, ending at the from alpha.
    tween::Fade(image, to, 0.7f * timeAnimation)
        .SetEase(Ease::InCubic)
        .SetDelay(delayTime)
        .OnComplete([r, from, timeAnimation, onDone] {
          if (!r) return;
          tween::Fade(r.get(), from, 0.3f * timeAnimation)
              .SetEase(Ease::OutCubic)
              .OnComplete([onDone] {
                if (onDone) onDone();
              });
        });
  } else {
    tween::Fade(image, to, timeAnimation).SetEase(Ease::OutCubic).OnComplete([onDone] {
      if (onDone) onDone();
    });
  }
}

void UIAnimation::DoNumber(Text* text, int startValue, int endValue, std::string fomat,
                           float timeAnimationScale, std::string soundCount,
                           std::string soundCompleted, Callback onDone) {
  (void)soundCount, (void)soundCompleted;  // accepted, not played
  HS_CHECK(text, "[UIAnimation] DoNumber: the target is missing");
  tween::Kill(text);
  text->text(std::to_string(startValue));
  // The time grows with the end value and is held between 0.25 and 1.5 seconds. At the default
  // scale of 0.01, 100 takes 1 second, 10 would take 0.1 and gets 0.25, and 500 would take 5 and
  // gets 1.5.
  float duration = std::clamp(static_cast<float>(endValue) * timeAnimationScale, 0.25f, 1.5f);
  Ref<Text> r(text);
  // Shared with the tween's lambdas, which go on using both numbers after this method has
  // returned.
  auto value = std::make_shared<float>(static_cast<float>(startValue));
  auto shown = std::make_shared<long>(static_cast<long>(std::floor(*value)));
  tween::Float([value] { return *value; }, [value](float v) { *value = v; },
               static_cast<float>(endValue), duration)
      .SetTarget(text)
      .OnUpdate([r, value, shown, fomat] {
        // The text is rebuilt only when the whole number changes: going from 12.3 to 12.9 does
        // nothing, reaching 13 writes it.
        long f = static_cast<long>(std::floor(*value));
        if (!r || f == *shown) return;
        *shown = f;
        r->text(Common::Format(fomat, {std::to_string(f)}));
      })
      .OnComplete([r, endValue, fomat, onDone] {
        // Writes the exact end value, whatever the last update showed. onDone runs even if the
        // text is gone.
        if (r) r->text(Common::Format(fomat, {std::to_string(endValue)}));
        if (onDone) onDone();
      });
}

void UIAnimation::DoShakeScreen(Transform* t, float timeAnimation, float strength, float timeDelay,
                                Callback onDone) {
  HS_CHECK(t, "[UIAnimation] DoShakeScreen: the target is missing");
  tween::Kill(t);
  // Callers choose the time, strength and delay; the other shake settings are the same for every
  // call.
  tween::ShakePosition(t, timeAnimation, strength, 10, 90, false, true)
      .SetDelay(timeDelay)
      .OnComplete([onDone] {
        if (onDone) onDone();
      });
}

}  // namespace hs
