/*
 * Turns each drawing call into bytes appended to frame_, with vertices and indices in lists of
 * their own, and plays them back later through Replay. EndFrame compares the finished list with
 * shown_; when they differ, or stale_ is set, it replays the list onto out_ and swaps the two.
 * BeginFrame has to come first, since it empties the list. Texture pointers are stored as they
 * are, so a texture must outlive the replay of its frame.
 */
#include "engine/render/FrameRecorder.h"

#include <cstring>

#include "engine/render/Texture2D.h"

namespace hs {
namespace {

// One-byte tag ahead of a call's arguments: Backdrop with its id takes 1 + 8 = 9 bytes. Replay has
// to read exactly what was written for each tag, or the calls after it are read from the wrong
// offset.
enum class Op : uint8_t {
  Begin,
  Triangles,
  Quad,
  Clip,
  NoClip,
  Layer,
  EndLayer,
  Backdrop,
  EndBackdrop,
  DrawBackdrop,
};

// Values lie in the call list with no padding between them, so Get copies them out rather than
// casting p, which may be misaligned for T.
struct Reader {
  const uint8_t* p;
  template <typename T>
  T Get() {
    T v;
    std::memcpy(&v, p, sizeof v);
    p += sizeof v;
    return v;
  }
};

// Compares bits, not values: 0.0 and -0.0 count as different, which costs no more than a needless
// redraw.
template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  // An empty vector's data() may be null, which memcmp must not be given even for zero bytes.
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

bool FrameRecorder::Frame::operator==(const Frame& o) const {
  return calls == o.calls && SameBytes(vertices, o.vertices) && SameBytes(indices, o.indices);
}

template <typename T>
void FrameRecorder::Put(const T& v) {
  PutBytes(&v, sizeof v);
}

void FrameRecorder::PutBytes(const void* p, size_t n) {
  const auto* b = static_cast<const uint8_t*>(p);
  frame_.calls.insert(frame_.calls.end(), b, b + n);
}

void FrameRecorder::PutTexture(const Texture2D* t) {
  Put(t);
  // The same texture with new pixels is a new picture.
  Put(t ? t->version() : uint64_t{0});
}

// Only the counts go into the call list. A null idx is recorded as zero indices, which Replay
// hands on as a null pointer. Indices stay relative to their own call's first vertex, so nothing
// is renumbered.
void FrameRecorder::PutGeometry(const RenderVertex* v, int n, const int* idx, int ni) {
  if (n < 0) n = 0;
  if (!idx || ni < 0) ni = 0;
  Put(n);
  Put(ni);
  frame_.vertices.insert(frame_.vertices.end(), v, v + n);
  frame_.indices.insert(frame_.indices.end(), idx, idx + ni);
}

void FrameRecorder::BeginFrame(Color clear) {
  frame_.calls.clear();
  frame_.vertices.clear();
  frame_.indices.clear();
  Put(Op::Begin);
  Put(expectLayers_);
  expectLayers_ = false;
  Put(clear);
  // The size is recorded so that a resize makes the list differ from the shown one; Replay steps
  // over both ints.
  Put(out_.width());
  Put(out_.height());
}

void FrameRecorder::DrawTriangles(const Texture2D* texture, const RenderVertex* vertices,
                                  int vertexCount, const int* indices, int indexCount) {
  if (vertexCount <= 0) return;
  Put(Op::Triangles);
  PutTexture(texture);
  PutGeometry(vertices, vertexCount, indices, indexCount);
}

void FrameRecorder::DrawQuad(const Texture2D* texture, const Vec2 corners[4], float u0, float v0,
                             float u1, float v1, Color color) {
  Put(Op::Quad);
  PutTexture(texture);
  PutBytes(corners, sizeof(Vec2) * 4);
  const float uv[4] = {u0, v0, u1, v1};
  Put(uv);
  Put(color);
}

void FrameRecorder::SetClip(const RenderRect* rect) {
  Put(rect ? Op::Clip : Op::NoClip);
  if (rect) Put(*rect);
}

void FrameRecorder::BeginLayer(const RenderRect& bounds, bool intoCopy) {
  Put(Op::Layer);
  Put(bounds);
  Put(intoCopy);
}

void FrameRecorder::EndLayer(const RenderVertex* cover, int vertexCount, const int* indices,
                             int indexCount) {
  Put(Op::EndLayer);
  PutGeometry(cover, vertexCount, indices, indexCount);
}

void FrameRecorder::BeginBackdrop(uint64_t id) {
  Put(Op::Backdrop);
  Put(id);
}

void FrameRecorder::EndBackdrop() { Put(Op::EndBackdrop); }

bool FrameRecorder::DrawBackdrop(uint64_t id) {
  // Asked while recording, because the caller needs the answer now; a picture that is not held
  // leaves no trace in the list.
  if (!out_.HoldsBackdrop(id)) return false;
  Put(Op::DrawBackdrop);
  Put(id);
  return true;
}

void FrameRecorder::ExpectLayers(bool layers) {
  // Said before BeginFrame, which starts the list: kept until then.
  expectLayers_ = layers;
}

void FrameRecorder::DrawCallsInto(RenderBackend& to) const { Replay(to, frame_, false); }

void FrameRecorder::Show() {
  std::swap(frame_, shown_);
  stale_ = false;
}

// An unchanged frame still counts in stats_.frames, but the early return leaves the other figures
// at those of the last frame drawn. After the swap frame_ holds the older list, which the next
// BeginFrame clears.
void FrameRecorder::EndFrame() {
  ++stats_.frames;
  drewLast_ = stale_ || !(frame_ == shown_);
  if (!drewLast_) return;
  stale_ = false;
  Replay(out_, frame_, true);
  std::swap(frame_, shown_);
  ++drawn_;
  const RenderStats& s = out_.stats();
  stats_.drawCalls = s.drawCalls;
  stats_.vertices = s.vertices;
  stats_.layers = s.layers;
  stats_.totalDrawCalls = s.totalDrawCalls;
}

// Without `whole`, the Begin record is read only to get past it, so `to` must already have a frame
// in progress.
void FrameRecorder::Replay(RenderBackend& to, const Frame& f, bool whole) const {
  Reader r{f.calls.data()};
  const uint8_t* end = r.p + f.calls.size();
  const RenderVertex* v = f.vertices.data();
  const int* ix = f.indices.data();
  // The geometry of the next call: counts from the call list, data from the
  // vertex and index lists in order.
  auto geometry = [&](int& n, int& ni, const RenderVertex*& vp, const int*& ip) {
    n = r.Get<int>();
    ni = r.Get<int>();
    vp = v;
    ip = ni > 0 ? ix : nullptr;
    // After a call with 4 vertices and 6 indices, v moves on by 4 and ix by 6, to where the next
    // call's geometry starts.
    v += n;
    ix += ni;
  };
  while (r.p < end) {
    const Op op = r.Get<Op>();
    switch (op) {
      case Op::Begin: {
        const bool layers = r.Get<bool>();
        Color clear = r.Get<Color>();
        r.p += 2 * sizeof(int);
        if (whole) {
          to.ExpectLayers(layers);
          to.BeginFrame(clear);
        }
        break;
      }
      case Op::Backdrop:
        to.BeginBackdrop(r.Get<uint64_t>());
        break;
      case Op::EndBackdrop:
        to.EndBackdrop();
        break;
      case Op::DrawBackdrop:
        to.DrawBackdrop(r.Get<uint64_t>());
        break;

      case Op::Triangles:
      case Op::EndLayer: {
        const Texture2D* tex = nullptr;
        // Only Triangles was written with a texture and version; reading them for EndLayer would
        // swallow its counts.
        if (op == Op::Triangles) {
          tex = r.Get<const Texture2D*>();
          r.p += sizeof(uint64_t);
        }
        int n, ni;
        const RenderVertex* vp;
        const int* ip;
        geometry(n, ni, vp, ip);
        if (op == Op::Triangles)
          to.DrawTriangles(tex, vp, n, ip, ni);
        else
          to.EndLayer(vp, n, ip, ni);
        break;
      }
      case Op::Quad: {
        auto* tex = r.Get<const Texture2D*>();
        r.p += sizeof(uint64_t);
        Vec2 c[4];
        std::memcpy(c, r.p, sizeof c);
        r.p += sizeof c;
        float uv[4];
        std::memcpy(uv, r.p, sizeof uv);
        r.p += sizeof uv;
        to.DrawQuad(tex, c, uv[0], uv[1], uv[2], uv[3], r.Get<Color>());
        break;
      }
      case Op::Clip: {
        RenderRect rect = r.Get<RenderRect>();
        to.SetClip(&rect);
        break;
      }
      case Op::NoClip:
        to.SetClip(nullptr);
        break;
      case Op::Layer: {
        // Read in a statement of its own: two Get calls among the arguments of one call could run
        // in either order.
        RenderRect b = r.Get<RenderRect>();
        to.BeginLayer(b, r.Get<bool>());
        break;
      }
    }
  }
  if (whole) to.EndFrame();
}

}  // namespace hs
