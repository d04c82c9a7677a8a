/*
 * Runs the display shown during a level: the question, the level number, the point balance, and
 * the hint, ad, settings and next buttons. Events from the dispatcher update its state, and button
 * taps lead to spending points, asking for an ad or posting an event of their own. The balance
 * itself lives in the user record; changes are saved there and then announced with AddBrainPoint,
 * which brings the display up to date. The isFinish and isHintRemain flags decide whether a hint
 * can be asked for. Points and prices are usable only after DataManager_OnLoaded has copied them
 * from the configuration.
 */
#include "game/screens/UIIngame.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/EventDispatcher.h"
#include "game/core/TransformExtend.h"
#include "game/data/DataManager.h"
#include "game/screens/ScreenAds.h"
#include "game/screens/UIPopupHint.h"
#include "game/services/AnalyticsManager.h"

namespace hs {

// Stays null until this object has handled the loaded data, even if the DataManager already
// exists, so callers never pair a balance with prices not yet read.
hs::UserData* UIIngame::userData() const {
  DataManager* d = DataManager::InstanceIfAny();
  return dataLoaded_ && d ? d->UserData() : nullptr;
}

// Returns 0 when there is no stage; the language listener takes a level of 0 as nothing to redraw.
int UIIngame::CurrentLevel() const {
  DataManager* d = DataManager::InstanceIfAny();
  auto stage = d ? d->CurrentStage() : nullptr;
  return stage ? stage->level : 0;
}

void UIIngame::Awake() {
  DataManager::AddOnDataLoaded([this] { DataManager_OnLoaded(); }, this);
}

void UIIngame::OnEnable() {
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->RegisterListener(EventID::InitLevel, EventHandler::Bind<&UIIngame::InitLevelHandler>(this));
  bus->RegisterListener(EventID::FinishLevel,
                        EventHandler::Bind<&UIIngame::FinishLevelHandler>(this));
  bus->RegisterListener(EventID::LevelContent,
                        EventHandler::Bind<&UIIngame::LevelContentHandler>(this));
  bus->RegisterListener(EventID::HintRemain,
                        EventHandler::Bind<&UIIngame::HintRemainHandler>(this));
  bus->RegisterListener(EventID::AddBrainPoint,
                        EventHandler::Bind<&UIIngame::AddBrainPointHandler>(this));
}

// Takes back each registration made in OnEnable, with the same method and object, so that enabling
// again does not register a handler twice.
void UIIngame::OnDisable() {
  EventDispatcher* bus = EventDispatcher::InstanceIfAny();
  if (!bus) return;
  bus->RemoveListener(EventID::InitLevel, EventHandler::Bind<&UIIngame::InitLevelHandler>(this));
  bus->RemoveListener(EventID::FinishLevel,
                      EventHandler::Bind<&UIIngame::FinishLevelHandler>(this));
  bus->RemoveListener(EventID::LevelContent,
                      EventHandler::Bind<&UIIngame::LevelContentHandler>(this));
  bus->RemoveListener(EventID::HintRemain, EventHandler::Bind<&UIIngame::HintRemainHandler>(this));
  bus->RemoveListener(EventID::AddBrainPoint,
                      EventHandler::Bind<&UIIngame::AddBrainPointHandler>(this));
}

// The language listener lasts from Start to here, whereas the event listeners come and go with the
// enabled state.
void UIIngame::OnDestroy() {
  Localization::RemoveOnLanguageChanged(languageListener_);
  languageListener_ = 0;
}

void UIIngame::DataManager_OnLoaded() {
  DataManager* d = DataManager::InstanceIfAny();
  if (!d) return;
  // Must be set before the balance and the hint button are refreshed, since both reach the record
  // through userData().
  dataLoaded_ = true;
  const GameConfig& config = d->GameConfig();
  brainPointAds = config.brainPointAds;
  brainPointHint = config.brainPointHint;
  ShowBalance();
  HandleBtnHintInteractable();
  if (txtHintCost) txtHintCost->text(std::to_string(brainPointHint) + " 🧠");
  auto show = [](auto& ref, bool on) {
    if (ref) ref->gameObject()->SetActive(on);
  };
  // Only one way to a hint remains: bought with points, or paid for by an ad. In the second case
  // the whole points display goes too.
  if (config.isUseBrainPoint) {
    show(btnHintNotBrain, false);
  } else {
    show(btnHint, false);
    show(btnAddBrain, false);
    if (braintGroup) braintGroup->SetActive(false);
  }
}

void UIIngame::Start() {
  interAdPosition = "level_" + std::to_string(CurrentLevel());
  if (btnNext) btnNext->onClick.AddListener([this] { OnNextButton(); });
  if (btnHint)
    btnHint->onClick.AddListener([this] {
      SoundManager::Play("Button");
      HandleHint();
    });
  if (btnAddBrain)
    btnAddBrain->onClick.AddListener([this] {
      SoundManager::Play("Button");
      HandleShowAdsAddBrainPoint();
    });
  if (btnHintNotBrain)
    btnHintNotBrain->onClick.AddListener([this] {
      SoundManager::Play("Button");
      HandleHintWithoutAds();
    });
  if (btnSetting) btnSetting->onClick.AddListener([this] { OnSettingButton(); });
  Reset();
  // The question is kept as a key and the level as a number, so both can be written again in the
  // new language without waiting for a level event.
  languageListener_ = Localization::AddOnLanguageChanged(
      [this] {
        if (txtQuestion && !currentHint.empty())
          txtQuestion->text(Localization::Localize(currentHint));
        if (shownLevel_ > 0) ShowLevelNumber(shownLevel_);
      },
      this);
}

void UIIngame::Update() {
  currentTime += Time::deltaTime();
  if (currentTime >= interval) {
    // Subtracting the interval keeps the remainder, so the pace does not drift: with an interval
    // of 1, a total of 1.03 leaves 0.03.
    currentTime -= interval;
    HandleBtnAdsInteractable();
  }
}

// Puts the state back to an unfinished level with a hint to give. It runs at Start, on InitLevel
// and after the next button.
void UIIngame::Reset() {
  isFinish = false;
  isHintRemain = true;
  if (btnNext) btnNext->gameObject()->SetActive(false);
  if (userData()) HandleBtnHintInteractable();
}

void UIIngame::ShowBalance() {
  if (txtBrainPoint && userData()) txtBrainPoint->text(std::to_string(userData()->brainPoint()));
}

void UIIngame::HandleBtnHintInteractable() {
  hs::UserData* u = userData();
  // Short of points the button still answers: it offers the points.
  if (btnHint) btnHint->interactable(!isFinish && isHintRemain && u);
  if (txtHintCost) {
    // The scene's colour is kept once, before red is ever applied; otherwise red could be taken
    // for the normal colour.
    if (!costColorKept_) {
      costColor_ = txtHintCost->color();
      costColorKept_ = true;
    }
    // At a price of 20, a balance of 15 shows red and a balance of 20 the normal colour. Without
    // user data the price is never red.
    const bool short_ = u && u->brainPoint() < brainPointHint;
    txtHintCost->color(short_ ? Color{0.78f, 0.16f, 0.16f, 1} : costColor_);
  }
}

// Asked from Update at intervals, because an ad can become ready or run out without any event
// reaching this class.
void UIIngame::HandleBtnAdsInteractable() {
  if (btnAddBrain)
    btnAddBrain->interactable(!isFinish && (ScreenServices::VideoRewaredIsReady() ||
                                            ScreenServices::InterstitialIsReady()));
}

void UIIngame::InitLevelHandler(const EventPayload&) {
  interAdPosition = "level_" + std::to_string(CurrentLevel());
  Reset();
  ShowLevelNumber(CurrentLevel());
  ShowBalance();
  if (nextShow.IsActive()) nextShow.Kill();
}

void UIIngame::LevelContentHandler(const EventPayload&) {
  DataManager* d = DataManager::InstanceIfAny();
  auto stage = d ? d->CurrentStage() : nullptr;
  if (!stage) return;
  // A stage named "Bridge" uses the key "Text_Bridge". The key is kept even without a text object.
  currentHint = "Text_" + stage->name;
  if (txtQuestion) {
    txtQuestion->text(Localization::Localize(currentHint));
    txtQuestion->gameObject()->SetActive(true);
  }
  // The level number also shows when the first level arrives without an
  // InitLevel of its own (the start-up load).
  ShowLevelNumber(stage->level);
}

void UIIngame::ShowLevelNumber(int level) {
  shownLevel_ = level;
  if (!txtCurrentLevel) return;
  // English words without a table (a game whose table lacks the row).
  std::string label = Localization::HasKey("UI_LevelNumber")
                          ? Localization::Localize("UI_LevelNumber")
                          : std::string("LEVEL {0}");
  // The row may place the number anywhere: "LEVEL {0}" with 12 gives "LEVEL 12". A row without the
  // mark gets the number added at its end.
  size_t at = label.find("{0}");
  if (at != std::string::npos)
    label.replace(at, 3, std::to_string(level));
  else
    label += " " + std::to_string(level);
  txtCurrentLevel->text(label);
}

// The flag is raised first, so the hint button is already off when the ad is asked for. The ad
// position is the one stored at Start or by the last InitLevel.
void UIIngame::FinishLevelHandler(const EventPayload&) {
  isFinish = true;
  HandleBtnHintInteractable();
  ScreenAds::ShowInterFinish(interAdPosition, std::to_string(CurrentLevel()));
  ScreenServices::SetupLocalPush();
}

void UIIngame::HintRemainHandler(const EventPayload&) {
  isHintRemain = true;
  HandleBtnHintInteractable();
}

void UIIngame::AddBrainPointHandler(const EventPayload&) {
  ShowBalance();
  HandleBtnHintInteractable();
}

void UIIngame::HandleHint() {
  hs::UserData* u = userData();
  // These checks repeat the button's state because WatchAdForHint also calls this when an ad pays
  // out, perhaps after the level has ended. The points earned then simply stay in the balance.
  if (!u || isFinish || !isHintRemain) return;
  if (u->brainPoint() < brainPointHint) {
    OfferBrainPoints();
    return;
  }
  // The price is taken and saved before the hint is announced: 30 points at a price of 20 leave
  // 10.
  u->brainPoint(u->brainPoint() - brainPointHint);
  if (DataManager* d = DataManager::InstanceIfAny()) d->Save();
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->PostEvent(EventID::AddBrainPoint);
  bus->PostEvent(EventID::ShowHint);
  // No further hint can be bought until HintRemain arrives or Reset runs.
  isHintRemain = false;
  HandleBtnHintInteractable();
  AnalyticsManager::LogFields(
      {{"EventName", std::string("level_hint")}, {"Level", std::to_string(CurrentLevel())}});
}

// Asks for an ad despite its name, and posts ShowHint as the reward. No points are credited or
// spent.
void UIIngame::HandleHintWithoutAds() {
  Ref<UIIngame> self(this);
  ScreenAds::RequestReward(
      "hint_" + std::to_string(CurrentLevel()), std::to_string(CurrentLevel()),
      [] { EventDispatcher::Instance()->PostEvent(EventID::ShowHint); },
      [self] {
        if (self) self->HandleBtnHintInteractable();
      });
}

// Short of points the hint popup says why an ad would play (a hint's price,
// an ad's points) and plays it only when asked; the points it earns then pay
// for the hint the player asked for, which takes the offer's place.
void UIIngame::OfferBrainPoints() {
  Scene* s = scene();
  UIPopupHint* popup = s ? s->FindObjectOfType<UIPopupHint>(true) : nullptr;
  Ref<UIIngame> self(this);
  if (popup) {
    Ref<UIPopupHint> shown(popup);
    // The callback runs later, when the player answers, so both the display and the popup are held
    // by Ref and checked. If no ad can be requested, the popup gets the shake.
    popup->ShowOffer(brainPointHint, brainPointAds, [self, shown] {
      if (self && !self->WatchAdForHint() && shown) shown->ShakeWatch();
    });
    return;
  }
  // Without a popup in the scene the ad is requested straight away.
  if (WatchAdForHint()) return;
  // No ad to offer yet: point at where the points come from.
  if (!btnAddBrain) return;
  tween::Complete(btnAddBrain->transform());  // a shake under way ends where it began
  TransformExtend::DoShakeScreen(btnAddBrain->transform(), 0.4f, 14.f, 0, {});
}

bool UIIngame::WatchAdForHint() {
  Ref<UIIngame> self(this);
  return ScreenAds::RequestReward(
      "add_brain_point", std::to_string(CurrentLevel()),
      [self] {
        if (!self) return;
        // The points must be credited before HandleHint checks the balance. If they are still too
        // few, the offer comes again: 5 points plus 20 from the ad do not meet a price of 50.
        self->AddBrainPoint();
        self->HandleHint();
      },
      [self] {
        if (self) self->HandleBtnHintInteractable();
      });
}

void UIIngame::HandleShowAdsAddBrainPoint() { RequestBrainPointAd(); }

// Uses the same placement as WatchAdForHint but only credits the points, since the player asked
// for points and not for a hint.
bool UIIngame::RequestBrainPointAd() {
  Ref<UIIngame> self(this);
  return ScreenAds::RequestReward(
      "add_brain_point", std::to_string(CurrentLevel()),
      [self] {
        if (self) self->AddBrainPoint();
      },
      [self] {
        if (self) self->HandleBtnHintInteractable();
      });
}

// Saved before the event goes out, so listeners hear of a balance that has already been handed to
// the save.
void UIIngame::AddBrainPoint() {
  hs::UserData* u = userData();
  if (!u) return;
  u->brainPoint(u->brainPoint() + brainPointAds);
  if (DataManager* d = DataManager::InstanceIfAny()) d->Save();
  EventDispatcher::Instance()->PostEvent(EventID::AddBrainPoint);
}

void UIIngame::OnSettingButton() {
  SoundManager::Play("Button");
  // After the level is finished a tap still clicks but opens nothing.
  if (isFinish) return;
  if (Scene* s = scene())
    if (GameObject* pencil = s->Find("Pencil")) pencil->SetActive(false);
  EventDispatcher::Instance()->PostEvent(EventID::ShowSetting);
}

// InitLevelHandler runs Reset as well. Repeating it does no harm, because it sets fixed values and
// derives the button state from them.
void UIIngame::OnNextButton() {
  EventDispatcher::Instance()->PostEvent(EventID::InitLevel);
  Reset();
}

}  // namespace hs
