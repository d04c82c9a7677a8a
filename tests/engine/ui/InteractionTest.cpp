/*
 * Drives buttons, toggles, sliders, scroll views and text fields with simulated pointer, mouse,
 * key and text input, and checks which object reacted. Each case builds its controls, runs Frame()
 * so that the layout is in place, and then feeds input. A press goes to the topmost raycast target
 * and reaches a world collider when no UI element takes it. Positions are screen pixels with y
 * growing upwards, around a centre of (540, 960). Input and TextInput are used through static
 * calls, so key and button presses are paired with releases.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/WorldPicker.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/PointerInput.h"

namespace hs {
namespace {

// Counts the presses the world hands to its object.
class Probe : public Component {
  HS_COMPONENT(Probe)

 public:
  int downs = 0, ups = 0;
  void OnPointerDown(const PointerEvent&) override { ++downs; }
  void OnPointerUp(const PointerEvent&) override { ++ups; }
};

// Adds world picking to the UI scene, with helpers for a button that counts its clicks and a
// collider that counts its presses. ScrollTest derives from it and calls this SetUp before
// building its own view.
class InteractionTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Lets presses that miss the UI go on to the colliders, which the cases expecting prop->downs
    // to be 1 rely on.
    WorldPicker::Install();
  }
  // The listener keeps the raw clicks pointer, so the counter must outlive every press sent to the
  // button. Box also supplies the Image that the button tints, and without a parent the button
  // goes under the fixture's canvas.
  Button* MakeButton(const std::string& name, Vec2 centre, Vec2 size, int* clicks,
                     Transform* parent = nullptr) {
    RectTransform* r = Box(name, centre, size, parent);
    auto* b = r->gameObject()->AddComponent<Button>();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  // A world collider under the screen's centre (pixel 540, 960).
  Probe* WorldTarget() {
    GameObject* g = Create("Prop");
    // At 192 pixels per world unit the 4 by 4 box covers 768 by 768 pixels around the screen's
    // centre, more than the buttons laid over it.
    g->AddComponent<BoxCollider2D>()->size({4, 4});
    return g->AddComponent<Probe>();
  }
};

// The same collider is pressed through the button and then beside it, so the zero counts of the
// first press cannot come from a collider that is out of reach.
TEST_F(InteractionTest, APressOnAButtonOverAColliderGoesToTheButtonOnly) {
  Probe* prop = WorldTarget();
  int clicks = 0;
  MakeButton("Button", {540, 960}, {300, 150}, &clicks);
  Frame();
  test::PointerInput pointer(*this);
  pointer.PressPixel({540, 960});
  pointer.ReleasePixel({540, 960});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(prop->downs, 0);
  EXPECT_EQ(prop->ups, 0);
  // Beside the button, still over the collider (2 world units = 384 pixels out).
  pointer.PressPixel({540, 960 + 300});
  // The button ends at y 1035 and the collider at 1344, so y 1260 is on the collider alone.
  pointer.ReleasePixel({540, 960 + 300});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(prop->downs, 1);
  EXPECT_EQ(prop->ups, 1);
}

// Presses one point throughout and changes what lies above it, so the counters show how far down
// the stack each press got.
TEST_F(InteractionTest, WhatTakesAPressIsTheTopmostRaycastTarget) {
  Probe* prop = WorldTarget();
  int under = 0, over = 0;
  MakeButton("Under", {540, 960}, {400, 400}, &under);
  // Both buttons share a parent, and the one created later lies on top.
  Button* top = MakeButton("Over", {540, 960}, {200, 200}, &over);
  Frame();
  test::PointerInput pointer(*this);
  pointer.PressPixel({540, 960});
  pointer.ReleasePixel({540, 960});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  // A graphic that is not a raycast target lets the press through to what is below.
  top->GetComponent<Image>()->raycastTarget(false);
  pointer.PressPixel({540, 960});
  pointer.ReleasePixel({540, 960});
  EXPECT_EQ(under, 1);
  // So does a group that does not block raycasts, down to the world.
  auto* g = top->transform()->parent()->gameObject()->AddComponent<CanvasGroup>();
  // The group sits on the parent of both buttons, so Under stops taking presses along with Over
  // and the collider gets its first one.
  g->blocksRaycasts(false);
  pointer.PressPixel({540, 960});
  pointer.ReleasePixel({540, 960});
  EXPECT_EQ(under, 1);
  EXPECT_EQ(prop->downs, 1);
  // A second canvas sorted above the first wins.
  g->blocksRaycasts(true);
  GameObject* c2 = Create("Popup Canvas");
  // The first canvas still has its default order, so 10 puts the popup above it. The group blocks
  // raycasts again by then, which leaves sorting as the reason why Under stays at 1.
  c2->AddComponent<Canvas>()->sortingOrder(10);
  int popup = 0;
  MakeButton("Popup", {540, 960}, {100, 100}, &popup, c2->transform());
  Frame();
  pointer.PressPixel({540, 960});
  pointer.ReleasePixel({540, 960});
  EXPECT_EQ(popup, 1);
  EXPECT_EQ(under, 1);
}

TEST_F(InteractionTest, AClickNeedsTheReleaseOnTheSameControlAndAnInteractableOne) {
  int clicks = 0;
  Button* b = MakeButton("Button", {540, 960}, {300, 150}, &clicks);
  Frame();
  test::PointerInput pointer(*this);
  pointer.PressPixel({540, 960});
  EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Pressed);
  // The button covers y 885 to 1035, so this release lands off it and the press started above must
  // not count.
  pointer.ReleasePixel({540, 1500});
  EXPECT_EQ(clicks, 0);
  b->interactable(false);
  pointer.PressPixel({540, 960});
  pointer.ReleasePixel({540, 960});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Disabled);
  // A non-interactable group above disables its controls too.
  b->interactable(true);
  // The button's own flag is true again at this point, so the refusal below comes from the group
  // on the canvas.
  canvas->gameObject()->AddComponent<CanvasGroup>()->interactable(false);
  pointer.PressPixel({540, 960});
  pointer.ReleasePixel({540, 960});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(b->IsInteractable());
}

TEST_F(InteractionTest, ButtonsTintTheirGraphicForHoverPressAndDisabled) {
  int clicks = 0;
  Button* b = MakeButton("Button", {540, 960}, {300, 150}, &clicks);
  // With no fade the tint reaches its target within one Frame(); otherwise the comparisons below
  // would meet a colour halfway between two states.
  b->colors.fadeDuration = 0;
  Image* img = b->GetComponent<Image>();
  Frame();
  EXPECT_EQ(img->tint(), b->colors.normalColor);
  // Raw mouse input is fed here because hovering needs a pointer that moves with no button down.
  Input::FeedMouseMove({540, 960});
  Frame();
  EXPECT_EQ(img->tint(), b->colors.highlightedColor);
  Input::FeedMouseButton(0, true, {540, 960});
  Frame();
  EXPECT_EQ(img->tint(), b->colors.pressedColor);
  Input::FeedMouseButton(0, false, {540, 960});
  Frame();
  // The mouse has not left the button, so a release falls back to the highlighted look and not to
  // the normal one.
  EXPECT_EQ(img->tint(), b->colors.highlightedColor);
  b->interactable(false);
  Frame();
  EXPECT_EQ(img->tint(), b->colors.disabledColor);
  // The authored colour is untouched by the looks.
  EXPECT_EQ(img->color(), Color::White());
}

TEST_F(InteractionTest, MasksLimitPressesToTheirRectangle) {
  RectTransform* view = Box("View", {540, 960}, {400, 400});
  view->gameObject()->AddComponent<RectMask2D>();
  // The view's own image must not catch the presses; what is under study is the mask's limit on
  // its child.
  view->GetComponent<Image>()->raycastTarget(false);
  int clicks = 0;
  // Half of the button sticks out above the view.
  MakeButton("Item", {540, 1160}, {200, 200}, &clicks, view->transform());
  Frame();
  test::PointerInput pointer(*this);
  // The view ends at y 1160 and the button spans 1060 to 1260. So 1100 is inside both, while 1220
  // further down is on the button but outside the mask.
  pointer.PressPixel({540, 1100});
  pointer.ReleasePixel({540, 1100});
  EXPECT_EQ(clicks, 1);
  pointer.PressPixel({540, 1220});
  pointer.ReleasePixel({540, 1220});
  EXPECT_EQ(clicks, 1);
}

// A view 800 high over ten rows of 200, which makes 2000 of content and a scroll range of 1200.
// The content's anchored y is 0 at the top of the list and 1200 at its end.
class ScrollTest : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    view = Box("View", {540, 960}, {600, 800});
    view->gameObject()->AddComponent<RectMask2D>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* c = Create("Content", view->transform());
    content = c->AddComponent<RectTransform>();
    // Anchored and pivoted at the view's top edge, so a growing anchored y moves the content up
    // and brings later rows into sight.
    content->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 2000}, {0, 0});
    scroll->content = content;
    for (int i = 0; i < 10; ++i)
      MakeButton("Row" + std::to_string(i), {540, 0}, {600, 200}, &clicks, c->transform());
    // The group stacks the rows from the top, replacing the positions they were created with.
    auto* g = c->AddComponent<VerticalLayoutGroup>();
    g->childForceExpandHeight = false;
    scroll->onValueChanged.AddListener([this](Vec2 v) { values.push_back(v.y); });
    Frame();
  }
  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
  int clicks = 0;
  std::vector<float> values;
};

TEST_F(ScrollTest, DraggingScrollsTheContentAndCancelsTheClickOfTheRowPressed) {
  test::PointerInput pointer(*this);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
  // Drops whatever was reported while the scene was set up, so the checks below see changes made
  // by the drag.
  values.clear();
  // Press on a row and drag up by 300 pixels.
  pointer.PressPixel({540, 800});
  // Small steps make this a drag rather than a jump. The content follows one to one, 10 steps of
  // 30 giving y 300.
  for (int i = 1; i <= 10; ++i) pointer.MovePixel({540, 800.f + 30 * i});
  EXPECT_TRUE(scroll->dragging());
  EXPECT_NEAR(content->anchoredPosition().y, 300, 0.5f);
  pointer.ReleasePixel({540, 1100});
  // The row moved up with the pointer and is still under it at release, so it is the drag that
  // cancels the click and not a release elsewhere.
  EXPECT_EQ(clicks, 0);
  ASSERT_FALSE(values.empty());
  EXPECT_LT(values.back(), 1.f);
  // Released while moving, it carries on and slows down.
  float atRelease = content->anchoredPosition().y;
  Step(0.2f);
  float later = content->anchoredPosition().y;
  EXPECT_GT(later, atRelease + 1);
  Step(5);
  // The velocity must become exactly zero, not merely small, or the content would go on creeping
  // and the equality on rest would fail.
  EXPECT_EQ(scroll->velocity(), (Vec2{0, 0}));
  float rest = content->anchoredPosition().y;
  Step(0.5f);
  EXPECT_EQ(content->anchoredPosition().y, rest);
  // A press without a drag is still a click.
  pointer.PressPixel({540, 900});
  pointer.ReleasePixel({540, 900});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, DraggedPastTheEndTheContentSpringsBack) {
  test::PointerInput pointer(*this);
  // Pull down at the top: the content follows less than the pointer.
  pointer.PressPixel({540, 1000});
  // The pointer goes down 400 pixels in all, and past the top edge the content must lag behind it,
  // ending between -400 and 0.
  for (int i = 1; i <= 10; ++i) pointer.MovePixel({540, 1000.f - 40 * i});
  float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -400);
  pointer.ReleasePixel({540, 600});
  Step(2);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
  // Stop movement ends a fling at once.
  content->anchoredPosition({0, 500});
  // y 500 is well inside the range of 0 to 1200, so no spring interferes and any movement in the
  // next frame would come from this velocity.
  scroll->velocity({0, 3000});
  scroll->StopMovement();
  Frame();
  EXPECT_NEAR(content->anchoredPosition().y, 500, 0.01f);
  // The mouse wheel scrolls the view under the mouse; a notch toward the user goes down the list.
  Input::FeedMouseMove({540, 960});
  // Two notches move the content by 80, from 500 to 580, which is 40 per notch.
  Input::FeedMouseWheel({0, -2});
  Frame();
  EXPECT_NEAR(content->anchoredPosition().y, 580, 0.01f);
  // Normalised positions run from the bottom (0) to the top (1).
  scroll->verticalNormalizedPosition(0);
  EXPECT_NEAR(content->anchoredPosition().y, 1200, 0.5f);
  scroll->verticalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->anchoredPosition().y, 600, 0.5f);
}

TEST_F(InteractionTest, TogglesAndSlidersTakeClicksAndDrags) {
  RectTransform* tr = Box("Toggle", {300, 960}, {100, 100});
  auto* toggle = tr->gameObject()->AddComponent<Toggle>();
  RectTransform* check = Box("Check", {300, 960}, {60, 60}, tr->transform());
  // The check's image covers the point pressed below, so the click has to find its way from the
  // child to the toggle.
  toggle->graphic = check->GetComponent<Image>();
  toggle->toggleTransition = Toggle::ToggleTransition::None;
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });

  RectTransform* sr = Box("Slider", {700, 400}, {400, 40});
  auto* slider = sr->gameObject()->AddComponent<Slider>();
  GameObject* fillArea = Create("Fill Area", sr->transform());
  fillArea->AddComponent<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  GameObject* fill = Create("Fill", fillArea->transform());
  auto* fillRect = fill->AddComponent<RectTransform>();
  fillRect->Set({0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  fill->AddComponent<Image>();
  // The slider drives this rectangle. It starts with no width, and at value 0.25 it fills a
  // quarter of the 400 wide area, which is 100.
  slider->fillRect = fillRect;
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  Frame();

  test::PointerInput pointer(*this);
  pointer.PressPixel({300, 960});
  pointer.ReleasePixel({300, 960});
  // A new toggle is on, so the first click turns it off.
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(check->GetComponent<Image>()->tint().a, 0);
  toggle->isOn(true);
  EXPECT_EQ((std::vector<bool>{false, true}), seen);
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(seen.size(), 2u);

  // Pressing a quarter of the way along, then dragging to the far end.
  pointer.PressPixel({600, 400});
  // The slider spans x 500 to 900, so 600 gives (600 - 500) / 400 = 0.25.
  EXPECT_NEAR(slider->value(), 0.25f, 1e-3f);
  EXPECT_NEAR(fillRect->worldRect().width, 100, 0.5f);
  // x 950 is beyond the slider's end, so the value is held at 1. The press and the drag report one
  // change each and the release adds none.
  pointer.MovePixel({950, 400});
  pointer.ReleasePixel({950, 400});
  EXPECT_NEAR(slider->value(), 1, 1e-4f);
  ASSERT_EQ(values.size(), 2u);
  slider->wholeNumbers(true);
  slider->maxValue(10);
  // Rounds to 4, and 4 of 10 along 400 gives a fill of 160.
  slider->value(3.6f);
  EXPECT_EQ(slider->value(), 4);
  EXPECT_NEAR(fillRect->worldRect().width, 160, 0.5f);
}

TEST_F(InteractionTest, ATextFieldTakesTypedTextAtTheCaret) {
  // The text input state is static, so it is cleared before the field can take focus.
  TextInput::Reset();
  RectTransform* fr = Box("Field", {540, 960}, {500, 100});
  auto* field = fr->gameObject()->AddComponent<InputField>();
  GameObject* tg = Create("Text", fr->transform());
  tg->AddComponent<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  field->textComponent = tg->AddComponent<Text>();
  field->contentType = InputField::ContentType::IntegerNumber;
  std::vector<std::string> ends;
  field->onEndEdit.AddListener([&](std::string s) { ends.push_back(s); });
  Frame();

  test::PointerInput pointer(*this);
  pointer.PressPixel({540, 960});
  pointer.ReleasePixel({540, 960});
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(TextInput::active());
  // The integer content type drops the letter and the dot and keeps the rest in order.
  TextInput::Feed("-12a.3");
  Frame();
  EXPECT_EQ(field->text(), "-123");
  EXPECT_EQ(field->textComponent->text(), "-123");
  Input::FeedKey(KeyCode::LeftArrow, true);
  Frame();
  Input::FeedKey(KeyCode::LeftArrow, false);
  // The caret now stands before the 3, so Backspace removes the 2 and leaves the caret at index 2
  // of -13.
  Input::FeedKey(KeyCode::Backspace, true);
  Frame();
  Input::FeedKey(KeyCode::Backspace, false);
  EXPECT_EQ(field->text(), "-13");
  EXPECT_EQ(field->caretPosition(), 2);
  // A minus sign only goes first.
  TextInput::Feed("-9");
  Frame();
  EXPECT_EQ(field->text(), "-193");
  // Pressing elsewhere ends the edit.
  pointer.PressPixel({100, 100});
  pointer.ReleasePixel({100, 100});
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(TextInput::active());
  EXPECT_EQ(ends, (std::vector<std::string>{"-193"}));
  // Text fed after the edit has ended must not reach the field that had the focus.
  TextInput::Feed("5");
  Frame();
  EXPECT_EQ(field->text(), "-193");
}

}  // namespace
}  // namespace hs
