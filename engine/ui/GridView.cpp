/*
 * Shows a long list with few cells by keeping only those whose items lie in view. Each LateUpdate
 * runs UpdateCells: VisibleRange turns the view's corners into an index range, cells outside it go
 * to their pool, and missing ones are built by MakeCell through the provider, which normally calls
 * back into NewItem. shown_ maps item index to live cell, while pools_ keeps hidden cells by
 * template name. InitGridView has to supply the provider before any cell can appear.
 */
#include "engine/ui/GridView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/GridViewItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace hs {

RectTransform* GridView::Content() const {
  return scrollRect ? scrollRect->content.get() : nullptr;
}
RectTransform* GridView::View() const { return scrollRect ? scrollRect->viewRect() : nullptr; }

void GridView::Start() {
  if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
  for (auto& t : templates)
    if (t) t->SetActive(false);
}

void GridView::InitGridView(int count, Provider provider) {
  // Repeats the setup done in Start, so the grid can be filled before Start has run.
  if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
  provider_ = std::move(provider);
  for (auto& t : templates)
    if (t) t->SetActive(false);
  SetItemCount(count);
}

void GridView::SetItemCount(int count) {
  itemCount_ = std::max(0, count);
  for (auto it = shown_.begin(); it != shown_.end();) {
    if (it->first >= itemCount_) {
      if (it->second) Recycle(it->second.get());
      it = shown_.erase(it);
    } else {
      ++it;
    }
  }
  SizeContent();
  UpdateCells();
}

