/*
 * Keeps a grid of coverage pixels over a world rectangle and turns off those the pointer rubs
 * over. Setters that change the grid only drop it; the next reader, eraser or draw goes through
 * EnsureBuilt, which has Build make texture, coverage and counters together. OnPointer records
 * where the press is, Update turns that into EraseAt or EraseLine once a frame, and both end in
 * Stamp, which changes covered_, the texture's alpha and cleared_ in step. Draw then shows the
 * texture as one quad.
 */
#include "engine/scratch/ScratchSurface.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Texture2D.h"

namespace hs {
namespace {
constexpr int kMaxSide = 2048;
}  // namespace

void ScratchSurface::spriteSource(std::string source) {
  source_ = std::move(source);
  // An empty source leaves no sprite: Build then makes a plain white cover, and the pivot falls
  // back to the centre.
  sprite_ = source_.empty() ? nullptr : SpriteCache::Get(source_);
  Invalidate();
}

void ScratchSurface::size(Vec2 s) {
  // The floor of 0.001 keeps ToPixel's division by the size finite. A new size also brings back
  // the whole cover, as the grid is built again.
  size_ = Vec2(std::max(s.x, 1e-3f), std::max(s.y, 1e-3f));
  Invalidate();
}

void ScratchSurface::resolution(float r) {
  resolution_ = std::clamp(r, 1.f, 1024.f);
  Invalidate();
}

void ScratchSurface::InputEnabled(bool on) {
  inputEnabled_ = on;
  // A press still held when input comes back began while it was off.
  if (!on) {
    stroking_ = false;
    strokeBlocked_ = true;
  }
}

void ScratchSurface::Invalidate() {
  built_ = false;
  texture_.reset();
}

void ScratchSurface::EnsureBuilt() const {
  // The cast lets const getters build on first use, so several setters called in a row cost a
  // single Build.
  if (!built_) const_cast<ScratchSurface*>(this)->Build();
}

void ScratchSurface::Build() {
  built_ = true;
  // Rounded up so that a partial pixel still gets a cell: 3 x 2 units at 64 per unit give 192 x
  // 128, while 30 units at 100 stop at 2048 instead of 3000.
  w_ = std::clamp(static_cast<int>(std::ceil(size_.x * resolution_)), 1, kMaxSide);
  h_ = std::clamp(static_cast<int>(std::ceil(size_.y * resolution_)), 1, kMaxSide);
  texture_ = std::make_shared<Texture2D>(w_, h_);
  alpha_.assign(static_cast<size_t>(w_) * h_, 255);
  std::vector<uint8_t>& px = texture_->pixelsMutable();
  // Vector art is rasterised for the grid's size rather than stretched.
  if (SpriteCache::IsVector(source_))
    if (auto sized = SpriteCache::GetSized(source_, static_cast<float>(std::max(w_, h_))))
      sprite_ = std::move(sized);
  const Texture2D* src = sprite_ ? sprite_->texture.get() : nullptr;
  // The cover's picture, resampled (nearest) to the coverage grid.
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      Color32 c{255, 255, 255, 255};
      if (src) {
        // Samples at the cell's centre, which keeps the read inside the sprite's rectangle: with
        // 64 source pixels over 128 cells and sprite x at 0, cell 127 reads 127.5 * 64 / 128 = 63.
        int sx = static_cast<int>(sprite_->x + (x + 0.5f) * sprite_->width / w_);
        int sy = static_cast<int>(sprite_->y + (y + 0.5f) * sprite_->height / h_);
        c = src->GetPixel(sx, sy);
      }
      size_t i = static_cast<size_t>(y) * w_ + x;
      alpha_[i] = c.a;
      px[i * 4 + 0] = c.r;
      px[i * 4 + 1] = c.g;
      px[i * 4 + 2] = c.b;
      px[i * 4 + 3] = c.a;
    }
  }
  covered_.assign(alpha_.size(), 0);
  visible_ = 0;
  for (size_t i = 0; i < alpha_.size(); ++i)
    if (alpha_[i] > 0) {
      covered_[i] = 1;
      ++visible_;
    }
  cleared_ = 0;
  texture_->Apply();
}

