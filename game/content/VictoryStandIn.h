#pragma once
// VictoryStandIn: until the victory popup exists, shows the won level's line
// ("Win_" + stage name) with a continue control over the finished level, so a
// player can go from level to level. FinishLevel shows the panel (and the win
// effect), InitLevel hides both; Continue posts InitLevel as the popup's
// continue button will.
//
// The card slides in from below the screen after `delay` seconds, so the
// level's punchline is seen first, and sits low so it does not cover it.
// After the last stage, Continue shows the end card instead of replaying it.
//
// Scene fields:
//   panel    object    shown on FinishLevel, hidden on InitLevel (starts hidden)
//   winText  TextMesh  where the win line goes
//   card     transform slid in to where it is authored (optional)
//   delay    number 0.5  seconds before the card moves
//   slideTime number 0.35 seconds the slide takes
//   endCard  object    shown by Continue after the last stage (optional)
//   endText  TextMesh  the end card's line (key "EndCard")
// Run time: key (the win line's key).
// Bindable methods: Continue.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/EventPayload.h"

namespace hs {

class TextMesh;

class VictoryStandIn : public Component {
  HS_COMPONENT(VictoryStandIn)

 public:
  Ref<GameObject> panel;
  Ref<TextMesh> winText;
  Ref<Transform> card;
  float delay = 0.5f;
  float slideTime = 0.35f;
  Ref<GameObject> endCard;
  Ref<TextMesh> endText;
  std::string key;

  // Starts the next level (the current stage, which the win moved on).
  void Continue();
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnFinishLevel(const EventPayload& payload);
  void OnInitLevel(const EventPayload&);
  int languageListener_ = 0;
  float slide_ = -1;  // seconds since the card was asked in; < 0 when resting
  Vec3 cardHome_;
  bool haveHome_ = false;
  bool wonLast_ = false;
};

}  // namespace hs
