// File fields of the UI components (see engine/assets/ComponentRegistry.h).
// A UI object carries a "RectTransform" component beside its Transform:
//   { "name": "Play", "components": [
//       { "type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
//         "pivot": [0.5, 0], "sizeDelta": [400, 140], "anchoredPosition": [0, 80] },
//       { "type": "Image", "sprite": "shape:roundrect", "color": "#2e8b57", "imageType": "Sliced"
//       }, { "type": "Button", "onClick": [ { "target": "/", "method": "Play" } ] } ] }
#include "engine/ui/UIComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridView.h"
#include "engine/ui/GridViewItem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace hs {

// Specialises EnumNames to pair file spellings with enum values. The pairs need __VA_ARGS__
// because the preprocessor splits arguments at commas even inside braces; {__VA_ARGS__} joins them
// again as the vector's initialiser. The list is a function-local static, built on the first call
// to List. The uses stand directly in namespace hs and ahead of RegisterUiComponents, as a
// specialisation must be declared before code that would instantiate it.
#define HS_ENUM_NAMES(E, ...)                                                \
  template <>                                                                \
  struct EnumNames<E> {                                                      \
    static constexpr bool kDefined = true;                                   \
    static const std::vector<std::pair<const char*, E>>& List() {            \
      static const std::vector<std::pair<const char*, E>> l = {__VA_ARGS__}; \
      return l;                                                              \
    }                                                                        \
  };

// Each spelling is tied to its enumerator by hand, so reordering an enum does not shift the names,
// while a new enumerator has no spelling until a pair is added. "MiddleRight" gives the value 5,
// which AnchorAlongAxis splits into 5 % 3 = 2, so 1 along x, and 5 / 3 = 1, so 0.5 along y.
HS_ENUM_NAMES(TextAnchor, {"UpperLeft", TextAnchor::UpperLeft},
              {"UpperCenter", TextAnchor::UpperCenter}, {"UpperRight", TextAnchor::UpperRight},
              {"MiddleLeft", TextAnchor::MiddleLeft}, {"MiddleCenter", TextAnchor::MiddleCenter},
              {"MiddleRight", TextAnchor::MiddleRight}, {"LowerLeft", TextAnchor::LowerLeft},
              {"LowerCenter", TextAnchor::LowerCenter}, {"LowerRight", TextAnchor::LowerRight})
