/*
 * Tells the component registry which scene-data names set which members of the UI components, and
 * which methods a scene can call by name. The enum tables come first because a template
 * specialisation has to be declared before the first use that would instantiate it. Toast icons go
 * through a reader of their own, which turns a source string into a sprite. The names here are a
 * contract with the scene files: renaming one breaks the scenes that use it.
 */
#include "game/ui/UiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UICore.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIToast.h"
#include "game/ui/UIToggle.h"

namespace hs {

// Pairs each state with its spelling in scene data. The text is written out by hand, so a new
// enumerator needs a new row here to have a name.
template <>
struct EnumNames<UIAnimStatus> {
  static constexpr bool kDefined = true;
  static const std::vector<std::pair<const char*, UIAnimStatus>>& List() {
    // A local static is built on the first call and lives until the program ends, so the reference
    // returned below stays valid.
    static const std::vector<std::pair<const char*, UIAnimStatus>> l = {
        {"IsHide", UIAnimStatus::IsHide},
        {"IsAnimationShow", UIAnimStatus::IsAnimationShow},
        {"IsAnimationHide", UIAnimStatus::IsAnimationHide},
        {"IsShow", UIAnimStatus::IsShow}};
    return l;
  }
};
template <>
struct EnumNames<UIAnimation::Type> {
  static constexpr bool kDefined = true;
  static const std::vector<std::pair<const char*, UIAnimation::Type>>& List() {
    using T = UIAnimation::Type;
    // The strings equal the enumerators' own names, and the same five words serve both directions:
    // "SlideIn" and "FadeIn" sit in one list with "SlideOut" and "FadeOut", so the table itself
    // does not stop a scene from giving an out type to animationIn.
    static const std::vector<std::pair<const char*, T>> l = {{"None", T::None},
                                                             {"SlideIn", T::SlideIn},
                                                             {"SlideOut", T::SlideOut},
                                                             {"FadeIn", T::FadeIn},
                                                             {"FadeOut", T::FadeOut}};
    return l;
  }
};
template <>
struct EnumNames<UIAnimation::MovePosition> {
  static constexpr bool kDefined = true;
  static const std::vector<std::pair<const char*, UIAnimation::MovePosition>>& List() {
    using P = UIAnimation::MovePosition;
    // Pairs are matched by name and not by position, so the rows may be reordered without changing
    // what a scene means.
    static const std::vector<std::pair<const char*, P>> l = {
        {"ParentPosition", P::ParentPosition},     {"LocalPosition", P::LocalPosition},
        {"TopScreenEdge", P::TopScreenEdge},       {"RightScreenEdge", P::RightScreenEdge},
        {"BottomScreenEdge", P::BottomScreenEdge}, {"LeftScreenEdge", P::LeftScreenEdge}};
    return l;
  }
};
template <>
struct EnumNames<UIAnimation::NavigationType> {
  static constexpr bool kDefined = true;
  static const std::vector<std::pair<const char*, UIAnimation::NavigationType>>& List() {
    using N = UIAnimation::NavigationType;
    // "None" also appears in the table for UIAnimation::Type; the two do not clash because each
    // enum has its own specialisation.
    static const std::vector<std::pair<const char*, N>> l = {{"None", N::None},
                                                             {"Screen", N::Screen},
                                                             {"Menu", N::Menu},
                                                             {"Popup", N::Popup},
                                                             {"Toast", N::Toast}};
    return l;
  }
};

namespace {
// Toast icons are sprite sources in scene data.
template <std::shared_ptr<Sprite> UIToast::*Member>
bool ReadIcon(UIToast& t, const Value& v, const FieldContext& ctx) {
  // An explicit null is valid input and clears the icon, so it returns true; it is not treated as
  // a wrong type.
  if (v.IsNull()) {
    t.*Member = nullptr;
    return true;
  }
  if (!v.IsString()) return ctx.TypeError("a sprite source", v);
  std::string why;
  // The source is checked before the cache is asked for it. On a bad source the reason goes to the
  // loader's errors and the member keeps its former value.
  if (!SpriteCache::IsValidSource(v.AsString(), &why)) {
    ctx.Error(why);
    return false;
  }
  t.*Member = SpriteCache::Get(v.AsString());
  return true;
}
}  // namespace

// Field binds a name straight to a member, Custom hands the value to a reader function, and Method
// and MethodFn expose calls. MethodFn is used where the binding's argument must be converted or
// dropped before the call.
void RegisterGameUiComponents(ComponentRegistry& r) {
  // The three m_ events are registered twice, under the member's name and a shorter one such as
  // "OnStart"; both write the same member, so a scene should use one of them. Show passes false
  // when its argument is not a bool, and the cast on Hide picks the overload without parameters.
  r.Add<UIAnimation>()
      .Field("navigation", &UIAnimation::navigation)
      .Field("dontPlayWithParent", &UIAnimation::dontPlayWithParent)
      .Field("hideAtStart", &UIAnimation::hideAtStart)
      .Field("hideAtEnd", &UIAnimation::hideAtEnd)
      .Field("animationAtStart", &UIAnimation::animationAtStart)
      .Field("status", &UIAnimation::status)
      .Field("OnStatusChanged", &UIAnimation::OnStatusChanged)
      .Field("animationIn", &UIAnimation::animationIn)
      .Field("startPos", &UIAnimation::startPos)
      .Field("timeAnimationIn", &UIAnimation::timeAnimationIn)
      .Field("timeDelayIn", &UIAnimation::timeDelayIn)
      .Field("m_StartEvent", &UIAnimation::m_StartEvent)
      .Field("OnStart", &UIAnimation::m_StartEvent)
      .Field("m_ShowCompletedEvent", &UIAnimation::m_ShowCompletedEvent)
      .Field("OnShowCompleted", &UIAnimation::m_ShowCompletedEvent)
      .Field("animationOut", &UIAnimation::animationOut)
      .Field("endPos", &UIAnimation::endPos)
      .Field("timeAnimationOut", &UIAnimation::timeAnimationOut)
      .Field("timeDelayOut", &UIAnimation::timeDelayOut)
      .Field("m_HideCompletedEvent", &UIAnimation::m_HideCompletedEvent)
      .Field("OnHideCompleted", &UIAnimation::m_HideCompletedEvent)
      .Field("rectTransform", &UIAnimation::rectTransform)
      .Field("canvasGroup", &UIAnimation::canvasGroup)
      .MethodFn("Show", [](UIAnimation& a, const Value& v) { a.Show(v.AsBool(false)); })
      .Method("Hide", static_cast<void (UIAnimation::*)()>(&UIAnimation::Hide));
  // Show is wrapped in a lambda that drops the binding's argument, so a value given in the scene
  // has no effect on it.
  r.Add<UICore>("UICore")
      .Field("anim", &UICore::anim)
      .MethodFn("Show", [](UICore& c, const Value&) { c.Show(); })
      .Method("Hide", &UICore::Hide);
  // OpenUrl is called on the class, so the instance named by the binding plays no part; Feedback
  // does run on that instance. Both take their argument as a string.
  r.Add<UIManager>()
      .Field("canvasScaler", &UIManager::canvasScaler)
      .Field("uiContainer", &UIManager::uiContainer)
      .Field("bundleVersion", &UIManager::bundleVersion)
      .Field("versionBuildTexts", &UIManager::versionBuildTexts)
      .Field("appIdDROI", &UIManager::appIdDROI)
      .Field("appIdIOS", &UIManager::appIdIOS)
      .Field("email", &UIManager::email)
      .Field("emailCC", &UIManager::emailCC)
      .Field("androidList", &UIManager::androidList)
      .Field("iOSList", &UIManager::iOSList)
      .Field("OnSizeChanged", &UIManager::OnSizeChanged)
      .Field("scaleRatioTransform", &UIManager::scaleRatioTransform)
      .MethodFn("OpenUrl", [](UIManager&, const Value& v) { UIManager::OpenUrl(v.AsString()); })
      .MethodFn("Feedback", [](UIManager& m, const Value& v) { m.Feedback(v.AsString()); });
  // The scene name "ShowNotice" calls the member Show(mes) on the bound toast, not the static
  // function of that name. The icons use ReadIcon because the scene holds a string while the
  // member is a shared sprite; the member pointer is a template argument, so one reader body
  // serves all five.
  r.Add<UIToast>()
      .Field("mainTransform", &UIToast::mainTransform)
      .Field("contentTransform", &UIToast::contentTransform)
      .Field("contentStartPos", &UIToast::contentStartPos)
      .Field("contents", &UIToast::contents)
      .Field("horizontalLayoutGroup", &UIToast::horizontalLayoutGroup)
      .Field("closeButton", &UIToast::closeButton)
      .Field("message", &UIToast::message)
      .Field("maxLengthToSplit", &UIToast::maxLengthToSplit)
      .Field("deActive", &UIToast::deActive)
      .Field("iconImage", &UIToast::iconImage)
      .Custom("iconLoading", ReadIcon<&UIToast::iconLoading>)
      .Custom("iconNotification", ReadIcon<&UIToast::iconNotification>)
      .Custom("iconError", ReadIcon<&UIToast::iconError>)
      .Custom("iconUnlock", ReadIcon<&UIToast::iconUnlock>)
      .Custom("iconTip", ReadIcon<&UIToast::iconTip>)
      .Field("soundNotification", &UIToast::soundNotification)
      .Field("soundError", &UIToast::soundError)
      .Field("soundUnlock", &UIToast::soundUnlock)
      .Field("grids", &UIToast::grids)
      .MethodFn("ShowNotice", [](UIToast& t, const Value& v) { t.Show(v.AsString()); })
      .Method("Close", &UIToast::Close);
  // A scene may leave out "toggle", since Awake then looks for one on the same object, and may
  // leave out either look, since ShowLooks tests both before use.
  r.Add<UIToggle>()
      .Field("toggle", &UIToggle::toggle)
      .Field("status", &UIToggle::status)
      .Field("keyOn", &UIToggle::keyOn)
      .Field("keyOff", &UIToggle::keyOff)
      .Field("autoSaveLoad", &UIToggle::autoSaveLoad)
      .Field("toggleOn", &UIToggle::toggleOn)
      .Field("toggleOff", &UIToggle::toggleOff);
}

}  // namespace hs
