#pragma once
// VictoryStandIn: until the victory popup exists, shows the won level's line
// ("Win_" + stage name) with a continue control over the finished level, so a
// player can go from level to level. FinishLevel shows the panel (and the win
// effect), InitLevel hides both; Continue posts InitLevel as the popup's
// continue button will.
//
// Scene fields:
//   panel    object    shown on FinishLevel, hidden on InitLevel (starts hidden)
//   winText  TextMesh  where the win line goes
// Run time: key (the win line's key).
// Bindable methods: Continue.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/EventPayload.h"

namespace hs {

class TextMesh;

class VictoryStandIn : public Component {
  HS_COMPONENT(VictoryStandIn)

 public:
  Ref<GameObject> panel;
  Ref<TextMesh> winText;
  std::string key;

  // Starts the next level (the current stage, which the win moved on).
  void Continue();
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFinishLevel(const EventPayload& payload);
  void OnInitLevel(const EventPayload&);
  int languageListener_ = 0;
};

}  // namespace hs
