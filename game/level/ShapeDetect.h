#pragma once
// ShapeDetect: free-hand line drawing with a trailing pencil (a component of the
// game scene). It draws only while the current level carries a LineRule, and
// never from a press that picked up an item (a draggable, the magnifier) or a
// UI control. A finished stroke is judged by that rule: a good one keeps the
// line while the rule's runner runs along it, then answers the level right
// (its win sequence ends in OnCheckLevelPass with a CheckData payload); a bad
// one posts IngameWarning true.
//
// Scene fields: lineTemplate (object with a LineRenderer, copied for each line),
// pencil (object).
// Run time: currentLine, virtualKeyPosition, fingerPositions, lineRenderer, drawArea
// (the whole screen, taken again whenever the screen size changes), DefaultZ (9), isDrawing,
// canDraw, isFinishGame, internetConnection, interpolationFramesCount (45), elapsedFrames,
// touchHint, touchWall. Suspended while the level list is open, from FinishLevel to the next
// InitLevel, and while the last InternetConnection payload was false.
#include <cstdint>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"
#include "game/core/EventPayload.h"
#include "game/level/CheckData.h"

namespace hs {

class LineRenderer;
class Level;
class LineRule;

class ShapeDetect : public Component {
  HS_COMPONENT(ShapeDetect)

 public:
  Ref<GameObject> lineTemplate;
  Ref<GameObject> pencil;
  Ref<GameObject> currentLine;
  Vec3 virtualKeyPosition;
  std::vector<Vec2> fingerPositions;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  Ref<LineRenderer> lineRenderer;
  Rect drawArea;
  float DefaultZ = 9;
  bool isDrawing = false;
  bool canDraw = true;
  bool isFinishGame = false;
  bool internetConnection = true;
  int32_t interpolationFramesCount = 45;
  int32_t elapsedFrames = 0;
  bool touchHint = false;
  bool touchWall = false;

  // The level whose LineRule judges strokes (taken from InitLevelInfo).
  Ref<Level> currentLevel;

  void CreateLine();
  void UpdateLine();
  void CheckTouch();
  void DetectShape();
  // A good stroke's runner is on its way (no new strokes meanwhile).
  bool isRunning() const { return running_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void OnShowListLevel(const EventPayload&);
  void OnHideListLevel(const EventPayload&) { canDraw = true; }
  void OnFinishLevel(const EventPayload&) { isFinishGame = true; }
  void OnInitLevel(const EventPayload&) { isFinishGame = false; }
  void OnInitLevelInfo(const EventPayload& payload);
  void OnInternetConnection(const EventPayload& payload) {
    internetConnection = payload.AsBool(true);
  }
  // The current level's rule, when the level is live and has one.
  LineRule* ActiveRule() const;
  // The press went to an item that moves or to a UI control, not to the picture.
  bool PressTakenByItem() const;
  bool ItemHeld() const;
  // Drops the stroke in progress without judging it.
  void CancelStroke();
  void ClearLine();
  // The finger positions of the stroke, in the world.
  std::vector<Vec2> WorldPath() const;
  Routine RunThenWin(Ref<Level> level, Ref<Transform> runner, float runTime, std::vector<Vec2> path,
                     CheckData data);

  bool running_ = false;
  int screenWidth_ = 0, screenHeight_ = 0;
};

}  // namespace hs
