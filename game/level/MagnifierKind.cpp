// The MAGNIFIER kind: LevelMagnifier, a glass whose lens shows what the picture hides.
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/LayerMask.h"
#include "game/level/DragDrop.h"
#include "game/level/LevelKind.h"
#include "game/level/LevelMagnifier.h"

namespace hs {
namespace {

void RegisterMagnifierLevel(ComponentRegistry& r) {
  // Base<Level> supplies inherited fields such as listTarget and showAnim. currentInterval can be
  // authored too: starting at 1.0 with interval 1.3, the first lens test comes after about 0.3
  // seconds instead of 1.3.
  r.Add<LevelMagnifier>()
      .Base<Level>()
      .Field("glass", &LevelMagnifier::glass)
      .Field("magnifier", &LevelMagnifier::magnifier)
      .Field("targetLayer", &LevelMagnifier::targetLayer)
      .Field("interval", &LevelMagnifier::interval)
      .Field("currentInterval", &LevelMagnifier::currentInterval)
      .Field("magnifierScaleUp", &LevelMagnifier::magnifierScaleUp)
      .Field("magnifierScale", &LevelMagnifier::magnifierScale);
}

}  // namespace

// No extra test is passed, because LevelMagnifier's own type name already sets this kind apart.
LevelKind MagnifierLevelKind() {
  return {"MAGNIFIER", LevelType::MAGNIFIER, LevelMagnifier::kTypeName, nullptr,
          &RegisterMagnifierLevel};
}

}  // namespace hs