void GridView::SizeContent() {
  RectTransform* c = Content();
  if (!c) return;
  int n = std::max(1, fixedCount);
  // Rounds up so that a partly filled last line gets room: 10 items in 3 columns need (10 + 2) / 3
  // = 4 lines.
  int lines = (itemCount_ + n - 1) / n;
  float along = horizontal ? cellSize.x : cellSize.y;
  float gap = horizontal ? spacing.x : spacing.y;
  float pad = static_cast<float>(horizontal ? padding.horizontal() : padding.vertical());
  // Gaps lie only between lines: 4 lines of 300 with a gap of 20 give 1200 + 60, plus padding. The
  // max keeps an empty grid from subtracting a gap.
  float size = pad + lines * along + std::max(0, lines - 1) * gap;
  c->SetSizeWithCurrentAnchors(
      horizontal ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

Vec2 GridView::CellPosition(int row, int column) const {
  // Offsets of the cell's top-left corner from the content's top-left corner.
  return {padding.left + column * (cellSize.x + spacing.x),
          padding.top + row * (cellSize.y + spacing.y)};
}

int GridView::pooledCount() const {
  int n = 0;
  for (const auto& [name, list] : pools_)
    for (const auto& r : list)
      if (r) ++n;
  return n;
}

GridViewItem* GridView::ShownItem(int index) const {
  auto it = shown_.find(index);
  return it == shown_.end() ? nullptr : it->second.get();
}

GridViewItem* GridView::NewItem(const std::string& name) {
  auto& pool = pools_[name];
  // Pooled cells may have been destroyed meanwhile, so dead references are discarded until a live
  // one turns up. A reused cell is still inactive here; MakeCell activates it.
  while (!pool.empty()) {
    Ref<GridViewItem> r = pool.back();
    pool.pop_back();
    if (r) return r.get();
  }
  GameObject* tmpl = nullptr;
  // The search doesn't stop at a match, so the last of several templates with the same name is
  // used.
  for (auto& t : templates)
    if (t && t->name() == name) tmpl = t.get();
  RectTransform* content = Content();
  if (!tmpl || !content) {
    Log::Error("GridView: no cell template named \"" + name + "\"", this);
    return nullptr;
  }
  GameObject* copy = scene()->Instantiate(tmpl, content->transform());
  if (!copy) return nullptr;
  copy->name(name);
  auto* item = copy->GetComponent<GridViewItem>();
  if (!item) item = copy->AddComponent<GridViewItem>();
  // Recycle reads this name to choose the pool, so it must match the key that NewItem looks up.
  item->templateName = name;
  if (!copy->GetComponent<RectTransform>()) copy->AddComponent<RectTransform>();
  return item;
}

// Hides the cell but leaves it under its parent. Callers remove or replace its shown_ entry
// themselves, otherwise one cell would be both shown and free for reuse.
void GridView::Recycle(GridViewItem* item) {
  if (!item) return;
  item->gameObject()->SetActive(false);
  pools_[item->templateName].emplace_back(item);
}

GridViewItem* GridView::MakeCell(int index) {
  int n = std::max(1, fixedCount);
  // With fixedCount 3, item 7 is at row 2, column 1 in a vertical grid, and at row 1, column 2 in
  // a horizontal one.
  int row = horizontal ? index % n : index / n;
  int column = horizontal ? index / n : index % n;
  GridViewItem* item = provider_(*this, index, row, column);
  // Without a cell the index stays out of shown_, so UpdateCells asks the provider again on its
  // next pass while the item is in view.
  if (!item) return nullptr;
  item->itemIndex = index;
  item->row = row;
  item->column = column;
  RectTransform* content = Content();
  if (content && item->transform()->parent() != content->transform())
    item->transform()->SetParent(content->transform(), false);
  item->gameObject()->SetActive(true);
  if (auto* r = item->GetComponent<RectTransform>()) {
    Vec2 p = CellPosition(row, column);
    Vec2 pv = r->pivot();
    // Anchors the cell to the content's top-left corner. The offset is moved from the cell's
    // corner to its pivot, and y is negated because local y runs upwards: a 300 x 300 cell at
    // (320, 0) with a centred pivot goes to (470, -150).
    r->Set({0, 1}, {0, 1}, pv, cellSize,
           {p.x + cellSize.x * pv.x, -(p.y + cellSize.y * (1 - pv.y))});
  }
  shown_[index] = item;
  return item;
}

// Gives the inclusive range of items in view. The initial 0 to -1 means an empty range, which
// makes UpdateCells recycle every shown cell and create none.
void GridView::VisibleRange(int* first, int* last) {
  *first = 0;
  *last = -1;
  RectTransform* content = Content();
  RectTransform* view = View();
  if (!content || !view || itemCount_ == 0) return;
  Vec3 w[4];
  view->GetWorldCorners(w);
  Vec2 a = content->WorldToLocal(w[0].xy()), b = content->WorldToLocal(w[2].xy());
  Rect cr = content->rect();
  int n = std::max(1, fixedCount);
  int lines = (itemCount_ + n - 1) / n;
  float step = horizontal ? cellSize.x + spacing.x : cellSize.y + spacing.y;
  if (step <= 0) return;
  float d0, d1, pad;
  if (horizontal) {
    d0 = std::min(a.x, b.x) - cr.xMin();
    d1 = std::max(a.x, b.x) - cr.xMin();
    pad = static_cast<float>(padding.left);
  } else {
    // Distances are measured downwards from the content's top edge, so the view's upper edge gives
    // the smaller one.
    d0 = cr.yMax() - std::max(a.y, b.y);
    d1 = cr.yMax() - std::min(a.y, b.y);
    pad = static_cast<float>(padding.top);
  }
  int l0 = std::max(0, static_cast<int>(std::floor((d0 - pad) / step)));
  int l1 = std::min(lines - 1, static_cast<int>(std::floor((d1 - pad) / step)));
  if (l1 < l0) return;
  *first = l0 * n;
  *last = std::min(itemCount_ - 1, (l1 + 1) * n - 1);
}

void GridView::UpdateCells() {
  if (!provider_) return;
  int first, last;
  VisibleRange(&first, &last);
  // Recycling comes before creation so that cells which just left the view can serve the items
  // entering it. Entries whose cell was destroyed are dropped as well and rebuilt below.
  for (auto it = shown_.begin(); it != shown_.end();) {
    if (!it->second || it->first < first || it->first > last) {
      if (it->second) Recycle(it->second.get());
      it = shown_.erase(it);
    } else {
      ++it;
    }
  }
  for (int i = first; i <= last; ++i)
    if (!shown_.count(i)) MakeCell(i);
}

void GridView::RefreshItemByIndex(int index) {
  auto it = shown_.find(index);
  if (it == shown_.end()) return;
  // The cell goes on top of its pool before the provider runs, so a provider asking for the same
  // template gets this very cell back.
  if (it->second) Recycle(it->second.get());
  shown_.erase(it);
  MakeCell(index);
}

void GridView::RefreshAllShownItems() {
  // Refreshing erases and inserts entries in shown_, so the indices are copied before the loop
  // changes the map.
  std::vector<int> indices;
  for (const auto& [i, r] : shown_) indices.push_back(i);
  for (int i : indices) RefreshItemByIndex(i);
}

void GridView::MovePanelToItemByIndex(int index, float offsetX, float offsetY) {
  RectTransform* content = Content();
  RectTransform* view = View();
  if (!content || !view || itemCount_ == 0) return;
  index = std::clamp(index, 0, itemCount_ - 1);
  int n = std::max(1, fixedCount);
  int line = index / n;
  Vec3 w[4];
  view->GetWorldCorners(w);
  Vec2 a = content->WorldToLocal(w[0].xy()), b = content->WorldToLocal(w[2].xy());
  Rect cr = content->rect();
  Vec2 ap = content->anchoredPosition();
  if (horizontal) {
    float viewLen = std::fabs(b.x - a.x);
    float now = std::min(a.x, b.x) - cr.xMin();
    float want = padding.left + line * (cellSize.x + spacing.x) - offsetX;
    // Keeps the target within the scrollable length; content shorter than the view allows only 0.
    want = std::clamp(want, 0.f, std::max(0.f, cr.width - viewLen));
    ap.x -= want - now;
  } else {
    float viewLen = std::fabs(b.y - a.y);
    float now = cr.yMax() - std::max(a.y, b.y);
    float want = padding.top + line * (cellSize.y + spacing.y) - offsetY;
    want = std::clamp(want, 0.f, std::max(0.f, cr.height - viewLen));
    ap.y += want - now;
  }
  content->anchoredPosition(ap);
  if (scrollRect) scrollRect->StopMovement();
  // Builds the cells for the new position at once, so ShownItem can find them without waiting for
  // LateUpdate.
  UpdateCells();
}

void GridView::LateUpdate() { UpdateCells(); }

}  // namespace hs
