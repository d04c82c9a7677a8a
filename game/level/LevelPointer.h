#pragma once
#include "engine/core/Application.h"
#include "engine/core/Math.h"

namespace hs {

// The pointer as the drawing and scratching kinds read it. The first finger
// drives mouse button 0 too, so press, hold and release read the same on every
// platform; only the position source differs: the first finger on a phone,
// the mouse while its button is held elsewhere. `position` (screen pixels) is
// left as it was when neither applies.
void TrackPointer(RuntimePlatform platform, Vec3& position);

// Screen pixels to the world through the main camera, or the default view
// when the scene has none; z is kept.
Vec3 PointerToWorld(Vec3 screen);

}  // namespace hs
