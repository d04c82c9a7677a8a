#pragma once
// LineRule: on the root of a line-drawing level piece, says what a good stroke is.
// ShapeDetect judges each finished stroke by the current level's rule: a good
// stroke is a pass, any other is a wrong answer. A level without a LineRule
// takes no strokes as answers.
//
// Piece fields:
//   requireHint  bool true    the stroke must pass over a collider tagged "Hint"
//   forbidWall   bool true    the stroke must not touch a collider tagged "Wall"
//   minLength    number 0     shortest stroke (world units) that counts at all;
//                             shorter ones (taps) are ignored, neither pass nor wrong
//   start        object path  where a stroke begins (within nearRadius of it)
//   end          object path  where a stroke ends (within nearRadius of it)
//   nearRadius   number 1.0   how close to start and end counts
//   runner       object path  what runs along the drawn path after a good stroke
//   runTime      number 1.2   seconds the runner takes
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/level/CheckData.h"

namespace hs {

class LineRule : public Component {
  HS_COMPONENT(LineRule)

 public:
  bool requireHint = true;
  bool forbidWall = true;
  float minLength = 0;
  Ref<Transform> start;
  Ref<Transform> end;
  float nearRadius = 1.0f;
  Ref<Transform> runner;
  float runTime = 1.2f;

  // Whether a finished stroke with these flags solves the level.
  bool Passes(bool touchHint, bool touchWall) const {
    return (!requireHint || touchHint) && (!forbidWall || !touchWall);
  }
};

}  // namespace hs
