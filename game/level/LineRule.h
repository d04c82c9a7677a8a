#pragma once
// LineRule: on the root of a line-drawing level piece, says what a good stroke is.
// Only a level carrying one is drawn on at all. ShapeDetect judges each
// finished stroke by the current level's rule: a good stroke is the right
// answer, any other is a wrong answer.
//
// Piece fields (all optional; an empty reference sets no condition):
//   requireHint  bool true    the stroke must pass over a collider tagged "Hint"
//   forbidWall   bool true    the stroke must not touch a collider tagged "Wall"
//   minLength    number 0     shortest stroke (world units) that counts at all;
//                             shorter ones (taps) are ignored, neither pass nor wrong
//   maxLength    number 0     longest stroke that can pass (0: no limit); a longer
//                             one is a wrong answer (a frog's tongue goes straight)
//   start        object       the stroke must begin within nearRadius of it
//   end          object       the stroke must end within nearRadius of it
//   nearRadius   number 1.0   world units, for start and end
//   bothWays     bool false   a stroke from the end back to the start counts too (a
//                             washing line between two poles has no direction)
//   runner       object       after a good stroke it runs along the drawn path in
//                             runTime seconds; the win sequence follows
//   runTime      number 1.2   seconds
//   wrongAction  event list   invoked on each refused stroke: the scene answers it
//                             (a clip on a skeleton), as a tempting wrong drop does
#include "engine/assets/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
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
  float maxLength = 0;
  Ref<Transform> start;
  Ref<Transform> end;
  float nearRadius = 1.0f;
  bool bothWays = false;
  Ref<Transform> runner;
  float runTime = 1.2f;
  Action wrongAction;

  // Whether a stroke of this length may pass at all.
  bool FitsLength(float length) const { return maxLength <= 0 || length <= maxLength; }

  // Whether a finished stroke with these flags solves the level.
  bool Passes(bool touchHint, bool touchWall) const {
    return (!requireHint || touchHint) && (!forbidWall || !touchWall);
  }
  // The same with where the stroke began and ended (world points).
  bool Passes(bool touchHint, bool touchWall, Vec2 first, Vec2 last) const {
    if (!Passes(touchHint, touchWall)) return false;
    return (Near(start.get(), first) && Near(end.get(), last)) ||
           (bothWays && Near(start.get(), last) && Near(end.get(), first));
  }

 private:
  bool Near(const Transform* t, Vec2 p) const {
    return !t || Vec2::Distance(t->position().xy(), p) <= nearRadius;
  }
};

}  // namespace hs