const std::shared_ptr<Texture2D>& ScratchSurface::texture() const {
  EnsureBuilt();
  return texture_;
}
int ScratchSurface::coverWidth() const {
  EnsureBuilt();
  return w_;
}
int ScratchSurface::coverHeight() const {
  EnsureBuilt();
  return h_;
}
bool ScratchSurface::IsCovered(int x, int y) const {
  EnsureBuilt();
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return false;
  return covered_[static_cast<size_t>(y) * w_ + x] != 0;
}

float ScratchSurface::EraseProgress() const {
  EnsureBuilt();
  // A cover with nothing visible counts as done, which also avoids dividing by zero; 50 cleared of
  // 200 gives 0.25.
  if (visible_ == 0) return 1.f;
  return static_cast<float>(static_cast<double>(cleared_) / static_cast<double>(visible_));
}

void ScratchSurface::Clear() {
  EnsureBuilt();
  std::fill(covered_.begin(), covered_.end(), 0);
  std::vector<uint8_t>& px = texture_->pixelsMutable();
  for (size_t i = 0; i < covered_.size(); ++i) px[i * 4 + 3] = 0;
  // Assigned rather than added, so pixels rubbed away earlier are not counted twice.
  cleared_ = visible_;
  texture_->Apply();
}

void ScratchSurface::ResetCover() {
  Invalidate();
  EnsureBuilt();
}

Vec2 ScratchSurface::ToPixel(Vec2 world) const {
  Vec3 local = transform()->InverseTransformPoint(Vec3(world.x, world.y, 0));
  Vec2 pivot = sprite_ ? sprite_->pivot : Vec2(0.5f, 0.5f);
  float u = local.x / size_.x + pivot.x;  // 0..1 left to right
  float v = local.y / size_.y + pivot.y;  // 0..1 bottom to top
  // Rows run down while local y runs up, hence 1 - v: the centre of a 192 x 128 grid maps to (96,
  // 64) and the top edge to row 0.
  return {u * w_, (1.f - v) * h_};
}

float ScratchSurface::BrushPixels() const {
  Vec3 s = transform()->lossyScale();
  // A round brush cannot follow uneven scaling, so the two axes are averaged: radius 0.35 at scale
  // 2 and resolution 100 is 17.5 pixels.
  float scale = (std::fabs(s.x) + std::fabs(s.y)) * 0.5f;
  if (scale < 1e-6f) return 0;
  return brushRadius_ / scale * resolution_;
}

