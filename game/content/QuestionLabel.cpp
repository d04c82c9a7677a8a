/*
 * Keeps a text mesh in step with the current stage and language. A LevelContent event rebuilds the
 * key, a language change leaves it alone, and both end in Refresh, which does the lookup.
 * Listeners live only between OnEnable and OnDisable.
 */
#include "game/content/QuestionLabel.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/render/TextMesh.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"

namespace hs {

void QuestionLabel::Awake() {
  if (!textMesh) textMesh = GetComponent<TextMesh>();
  // An empty language list means that no table has been loaded yet.
  if (Localization::Languages().empty()) {
    // Without its table the game would show keys for every text.
    if (!Localization::Read()) {
      Log::Error("[QuestionLabel] The game stops: its text table cannot be read");
      Application::Fail(1);
    }
  }
}

void QuestionLabel::OnEnable() {
  EventDispatcher::Instance()->RegisterListener(
      EventID::LevelContent, EventHandler::Bind<&QuestionLabel::OnLevelContent>(this));
  languageListener_ = Localization::AddOnLanguageChanged([this] { Refresh(); }, this);
  // A language change while disabled went unheard, so the kept key is looked up again.
  Refresh();
}

void QuestionLabel::OnDisable() {
  if (EventDispatcher* bus = EventDispatcher::InstanceIfAny())
    bus->RemoveListener(EventID::LevelContent,
                        EventHandler::Bind<&QuestionLabel::OnLevelContent>(this));
  Localization::RemoveOnLanguageChanged(languageListener_);
  languageListener_ = 0;
}

void QuestionLabel::OnLevelContent(const EventPayload&) {
  DataManager* data = DataManager::InstanceIfAny();
  auto stage = data ? data->CurrentStage() : nullptr;
  // Without a current stage the key is emptied, which blanks the label.
  key = stage ? "Text_" + stage->name : std::string();
  Refresh();
}

void QuestionLabel::Refresh() {
  if (!textMesh) return;
  textMesh->text(key.empty() ? std::string() : Localization::Localize(key));
}

}  // namespace hs
