#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transient.h"
#include "engine/ui/Rect.h"

namespace hs {

class ScrollRect;
class RectTransform;
class GameObject;
class GridViewItem;

// A scrolling grid that makes cells only for the items in view: a fixed number
// of columns (rows for a horizontal grid), one cell size, spacing and padding.
// The cell provider returns the cell for an item, normally by taking one from
// the pool of a template (NewItem) and filling it; cells that leave the view go
// back to their pool for reuse.
class GridView : public Component {
  HS_COMPONENT(GridView)

 public:
  using Provider = std::function<GridViewItem*(GridView& grid, int itemIndex, int row, int column)>;

  GridView() = default;

  // The scroll view (this object's by default) and its content.
  Ref<ScrollRect> scrollRect;
  // Cell templates, found by object name; they stay hidden.
  std::vector<Ref<GameObject>> templates;
  bool horizontal = false;
  // Columns of a vertical grid (rows of a horizontal one).
  int fixedCount = 3;
  Vec2 cellSize{300, 300};
  Vec2 spacing{20, 20};
  RectOffset padding;

  void InitGridView(int itemCount, Provider provider);
  bool initialized() const { return static_cast<bool>(provider_); }
  int itemCount() const { return itemCount_; }
  void SetItemCount(int count);

  // A cell from the named template's pool, or a new copy.
  GridViewItem* NewItem(const std::string& templateName);
  // Asks the provider again for one shown item, or for all of them.
  void RefreshItemByIndex(int itemIndex);
  void RefreshAllShownItems();
  // Scrolls so that the item's cell starts at the view's start (plus offsets).
  void MovePanelToItemByIndex(int itemIndex, float offsetX = 0, float offsetY = 0);
  // The cell showing an item, or null when it is out of view.
  GridViewItem* ShownItem(int itemIndex) const;
  int shownCount() const { return static_cast<int>(shown_.size()); }
  int pooledCount() const;

  // Places the cells for the current scroll position (done every frame).
  void UpdateCells();

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  RectTransform* Content() const;
  RectTransform* View() const;
  void SizeContent();
  Vec2 CellPosition(int row, int column) const;
  void Recycle(GridViewItem* item);
  GridViewItem* MakeCell(int itemIndex);
  void VisibleRange(int* first, int* last);

  Transient<Provider> provider_;
  TransientValue<int> itemCount_;
  Transient<std::map<int, Ref<GridViewItem>>> shown_;
  Transient<std::map<std::string, std::vector<Ref<GridViewItem>>>> pools_;
};

}  // namespace hs
