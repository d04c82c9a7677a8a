/*
 * Registers the scratch surface with its fields and two methods under their names. The size gets a
 * reader of its own because it takes two shapes of value.
 */
#include "engine/scratch/ScratchComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/scratch/ScratchSurface.h"

namespace hs {
namespace {

// "size": a height (square) or [width, height].
bool ReadScratchSize(ScratchSurface& s, const Value& v, const FieldContext& ctx) {
  if (v.IsNumber()) {
    // A plain 2 gives a cover of 2 x 2 units.
    s.size(v.AsFloat());
    return true;
  }
  Vec2 wh;
  // A value that cannot be read leaves the size as it was.
  if (!ReadField(v, wh, ctx)) return false;
  s.size(wh);
  return true;
}

}  // namespace

void RegisterScratchComponents(ComponentRegistry& r) {
  r.Add<ScratchSurface>()
      .Base<Renderer>()
      .Field("sprite", &ScratchSurface::spriteSource)
      .Custom("size", &ReadScratchSize)
      .Field("color", &ScratchSurface::color)
      .Field("brushRadius", &ScratchSurface::brushRadius)
      .Field("resolution", &ScratchSurface::resolution)
      .Field("input", &ScratchSurface::InputEnabled)
      .Method("Clear", &ScratchSurface::Clear)
      .Method("ResetCover", &ScratchSurface::ResetCover);
}

}  // namespace hs
