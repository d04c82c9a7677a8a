#include "engine/render/SdlRenderBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace hs {
namespace {

// The device copy of a texture, with reduced copies for strong downscaling
// (the software renderer samples the nearest texel only). `opaque` and
// `uniform` describe the pixels as last uploaded whole: opaque textures are
// drawn without blending, and a texture of one colour (a plain rectangle) is
// drawn as a fill.
struct SdlNative final : Texture2D::Native {
  SDL_Texture* tex = nullptr;
  int w = 0, h = 0;
  bool opaque = false;
  bool uniform = false;
  Color32 colour;            // of every pixel when uniform
  std::weak_ptr<int> alive;  // expires with the renderer, which frees its textures itself
  std::vector<std::shared_ptr<Texture2D>> cpuMips;
  std::vector<SDL_Texture*> mips;
  // Version of the source pixels the reduced copies were made from; Level() drops them when it no
  // longer matches.
  uint64_t mipVersion = 0;

  // SDL_DestroyRenderer frees the renderer's textures, so once the token has expired these
  // pointers dangle and are only forgotten, not destroyed a second time.
  void DropMips() {
    if (!alive.expired())
      for (SDL_Texture* m : mips) SDL_DestroyTexture(m);
    mips.clear();
    cpuMips.clear();
  }
  ~SdlNative() override {
    DropMips();
    if (!alive.expired() && tex) SDL_DestroyTexture(tex);
  }
};

// Rounds to the nearest step instead of cutting off: 0.5 gives 127.5 and so 128.
Uint8 To8(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f)); }

// Device textures use the frame's own pixel format: the software renderer
// then stretches and copies them straight, without converting every pixel
// through an intermediate surface on every draw.
constexpr Uint32 kDeviceFormat = SDL_PIXELFORMAT_ARGB8888;

// Uploads a rectangle of RGBA rows (`pitch` bytes apart) in the device format.
void UpdateRect(SDL_Texture* tex, const SDL_Rect* r, int w, int h, const uint8_t* rgba, int pitch) {
  // Kept between calls, so that repeated uploads reuse the memory. RGBA32 means the bytes R, G, B,
  // A in memory order on any machine, while ARGB8888 is a packed 32-bit value, hence the
  // conversion.
  thread_local std::vector<uint8_t> converted;
  converted.resize(static_cast<size_t>(w) * h * 4);
  if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rgba, pitch, kDeviceFormat, converted.data(),
                        w * 4) == 0)
    SDL_UpdateTexture(tex, r, converted.data(), w * 4);
}

// Returns null when SDL cannot make the texture. Upload() then skips the draw, and Level() settles
// for the copies it already has.
SDL_Texture* MakeStatic(SDL_Renderer* r, const Texture2D& t) {
  SDL_Texture* tex =
      SDL_CreateTexture(r, kDeviceFormat, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  UpdateRect(tex, nullptr, t.width(), t.height(), t.pixels().data(), t.width() * 4);
  return tex;
}

// Whether every pixel is opaque, and whether every pixel is the same.
void Analyse(const Texture2D& t, SdlNative& n) {
  const std::vector<uint8_t>& p = t.pixels();
  // Both flags start true and are disproved pixel by pixel; a texture without pixels is neither.
  n.opaque = n.uniform = !p.empty();
  if (p.size() < 4) return;
  uint32_t first;
  std::memcpy(&first, p.data(), 4);
  // Stops as soon as both flags have fallen. With pixels (255, 0, 0, 255) and (255, 0, 0, 128) the
  // second one clears both: its alpha is not 255 and it differs from the first.
  for (size_t i = 0; i + 4 <= p.size() && (n.opaque || n.uniform); i += 4) {
    if (p[i + 3] != 255) n.opaque = false;
    uint32_t v;
    std::memcpy(&v, p.data() + i, 4);
    if (v != first) n.uniform = false;
  }
  n.colour = {p[0], p[1], p[2], p[3]};
}

// A copy the software renderer would scale, made once at the size it is
// drawn: the same linear stretch SDL makes into a temporary surface on every
// such copy, kept, so later frames take the plain blit (and allocate
// nothing). A stretch that comes out one opaque colour is drawn as a fill.
struct Stretched {
  uint64_t version = 0;  // of the texture (versions are unique across textures)
  int level = 0;         // reduced copy
  SDL_Rect src{};
  int w = 0, h = 0;
  long lastFrame = 0;
  SDL_Texture* tex = nullptr;  // null until asked for in two frames, and when uniform
  bool uniform = false;        // every stretched pixel `colour`, opaque
  Color32 colour;
  bool made = false;
};

// Kept stretches: at most this many bytes, each dropped a second after its
// last use.
constexpr size_t kStretchBudget = size_t{16} << 20;
constexpr long kStretchFrames = 60;

}  // namespace

