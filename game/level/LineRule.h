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
#include "engine/core/Component.h"
#include "game/level/CheckData.h"

namespace hs {

class LineRule : public Component {
  HS_COMPONENT(LineRule)

 public:
  bool requireHint = true;
  bool forbidWall = true;
  float minLength = 0;

  // Whether a finished stroke with these flags solves the level.
  bool Passes(bool touchHint, bool touchWall) const {
    return (!requireHint || touchHint) && (!forbidWall || !touchWall);
  }
};

}  // namespace hs
