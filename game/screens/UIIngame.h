#pragma once
// UIIngame: the HUD over every level: "LEVEL n", the localised question, the
// brain point balance, the paid hint (brain point mode) or the ad hint (ad
// mode), the earn-points button, a next button (kept hidden) and settings.
// It pays for hints, grants points for ads, asks for the end-of-level
// interstitial and reschedules the reminders when a level ends. A hint the
// player cannot afford stays pressable (its price turns red) and opens the
// hint popup's offer: it says what a hint costs and what an ad gives, and its
// watch button plays the earn ad, whose points then pay for the hint.
//
// Scene fields: txtCurrentLevel, txtQuestion, txtBrainPoint (Text); btnNext,
// btnHint, btnAddBrain, btnHintNotBrain, btnSetting (Button); braintGroup
// (object); txtHintCost (Text, optional: shows the hint's price).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/core/EventPayload.h"

namespace hs {

class Text;
class Button;
class UserData;

class UIIngame : public Component {
  HS_COMPONENT(UIIngame)

 public:
  Ref<Text> txtCurrentLevel;
  Ref<Text> txtQuestion;
  Ref<Button> btnNext;
  Ref<Button> btnHint;
  Ref<Button> btnAddBrain;
  Ref<Button> btnHintNotBrain;
  Ref<Button> btnSetting;
  Ref<Text> txtBrainPoint;
  Ref<GameObject> braintGroup;
  Ref<Text> txtHintCost;

  std::string interAdPosition;
  std::string currentHint;
  bool isFinish = false;
  bool isHintRemain = true;
  int brainPointAds = 75;
  int brainPointHint = 50;
  float interval = 1;
  float currentTime = 0;
  Tween nextShow;

  // The player record (null until the data is loaded).
  hs::UserData* userData() const;

  void Reset();
  void HandleBtnHintInteractable();
  void HandleBtnAdsInteractable();
  void HandleHint();
  void HandleHintWithoutAds();
  void HandleShowAdsAddBrainPoint();
  void AddBrainPoint();
  void OnSettingButton();
  void OnNextButton();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void DataManager_OnLoaded();
  void InitLevelHandler(const EventPayload&);
  void FinishLevelHandler(const EventPayload&);
  void LevelContentHandler(const EventPayload&);
  void HintRemainHandler(const EventPayload&);
  void AddBrainPointHandler(const EventPayload&);
  void ShowBalance();
  int CurrentLevel() const;
  // The earn button's ad; false when none was ready (nothing was asked).
  bool RequestBrainPointAd();
  // Not enough points for the hint: the hint popup offers the ad that earns them.
  void OfferBrainPoints();
  // The earn ad, whose points then pay for the hint; false when none was ready.
  bool WatchAdForHint();
  Color costColor_;
  bool costColorKept_ = false;
  bool dataLoaded_ = false;
  int languageListener_ = 0;
  // The level number the HUD shows; 0 before a level.
  int shownLevel_ = 0;
  // "LEVEL N" in the player's language.
  void ShowLevelNumber(int level);
};

}  // namespace hs
