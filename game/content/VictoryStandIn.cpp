#include "game/content/VictoryStandIn.h"

#include "engine/platform/Localization.h"
#include "engine/render/TextMesh.h"
#include "game/core/EventDispatcher.h"
#include "game/level/EffectManager.h"
#include "game/services/NotificationManager.h"

namespace hs {

void VictoryStandIn::Awake() {
  if (panel) panel->SetActive(false);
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
  if (panel) panel->SetActive(true);
  EffectManager::SpawnEfxWin();
  // The in-game HUD's level-end reminder call, until the HUD exists.
  NotificationManager::SetupLocalPush();
}

void VictoryStandIn::OnInitLevel(const EventPayload&) {
  if (panel) panel->SetActive(false);
  if (EffectManager* fx = EffectManager::instance(); fx && fx->efxWin) fx->efxWin->SetActive(false);
}

void VictoryStandIn::Continue() {
  if (!panel || !panel->activeSelf()) return;
  EventDispatcher::Instance()->PostEvent(EventID::InitLevel);
}

void VictoryStandIn::Refresh() {
  if (winText) winText->text(key.empty() ? std::string() : Localization::Localize(key));
}

}  // namespace hs
