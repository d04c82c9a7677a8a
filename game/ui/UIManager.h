#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transient.h"
#include "engine/ui/UIEvent.h"
#include "game/ui/UIAnimation.h"

namespace hs {

class CanvasScaler;
class RectTransform;
class Text;
class GameObject;
class Transform;

// The component on the UI root: fits the camera and the UI to the screen at
// start-up and after every size change, sets the frame rate, hides objects
// meant for the other platform, writes the version labels, and offers the
// small device services (links, feedback mail, store pages, diagonal size).
// It hosts the panel registry and runs the panels' show / hide routines.
class UIManager : public Component {
  HS_COMPONENT(UIManager)

 public:
  enum class Orientation { Landscape = 0, Portrait = 1, Unknown = 2 };
  using Position = UIAnimation::MovePosition;

  struct ScreenRect {
    Vec2 size;
    Vec2 position;
  };

  UIManager() = default;

  // --- scene data ---
  Ref<CanvasScaler> canvasScaler;
  Ref<RectTransform> uiContainer;
  int bundleVersion = 1901010000;
  std::vector<Ref<Text>> versionBuildTexts;
  std::string appIdDROI = "com.headscratch.game";
  std::string appIdIOS = "000000000";
  std::string email;
  std::string emailCC;
  std::vector<Ref<GameObject>> androidList;
  std::vector<Ref<GameObject>> iOSList;
  UIEvent<> OnSizeChanged;
  std::vector<Ref<Transform>> scaleRatioTransform;
  // The UI container's rectangle, captured once (width 0 until then).
  Transient<ScreenRect> uiRect;

  // --- statics ---
  static UIManager* instance();
  static std::string shareUrl;
  static bool firstPass;
  // Last measured UI rectangle; null until the first measurement.
  static ScreenRect* uiScreenRect();
  static float screenRatio;
  static Orientation currentOrientation;

  // Panel registry.
  static std::vector<Ref<UIAnimation>> listScreen;
  static std::vector<Ref<UIAnimation>> listPopup;
  static UIAnimation* CurScreen();
  static void CurScreen(UIAnimation* v);
  static UIAnimation* CurPopup();
  static void CurPopup(UIAnimation* v);
  static constexpr Vec2 startAnchoredPosition2D{0, 0};
  // The UI root's rectangle (found on first use when not set).
  static RectTransform* UIContainer();
  static void UIContainer(RectTransform* r);

  // Runs a routine on the instance; dropped silently without one.
  static RoutineHandle DoStartRoutine(Routine routine);
  static void DoStopRoutine(const RoutineHandle& routine);
  // Hides every popup, then every screen, and calls `actionOnDone` at once.
  static void ResetAllUIAnimaion(std::function<void()> actionOnDone = nullptr);

  // --- services ---
  int BundleVersion() const { return bundleVersion; }
  const std::string& AppId() const { return appIdDROI; }
  static std::string appVersion();
  std::string appVerstionDetail() const;
  std::string urlAndroid() const;
  std::string urlIOS() const;
  static std::string screenshotFileName();
  static float scaleRatio();
  // The aspect-ratio factor for a height / width ratio.
  static float ScaleRatioFor(float ratio);
  static Vec2 GetPosition(RectTransform* rectTransform, Position position);
  static void OpenUrl(const std::string& url);
  static std::string escapeURL(const std::string& url);
  void Feedback(const std::string& data);
  // The mail link Feedback opens.
  std::string FeedbackUrl(const std::string& data) const;
  static float DeviceDiagonalSizeInInches();
  static void Share(const std::string& title, const std::string& subject,
                    const std::string& message, const std::string& file = "",
                    const std::string& type = "", const std::string& link = "") {
    (void)title, (void)subject, (void)message, (void)file, (void)type, (void)link;
  }
  static void CallSocialShareAdvanced(const std::string& title, const std::string& subject,
                                      const std::string& message, const std::string& file = "") {
    (void)title, (void)subject, (void)message, (void)file;
  }
  static void CheckDeviceOrientation();
  static void ChangeOrientation(Orientation o) { currentOrientation = o; }
  void UpdateUIScreenRect();
  // The camera and UI fit for the current screen (the screen-size routine's body).
  void FitToScreen();

  // Tests: forget every static (a new process).
  static void ResetStatics();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static Routine ScreenSizeRoutine(Ref<UIManager> self);
  static Routine OrientationRoutine();
  static Routine AfterFrameRoutine(Ref<UIManager> self);
  void LoadSettings();
  RectTransform* OwnRect() const;

  // The scaler's match weight as the scene set it, restored on a tall screen.
  TransientValue<float, -1> tallMatch_;
  TransientValue<int> fittedWidth_, fittedHeight_;
};

}  // namespace hs
