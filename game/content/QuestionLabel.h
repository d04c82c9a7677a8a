#pragma once
// QuestionLabel: keeps the current level's question ("Text_" + stage name) on a
// world TextMesh, re-localised on every LevelContent and language change. The
// game scene shows it near the top until the in-game HUD takes the question
// over. Loads the localisation table when nothing has loaded it yet.
//
// Scene fields: textMesh (TextMesh; the one on this object when not set).
// Run time: key (the key shown).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/EventPayload.h"

namespace hs {

class TextMesh;

class QuestionLabel : public Component {
  HS_COMPONENT(QuestionLabel)

 public:
  Ref<TextMesh> textMesh;
  std::string key;

  // Shows Localize(key) (nothing while the key is empty).
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLevelContent(const EventPayload&);
  int languageListener_ = 0;
};

}  // namespace hs
