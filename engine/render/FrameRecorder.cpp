#include "engine/render/FrameRecorder.h"

#include <cstring>

#include "engine/render/Texture2D.h"

namespace hs {
namespace {

enum class Op : uint8_t { Begin, Triangles, Quad, Clip, NoClip, Layer, EndLayer };

struct Reader {
  const uint8_t* p;
  const uint8_t* end;
  template <typename T>
  T Get() {
    T v;
    std::memcpy(&v, p, sizeof v);
    p += sizeof v;
    return v;
  }
};

// Vertices and indices as the backend wants them (aligned).
template <typename T>
const T* Aligned(Reader& r, int n, std::vector<T>& buf) {
  buf.resize(static_cast<size_t>(n));
  if (n > 0) std::memcpy(buf.data(), r.p, sizeof(T) * static_cast<size_t>(n));
  r.p += sizeof(T) * static_cast<size_t>(n);
  return n > 0 ? buf.data() : nullptr;
}

}  // namespace

template <typename T>
void FrameRecorder::Put(const T& v) {
  PutBytes(&v, sizeof v);
}

void FrameRecorder::PutBytes(const void* p, size_t n) {
  const auto* b = static_cast<const uint8_t*>(p);
  list_.insert(list_.end(), b, b + n);
}

void FrameRecorder::PutTexture(const Texture2D* t) {
  Put(t);
  // The same texture with new pixels is a new picture.
  Put(t ? t->version() : uint64_t{0});
}

void FrameRecorder::BeginFrame(Color clear) {
  list_.clear();
  Put(Op::Begin);
  Put(clear);
  Put(out_.width());
  Put(out_.height());
}

void FrameRecorder::DrawTriangles(const Texture2D* texture, const RenderVertex* vertices,
                                  int vertexCount, const int* indices, int indexCount) {
  if (vertexCount <= 0) return;
  if (!indices) indexCount = 0;
  Put(Op::Triangles);
  PutTexture(texture);
  Put(vertexCount);
  PutBytes(vertices, sizeof(RenderVertex) * static_cast<size_t>(vertexCount));
  Put(indexCount);
  if (indexCount > 0) PutBytes(indices, sizeof(int) * static_cast<size_t>(indexCount));
}

void FrameRecorder::DrawQuad(const Texture2D* texture, const Vec2 corners[4], float u0, float v0,
                             float u1, float v1, Color color) {
  Put(Op::Quad);
  PutTexture(texture);
  PutBytes(corners, sizeof(Vec2) * 4);
  Put(u0);
  Put(v0);
  Put(u1);
  Put(v1);
  Put(color);
}

void FrameRecorder::SetClip(const RenderRect* rect) {
  if (!rect) {
    Put(Op::NoClip);
    return;
  }
  Put(Op::Clip);
  Put(*rect);
}

void FrameRecorder::BeginLayer(const RenderRect& bounds, bool intoCopy) {
  Put(Op::Layer);
  Put(bounds);
  Put(intoCopy);
}

void FrameRecorder::EndLayer(const RenderVertex* cover, int vertexCount, const int* indices,
                             int indexCount) {
  if (vertexCount < 0) vertexCount = 0;
  if (!indices || indexCount < 0) indexCount = 0;
  Put(Op::EndLayer);
  Put(vertexCount);
  if (vertexCount > 0) PutBytes(cover, sizeof(RenderVertex) * static_cast<size_t>(vertexCount));
  Put(indexCount);
  if (indexCount > 0) PutBytes(indices, sizeof(int) * static_cast<size_t>(indexCount));
}

void FrameRecorder::EndFrame() {
  ++stats_.frames;
  drewLast_ = stale_ || list_ != shown_;
  if (!drewLast_) return;
  stale_ = false;
  Replay();
  list_.swap(shown_);
  ++drawn_;
  stats_.drawCalls = out_.stats().drawCalls;
  stats_.vertices = out_.stats().vertices;
  stats_.layers = out_.stats().layers;
  stats_.totalDrawCalls = out_.stats().totalDrawCalls;
}

void FrameRecorder::Replay() {
  thread_local std::vector<RenderVertex> verts;
  thread_local std::vector<int> idx;
  Reader r{list_.data(), list_.data() + list_.size()};
  while (r.p < r.end) {
    switch (r.Get<Op>()) {
      case Op::Begin: {
        Color clear = r.Get<Color>();
        r.Get<int>();
        r.Get<int>();
        out_.BeginFrame(clear);
        break;
      }
      case Op::Triangles: {
        auto* tex = r.Get<const Texture2D*>();
        r.Get<uint64_t>();
        int n = r.Get<int>();
        const RenderVertex* v = Aligned(r, n, verts);
        int ni = r.Get<int>();
        const int* ix = Aligned(r, ni, idx);
        out_.DrawTriangles(tex, v, n, ix, ni);
        break;
      }
      case Op::Quad: {
        auto* tex = r.Get<const Texture2D*>();
        r.Get<uint64_t>();
        Vec2 c[4];
        for (Vec2& p : c) p = r.Get<Vec2>();
        float u0 = r.Get<float>(), v0 = r.Get<float>(), u1 = r.Get<float>(), v1 = r.Get<float>();
        out_.DrawQuad(tex, c, u0, v0, u1, v1, r.Get<Color>());
        break;
      }
      case Op::Clip: {
        RenderRect rect = r.Get<RenderRect>();
        out_.SetClip(&rect);
        break;
      }
      case Op::NoClip:
        out_.SetClip(nullptr);
        break;
      case Op::Layer: {
        RenderRect b = r.Get<RenderRect>();
        out_.BeginLayer(b, r.Get<bool>());
        break;
      }
      case Op::EndLayer: {
        int n = r.Get<int>();
        const RenderVertex* v = Aligned(r, n, verts);
        int ni = r.Get<int>();
        const int* ix = Aligned(r, ni, idx);
        out_.EndLayer(v, n, ix, ni);
        break;
      }
    }
  }
  out_.EndFrame();
}

}  // namespace hs