struct SdlRenderBackend::Impl {
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // offscreen only
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* frame = nullptr;
  SDL_Texture* layer = nullptr;
  // What the frame in progress is drawn onto: the frame texture, the kept
  // backdrop, or null for the output itself.
  SDL_Texture* canvas = nullptr;
  bool lastInFrame = false;  // the last frame was drawn into `frame`
  // The output keeps its pixels once presented (a software renderer's
  // surface; the page, read within the frame's task), so frames without
  // layers can be drawn straight onto it.
  bool straight = false;
  bool software = false;
  std::vector<Stretched> stretched;
  size_t stretchedBytes = 0;
  long frameCount = 0;
  bool expectLayers = false;  // for the next frame only
  Color clear;
  // The picture under a popup, kept between frames.
  SDL_Texture* kept = nullptr;
  uint64_t keptId = 0;
  bool keptDrawn = false;
  bool inBackdrop = false;
  SDL_Texture* canvasOutside = nullptr;  // the canvas the backdrop goes onto
  std::vector<uint8_t> readBack;
  // Size of the picture being drawn, and the height every y flip uses, so it has to be current
  // before anything is drawn.
  int frameW = 0, frameH = 0;
  bool targets = true;
  bool warnedTargets = false;
  bool inLayer = false;
  bool layerInto = false;
  SDL_Rect layerRect{};  // the kept part of the frame, top-left origin
  bool clipOn = false;
  SDL_Rect clip{};
  // Only its lifetime matters, not its value: device copies hold it weakly to tell whether their
  // renderer still exists.
  std::shared_ptr<int> alive = std::make_shared<int>(0);
  std::vector<SDL_Vertex> verts;
  std::vector<int> shifted;
  std::string name;

  ~Impl() { Destroy(); }
  void Destroy() {
    alive.reset();
    DropTargets();
    DropStretched();
    if (renderer) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
    if (surface) SDL_FreeSurface(surface);
    surface = nullptr;
  }

  void DropStretched() {
    for (Stretched& e : stretched)
      if (e.tex) SDL_DestroyTexture(e.tex);
    stretched.clear();
    stretchedBytes = 0;
  }

  // Stretches unused for a second go.
  void AgeStretched() {
    size_t keep = 0;
    for (Stretched& e : stretched) {
      if (frameCount - e.lastFrame > kStretchFrames) {
        if (e.tex) {
          SDL_DestroyTexture(e.tex);
          stretchedBytes -= static_cast<size_t>(e.w) * e.h * 4;
        }
        continue;
      }
      stretched[keep++] = e;
    }
    stretched.resize(keep);
  }

  // The kept stretch of `src` of `level` (the texture's pixels: `pixels`)
  // to w x h, made on the second frame it is asked for; null until then.
  const Stretched* Stretch(const Texture2D& pixels, uint64_t version, int level,
                           const SDL_Rect& src, int w, int h) {
    Stretched* e = nullptr;
    for (Stretched& c : stretched)
      if (c.version == version && c.level == level && c.w == w && c.h == h && c.src.x == src.x &&
          c.src.y == src.y && c.src.w == src.w && c.src.h == src.h) {
        e = &c;
        break;
      }
    if (!e) {
      Stretched fresh;
      fresh.version = version;
      fresh.level = level;
      fresh.src = src;
      fresh.w = w;
      fresh.h = h;
      fresh.lastFrame = frameCount;
      stretched.push_back(fresh);
      return nullptr;
    }
    const bool again = e->lastFrame != frameCount;
    e->lastFrame = frameCount;
    if (e->made) return e;
    if (!again) return nullptr;
    const size_t bytes = static_cast<size_t>(w) * h * 4;
    if (stretchedBytes + bytes > kStretchBudget) return nullptr;
    e->made = true;
    const int pw = pixels.width(), ph = pixels.height();
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, kDeviceFormat);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kDeviceFormat);
    SDL_Rect whole{0, 0, w, h};
    SDL_Rect part = src;
    bool ok = from && to &&
              SDL_ConvertPixels(pw, ph, SDL_PIXELFORMAT_RGBA32, pixels.pixels().data(), pw * 4,
                                kDeviceFormat, from->pixels, from->pitch) == 0 &&
              SDL_SoftStretchLinear(from, &part, to, &whole) == 0;
    if (ok) {
      const auto* row0 = static_cast<const Uint32*>(to->pixels);
      const Uint32 first = row0[0];
      bool same = (first >> 24) == 255;
      for (int y = 0; y < h && same; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(to->pixels) +
                                                          y * to->pitch);
        for (int x = 0; x < w && same; ++x) same = row[x] == first;
      }
      if (same) {
        e->uniform = true;
        e->colour = {static_cast<uint8_t>(first >> 16), static_cast<uint8_t>(first >> 8),
                     static_cast<uint8_t>(first), 255};
      } else {
        e->tex = SDL_CreateTexture(renderer, kDeviceFormat, SDL_TEXTUREACCESS_STATIC, w, h);
      }
      if (e->tex) {
        SDL_UpdateTexture(e->tex, nullptr, to->pixels, to->pitch);
        stretchedBytes += bytes;
      }
    }
    if (from) SDL_FreeSurface(from);
    if (to) SDL_FreeSurface(to);
    return e;
  }

  void DropTargets() {
    for (SDL_Texture** t : {&frame, &layer, &kept}) {
      if (*t) SDL_DestroyTexture(*t);
      *t = nullptr;
    }
    canvas = canvasOutside = nullptr;
    keptDrawn = inBackdrop = false;
  }

  bool Init(std::string* error) {
    alive = std::make_shared<int>(0);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) name = std::string("sdl-") + info.name;
    software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
