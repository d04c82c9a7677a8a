#pragma once
// The grid level list: one cell per stage on the recycling grid, with the
// stage's thumbnail on unlocked levels, the highest unlocked one highlighted
// with its number, and a lock on the rest. Initialised on its first showing;
// afterwards only the cells of levels won since are redrawn.
//
// UIListLevel scene fields: content (RectTransform), sr (ScrollRect), btnBack,
// btnSetting (Buttons), mLoopGridView (GridView, cell template "UILevel").
// UILevel scene fields: img, unlock (Images), text, smallText (Texts), iconLock,
// selected (objects), btn (Button), current, done, sprLock (sprite sources).
// Bindable: GoToLevel.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ui/UICore.h"

namespace hs {

class Button;
class GridView;
class GridViewItem;
class Image;
class RectTransform;
class ScrollRect;
class Text;

class UILevel : public Component {
  HS_COMPONENT(UILevel)

 public:
  Ref<Image> img;
  Ref<Text> text;
  Ref<Text> smallText;
  Ref<Image> unlock;
  Ref<GameObject> iconLock;
  Ref<GameObject> selected;
  Ref<Button> btn;
  std::string current;
  std::string done;
  std::string sprLock;
  int index = -1;

  void FillData(int i);
  void GoToLevel();
};

class UIListLevel : public UICore {
  HS_COMPONENT(UIListLevel)

 public:
  Ref<RectTransform> content;
  Ref<ScrollRect> sr;
  Ref<Button> btnBack;
  Ref<Button> btnSetting;
  Ref<GridView> mLoopGridView;
  std::vector<Ref<UILevel>> uILevels;
  bool loopgridInit = false;

  void Show(std::function<void()> onDone = nullptr) override;
  void createButton();
  GridViewItem* OnGetItemByRowColumn(GridView& gridView, int itemIndex, int row, int column);
  // Back (its button and the back key) closes the grid alone.
  void OnBack() override {
    if (IsUp()) Hide();
  }

 protected:
  void Start() override;
};

}  // namespace hs
