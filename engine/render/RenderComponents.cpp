// File fields of the render components (see engine/assets/ComponentRegistry.h).
#include "engine/render/RenderComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace hs {

// Pairs each enumerator with the text that names it. List() builds its table on the first call and
// returns a reference to that one static vector, so the result stays valid after the call.
template <>
struct EnumNames<SpriteMaskInteraction> {
  static constexpr bool kDefined = true;
  static const std::vector<std::pair<const char*, SpriteMaskInteraction>>& List() {
    static const std::vector<std::pair<const char*, SpriteMaskInteraction>> l = {
        {"None", SpriteMaskInteraction::None},
        {"VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask},
        {"VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask},
    };
    return l;
  }
};

template <>
struct EnumNames<SpriteDrawMode> {
  static constexpr bool kDefined = true;
  static const std::vector<std::pair<const char*, SpriteDrawMode>>& List() {
    static const std::vector<std::pair<const char*, SpriteDrawMode>> l = {
        {"Simple", SpriteDrawMode::Simple},
        {"Sliced", SpriteDrawMode::Sliced},
    };
    return l;
  }
};

template <>
struct EnumNames<TextAlignment> {
  static constexpr bool kDefined = true;
  static const std::vector<std::pair<const char*, TextAlignment>>& List() {
    static const std::vector<std::pair<const char*, TextAlignment>> l = {
        {"Left", TextAlignment::Left},
        {"Center", TextAlignment::Center},
        {"Right", TextAlignment::Right},
    };
    return l;
  }
};

namespace {

// Adds the fields of the Renderer base, which the sprite, line and text types below pick up
// through Base<Renderer>(). "order" and "sortingOrder" lead to the same setter, so they are two
// names for one value.
void RendererFields(TypeBuilder<Renderer> t) {
  t.Custom("sortingLayer",
           [](Renderer& r, const Value& v, const FieldContext& ctx) {
             if (!v.IsString()) return ctx.TypeError("a sorting layer name", v);
             // The name is checked before the setter runs, so an unknown layer leaves the renderer
             // on the layer it had.
             if (!SortingLayer::Exists(v.AsString())) {
               std::string names;
               // The separator is left out while the list is still empty, so layers A and B give
               // "A, B".
               for (const auto& n : SortingLayer::layers())
                 names += (names.empty() ? "" : ", ") + n;
               ctx.Error("unknown sorting layer \"" + v.AsString() + "\" (one of " + names + ")");
               return false;
             }
             r.sortingLayerName(v.AsString());
             return true;
           })
      .Field("order", &Renderer::sortingOrder)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("maskInteraction", &Renderer::maskInteraction);
}

// Null clears the sprite, a string names a new source, and anything else is a type error. The
// source is validated before it is set, so a rejected string leaves the current sprite in place.
bool ReadSprite(SpriteRenderer& s, const Value& v, const FieldContext& ctx) {
  if (v.IsNull()) {
    s.sprite(nullptr);
    return true;
  }
  if (!v.IsString())
    return ctx.TypeError("a sprite source (\"emoji:...\", \"shape:circle\"...)", v);
  std::string why;
  if (!SpriteCache::IsValidSource(v.AsString(), &why)) {
    ctx.Error(why);
    return false;
  }
  s.spriteSource(v.AsString());
  return true;
}

// A single number is taken as a height and goes to the one-float setter; a pair sets width and
// height together.
bool ReadSize(SpriteRenderer& s, const Value& v, const FieldContext& ctx) {
  if (v.IsNumber()) {
    s.size(v.AsFloat());
    return true;
  }
  Vec2 wh;
  // The length is tested first, so [1, 2, 3] never reaches the Vec2 reader and ends in the type
  // error below.
  if (v.IsArray() && v.size() == 2 && FieldTraits<Vec2>::Read(v, wh, ctx)) {
    s.size(wh);
    return true;
  }
  return ctx.TypeError("a height or [width, height] in world units", v);
}

// Replaces only the alpha of the colour the component holds at that moment, by reading the colour,
// changing it and setting it back. A colour set afterwards brings its own alpha. Works for a
// component with a color() getter and setter.
template <class C>
bool ReadAlpha(C& c, const Value& v, const FieldContext& ctx) {
  if (!v.IsNumber()) return ctx.TypeError("a number from 0 to 1", v);
  Color col = c.color();
  // Numbers out of range are clamped, not refused: 1.5 becomes 1 and -0.2 becomes 0.
  col.a = Clamp01(v.AsFloat());
  c.color(col);
  return true;
}

}  // namespace

// Renderer has a pure virtual Draw, so its own entry serves as the base of the concrete types and
// not as something to create.
void RegisterRenderComponents(ComponentRegistry& r) {
  // Shared by every renderer (files inherit fields along the base chain).
  RendererFields(r.Add<Renderer>());
  {
    // The casts select the setter, since names such as color are shared with a getter.
    auto t = r.Add<SpriteRenderer>().Base<Renderer>();
    t.Custom("sprite", ReadSprite)
        .Custom("size", ReadSize)
        .Field("color", static_cast<void (SpriteRenderer::*)(Color)>(&SpriteRenderer::color))
        .Custom("alpha", ReadAlpha<SpriteRenderer>)
        .Field("flipX", static_cast<void (SpriteRenderer::*)(bool)>(&SpriteRenderer::flipX))
        .Field("flipY", static_cast<void (SpriteRenderer::*)(bool)>(&SpriteRenderer::flipY))
        .Field("drawMode",
               static_cast<void (SpriteRenderer::*)(SpriteDrawMode)>(&SpriteRenderer::drawMode));
  }
  {
    auto t = r.Add<LineRenderer>().Base<Renderer>();
    t.Custom("positions",
             [](LineRenderer& l, const Value& v, const FieldContext& ctx) {
               // The points are read into a local list first, so a list that fails to read leaves
               // the line's points untouched.
               std::vector<Vec3> pts;
               if (!FieldTraits<std::vector<Vec3>>::Read(v, pts, ctx)) return false;
               l.SetPositions(std::move(pts));
               return true;
             })
        .Field("width", &LineRenderer::width)
        .Field("startWidth", static_cast<void (LineRenderer::*)(float)>(&LineRenderer::startWidth))
        .Field("endWidth", static_cast<void (LineRenderer::*)(float)>(&LineRenderer::endWidth))
        .Field("widthMultiplier",
               static_cast<void (LineRenderer::*)(float)>(&LineRenderer::widthMultiplier))
        .Field("color", &LineRenderer::color)
        .Field("startColor", static_cast<void (LineRenderer::*)(Color)>(&LineRenderer::startColor))
        .Field("endColor", static_cast<void (LineRenderer::*)(Color)>(&LineRenderer::endColor))
        .Field("useWorldSpace",
               static_cast<void (LineRenderer::*)(bool)>(&LineRenderer::useWorldSpace))
        .Field("loop", static_cast<void (LineRenderer::*)(bool)>(&LineRenderer::loop))
        .Field("roundJoins", static_cast<void (LineRenderer::*)(bool)>(&LineRenderer::roundJoins));
  }
  {
    auto t = r.Add<TextMesh>().Base<Renderer>();
    t.Field("text", static_cast<void (TextMesh::*)(std::string)>(&TextMesh::text))
        .Field("fontSize", static_cast<void (TextMesh::*)(int)>(&TextMesh::fontSize))
        .Field("characterSize", static_cast<void (TextMesh::*)(float)>(&TextMesh::characterSize))
        .Field("color", static_cast<void (TextMesh::*)(Color)>(&TextMesh::color))
        .Custom("alpha", ReadAlpha<TextMesh>)
        .Field("alignment", static_cast<void (TextMesh::*)(TextAlignment)>(&TextMesh::alignment))
        .Field("wrapWidth", static_cast<void (TextMesh::*)(float)>(&TextMesh::wrapWidth))
        .Field("pivot", static_cast<void (TextMesh::*)(Vec2)>(&TextMesh::pivot));
  }
  // Masks and cameras are added without the Renderer base, so they take none of the sorting or
  // mask fields. A mask whose radius is not above 0 is passed over by SceneRenderer::DrawWorld.
  r.Add<SpriteMask>()
      .Field("radius", static_cast<void (SpriteMask::*)(float)>(&SpriteMask::radius))
      .Field("segments", static_cast<void (SpriteMask::*)(int)>(&SpriteMask::segments));
  r.Add<Camera>()
      .Field("orthographicSize", static_cast<void (Camera::*)(float)>(&Camera::orthographicSize))
      .Field("backgroundColor", static_cast<void (Camera::*)(Color)>(&Camera::backgroundColor));
}

}  // namespace hs
