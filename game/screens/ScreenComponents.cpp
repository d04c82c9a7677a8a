/*
 * Tells the component registry which screen types exist and which of their members scene files can
 * reach by name. Each chain starts with a type, then gives its base, its fields and its callable
 * methods. The strings are the contract with the scene data: a C++ member can be renamed freely,
 * but changing its string breaks the scenes that use it. A new field meant to be set in a scene
 * needs a line here as well as in its class.
 */
#include "game/screens/ScreenComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/LanguageObj.h"
#include "game/screens/LocalizationSetup.h"
#include "game/screens/LocalizationText.h"
#include "game/screens/UIIngame.h"
#include "game/screens/UIPopupHint.h"
#include "game/screens/UIPopupInternet.h"
#include "game/screens/UIPopupLanguage.h"
#include "game/screens/UIPopupRate.h"
#include "game/screens/UIPopupVictory.h"
#include "game/screens/UISetting.h"
#include "game/screens/UISplash.h"
#include "game/services/InAppReviewClient.h"
#include "game/ui/UIBackKey.h"

namespace hs {

// UICore is named as a base but not added here, so its own registration has to come from
// elsewhere. A popup added through GameUIManager::AddPopup can bring its types in its row's
// components function instead of a chain here.
void RegisterScreenComponents(ComponentRegistry& r) {
  // The one screen here registered without UICore as its base.
  r.Add<UIIngame>()
      .Field("txtCurrentLevel", &UIIngame::txtCurrentLevel)
      .Field("txtQuestion", &UIIngame::txtQuestion)
      .Field("btnNext", &UIIngame::btnNext)
      .Field("btnHint", &UIIngame::btnHint)
      .Field("btnAddBrain", &UIIngame::btnAddBrain)
      .Field("btnHintNotBrain", &UIIngame::btnHintNotBrain)
      .Field("btnSetting", &UIIngame::btnSetting)
      .Field("txtBrainPoint", &UIIngame::txtBrainPoint)
      .Field("braintGroup", &UIIngame::braintGroup)
      .Field("txtHintCost", &UIIngame::txtHintCost)
      .Field("interval", &UIIngame::interval);
  r.Add<UIPopupVictory>()
      .Base<UICore>()
      .Field("btnNext", &UIPopupVictory::btnNext)
      .Field("btnAddBraindAds", &UIPopupVictory::btnAddBraindAds)
      .Field("txtVictory", &UIPopupVictory::txtVictory)
      .Field("txtAdReward", &UIPopupVictory::txtAdReward)
      .Field("card", &UIPopupVictory::card)
      .Field("cardDelay", &UIPopupVictory::cardDelay)
      .Field("cardSlideTime", &UIPopupVictory::cardSlideTime)
      .Field("endCard", &UIPopupVictory::endCard)
      .Field("btnEndCard", &UIPopupVictory::btnEndCard)
      .Method("Next", &UIPopupVictory::Next)
      .Method("HandleShowAdsAddBrainPoint", &UIPopupVictory::HandleShowAdsAddBrainPoint);
  r.Add<UIPopupHint>()
      .Base<UICore>()
      .Field("btnClose", &UIPopupHint::btnClose)
      .Field("txtVictory", &UIPopupHint::txtVictory)
      .Field("btnWatch", &UIPopupHint::btnWatch)
      .Field("txtWatch", &UIPopupHint::txtWatch);
  // A plain struct rather than a component, so it is a record with an explicit name. It describes
  // the entries of LanguageObj's listLanguage below.
  r.Record<LanguageData>("LanguageData")
      .Field("language", &LanguageData::language)
      .Field("spr", &LanguageData::spr);
  // index and stringLanguage are public too but left out, so a scene file cannot set them; Init
  // receives the index in code.
  r.Add<LanguageObj>()
      .Field("listLanguage", &LanguageObj::listLanguage)
      .Field("notSelected", &LanguageObj::notSelected)
      .Field("selected", &LanguageObj::selected)
      .Field("btn", &LanguageObj::btn)
      .Field("txt", &LanguageObj::txt)
      .Field("flag", &LanguageObj::flag)
      .Method("Press", &LanguageObj::Press);
  r.Add<UIPopupLanguage>()
      .Base<UICore>()
      .Field("btnBack", &UIPopupLanguage::btnBack)
      .Field("languageObj", &UIPopupLanguage::languageObj)
      .Field("languageGroup", &UIPopupLanguage::languageGroup)
      .Field("count", &UIPopupLanguage::count);
  r.Add<UISetting>()
      .Base<UICore>()
      .Field("btnBack", &UISetting::btnBack)
      .Field("btnLanguage", &UISetting::btnLanguage)
      .Field("btnHome", &UISetting::btnHome)
      .Field("txtAppVersion", &UISetting::txtAppVersion)
      .Field("languageObj", &UISetting::languageObj)
      .Field("currentLanguageImg", &UISetting::currentLanguageImg);
  r.Add<LocalizationText>()
      .Field("localizationID", &LocalizationText::localizationID)
      .Field("isUpper", &LocalizationText::isUpper)
      .Field("txtObj", &LocalizationText::txtObj)
      .Field("txtMeshObj", &LocalizationText::txtMeshObj);
  // No fields: the language comes from the stored preferences in Awake. SetLocalization is the
  // member wrapper around the static Choose, which is not registered.
  r.Add<LocalizationSetup>().Method("SetLocalization", &LocalizationSetup::SetLocalization);
  // Has nothing to set, but its type must still be known for a scene object to carry it.
  r.Add<InAppReviewClient>();
  r.Add<UIPopupRate>()
      .Base<UICore>()
      .Field("stars", &UIPopupRate::stars)
      .Field("spr", &UIPopupRate::spr)
      .Field("inAppReviewClient", &UIPopupRate::inAppReviewClient)
      .Method("Rate", &UIPopupRate::Rate);
  // GameUIManager's field of the same name is a UIAnimation, not this class, so the flow never
  // calls CheckInternet through it.
  r.Add<UIPopupInternet>()
      .Base<UICore>()
      .Field("btnRetry", &UIPopupInternet::btnRetry)
      .Method("CheckInternet", &UIPopupInternet::CheckInternet);
  // Lists anim on the class itself, which no other screen in this function does.
  r.Add<UISplash>()
      .Base<UICore>()
      .Field("sld", &UISplash::sld)
      .Field("anim", &UISplash::anim)
      .Field("listAsset", &UISplash::listAsset)
      .Field("interval", &UISplash::interval);
  r.Add<UIBackKey>();
}

}  // namespace hs
