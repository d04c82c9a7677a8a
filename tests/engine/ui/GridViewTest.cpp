#include <gtest/gtest.h>

#include <set>

#include "engine/ui/GridView.h"
#include "engine/ui/GridViewItem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestScene.h"

namespace hs {
namespace {

// 100 items in 3 columns of 300 x 300 cells with 20 spacing, in a 960 x 1000 view.
class GridViewTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RectTransform* view = Box("Grid", {540, 960}, {960, 1000});
    view->gameObject()->AddComponent<RectMask2D>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* c = Create("Content", view->transform());
    content = c->AddComponent<RectTransform>();
    content->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    scroll->content = content;
    GameObject* cell = Create("UILevel", c->transform());
    cell->AddComponent<RectTransform>();
    cell->AddComponent<Image>();
    grid = view->gameObject()->AddComponent<GridView>();
    grid->templates.emplace_back(cell);
    grid->cellSize = {300, 300};
    grid->spacing = {20, 20};
    Frame();
  }
  void Init(int count) {
    grid->InitGridView(count, [this](GridView& g, int index, int, int) {
      ++calls;
      GridViewItem* item = g.NewItem("UILevel");
      if (!item->isInitHandlerCalled) {
        item->isInitHandlerCalled = true;
        ++made;
      }
      filled.push_back(index);
      return item;
    });
  }
  std::set<int> Shown() {
    std::set<int> s;
    for (int i = 0; i < grid->itemCount(); ++i)
      if (grid->ShownItem(i)) s.insert(i);
    return s;
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  GridView* grid = nullptr;
  int calls = 0, made = 0;
  std::vector<int> filled;
};

TEST_F(GridViewTest, OnlyTheRowsInViewHaveCells) {
  Init(100);
  // 34 rows: 34 * 300 + 33 * 20.
  EXPECT_NEAR(content->size().y, 34 * 300 + 33 * 20, 0.01f);
  // 1000 high: rows 0 to 3 are (partly) in view.
  EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  GridViewItem* first = grid->ShownItem(4);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->row, 1);
  EXPECT_EQ(first->column, 1);
  // Cell 4: second row, second column, from the view's top-left corner.
  Rect r = first->GetComponent<RectTransform>()->worldRect();
  EXPECT_NEAR(r.x, 60 + 320, 0.01f);
  EXPECT_NEAR(r.yMax(), 1460 - 320, 0.01f);
  EXPECT_EQ(made, 12);
}

TEST_F(GridViewTest, ScrollingRecyclesCellsThroughThePool) {
  Init(100);
  content->anchoredPosition({0, 3200});  // 10 rows down
  Frame();
  std::set<int> shown = Shown();
  EXPECT_EQ(*shown.begin(), 30);
  EXPECT_EQ(*shown.rbegin(), 41);
  // Every cell was reused: no new copies were made.
  EXPECT_EQ(made, 12);
  EXPECT_EQ(grid->shownCount(), 12);
  EXPECT_EQ(content->transform()->childCount(), 13);  // the template and 12 cells
}

TEST_F(GridViewTest, RefreshAndMoveToAnItem) {
  Init(100);
  filled.clear();
  grid->RefreshItemByIndex(5);
  EXPECT_EQ(filled, (std::vector<int>{5}));
  grid->RefreshItemByIndex(90);  // not in view: nothing
  EXPECT_EQ(filled.size(), 1u);
  // Item 61 (row 20) to the top of the view.
  grid->MovePanelToItemByIndex(61);
  EXPECT_NEAR(content->anchoredPosition().y, 20 * 320, 0.01f);
  EXPECT_NE(grid->ShownItem(61), nullptr);
  EXPECT_EQ(grid->ShownItem(0), nullptr);
  Rect r = grid->ShownItem(60)->GetComponent<RectTransform>()->worldRect();
  EXPECT_NEAR(r.yMax(), 1460, 0.01f);
  // Near the end it stops where the last row meets the bottom of the view.
  grid->MovePanelToItemByIndex(99);
  EXPECT_NEAR(content->anchoredPosition().y, content->size().y - 1000, 0.01f);
  // Fewer items drop the cells beyond the new count; the scroll view springs
  // back to the shorter content and its cells come into view.
  grid->SetItemCount(4);
  EXPECT_EQ(grid->ShownItem(99), nullptr);
  Step(1);
  EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3}));
}

TEST_F(GridViewTest, AnUnknownTemplateIsAnError) {
  grid->InitGridView(3, [](GridView& g, int, int, int) { return g.NewItem("Nope"); });
  EXPECT_TRUE(log().Contains(LogLevel::Error, "no cell template named \"Nope\""));
  EXPECT_EQ(grid->shownCount(), 0);
}

}  // namespace
}  // namespace hs
