#pragma once
#include <functional>
#include <string>

#include "engine/assets/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transient.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UIEvent.h"
#include "game/ui/UIAnimStatus.h"

namespace hs {

class RectTransform;
class CanvasGroup;
class Transform;
class Image;
class Text;

// Shows and hides a UI panel with a slide or a fade, keeps the panel's
// four-state status, chains into its directly animated children, and
// registers screens and popups with UIManager. Show and hide requests run as
// routines on UIManager, so a panel whose object is inactive can be shown.
// The animations run on unscaled time.
class UIAnimation : public Component {
  HS_COMPONENT(UIAnimation)

 public:
  enum class Type { None = 0, SlideIn = 1, SlideOut = 2, FadeIn = 3, FadeOut = 4 };
  enum class MovePosition {
    ParentPosition = 0,
    LocalPosition = 1,
    TopScreenEdge = 2,
    RightScreenEdge = 3,
    BottomScreenEdge = 4,
    LeftScreenEdge = 5,
  };
  enum class NavigationType { None = 0, Screen = 1, Menu = 2, Popup = 3, Toast = 4 };
  using Callback = std::function<void()>;

  UIAnimation() = default;

  NavigationType navigation = NavigationType::None;
  bool dontPlayWithParent = false;
  bool hideAtStart = true;
  bool hideAtEnd = true;
  bool animationAtStart = false;
  UIAnimStatus status = UIAnimStatus::IsHide;
  // Raised with the new status whenever it changes.
  UIEvent<UIAnimStatus> OnStatusChanged;
  Type animationIn = Type::FadeIn;
  MovePosition startPos = MovePosition::ParentPosition;
  float timeAnimationIn = 0.25f;
  float timeDelayIn = 0;
  Action m_StartEvent;
  Action m_ShowCompletedEvent;
  Type animationOut = Type::FadeOut;
  MovePosition endPos = MovePosition::ParentPosition;
  float timeAnimationOut = 0.175f;
  float timeDelayOut = 0;
  Action m_HideCompletedEvent;
  // One-shot: given to Show, run at the end of the next completed hide.
  Transient<Callback> onHideCompleted;
  Ref<RectTransform> rectTransform;
  Ref<CanvasGroup> canvasGroup;

  Action& OnStart() { return m_StartEvent; }
  Action& OnShowCompleted() { return m_ShowCompletedEvent; }
  Action& OnHideCompleted() { return m_HideCompletedEvent; }

  UIAnimStatus Status() const { return status; }
  // Stores the status; notifies only when it changed.
  void Status(UIAnimStatus value);
  bool IsAnimation() const {
    return status == UIAnimStatus::IsAnimationShow || status == UIAnimStatus::IsAnimationHide;
  }
  RectTransform* GetRectTransform();

  virtual void Show(Callback onStart, Callback onCompleted, bool playback);
  virtual void Show(Callback onStart, Callback onCompleted, Callback onHide, bool playback);
  virtual void Hide(Callback onCompleted);
  void Show() { Show(nullptr, nullptr, false); }
  void Show(bool playback) { Show(nullptr, nullptr, playback); }
  void Hide() { Hide(nullptr); }

  // Registers the panel and runs one animation.
  void Play(Type type, bool playBack, Callback onStart, Callback onShowCompleted,
            Callback onHideCompleted);

  // The four animation bodies.
  void SlideIn(RectTransform* rect, Vec2 fromPosition, float timeAnimation, float timeDelay,
               Callback actionOnStart, Callback actionOnComplete, Ease ease);
  void SlideOut(RectTransform* rect, Vec2 toPosition, float timeAnimation, float timeDelay,
                Callback actionOnComplete, Ease ease);
  void FaceIn(RectTransform* rect, float timeAnimation, float timeDelay, float end,
              Callback actionOnStart, Callback actionOnComplete, Ease ease);
  void FaceOut(RectTransform* rect, float timeAnimation, float timeDelay, float end,
               Callback actionOnComplete, Ease ease);

  // Plays the show / hide of the directly animated children; the callback
  // runs when the last child's animation completes (at once without children).
  void ShowElements(Callback actionOnCompleted);
  void HideElements(Callback actionOnCompleted);

  // The anchored position of a MovePosition for this panel; (0, 0) and an
  // error logged when it cannot be worked out.
  Vec2 GetPosition(MovePosition movePosition);
  // The same for any rectangle; throws when the rectangle or its canvas is missing.
  static Vec2 PositionOf(RectTransform* rect, MovePosition movePosition);

  // Stand-alone tweens on game time. Each stops the target's running tweens
  // first and logs an error when the target is missing.
  static void DoShakeScreen(Transform* transform, float timeAnimation, float strength,
                            float timeDelay, Callback onDone = nullptr);
  static void DoScale(Transform* transform, float scaleTo, float timeAnimation, float delayTime,
                      bool autoRevese);
  static void DoMoveZ(Transform* transform, float from, float to, float timeAnimation,
                      float delayTime, bool autoRevese, Callback onDone = nullptr);
  static void DoRotateZ(Transform* transform, float to, float timeAnimation, float delayTime,
                        Callback onDone = nullptr);
  static void DoAlpha(Image* image, float from, float to, float timeAnimation, float delayTime,
                      bool autoRevese, Callback onDone = nullptr);
  static void DoNumber(Text* text, int startValue, int endValue, std::string fomat,
                       float timeAnimationScale = 0.01f, std::string soundCount = "",
                       std::string soundCompleted = "", Callback onDone = nullptr);

  // The request routines (hosted on UIManager).
  static Routine ShowAsync(Ref<UIAnimation> self, bool playback, Callback onStart,
                           Callback onCompleted);
  static Routine HideAsync(Ref<UIAnimation> self, Callback onCompleted);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowEpilogue(const Callback& actionOnComplete);
  void HideEpilogue(const Callback& actionOnComplete);
  CanvasGroup* TakeOrAddCanvasGroup();
  std::string Where() const;
};

}  // namespace hs
