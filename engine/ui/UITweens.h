#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"

namespace hs {

class RectTransform;
class CanvasGroup;
class Graphic;

// UI shortcuts of the tween library; each tween takes the component it moves
// as its target, so tween::Kill / Complete on that component reach it.
namespace tween {

Tween AnchorPos(RectTransform* rect, Vec2 to, float duration);
Tween AnchorPosX(RectTransform* rect, float to, float duration);
Tween AnchorPosY(RectTransform* rect, float to, float duration);
Tween SizeDelta(RectTransform* rect, Vec2 to, float duration);
// Opacity of a canvas group.
Tween Fade(CanvasGroup* group, float to, float duration);
// Colour, or only the alpha, of an image or a text.
Tween ColorTo(Graphic* graphic, Color to, float duration);
Tween Fade(Graphic* graphic, float alpha, float duration);

}  // namespace tween
}  // namespace hs