void ScratchSurface::Stamp(Vec2 p, float r) {
  if (r <= 0) return;
  int x0 = std::max(0, static_cast<int>(std::floor(p.x - r)));
  int y0 = std::max(0, static_cast<int>(std::floor(p.y - r)));
  int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(p.x + r)));
  int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(p.y + r)));
  // The range is empty when the brush lies wholly off the grid.
  if (x0 > x1 || y0 > y1) return;
  std::vector<uint8_t>& px = texture_->pixelsMutable();
  bool changed = false;
  float r2 = r * r;
  for (int y = y0; y <= y1; ++y) {
    float dy = y + 0.5f - p.y;
    for (int x = x0; x <= x1; ++x) {
      float dx = x + 0.5f - p.x;
      if (dx * dx + dy * dy > r2) continue;
      size_t i = static_cast<size_t>(y) * w_ + x;
      // Skipping pixels already gone keeps cleared_ from passing visible_ when stamps overlap.
      if (!covered_[i]) continue;
      covered_[i] = 0;
      px[i * 4 + 3] = 0;
      ++cleared_;
      changed = true;
    }
  }
  if (changed) texture_->Apply(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

void ScratchSurface::EraseAt(Vec2 world) {
  EnsureBuilt();
  Stamp(ToPixel(world), BrushPixels());
}

void ScratchSurface::EraseLine(Vec2 fromWorld, Vec2 toWorld) {
  EnsureBuilt();
  float r = BrushPixels();
  if (r <= 0) return;
  Vec2 a = ToPixel(fromWorld), b = ToPixel(toWorld);
  float len = Vec2::Distance(a, b);
  // Stamps half a radius apart leave no gaps between them.
  int steps = std::max(1, static_cast<int>(std::ceil(len / std::max(r * 0.5f, 0.5f))));
  for (int i = 0; i <= steps; ++i) Stamp(Vec2::Lerp(a, b, static_cast<float>(i) / steps), r);
}

bool ScratchSurface::ContainsWorldPoint(Vec2 world) const {
  EnsureBuilt();
  Vec2 p = ToPixel(world);
  return p.x >= 0 && p.y >= 0 && p.x <= w_ && p.y <= h_;
}

void ScratchSurface::OnEnable() {
  held_ = false;
  watch_.Start([this](const PointerRouter::Signal& signal) { OnPointer(signal); });
}

void ScratchSurface::OnPointer(const PointerRouter::Signal& signal) {
  using Phase = PointerRouter::Signal::Phase;
  switch (signal.phase) {
    case Phase::Down:
      if (held_) return;  // another finger while the first one rubs
      held_ = true;
      pointerId_ = signal.pointerId;
      pointerPixel_ = signal.pixel;
      downFrame_ = Time::frameCount();
      // The UI's picker and any ahead of the world's draw over the scene.
      downTakenByUi_ = signal.takenBy != PointerRouter::kNotTaken &&
                       signal.takenBy < PointerRouter::kWorldPriority;
      break;
    case Phase::Move:
      if (held_ && signal.pointerId == pointerId_) pointerPixel_ = signal.pixel;
      break;
    case Phase::Up:
      if (held_ && signal.pointerId == pointerId_) {
        pointerPixel_ = signal.pixel;
        held_ = false;
      }
      break;
    case Phase::Cancel:
      held_ = false;
      break;
  }
}

void ScratchSurface::Update() {
  if (!inputEnabled_) {
    stroking_ = false;
    return;
  }
  // Rubbing is judged once a frame, on where the pointer is by now: a press
  // and release within one frame leave no mark.
  if (downFrame_ == Time::frameCount()) {
    // The one place the block is lifted, so a press begun in an earlier frame while input was off
    // leaves no mark until the next press.
    strokeBlocked_ = downTakenByUi_;
    stroking_ = false;
  }
  if (!held_) {
    stroking_ = false;
    return;
  }
  if (strokeBlocked_) return;
  Vec2 m = pointerPixel_;
  Vec2 world;
  if (Camera* cam = Camera::main())
    world = cam->ScreenToWorldPoint(Vec3(m.x, m.y, 0)).xy();
  else
    world = Camera::MainView(Screen::width(), Screen::height()).PixelToWorld(m);
  if (stroking_)
    EraseLine(lastWorld_, world);
  else
    EraseAt(world);
  stroking_ = true;
  lastWorld_ = world;
}

void ScratchSurface::OnDisable() {
  watch_.Stop();
  held_ = false;
  stroking_ = false;
  strokeBlocked_ = true;
}

void ScratchSurface::Corners(Vec2 out[4]) const {
  Vec2 pivot = sprite_ ? sprite_->pivot : Vec2(0.5f, 0.5f);
  float l = -pivot.x * size_.x, b = -pivot.y * size_.y;
  float r = l + size_.x, t = b + size_.y;
  const Vec2 local[4] = {{l, b}, {l, t}, {r, t}, {r, b}};
  for (int i = 0; i < 4; ++i) out[i] = transform()->TransformPoint(Vec3(local[i])).xy();
}

void ScratchSurface::Draw(RenderContext& ctx) {
  EnsureBuilt();
  // This also skips a cover that was transparent from the start, since 0 >= 0.
  if (!texture_ || cleared_ >= visible_) return;
  Vec2 c[4];
  Corners(c);
  for (Vec2& p : c) p = ctx.view.WorldToPixel(p);
  ctx.backend.source(this);
  ctx.backend.DrawQuad(texture_.get(), c, 0, 0, 1, 1, color_);
}

}  // namespace hs
