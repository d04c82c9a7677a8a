/*
 * Checks the numbers behind UI layout: anchors, pivots, canvas scaling, layout groups and content
 * fitting. The fixture builds a canvas with a scaler on a 1080 by 1920 screen, the cases add
 * rectangles below it, and the results are read back mostly through worldRect(), in screen pixels
 * from the bottom left. Layout groups, the fitter and the scaler need a pass, from Frame() or
 * Canvas::ForceUpdateCanvases(), before their results are read. Plain edits to a RectTransform are
 * read back at once, with no pass between.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

// At this screen size the scaler's factor is 1, so canvas units and screen pixels agree in the
// cases that leave the screen alone.
class LayoutTest : public test::HeadlessWorld {
 protected:
  void SetUp() override {
    // Screen is static and outlives a single case, so it is reset before use and again in
    // TearDown, or a size set by the scaler case would leak into others.
    Screen::Reset();
    Screen::SetSize(1080, 1920);
    GameObject* root = Create("Canvas");
    canvas = root->AddComponent<Canvas>();
    scaler = root->AddComponent<CanvasScaler>();
  }
  void TearDown() override { Screen::Reset(); }

  // size is a size delta: it is the real size where the two anchors meet, and is added to the
  // parent's span where they are apart. A delta of -20 across a parent 1080 wide gives 1060.
  RectTransform* Box(const std::string& name, Transform* parent, Vec2 aMin, Vec2 aMax, Vec2 pivot,
                     Vec2 size, Vec2 pos) {
    GameObject* g = Create(name, parent);
    auto* r = g->AddComponent<RectTransform>();
    r->Set(aMin, aMax, pivot, size, pos);
    return r;
  }
  // Parent for top-level boxes, whose anchors then refer to the whole canvas.
  Transform* root() { return canvas->transform(); }

  Canvas* canvas = nullptr;
  CanvasScaler* scaler = nullptr;
};

// The tolerance absorbs float rounding from the transform chain; what names the rectangle in a
// failure.
void ExpectRect(const Rect& r, float x, float y, float w, float h, const char* what) {
  EXPECT_NEAR(r.x, x, 0.01f) << what;
  EXPECT_NEAR(r.y, y, 0.01f) << what;
  EXPECT_NEAR(r.width, w, 0.01f) << what;
  EXPECT_NEAR(r.height, h, 0.01f) << what;
}

TEST_F(LayoutTest, AnchorsPivotAndSizeGiveTheExpectedScreenRectangles) {
  // The expected corner is the anchor point plus pos, minus pivot times size. For the centred row,
  // x is 540 + 10 - 100 = 450 and y is 960 + 20 - 50 = 930. The top left row hangs from (0, 1920),
  // so its bottom edge is 1920 - 10 - 50 = 1860.
  struct Case {
    const char* name;
    Vec2 aMin, aMax, pivot, size, pos;
    Rect expected;  // screen pixels, origin bottom left
  } cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {200, 100},
       {10, 20},
       {450, 930, 200, 100}},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {-20, -40},
       {0, 0},
       {10, 20, 1060, 1880}},
      {"top left corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -10}, {10, 1860, 100, 50}},
      {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {0, 0}, {0, 0, 1080, 150}},
      {"right edge, pivot right",
       {1, 0.5f},
       {1, 0.5f},
       {1, 0.5f},
       {300, 300},
       {-40, 0},
       {740, 810, 300, 300}},
  };
  for (const auto& c : cases) {
    RectTransform* r = Box(c.name, root(), c.aMin, c.aMax, c.pivot, c.size, c.pos);
    // Brings the canvas up to date without stepping the world by a frame.
    Canvas::ForceUpdateCanvases();
    ExpectRect(r->worldRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height,
               c.name);
    // The position must read back as it was set, so placing the rectangle may not alter its
    // authored value.
    EXPECT_NEAR(r->anchoredPosition().x, c.pos.x, 0.01f) << c.name;
    EXPECT_NEAR(r->anchoredPosition().y, c.pos.y, 0.01f) << c.name;
  }
}

TEST_F(LayoutTest, TheScalerFitsTheReferenceResolutionToTheScreen) {
  RectTransform* panel = Box("Panel", root(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform* corner =
      Box("Corner", panel->transform(), {1, 1}, {1, 1}, {1, 1}, {100, 100}, {0, 0});
  // match 0 scales by width and match 1 by height, against a reference of 1080 by 1920. The canvas
  // size is the screen divided by the scale: at 1536 by 2048, width gives 1.4222 and a canvas of
  // 1080 by 1440, while height gives 1.0667 and 1440 by 1920.
  struct Case {
    Vec2 screen;
    float match;
    float scale;
    Vec2 canvasSize;
  } cases[] = {
      {{1080, 1920}, 0, 1, {1080, 1920}},
      {{540, 960}, 0, 0.5f, {1080, 1920}},
      {{1080, 2340}, 0, 1, {1080, 2340}},
      {{1536, 2048}, 0, 1536.f / 1080, {1080, 2048 * 1080.f / 1536}},
      {{1536, 2048}, 1, 2048.f / 1920, {1536 * 1920.f / 2048, 1920}},
  };
  for (const auto& c : cases) {
    Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    scaler->matchWidthOrHeight(c.match);
    // The scaler picks up the new screen size and match value in this frame.
    Frame();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    // Measured in canvas units, unlike the worldRect() checks below, which are in pixels.
    Vec2 size = canvas->rectTransform()->size();
    EXPECT_NEAR(size.x, c.canvasSize.x, 0.05f);
    EXPECT_NEAR(size.y, c.canvasSize.y, 0.05f);
    // The panel fills the screen, the corner box keeps to its top-right corner.
    ExpectRect(panel->worldRect(), 0, 0, c.screen.x, c.screen.y, "panel");
    Rect cr = corner->worldRect();
    EXPECT_NEAR(cr.xMax(), c.screen.x, 0.05f);
    EXPECT_NEAR(cr.yMax(), c.screen.y, 0.05f);
    // The box keeps its 100 canvas units, so its size in pixels follows the scale, for example 50
    // on the 540 wide screen.
    EXPECT_NEAR(cr.width, 100 * c.scale, 0.05f);
  }
}

TEST_F(LayoutTest, ResizingAParentKeepsChildrenOnTheirAnchors) {
  RectTransform* panel =
      Box("Panel", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {0, 0});
  RectTransform* badge =
      Box("Badge", panel->transform(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {40, 40}, {-30, -30});
  RectTransform* fill =
      Box("Fill", panel->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0});
  RectTransform* inner = Box("Inner", fill->transform(), {0, 0}, {0, 0}, {0, 0}, {10, 10}, {5, 5});
  // The panel stays centred on (540, 960) and now spans x 240 to 840 and y 860 to 1060. The
  // badge's centre is 30 in from the top-right corner, at (810, 1030), so its own corner is (790,
  // 1010).
  panel->sizeDelta({600, 200});
  ExpectRect(panel->worldRect(), 240, 860, 600, 200, "panel");
  ExpectRect(badge->worldRect(), 790, 1010, 40, 40, "badge");
  ExpectRect(fill->worldRect(), 250, 870, 580, 180, "fill");
  // A grandchild has to follow too: the fill's corner at (250, 870) plus 5 each way.
  ExpectRect(inner->worldRect(), 255, 875, 10, 10, "inner");
  // A parent's resize moves the badge on screen but must leave its position relative to the anchor
  // alone.
  EXPECT_EQ(badge->anchoredPosition(), (Vec2{-30, -30}));
  // Moving the pivot keeps the anchored position: the panel moves around it.
  panel->pivot({0, 0});
  ExpectRect(panel->worldRect(), 540, 960, 600, 200, "panel, new pivot");
  ExpectRect(badge->worldRect(), 1090, 1110, 40, 40, "badge, new pivot");
  // A tween or a script moving the Transform moves the rectangle.
  Vec3 lp = panel->transform()->localPosition();
  // The anchored x was 0, so the shift of the local position by 10 has to show up there as 10.
  panel->transform()->localPosition({lp.x + 10, lp.y, lp.z});
  EXPECT_NEAR(panel->anchoredPosition().x, 10, 1e-4f);
}

TEST_F(LayoutTest, OffsetsAndEdgeInsets) {
  RectTransform* r = Box("R", root(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The offsets are the distances of the lower-left and upper-right corners from their anchors.
  // Here the width is 1080 - 20 - 40 = 1020 and the height is 1920 - 30 - 50 = 1840.
  r->offsetMin({20, 30});
  r->offsetMax({-40, -50});
  ExpectRect(r->worldRect(), 20, 30, 1020, 1840, "offsets");
  // The top edge goes to 1920 - 100 = 1820 and the bottom to 1520. The horizontal extent is kept,
  // as a vertical edge setting must not touch the other axis.
  r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 100, 300);
  ExpectRect(r->worldRect(), 20, 1520, 1020, 300, "top inset");
  // The right edge is at 1070, so a width of 200 starts at 870, and the vertical placement from
  // the call above stays.
  r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 10, 200);
  ExpectRect(r->worldRect(), 870, 1520, 200, 300, "right inset");
}

// Layout groups: children (in canvas units) listed top to bottom or left to right.
struct Child {
  // Used as the child's size when the group does not control sizes. With both fields below left at
  // -1, the child gets no LayoutElement.
  Vec2 size;
  float preferred = -1;  // a LayoutElement preferred size along the layout
  float flexible = -1;
};

// Runs every row of the table in a group of 400 by 480. In the padded column the first child's
// bottom is 480 - 20 - 100 = 360, and the next is 5 + 50 lower at 305. In the row, the children
// and their gap take 170, so they start at 400 - 15 - 170 = 215.
TEST_F(LayoutTest, LayoutGroupsPlaceTheirChildren) {
  struct Case {
    const char* name;
    bool vertical;
    // Given in the order left, right, top, bottom.
    RectOffset padding;
    float spacing;
    TextAnchor alignment;
    bool control, expand;
    std::vector<Child> children;
    std::vector<Rect> expected;  // local to the group's rectangle, origin at its bottom left
  } cases[] = {
      {"column, own sizes, packed at the top",
       true,
       {10, 10, 20, 20},
       5,
       TextAnchor::UpperLeft,
       false,
       false,
       {{{100, 100}}, {{200, 50}}, {{50, 30}}},
       {{10, 480 - 120, 100, 100}, {10, 480 - 175, 200, 50}, {10, 480 - 210, 50, 30}}},
      {"column centred in both directions",
       true,
       {0, 0, 0, 0},
       10,
       TextAnchor::MiddleCenter,
       false,
       false,
       {{{100, 100}}, {{200, 100}}},
       {{150, 240 + 5, 100, 100}, {100, 240 - 105, 200, 100}}},
      {"column sharing spare room (force expand)",
       true,
       {0, 0, 0, 0},
       0,
       TextAnchor::UpperLeft,
       false,
       true,
       {{{100, 100}}, {{100, 100}}},
       // 480 high: each cell 240, the child sits at the top of its cell.
       {{0, 380, 100, 100}, {0, 140, 100, 100}}},
      {"column controlling sizes from layout elements",
       true,
       {0, 0, 0, 0},
       0,
       TextAnchor::UpperLeft,
       true,
       false,
       {{{0, 0}, 80, -1}, {{0, 0}, 100, 1}, {{0, 0}, 50, 2}},
       // 480 - 230 preferred = 250 spare: one third to the second, two to the third.
       {{0, 400, 400, 80}, {0, 400 - 183.333f, 400, 183.333f}, {0, 0, 400, 216.667f}}},
      {"row, right aligned",
       false,
       {5, 15, 0, 0},
       10,
       TextAnchor::LowerRight,
       false,
       false,
       {{{100, 40}}, {{60, 80}}},
       {{400 - 15 - 170, 0, 100, 40}, {400 - 15 - 60, 0, 60, 80}}},
  };
  for (const auto& c : cases) {
    RectTransform* group =
        Box(c.name, root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 480}, {0, 0});
    // The settings live in the shared base class, so one block below configures columns and rows
    // alike.
    HorizontalOrVerticalLayoutGroup* g;
    if (c.vertical)
      g = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    else
      g = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    g->padding = c.padding;
    g->spacing = c.spacing;
    g->childAlignment = c.alignment;
    g->childControlWidth = g->childControlHeight = c.control;
    g->childForceExpandWidth = g->childForceExpandHeight = c.expand;
    std::vector<RectTransform*> kids;
    for (const auto& k : c.children) {
      RectTransform* r = Box("child", group->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                             k.size, {0, 0});
      // A -1 in just one of the two is written through as it is and means that the value is not
      // set.
      if (k.preferred >= 0 || k.flexible >= 0) {
        auto* e = r->gameObject()->AddComponent<LayoutElement>();
        (c.vertical ? e->preferredHeight : e->preferredWidth) = k.preferred;
        (c.vertical ? e->flexibleHeight : e->flexibleWidth) = k.flexible;
        // Across the layout the child fills the group.
        (c.vertical ? e->flexibleWidth : e->flexibleHeight) = 1;
      }
      kids.push_back(r);
    }
    Canvas::ForceUpdateCanvases();
    Rect gr = group->worldRect();
    for (size_t i = 0; i < kids.size(); ++i) {
      Rect r = kids[i]->worldRect();
      // Subtracting the group's corner makes the table independent of where the group stands on
      // the canvas.
      Rect local{r.x - gr.x, r.y - gr.y, r.width, r.height};
      const Rect& e = c.expected[i];
      SCOPED_TRACE(std::string(c.name) + ", child " + std::to_string(i));
      ExpectRect(local, e.x, e.y, e.width, e.height, c.name);
    }
    // Switched off so that a finished group takes no part in the layout passes of the rows that
    // follow.
    group->gameObject()->SetActive(false);
  }
}

TEST_F(LayoutTest, ContentSizeFitterWrapsALayout) {
  RectTransform* list = Box("List", root(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  auto* g = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  g->padding = {0, 0, 10, 30};
  g->spacing = 4;
  // Rows keep their height of 60, so the list's height is exactly padding, rows and gaps.
  g->childForceExpandHeight = false;
  auto* fit = list->gameObject()->AddComponent<ContentSizeFitter>();
  // Just the height is fitted; the width comes from anchors stretched across the canvas.
  fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 5; ++i)
    Box("Row", list->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 60}, {0, 0});
  Frame();
  // Five rows have four gaps, so this is 10 + 300 + 16 + 30 = 356. Dropping a row takes away its
  // height and one gap, giving 292 and then 228.
  EXPECT_NEAR(list->size().y, 10 + 5 * 60 + 4 * 4 + 30, 0.01f);
  // Pinned at the top, it grows downwards.
  EXPECT_NEAR(list->worldRect().yMax(), 1920, 0.01f);
  // A row switched off leaves the layout at the next pass.
  list->transform()->GetChild(0)->gameObject()->SetActive(false);
  Frame();
  EXPECT_NEAR(list->size().y, 10 + 4 * 60 + 3 * 4 + 30, 0.01f);
  // Ignored rows do not count either.
  list->transform()->GetChild(1)->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  Frame();
  EXPECT_NEAR(list->size().y, 10 + 3 * 60 + 2 * 4 + 30, 0.01f);
}

}  // namespace
}  // namespace hs
