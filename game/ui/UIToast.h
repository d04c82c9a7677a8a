#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/ui/ToastType.h"
#include "game/ui/UIAnimStatus.h"

namespace hs {

class RectTransform;
class CanvasGroup;
class HorizontalLayoutGroup;
class Button;
class Text;
class Image;
class GameObject;
class ContentSizeFitter;
struct Sprite;

// The one on-screen banner for short messages: it slides in, stays for a set
// time (game time) and slides out by itself. A long message is broken into
// lines at its sentence punctuation; a new message while one is up cross-fades
// the text instead of sliding again. A loading toast also shows a blocker.
class UIToast : public Component {
  HS_COMPONENT(UIToast)

 public:
  UIToast() = default;

  Ref<RectTransform> mainTransform;
  Ref<RectTransform> contentTransform;
  Ref<RectTransform> contentStartPos;
  Ref<CanvasGroup> contents;
  Ref<HorizontalLayoutGroup> horizontalLayoutGroup;
  Ref<Button> closeButton;
  Ref<Text> message;
  int maxLengthToSplit = 36;
  Ref<GameObject> deActive;
  Ref<Image> iconImage;
  std::shared_ptr<Sprite> iconLoading, iconNotification, iconError, iconUnlock, iconTip;
  std::string soundNotification, soundError, soundUnlock;
  std::vector<Ref<ContentSizeFitter>> grids;

  // Seconds left before the banner hides itself.
  static float elapsedTime;
  static ToastType toastType;
  static UIAnimStatus Status;
  static UIToast* instance();

  static void ShowNotice(const std::string& mes);
  static void ShowError(const std::string& mes);
  static void ShowUnlock(const std::string& mes, std::shared_ptr<Sprite> sprite);
  static void ShowLoading(const std::string& mes, float timeAutoHide,
                          std::shared_ptr<Sprite> icon = nullptr);
  static void Show(const std::string& mes, std::shared_ptr<Sprite> icon, ToastType type,
                   float timeAutoHide);
  // Hides at the next frame of the auto-hide routine.
  static void Hide(bool active);

  // A notice for 3 seconds.
  void Show(const std::string& mes);
  void Show(const std::string& mes, ToastType type, float timeAutoHide,
            std::shared_ptr<Sprite> icon, std::string soundEffect);
  // Hides, unless a loading toast is up.
  void Close();

  static Sprite* IconNotification();
  static Sprite* IconError();
  static Sprite* IconUnlock();
  static Sprite* IconTip();

  // The message with line breaks after its sentences when it is longer than
  // `maxLength` characters.
  static std::string SplitLines(const std::string& mes, int maxLength);

 protected:
  void Awake() override;
  void Start() override;

 private:
  static Routine AutoHide(Ref<UIToast> self, bool active);
  static Routine OptimizeLayout(Ref<UIToast> self);
  void ShowText(bool visible, bool nonEmpty);
  void StopToastRoutines();

  RoutineHandle autoHide_, optimize_;
};

}  // namespace hs