HS_ENUM_NAMES(FontFace, {"Regular", FontFace::Regular}, {"Display", FontFace::Display})
HS_ENUM_NAMES(Image::Type, {"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced},
              {"Filled", Image::Type::Filled})
HS_ENUM_NAMES(Image::FillMethod, {"Horizontal", Image::FillMethod::Horizontal},
              {"Vertical", Image::FillMethod::Vertical})
HS_ENUM_NAMES(Text::HorizontalWrapMode, {"Wrap", Text::HorizontalWrapMode::Wrap},
              {"Overflow", Text::HorizontalWrapMode::Overflow})
HS_ENUM_NAMES(Text::VerticalWrapMode, {"Truncate", Text::VerticalWrapMode::Truncate},
              {"Overflow", Text::VerticalWrapMode::Overflow})
HS_ENUM_NAMES(ContentSizeFitter::FitMode,
              {"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
              {"MinSize", ContentSizeFitter::FitMode::MinSize},
              {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize})
HS_ENUM_NAMES(CanvasScaler::ScaleMode,
              {"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
              {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize})
HS_ENUM_NAMES(CanvasScaler::ScreenMatchMode,
              {"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
              {"Expand", CanvasScaler::ScreenMatchMode::Expand},
              {"Shrink", CanvasScaler::ScreenMatchMode::Shrink})
HS_ENUM_NAMES(Canvas::RenderMode, {"ScreenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay},
              {"ScreenSpaceCamera", Canvas::RenderMode::ScreenSpaceCamera})
HS_ENUM_NAMES(Selectable::Transition, {"None", Selectable::Transition::None},
              {"ColorTint", Selectable::Transition::ColorTint})
HS_ENUM_NAMES(Toggle::ToggleTransition, {"None", Toggle::ToggleTransition::None},
              {"Fade", Toggle::ToggleTransition::Fade})
HS_ENUM_NAMES(Slider::Direction, {"LeftToRight", Slider::Direction::LeftToRight},
              {"RightToLeft", Slider::Direction::RightToLeft},
              {"BottomToTop", Slider::Direction::BottomToTop},
              {"TopToBottom", Slider::Direction::TopToBottom})
HS_ENUM_NAMES(ScrollRect::MovementType, {"Unrestricted", ScrollRect::MovementType::Unrestricted},
              {"Elastic", ScrollRect::MovementType::Elastic},
              {"Clamped", ScrollRect::MovementType::Clamped})
HS_ENUM_NAMES(InputField::ContentType, {"Standard", InputField::ContentType::Standard},
              {"IntegerNumber", InputField::ContentType::IntegerNumber},
              {"DecimalNumber", InputField::ContentType::DecimalNumber})
#undef HS_ENUM_NAMES

namespace {
// Reads the "sprite" key, which holds a source string or null. The image is changed only on the
// two paths that return true, so a refused value leaves the earlier sprite in place.
bool ReadImageSprite(Image& img, const Value& v, const FieldContext& ctx) {
  // Null is tested first because it would otherwise fail the string test below and be reported as
  // a wrong type.
  if (v.IsNull()) {
    img.sprite(nullptr);
    return true;
  }
  if (!v.IsString())
    return ctx.TypeError("a sprite source (\"shape:roundrect\", \"emoji:...\")", v);
  std::string why;
  if (!SpriteCache::IsValidSource(v.AsString(), &why)) {
    ctx.Error(why);
    return false;
  }
  img.spriteSource(v.AsString());
  return true;
}
}  // namespace

// Ties file keys to C++ code, one chain for each type. Record describes a value struct and Add a
// component; Field binds a key to a member or accessor, Custom to a reader function, and Method or
// MethodFn exposes a call by name. The key strings are part of the file format: renaming one
// breaks files that use it, while a C++ member can be renamed if its key stays. Base types are
// added before the types that name them in Base.
void RegisterUiComponents(ComponentRegistry& r) {
  r.Record<RectOffset>("RectOffset")
      .Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom);
  r.Record<ColorBlock>("ColorBlock")
      .Field("normalColor", &ColorBlock::normalColor)
      .Field("highlightedColor", &ColorBlock::highlightedColor)
      .Field("pressedColor", &ColorBlock::pressedColor)
      .Field("disabledColor", &ColorBlock::disabledColor)
      .Field("colorMultiplier", &ColorBlock::colorMultiplier)
      .Field("fadeDuration", &ColorBlock::fadeDuration);

  r.Add<RectTransform>()
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("offsetMin", &RectTransform::offsetMin)
      .Field("offsetMax", &RectTransform::offsetMax);
  r.Add<Canvas>()
      .Field("renderMode", &Canvas::renderMode)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("overrideSorting", &Canvas::overrideSorting);
  // The two mode keys take the spellings listed above, such as "ScaleWithScreenSize" and "Expand".
  // "MatchWidthOrHeight" is one of those modes, while "matchWidthOrHeight" in lower case is a key
  // of its own.
  r.Add<CanvasScaler>()
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  r.Add<CanvasGroup>()
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  // Has no keys, but the entry is what makes the type known to the registry.
  r.Add<RectMask2D>();
  // The "layoutPriority" key fills the member called priority. With "ignoreLayout" set,
  // UINodeList::InLayout leaves the object out of its parent's layout, though only while the
  // element is enabled.
  r.Add<LayoutElement>()
      .Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("minWidth", &LayoutElement::minWidth)
      .Field("minHeight", &LayoutElement::minHeight)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight)
      .Field("layoutPriority", &LayoutElement::priority);
  // The types that serve as a Base in this function are added with an explicit name string. A key
  // added to one of them is meant for the types that name it in Base, directly or through another
  // type.
  r.Add<LayoutGroup>("LayoutGroup")
      .Field("padding", &LayoutGroup::padding)
      .Field("childAlignment", &LayoutGroup::childAlignment);
  r.Add<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
      .Base<LayoutGroup>()
      .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
      .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
      .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
      .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
      .Field("childScaleWidth", &HorizontalOrVerticalLayoutGroup::childScaleWidth)
      .Field("childScaleHeight", &HorizontalOrVerticalLayoutGroup::childScaleHeight)
      .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
  // Neither direction adds a key of its own: "spacing" comes from HorizontalOrVerticalLayoutGroup,
  // and "padding" from one step further up, LayoutGroup.
  r.Add<VerticalLayoutGroup>().Base<HorizontalOrVerticalLayoutGroup>();
  r.Add<HorizontalLayoutGroup>().Base<HorizontalOrVerticalLayoutGroup>();
  r.Add<ContentSizeFitter>()
      .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);

  r.Add<Graphic>("Graphic")
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget);
  // The member called type is exposed as "imageType" because "type" in a component entry already
  // names the component: { "type": "Image", "imageType": "Sliced" }. "sprite" has a custom reader
  // since its text must be checked before it is set.
  r.Add<Image>()
      .Base<Graphic>()
      .Custom("sprite", ReadImageSprite)
      .Field("imageType", &Image::type)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillAmount", &Image::fillAmount)
      .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)
      .Method("SetNativeSize", &Image::SetNativeSize);
  // SetText takes a string as it is, since ToJson would wrap it in quotes. Other values become
  // their JSON text, so the number 12 shows as 12 and true as true.
  r.Add<Text>()
      .Base<Graphic>()
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
      .Field("resizeTextMinSize", &Text::resizeTextMinSize)
      .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("uppercase", &Text::uppercase)
      .Field("font", &Text::font)
      .MethodFn("SetText",
                [](Text& t, const Value& v) { t.text(v.IsString() ? v.AsString() : v.ToJson()); });

  // "targetGraphic" has a custom reader because the reference is reached through
  // targetGraphicRef() and not through a member pointer.
  r.Add<Selectable>("Selectable")
      .Field("interactable", &Selectable::interactable)
      .Field("transition", &Selectable::transition)
      .Field("colors", &Selectable::colors)
      .Custom("targetGraphic", [](Selectable& s, const Value& v, const FieldContext& ctx) {
        // Fills the Selectable's own reference in place and returns ReadField's result, so a
        // failed read is passed on to the caller.
        return ReadField(v, s.targetGraphicRef(), ctx);
      });
  r.Add<Button>()
      .Base<Selectable>()
      .Field("onClick", &Button::onClick)
      .Method("Press", &Button::Press);
  // "isOn" goes through the accessor, not the private isOn_, so a file value runs Set: true
  // matches the default and returns early, while false updates the graphic and notifies. SetIsOn
  // takes the same path, so calling it with the current state fires nothing, which ends the chain
  // when two toggles are bound to each other.
  r.Add<Toggle>()
      .Base<Selectable>()
      .Field("isOn", &Toggle::isOn)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Field("graphic", &Toggle::graphic)
      .Field("toggleTransition", &Toggle::toggleTransition)
      .MethodFn("SetIsOn", [](Toggle& t, const Value& v) { t.isOn(v.AsBool()); });
  // SetValue converts its argument to a float and hands it to the value accessor, the same name
  // the "value" key is bound to.
  r.Add<Slider>()
      .Base<Selectable>()
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::value)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("direction", &Slider::direction)
      .Field("onValueChanged", &Slider::onValueChanged)
      .MethodFn("SetValue", [](Slider& s, const Value& v) { s.value(v.AsFloat()); });
  r.Add<InputField>()
      .Base<Selectable>()
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("contentType", &InputField::contentType)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("caretBlinkRate", &InputField::caretBlinkRate)
      .Field("text", &InputField::text)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit);
  // Names no Base, so the shared Selectable keys such as "interactable" are not registered for it.
  r.Add<ScrollRect>()
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .Field("onValueChanged", &ScrollRect::onValueChanged)
      .Method("StopMovement", &ScrollRect::StopMovement);
  // "spacing" and "padding" are registered on GridView itself, as the chain names no Base; a
  // change to the layout groups' keys does not reach it. Its "horizontal" is likewise separate
  // from the ScrollRect key of the same name.
  r.Add<GridView>()
      .Field("scrollRect", &GridView::scrollRect)
      .Field("templates", &GridView::templates)
      .Field("horizontal", &GridView::horizontal)
      .Field("fixedCount", &GridView::fixedCount)
      .Field("cellSize", &GridView::cellSize)
      .Field("spacing", &GridView::spacing)
      .Field("padding", &GridView::padding);
  // Like RectMask2D, registered without keys.
  r.Add<GridViewItem>();
  r.Add<EventSystem>().Field("dragThreshold", &EventSystem::dragThreshold);
}

}  // namespace hs
