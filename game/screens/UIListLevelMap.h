#pragma once
// The level map: a tall scroll of decorated map pieces, each carrying a run of
// level buttons numbered from the bottom up, a marker over the current level,
// a button back to it shown while the marker is out of the visible band, and
// settings and daily reward buttons. Built once when the save data is loaded;
// every showing refreshes the buttons and centres the current level.
//
// UIListLevelMap scene fields: content (RectTransform with a
// VerticalLayoutGroup), sr (ScrollRect), btnDirection, btnSetting, btnDaily
// (Buttons), mapTemplate (a map piece: child 0 holds the level buttons, child
// 1 three decorations, the last child the cap), direction (the marker), top,
// bot (the band's edges), numberMap (at least this many pieces, 6; more when
// the catalog has more levels than their slots). Bindable: Close.
//
// UILevelMap scene fields: img (Image), text (Text), btn (Button), current,
// done, sprLock (sprite sources). Bindable: GoToLevel.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ui/UICore.h"

namespace hs {

class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;

class UILevelMap : public Component {
  HS_COMPONENT(UILevelMap)

 public:
  Ref<Image> img;
  Ref<Text> text;
  Ref<Button> btn;
  std::string current;
  std::string done;
  std::string sprLock;
  int index = -1;

  void FillData(int i);
  void UpdateStatus();
  void GoToLevel();
};

class UIListLevelMap : public UICore {
  HS_COMPONENT(UIListLevelMap)

 public:
  static constexpr float kTopMargin = -1450;
  // The pin stands on the current level's button, its tip on the button's rim (higher, it
  // reads as marking the next button up the winding path).
  static constexpr float kMarkerHeight = 150;

  Ref<RectTransform> content;
  Ref<ScrollRect> sr;
  Ref<Button> btnDirection;
  Ref<Button> btnSetting;
  Ref<Button> btnDaily;
  Ref<GameObject> mapTemplate;
  Ref<Transform> direction;
  Ref<Transform> top;
  Ref<Transform> bot;
  std::vector<Ref<UILevelMap>> uILevels;
  std::vector<Ref<GameObject>> listPath;
  int numberMap = 6;
  bool dataLoaded = false;

  static UIListLevelMap* instance() { return instance_.get(); }
  // Every level is played: the current one is the last and it has been won.
  static bool Finished();

  void DataManager_OnLoaded();
  void BackToCurrentLevel();
  static void SnapTo(ScrollRect* scroller, RectTransform* child, Vec2 offset);
  // Where BackToCurrentLevel puts the current button: half the screen height
  // (whole pixels) above the scroller's pivot.
  static Vec2 SnapOffset();
  void CheckDirection(Vec2 value);
  // Only the pieces in or near the view keep their buttons and decorations active.
  void ShowPiecesInView();
  // Wakes the piece of stage `index` and its neighbours (and rests the others
  // when asked): what a showing needs before its rectangles are laid out.
  void WakePiecesAround(int index, bool restOthers);
  // Back to the level under the map (its close button and the back key).
  void Close();
  void OnBack() override { Close(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  int valueListener_ = 0;
  static inline Ref<UIListLevelMap> instance_;
};

}  // namespace hs