#ifdef __EMSCRIPTEN__
    straight = true;
#else
    straight = software;
#endif
    targets = SDL_RenderTargetSupported(renderer) == SDL_TRUE;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    (void)error;
    return true;
  }

  void OutputSize(int& w, int& h) const {
    if (surface) {
      w = surface->w;
      h = surface->h;
    } else if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
      w = h = 1;
    }
  }

  // Without blending, a copy of this texture replaces the pixels beneath it, alpha included. The
  // layer and the final copy to the output both rely on that.
  SDL_Texture* MakeTarget(int w, int h) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    return t;
  }

  // Follows the output's size; the textures of another size go.
  void Measure() {
    int w, h;
    OutputSize(w, h);
    if (w == frameW && h == frameH) return;
    DropTargets();
    frameW = w;
    frameH = h;
  }

  bool EnsureTargets() {
    if (!targets) return false;
    Measure();
    if (frame) return true;
    frame = MakeTarget(frameW, frameH);
    if (!frame) {
      Log::Warning(std::string("Render: no target textures (") + SDL_GetError() +
                   "); masks draw unmasked");
      targets = false;
      return false;
    }
    return true;
  }

  // Needed again after a switch of render target as well, since SDL does not carry the clip over
  // to a texture target.
  void ApplyClip() { SDL_RenderSetClipRect(renderer, clipOn ? &clip : nullptr); }

  // Returns the device copy of a texture, brought up to date, or null when none can be made. The
  // slot holds one copy, so a texture drawn by two backends in turn is uploaded anew at each
  // change of backend.
  SdlNative* Upload(const Texture2D* t) {
    auto& slot = t->native();
    auto* n = dynamic_cast<SdlNative*>(slot.get());
    // The owner alone is not enough: Resize() keeps this Impl but replaces its renderer, and only
    // the token tells the old textures from the new.
    bool mine = n && n->owner == this && !n->alive.expired() && n->alive.lock() == alive;
    if (!mine || n->w != t->width() || n->h != t->height() || !n->tex) {
      auto fresh = std::make_unique<SdlNative>();
      fresh->owner = this;
      fresh->alive = alive;
      fresh->w = t->width();
      fresh->h = t->height();
      fresh->tex = MakeStatic(renderer, *t);
      fresh->version = t->version();
      Analyse(*t, *fresh);
      // The full upload already contains whatever change was pending.
      t->TakeDirty();
      n = fresh.get();
      slot = std::move(fresh);
      if (!n->tex) return nullptr;
    } else if (n->version != t->version()) {
      Texture2D::DirtyRect d = t->TakeDirty();
      // A new version with an empty rectangle is taken as a change of the whole image.
      if (d.w <= 0) d = {0, 0, t->width(), t->height()};
      SDL_Rect r{d.x, d.y, d.w, d.h};
      // First byte of the changed area; rows stay a full image width apart. In an image 64 wide,
      // the area at (3, 2) starts at (2 * 64 + 3) * 4 = 524.
      const uint8_t* px = t->pixels().data() + (static_cast<size_t>(d.y) * t->width() + d.x) * 4;
      UpdateRect(n->tex, &r, d.w, d.h, px, t->width() * 4);
      n->version = t->version();
      // Only the whole image says what it is made of.
      if (d.x == 0 && d.y == 0 && d.w == t->width() && d.h == t->height())
        Analyse(*t, *n);
      else
        n->opaque = n->uniform = false;
    }
    return n;
  }

  // The reduced copy that best fits `scale` texels per pixel.
  SDL_Texture* Level(const Texture2D* t, SdlNative* n, float scale) {
    // Each level halves the size, so below two texels per pixel the full image is used. A scale of
    // 5 gives floor(log2 5) = 2, the quarter-size copy, stored at index 1.
    if (scale < 2.f) return n->tex;
    int level = static_cast<int>(std::floor(std::log2(scale)));
    if (n->mipVersion != t->version()) {
      n->DropMips();
      n->mipVersion = t->version();
    }
    // Levels are made on demand, each from the one before, and kept for later draws. The chain
    // ends at one texel or at a failed texture.
    while (static_cast<int>(n->mips.size()) < level) {
      const Texture2D& prev = n->cpuMips.empty() ? *t : *n->cpuMips.back();
      if (prev.width() < 2 && prev.height() < 2) break;
      auto half = prev.HalfSize();
      SDL_Texture* m = MakeStatic(renderer, *half);
      if (!m) break;
      n->cpuMips.push_back(half);
      n->mips.push_back(m);
    }
    if (n->mips.empty()) return n->tex;
    // When the chain is shorter than the level asked for, its smallest copy serves.
    return n->mips[std::min(level, static_cast<int>(n->mips.size())) - 1];
  }

  // Takes corners in the order bottom-left, top-left, top-right, bottom-right. Sides may be off by
  // less than a thousandth of a pixel; the last two tests turn away mirrored and empty quads.
  static bool Upright(const Vec2 c[4]) {
    auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    return same(c[0].x, c[1].x) && same(c[2].x, c[3].x) && same(c[0].y, c[3].y) &&
           same(c[1].y, c[2].y) && c[3].x > c[0].x && c[1].y > c[0].y;
  }

  // Triangles through SDL's rasteriser; `shift` is added to every index
  // (a run cut out of a longer batch).
  void Geometry(const Texture2D* texture, const RenderVertex* vertices, int vertexCount,
                const int* indices, int indexCount, int shift) {
    SDL_Texture* tex = nullptr;
    if (texture) {
      SdlNative* n = Upload(texture);
      if (!n) return;
      // Texels per output pixel, from the first triangle.
      int i0 = indices ? indices[0] + shift : 0, i1 = indices ? indices[1] + shift : 1,
          i2 = indices ? indices[2] + shift : 2;
      float scale = 1;
      if (vertexCount >= 3 && (!indices || indexCount >= 3)) {
        const RenderVertex &a = vertices[i0], &b = vertices[i1], &c = vertices[i2];
        // Both values are twice a triangle's area, so the factor cancels, and the root turns the
        // area ratio into a length ratio. A 64x64 texture shown whole at 16x16 gives 4096 / 256 =
        // 16 and a scale of 4. A triangle with almost no area keeps scale 1.
        float pa = std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                             (c.position.x - a.position.x) * (b.position.y - a.position.y));
        float ta = std::fabs((b.uv.x - a.uv.x) * (c.uv.y - a.uv.y) -
                             (c.uv.x - a.uv.x) * (b.uv.y - a.uv.y)) *
                   texture->width() * texture->height();
        if (pa > 1e-3f) scale = std::sqrt(ta / pa);
      }
      // Texture coordinates run from 0 to 1, so the same vertices fit whichever level is chosen.
      tex = Level(texture, n, scale);
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    } else {
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    ToSdl(vertices, vertexCount);
    // The caller's indices are const, so the shifted ones go to a scratch list. A run starting at
    // the third quad has indices from 8 up, and a shift of -8 makes them start at 0.
    if (shift != 0 && indices) {
      shifted.assign(indices, indices + indexCount);
      for (int& i : shifted) i += shift;
      indices = shifted.data();
    }
    SDL_RenderGeometry(renderer, tex, verts.data(), vertexCount, indices, indices ? indexCount : 0);
  }

  // A plain colour over whole pixels; without blending when opaque.
  void Fill(const SDL_FRect& dst, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    if (a == 0) return;
    SDL_SetRenderDrawBlendMode(renderer, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_RenderFillRectF(renderer, &dst);
  }

  // An upright quad (corners as DrawQuad takes them). Plain colour and
  // one-colour textures are fills; opaque textures are copied without
  // blending; only flipped ones take the slower copy that can flip.
  void Rect(const Texture2D* texture, const Vec2 c[4], float u0, float v0, float u1, float v1,
            Color color) {
    const float h = static_cast<float>(frameH);
    // Whole-pixel edges, so that neighbours (9-slice cells) meet without a seam
    // on renderers that round each rectangle on its own.
    float left = std::round(c[0].x), right = std::round(c[3].x);
    float top = std::round(h - c[1].y), bottom = std::round(h - c[0].y);
    if (right <= left || bottom <= top) return;
    SDL_FRect dst{left, top, right - left, bottom - top};
    if (!texture) {
      Fill(dst, To8(color.r), To8(color.g), To8(color.b), To8(color.a));
      return;
    }
    SdlNative* n = Upload(texture);
    if (!n) return;
    if (n->uniform) {
      auto mul = [](float tint, uint8_t texel) {
        return static_cast<Uint8>(std::lround(Clamp01(tint) * texel));
      };
      Fill(dst, mul(color.r, n->colour.r), mul(color.g, n->colour.g), mul(color.b, n->colour.b),
           mul(color.a, n->colour.a));
      return;
    }
    int flip = SDL_FLIP_NONE;
    if (u0 > u1) {
      std::swap(u0, u1);
      flip |= SDL_FLIP_HORIZONTAL;
    }
    if (v0 > v1) {
      std::swap(v0, v1);
      flip |= SDL_FLIP_VERTICAL;
    }
    float texW = (u1 - u0) * texture->width(), texH = (v1 - v0) * texture->height();
    float scale = std::sqrt(std::max(1e-6f, texW * texH / std::max(1e-6f, dst.w * dst.h)));
    SDL_Texture* tex = Level(texture, n, scale);
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    float sx = u0 * tw, sy = v0 * th, sw = (u1 - u0) * tw, sh = (v1 - v0) * th;
    if (flip == SDL_FLIP_NONE && !ClipToFrame(dst, sx, sy, sw, sh)) return;
    SDL_Rect src{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
                 static_cast<int>(std::lround(sx + sw)) - static_cast<int>(std::lround(sx)),
                 static_cast<int>(std::lround(sy + sh)) - static_cast<int>(std::lround(sy))};
    if (src.w <= 0 || src.h <= 0) return;
    Uint8 a = To8(color.a);
    if (a == 0) return;
    bool tinted = To8(color.r) != 255 || To8(color.g) != 255 || To8(color.b) != 255 || a != 255;
    if (flip == SDL_FLIP_NONE && software && StretchedCopy(texture, n, tex, src, dst, color))
      return;
    SDL_SetTextureBlendMode(tex, n->opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (tinted) {
      SDL_SetTextureColorMod(tex, To8(color.r), To8(color.g), To8(color.b));
      SDL_SetTextureAlphaMod(tex, a);
    }
    if (flip == SDL_FLIP_NONE)
      SDL_RenderCopyF(renderer, tex, &src, &dst);
    else
      SDL_RenderCopyExF(renderer, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    if (tinted) {
      SDL_SetTextureColorMod(tex, 255, 255, 255);
      SDL_SetTextureAlphaMod(tex, 255);
    }
  }

  // A scaled copy on the software renderer through its kept stretch: a
  // plain blit with the same blending and tint, or a fill where the stretch
  // is one opaque colour and stays opaque. False when it is to be drawn the
  // usual way (not scaled, cut by the clip, or not kept yet).
  bool StretchedCopy(const Texture2D* texture, SdlNative* n, SDL_Texture* tex, const SDL_Rect& src,
                     const SDL_FRect& dst, Color color) {
    // The software renderer takes whole pixels, as Rect has made them.
    SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                static_cast<int>(dst.h)};
    if (to.w <= 0 || to.h <= 0 || (src.w == to.w && src.h == to.h)) return false;
    // A cut copy is scaled in proportion to the part left: only whole ones
    // (the clip in force, a layer's included).
    if (SDL_RenderIsClipEnabled(renderer)) {
      SDL_Rect in, both;
      SDL_RenderGetClipRect(renderer, &in);
      if (!SDL_IntersectRect(&in, &to, &both) || both.w != to.w || both.h != to.h) return false;
    }
    int level = 0;
    const Texture2D* pixels = texture;
    if (tex != n->tex) {
      for (size_t i = 0; i < n->mips.size(); ++i)
        if (n->mips[i] == tex) {
          level = static_cast<int>(i) + 1;
          pixels = n->cpuMips[i].get();
        }
      if (level == 0) return false;
    }
    const Stretched* e = Stretch(*pixels, texture->version(), level, src, to.w, to.h);
    if (!e || (!e->tex && !e->uniform)) return false;
    const Uint8 r = To8(color.r), g = To8(color.g), b = To8(color.b), a = To8(color.a);
    const bool tinted = r != 255 || g != 255 || b != 255 || a != 255;
    // One colour drawn see-through is left to SDL (its blend is not a fill's).
    if (e->uniform && a != 255) return false;
    if (e->uniform) {
      // What the blit would give: the colour modulated as SDL does, opaque.
      auto mod = [tinted](uint8_t c, Uint8 m) {
        return tinted ? static_cast<Uint8>(c * m / 255) : static_cast<Uint8>(c);
      };
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, mod(e->colour.r, r), mod(e->colour.g, g),
                             mod(e->colour.b, b), 255);
      SDL_RenderFillRect(renderer, &to);
      return true;
    }
    SDL_SetTextureBlendMode(e->tex,
                            n->opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(e->tex, r, g, b);
    SDL_SetTextureAlphaMod(e->tex, a);
    SDL_RenderCopy(renderer, e->tex, nullptr, &to);
    return true;
  }

  // Cuts a copy down to the frame, the source in proportion: the software
  // renderer scales a copy that crosses the frame's edge through a temporary
  // surface as large as the whole copy. False when nothing is left.
  bool ClipToFrame(SDL_FRect& dst, float& sx, float& sy, float& sw, float& sh) const {
    const float fw = static_cast<float>(frameW), fh = static_cast<float>(frameH);
    if (dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= fw && dst.y + dst.h <= fh) return true;
    float x0 = std::max(dst.x, 0.f), y0 = std::max(dst.y, 0.f);
    float x1 = std::min(dst.x + dst.w, fw), y1 = std::min(dst.y + dst.h, fh);
    if (x1 <= x0 || y1 <= y0) return false;
    // The ratios must be taken before either rectangle changes. A copy 100 wide at x -50 from 200
    // texels has kx = 2: the source start moves by 100 and the 50 visible pixels take the other
    // 100 texels.
    float kx = sw / dst.w, ky = sh / dst.h;
    sx += (x0 - dst.x) * kx;
    sy += (y0 - dst.y) * ky;
    sw = (x1 - x0) * kx;
    sh = (y1 - y0) * ky;
    dst = {x0, y0, x1 - x0, y1 - y0};
    return true;
  }

  // Leaves the result in verts, where it lasts until the next call. Only y is flipped; texture
  // coordinates pass through unchanged.
  void ToSdl(const RenderVertex* v, int count) {
    verts.resize(count);
    const float h = static_cast<float>(frameH);
    for (int i = 0; i < count; ++i) {
      verts[i].position = {v[i].position.x, h - v[i].position.y};
      verts[i].color = {To8(v[i].color.r), To8(v[i].color.g), To8(v[i].color.b), To8(v[i].color.a)};
      verts[i].tex_coord = {v[i].uv.x, v[i].uv.y};
    }
  }
};

SdlRenderBackend::SdlRenderBackend() : impl_(std::make_unique<Impl>()) {}
SdlRenderBackend::~SdlRenderBackend() = default;

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Window* window, bool software,
                                                              std::string* error) {
  std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
  Impl& m = *b->impl_;
  m.window = window;
  Uint32 flags =
      SDL_RENDERER_TARGETTEXTURE | (software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
  m.renderer = SDL_CreateRenderer(window, -1, flags);
  // When no accelerated renderer can be had, the software one is tried before giving up.
  if (!m.renderer && !software)
    m.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!m.renderer) {
    if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  if (!m.Init(error)) return nullptr;
  int w, h;
  m.OutputSize(w, h);
  // The size is known before the first frame. The frame texture is still missing, so
  // EnsureTargets() makes it all the same.
  m.frameW = w;
  m.frameH = h;
  return b;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Offscreen(int width, int height,
                                                              std::string* error) {
  std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
  b->Resize(width, height);
  // Resize() reports nothing itself; a missing renderer is the sign that the surface or the
  // renderer could not be made.
  if (!b->impl_->renderer) {
    if (error) *error = std::string("cannot create an offscreen renderer: ") + SDL_GetError();
    return nullptr;
  }
  return b;
}

void SdlRenderBackend::Resize(int width, int height) {
  Impl& m = *impl_;
  if (m.window) return;  // follows the window
  // The surface has a fixed size, so everything is built anew. The picture is lost, and textures
  // are uploaded again when next drawn.
  m.Destroy();
  m.surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                             SDL_PIXELFORMAT_ARGB8888);
  if (!m.surface) return;
  m.renderer = SDL_CreateSoftwareRenderer(m.surface);
  if (!m.renderer) return;
  m.frameW = m.frameH = 0;
  m.Init(nullptr);
}

const char* SdlRenderBackend::name() const { return impl_->name.c_str(); }

int SdlRenderBackend::width() const {
  int w, h;
  impl_->OutputSize(w, h);
  return w;
}
int SdlRenderBackend::height() const {
  int w, h;
  impl_->OutputSize(w, h);
  return h;
}

void SdlRenderBackend::BeginFrame(Color clear) {
  Impl& m = *impl_;
  if (!m.renderer) return;
  stats_.drawCalls = stats_.vertices = stats_.layers = 0;
  const bool viaFrame = !m.straight || m.expectLayers;
  m.expectLayers = false;
  m.Measure();
  m.canvas = viaFrame && m.EnsureTargets() ? m.frame : nullptr;
  m.lastInFrame = m.canvas != nullptr;
  m.inBackdrop = false;
  SDL_SetRenderTarget(m.renderer, m.canvas);
  m.clipOn = false;
  m.inLayer = false;
  m.ApplyClip();
  m.clear = clear;
  SDL_SetRenderDrawColor(m.renderer, To8(clear.r), To8(clear.g), To8(clear.b), 255);
  SDL_RenderClear(m.renderer);
}

void SdlRenderBackend::ExpectLayers(bool layers) { impl_->expectLayers = layers; }

bool SdlRenderBackend::KeepsBackdrops() const { return impl_->renderer && impl_->targets; }

void SdlRenderBackend::BeginBackdrop(uint64_t id) {
  Impl& m = *impl_;
  if (!m.renderer || !m.targets || m.inBackdrop) return;
  if (m.inLayer) EndLayer(nullptr, 0, nullptr, 0);
  if (!m.kept) m.kept = m.MakeTarget(m.frameW, m.frameH);
  if (!m.kept) return;
  m.keptId = id;
  m.keptDrawn = false;
  m.canvasOutside = m.canvas;
  m.canvas = m.kept;
  m.inBackdrop = true;
  SDL_SetRenderTarget(m.renderer, m.kept);
  m.clipOn = false;
  m.ApplyClip();
  SDL_SetRenderDrawColor(m.renderer, To8(m.clear.r), To8(m.clear.g), To8(m.clear.b), 255);
  SDL_RenderClear(m.renderer);
}

void SdlRenderBackend::EndBackdrop() {
  Impl& m = *impl_;
  if (!m.inBackdrop) return;
  if (m.inLayer) EndLayer(nullptr, 0, nullptr, 0);
  m.inBackdrop = false;
  m.keptDrawn = true;
  m.canvas = m.canvasOutside;
  SDL_SetRenderTarget(m.renderer, m.canvas);
  m.clipOn = false;
  DrawBackdrop(m.keptId);
}

bool SdlRenderBackend::HoldsBackdrop(uint64_t id) const {
  const Impl& m = *impl_;
  if (!m.kept || !m.keptDrawn || m.keptId != id) return false;
  int w, h;
  m.OutputSize(w, h);
  return w == m.frameW && h == m.frameH;
}

bool SdlRenderBackend::DrawBackdrop(uint64_t id) {
  Impl& m = *impl_;
  if (m.inBackdrop || !HoldsBackdrop(id)) return false;
  // Opaque and pixel for pixel: a plain copy.
  SDL_RenderSetClipRect(m.renderer, nullptr);
  SDL_RenderCopy(m.renderer, m.kept, nullptr, nullptr);
  m.ApplyClip();
  ++stats_.drawCalls;
  ++stats_.totalDrawCalls;
  return true;
}

void SdlRenderBackend::DrawTriangles(const Texture2D* texture, const RenderVertex* vertices,
                                     int vertexCount, const int* indices, int indexCount) {
  Impl& m = *impl_;
  if (!m.renderer || vertexCount <= 0) return;
  // A batch counts as one call, however many pieces it is split into below.
  ++stats_.drawCalls;
  ++stats_.totalDrawCalls;
  stats_.vertices += vertexCount;
  // Runs of upright quads (as the UI sends them: corners bottom-left, top-left,
  // top-right, bottom-right, indexed 0 1 2 0 2 3) are drawn as rectangles;
  // the rest goes through the triangle rasteriser.
  if (indices && vertexCount % 4 == 0 && indexCount == vertexCount / 4 * 6) {
    int pending = 0;  // quads kept for one geometry call
    // Draws the quads waiting just before `upTo`. With 3 waiting and upTo 5 it starts at quad 2:
    // vertex 8, index 12, shift -8.
    auto flush = [&](int upTo) {
      if (pending == 0) return;
      int first = upTo - pending;
      m.Geometry(texture, vertices + first * 4, pending * 4, indices + first * 6, pending * 6,
                 -first * 4);
      pending = 0;
    };
    const int quads = vertexCount / 4;
    for (int q = 0; q < quads; ++q) {
      const int* ix = indices + q * 6;
      const int b = q * 4;
      const RenderVertex* v = vertices + b;
      bool pattern = ix[0] == b && ix[1] == b + 1 && ix[2] == b + 2 && ix[3] == b &&
                     ix[4] == b + 2 && ix[5] == b + 3;
      // A rectangle copy can show one tint and an unturned piece of the texture only, so the
      // colours must agree and the coordinates must follow the sides.
      bool flat = pattern && v[0].color == v[1].color && v[0].color == v[2].color &&
                  v[0].color == v[3].color && v[0].uv.x == v[1].uv.x && v[2].uv.x == v[3].uv.x &&
                  v[1].uv.y == v[2].uv.y && v[0].uv.y == v[3].uv.y;
      const Vec2 c[4] = {v[0].position, v[1].position, v[2].position, v[3].position};
      if (flat && Impl::Upright(c)) {
        // Waiting quads come earlier in the batch and may lie underneath, so they are drawn first.
        flush(q);
        m.Rect(texture, c, v[0].uv.x, v[1].uv.y, v[2].uv.x, v[0].uv.y, v[0].color);
      } else if (!pattern) {
        flush(q);
        m.Geometry(texture, vertices, vertexCount, indices, indexCount, 0);
        return;
      } else {
        ++pending;
      }
    }
    flush(quads);
    return;
  }
  m.Geometry(texture, vertices, vertexCount, indices, indexCount, 0);
}

void SdlRenderBackend::DrawQuad(const Texture2D* texture, const Vec2 c[4], float u0, float v0,
                                float u1, float v1, Color color) {
  Impl& m = *impl_;
  if (!m.renderer) return;
  // Turned or mirrored quads go to the base class, before the counters here are touched.
  if (!Impl::Upright(c)) {
    RenderBackend::DrawQuad(texture, c, u0, v0, u1, v1, color);
    return;
  }
  m.Rect(texture, c, u0, v0, u1, v1, color);
  ++stats_.drawCalls;
  ++stats_.totalDrawCalls;
  stats_.vertices += 4;
}

void SdlRenderBackend::SetClip(const RenderRect* rect) {
  Impl& m = *impl_;
  if (!m.renderer) return;
  m.clipOn = rect != nullptr;
  if (rect) {
    // Rounded outwards, so that partly covered pixels stay in: x 10.4 with width 5 keeps columns
    // 10 to 15. The y edges swap in the flip: in a frame 100 high, y 20 with height 30 gives rows
    // 50 to 79.
    int x0 = static_cast<int>(std::floor(rect->x));
    int x1 = static_cast<int>(std::ceil(rect->x + rect->width));
    int yTop = static_cast<int>(std::floor(m.frameH - (rect->y + rect->height)));
    int yBottom = static_cast<int>(std::ceil(m.frameH - rect->y));
    m.clip = {x0, yTop, std::max(0, x1 - x0), std::max(0, yBottom - yTop)};
  }
  m.ApplyClip();
}

void SdlRenderBackend::BeginLayer(const RenderRect& bounds, bool intoCopy) {
  Impl& m = *impl_;
  if (!m.renderer || m.inLayer) return;
  if (!m.targets) {
    if (!m.warnedTargets) Log::Warning("Render: masks need target textures; drawn unmasked");
    m.warnedTargets = true;
    return;
  }
  if (!m.layer) m.layer = m.MakeTarget(m.frameW, m.frameH);
  if (!m.layer) return;
  // Whole pixels, top-left origin, within the frame.
  int x0 = std::max(0, static_cast<int>(std::floor(bounds.x)));
  int x1 = std::min(m.frameW, static_cast<int>(std::ceil(bounds.x + bounds.width)));
  int y0 = std::max(0, static_cast<int>(std::floor(m.frameH - (bounds.y + bounds.height))));
  int y1 = std::min(m.frameH, static_cast<int>(std::ceil(m.frameH - bounds.y)));
  m.layerRect = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  m.layerInto = intoCopy;
  const SDL_Rect& r = m.layerRect;
  if (!m.canvas && r.w > 0 && r.h > 0) {
    // Drawn straight onto the output: the kept part is read back from it.
    m.readBack.resize(static_cast<size_t>(r.w) * r.h * 4);
    if (SDL_RenderReadPixels(m.renderer, &r, kDeviceFormat, m.readBack.data(), r.w * 4) == 0)
      SDL_UpdateTexture(m.layer, &r, m.readBack.data(), r.w * 4);
  }
  SDL_SetRenderTarget(m.renderer, m.layer);
  SDL_RenderSetClipRect(m.renderer, nullptr);
  if (m.canvas && r.w > 0 && r.h > 0) SDL_RenderCopy(m.renderer, m.canvas, &r, &r);
  if (intoCopy) {
    SDL_Rect clip = m.layerRect;
    if (m.clipOn && !SDL_IntersectRect(&m.clip, &m.layerRect, &clip)) clip = {0, 0, 0, 0};
    SDL_RenderSetClipRect(m.renderer, &clip);
  } else {
    SDL_SetRenderTarget(m.renderer, m.canvas);
    m.ApplyClip();
  }
  m.inLayer = true;
}

void SdlRenderBackend::EndLayer(const RenderVertex* cover, int vertexCount, const int* indices,
                                int indexCount) {
  Impl& m = *impl_;
  if (!m.inLayer) return;
  m.inLayer = false;
  SDL_SetRenderTarget(m.renderer, m.canvas);
  SDL_RenderSetClipRect(m.renderer, nullptr);
  m.ToSdl(cover, vertexCount);
  const float w = static_cast<float>(m.frameW), h = static_cast<float>(m.frameH);
  const SDL_Rect& r = m.layerRect;
  for (SDL_Vertex& v : m.verts) {
    // SDL refuses the whole draw if one coordinate strays off the kept part,
    // as clipped edges may by a rounding error.
    v.position.x = std::clamp(v.position.x, static_cast<float>(r.x), static_cast<float>(r.x + r.w));
    v.position.y = std::clamp(v.position.y, static_cast<float>(r.y), static_cast<float>(r.y + r.h));
    v.color = {255, 255, 255, 255};
    v.tex_coord = {v.position.x / w, v.position.y / h};
  }
  // Copied back without blending: inside the cover the result is exactly what
  // was drawn onto the copy (or the frame as it was), antialiased edges included.
  if (vertexCount > 0 && r.w > 0 && r.h > 0)
    SDL_RenderGeometry(m.renderer, m.layer, m.verts.data(), vertexCount, indices, indexCount);
  m.ApplyClip();
  ++stats_.layers;
}

void SdlRenderBackend::EndFrame() {
  Impl& m = *impl_;
  if (!m.renderer) return;
  if (m.inLayer) EndLayer(nullptr, 0, nullptr, 0);
  if (m.inBackdrop) EndBackdrop();
  if (m.canvas) {
    m.canvas = nullptr;
    SDL_SetRenderTarget(m.renderer, nullptr);
    SDL_RenderSetClipRect(m.renderer, nullptr);
    SDL_RenderCopy(m.renderer, m.frame, nullptr, nullptr);
  }
  SDL_RenderPresent(m.renderer);
  ++stats_.frames;
  ++m.frameCount;
  m.AgeStretched();
}

bool SdlRenderBackend::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  Impl& m = *impl_;
  if (!m.renderer) return false;
  SDL_Texture* previous = SDL_GetRenderTarget(m.renderer);
  if (m.lastInFrame && m.frame) {
    SDL_SetRenderTarget(m.renderer, m.frame);
    width = m.frameW;
    height = m.frameH;
  } else {
    m.OutputSize(width, height);
  }
  rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  int rc =
      SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4);
  SDL_SetRenderTarget(m.renderer, previous);
  if (rc != 0) Log::Warning(std::string("Render: cannot read the frame: ") + SDL_GetError());
  return rc == 0;
}

bool SdlRenderBackend::SavePng(const std::string& path, std::string* error) {
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  if (!ReadPixels(px, w, h)) {
    if (error) *error = "the frame cannot be read back";
    return false;
  }
  Texture2D t(w, h);
  t.pixelsMutable() = std::move(px);
  // Frames are opaque; the target's alpha may not be.
  auto& p = t.pixelsMutable();
  // Alpha is the fourth byte of each pixel, so the walk starts at 3 and steps by 4.
  for (size_t i = 3; i < p.size(); i += 4) p[i] = 255;
  return t.SavePng(path, error);
}

}  // namespace hs
