#pragma once
// ShapeDetect: free-hand line drawing with a trailing pencil (a component of the
// game scene). A finished stroke is judged by the current level's LineRule: a
// good one posts OnCheckLevelPass with a CheckData payload, a bad one posts
// IngameWarning true.
//
// Scene fields: lineTemplate (object with a LineRenderer, copied for each line),
// pencil (object).
// Run time: currentLine, virtualKeyPosition, fingerPositions, lineRenderer, drawArea,
// DefaultZ (9), isDrawing, canDraw, isFinishGame, internetConnection,
// interpolationFramesCount (45), elapsedFrames, touchHint, touchWall.
// Suspended while the level list is open, from FinishLevel to the next InitLevel,
// and while the last InternetConnection payload was false.
#include <cstdint>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Rect.h"
#include "game/core/EventPayload.h"

namespace hs {

class LineRenderer;
class Level;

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
};

}  // namespace hs
