/*
 * Shows the win panel, slides its card in and leads on to the next level or the end card.
 * FinishLevel picks the text and starts the slide, Update moves the card, and Continue posts
 * InitLevel, whose handler puts everything back. `slide_` holds the seconds since the slide began,
 * or -1 when none is running.
 */
#include "game/content/VictoryStandIn.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/Localization.h"
#include "engine/render/TextMesh.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/level/EffectManager.h"

namespace hs {

namespace {
constexpr float kBelowScreen = 9.0f;  // world units under the card's place
}

void VictoryStandIn::Awake() {
  if (panel) panel->SetActive(false);
  if (endCard) endCard->SetActive(false);
  if (card) {
    // The home place must be read before a slide moves the card, as later positions are offsets
    // from it.
    cardHome_ = card->localPosition();
    haveHome_ = true;
  }
}

void VictoryStandIn::Update() {
  if (slide_ < 0 || !card || !haveHome_) return;
  slide_ += Time::unscaledDeltaTime();
  // Stays at 0 until `delay` has passed; the lower bound on slideTime prevents a division by zero.
  float u = Clamp01((slide_ - delay) / std::max(slideTime, 0.01f));
  // Ease out with a small overshoot.
  float k = 1 - (1 - u) * (1 - u) * (1 - 2.2f * u);
  // At u = 0, k is 0 and the card is 9 units down. At u = 0.5, k is 1 - 0.25 * -0.1 = 1.025, so it
  // sits 0.225 above home before settling back at u = 1.
  card->localPosition(cardHome_ - Vec3(0, kBelowScreen * (1 - k), 0));
  if (u >= 1) {
    card->localPosition(cardHome_);
    slide_ = -1;
  }
}

void VictoryStandIn::OnEnable() {
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->RegisterListener(EventID::FinishLevel,
                        EventHandler::Bind<&VictoryStandIn::OnFinishLevel>(this));
  bus->RegisterListener(EventID::InitLevel, EventHandler::Bind<&VictoryStandIn::OnInitLevel>(this));
  languageListener_ = Localization::AddOnLanguageChanged([this] { Refresh(); }, this);
}

void VictoryStandIn::OnDisable() {
  if (EventDispatcher* bus = EventDispatcher::InstanceIfAny()) {
    bus->RemoveListener(EventID::FinishLevel,
                        EventHandler::Bind<&VictoryStandIn::OnFinishLevel>(this));
    bus->RemoveListener(EventID::InitLevel, EventHandler::Bind<&VictoryStandIn::OnInitLevel>(this));
  }
  Localization::RemoveOnLanguageChanged(languageListener_);
  languageListener_ = 0;
}

void VictoryStandIn::OnFinishLevel(const EventPayload& payload) {
  // The level instance is named after its stage.
  Component* won = payload.AsComponent();
  key = won ? "Win_" + won->gameObject()->name() : std::string();
  Refresh();
  // The win moves the current stage on; when it could not, this was the last.
  DataManager* data = DataManager::InstanceIfAny();
  auto current = data ? data->CurrentStage() : nullptr;
  // If the current stage still bears the won level's name, there was no next one to move to.
  wonLast_ = won && current && current->name == won->gameObject()->name();
  if (panel) panel->SetActive(true);
  if (card && haveHome_) {
    card->localPosition(cardHome_ - Vec3(0, kBelowScreen, 0));
    slide_ = 0;
  }
  EffectManager::SpawnEfxWin();
}

void VictoryStandIn::OnInitLevel(const EventPayload&) {
  if (panel) panel->SetActive(false);
  if (endCard) endCard->SetActive(false);
  // A slide may still be under way, so the card is put home before the slide is cancelled.
  if (card && haveHome_) card->localPosition(cardHome_);
  slide_ = -1;
  if (EffectManager* fx = EffectManager::instance(); fx && fx->efxWin) fx->efxWin->SetActive(false);
}

void VictoryStandIn::Continue() {
  // Calls while the panel is hidden are ignored, so a repeated press cannot start another level.
  if (!panel || !panel->activeSelf()) return;
  // Without an end card, even the last win falls through to InitLevel.
  if (wonLast_ && endCard) {
    panel->SetActive(false);
    if (EffectManager* fx = EffectManager::instance(); fx && fx->efxWin)
      fx->efxWin->SetActive(false);
    endCard->SetActive(true);
    return;
  }
  EventDispatcher::Instance()->PostEvent(EventID::InitLevel);
}

void VictoryStandIn::Refresh() {
  if (winText) winText->text(key.empty() ? std::string() : Localization::Localize(key));
  if (endText) endText->text(Localization::Localize("EndCard"));
}

}  // namespace hs
