/*
 * Plays keyframed clips on the objects below this one, with a current clip and a queue per track.
 * Update scales the frame time and passes it to Advance, which moves the track clocks, switches to
 * queued clips and has Apply sample the channels and write to their targets. Before a channel
 * first writes a property, the old value goes into setup_; Begin, Initialize and SetSkeletonData
 * write such values back. Track entries hold raw pointers into data_, so the tracks must be
 * cleared before data_ is replaced.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldTraits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace hs {
namespace {

// Eases in and out with zero slope at both ends: 0.25 gives 0.15625, while 0, 0.5 and 1 map to
// themselves.
float Smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

// ---- Playback ----------------------------------------------------------------

const AnimClip* SkeletonAnimation::FindClip(const std::string& name) const {
  // The returned pointer refers into data_'s map and lasts only as long as that data set does.
  auto it = data_->clips.find(name);
  return it == data_->clips.end() ? nullptr : &it->second;
}

bool SkeletonAnimation::HasAnimation(const std::string& name) const {
  return FindClip(name) != nullptr;
}

std::optional<float> SkeletonAnimation::Duration(const std::string& name) const {
  const AnimClip* c = FindClip(name);
  if (!c) return std::nullopt;
  return c->duration;
}

std::vector<std::string> SkeletonAnimation::AnimationNames() const {
  std::vector<std::string> out;
  for (const auto& [name, clip] : data_->clips) out.push_back(name);
  return out;
}

bool SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
  const AnimClip* clip = FindClip(name);
  if (!clip) {
    Log::Warning("[SkeletonAnimation] " + (gameObject() ? gameObject()->name() : std::string()) +
                     ": no animation \"" + name + "\"",
                 gameObject());
    return false;
  }
  TrackState& t = tracks_[track];
  t.queue.clear();
  Begin(t, Entry{name, clip, loop, 0});
  return true;
}

bool SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  const AnimClip* clip = FindClip(name);
  if (!clip) {
    Log::Warning("[SkeletonAnimation] " + (gameObject() ? gameObject()->name() : std::string()) +
                     ": no animation \"" + name + "\"",
                 gameObject());
    return false;
  }
  auto it = tracks_.find(track);
  // A track whose clip has finished still has a current clip, so it doesn't count as empty here;
  // only a track without one starts at once, ignoring the delay.
  if (it == tracks_.end() || !it->second.current.clip) {
    TrackState& t = tracks_[track];
    t.queue.clear();
    Begin(t, Entry{name, clip, loop, 0});
    return true;
  }
  // Negative delays count as 0. Advance does the actual switch.
  it->second.queue.push_back(Entry{name, clip, loop, std::max(0.f, delay)});
  return true;
}

void SkeletonAnimation::ClearTrack(int track) { tracks_.erase(track); }
void SkeletonAnimation::ClearTracks() { tracks_.clear(); }

std::string SkeletonAnimation::AnimationName(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? std::string() : it->second.current.name;
}

float SkeletonAnimation::TrackTime(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? 0.f : it->second.time;
}

bool SkeletonAnimation::IsLooping(int track) const {
  auto it = tracks_.find(track);
  return it != tracks_.end() && it->second.current.loop;
}

bool SkeletonAnimation::IsComplete(int track) const {
  auto it = tracks_.find(track);
  return it != tracks_.end() && it->second.complete;
}

// Makes `e` current from time 0. When a different clip leaves, its properties are restored first,
// so that those the new clip doesn't animate don't keep the old pose. Apply then runs over all
// tracks, because the restore may have overwritten a property that another track is animating.
void SkeletonAnimation::Begin(TrackState& t, Entry e) {
  if (t.current.clip && t.current.clip != e.clip) RestoreSetup(t.current.clip);
  t.current = std::move(e);
  t.time = 0;
  t.complete = false;
  Apply();
}

void SkeletonAnimation::Awake() {
  // A clip set before Awake wins over the starting animation.
  if (!startName_.empty() && tracks_.empty()) SetAnimation(0, startName_, startLoop_);
  if (mask_ != SpriteMaskInteraction::None) ApplyMaskInteraction(mask_);
}

void SkeletonAnimation::Update() { Advance(Time::deltaTime() * timeScale_); }

void SkeletonAnimation::Advance(float seconds) {
  if (tracks_.empty()) return;
  // Completions are collected here and reported after the loop, since a handler may call
  // SetAnimation or ClearTrack, which change tracks_ and would disturb the iteration.
  std::vector<std::pair<int, std::string>> completed;
  for (auto& [index, t] : tracks_) {
    if (!t.current.clip) continue;
    float d = t.current.clip->duration;
    if (t.complete) {
      // Held at the end; a queued clip waits out its delay from here.
      if (t.queue.empty()) continue;
      // The clock runs on past the clip's end to measure the delay: with a duration of 1 and a
      // delay of 0.5, the queued clip starts once time reaches 1.5.
      t.time += seconds;
      if (t.time >= d + t.queue.front().delay) {
        Entry next = std::move(t.queue.front());
        t.queue.erase(t.queue.begin());
        Begin(t, std::move(next));
      }
      continue;
    }
    t.time += seconds;
    if (t.time < d) continue;
    if (t.current.loop) {
      // One completion is reported per call, even if `seconds` spans several loops.
      completed.emplace_back(index, t.current.name);
      if (!t.queue.empty()) {
        // A queued clip takes over at the end of this loop.
        if (t.queue.front().delay <= 0) {
          Entry next = std::move(t.queue.front());
          t.queue.erase(t.queue.begin());
          Begin(t, std::move(next));
          continue;
        }
        // With a delay still to wait out, the clip stops looping and holds its end pose; the
        // branch above starts the queued clip in a later call.
        t.complete = true;
        continue;
      }
      // Keeps the overshoot so that loops don't drift: at a duration of 1.2, time 1.3 becomes 0.1.
      // A zero duration is handled apart because fmod by 0 gives NaN.
      t.time = d > 0 ? std::fmod(t.time, d) : 0;
    } else {
      completed.emplace_back(index, t.current.name);
      t.complete = true;
      // A step that already covers the delay starts the queued clip in this same call, so a delay
      // of 0 leaves no held frame.
      if (!t.queue.empty() && t.time >= d + t.queue.front().delay) {
        Entry next = std::move(t.queue.front());
        t.queue.erase(t.queue.begin());
        Begin(t, std::move(next));
      }
    }
  }
  Apply();
  if (complete_.fn)
    for (auto& [index, name] : completed) complete_.fn(index, name);
}

void SkeletonAnimation::Apply() {
  for (auto& [index, t] : tracks_) {
    if (!t.current.clip) continue;
    // A held clip's clock can pass its duration while a queued one waits; the clamp keeps the pose
    // at the end.
    float time = std::min(t.time, t.current.clip->duration);
    for (const AnimChannel& ch : t.current.clip->channels) ApplyChannel(ch, time);
  }
}

// Paths are relative to this object and a leading "/" is dropped, so "/Arm" and "Arm" name the
// same target. Callers skip the channel on null.
GameObject* SkeletonAnimation::Target(const std::string& path) const {
  if (!gameObject()) return nullptr;
  if (path.empty() || path == "/") return gameObject();
  Transform* t = transform()->Find(path.front() == '/' ? path.substr(1) : path);
  return t ? t->gameObject() : nullptr;
}

void SkeletonAnimation::ApplyChannel(const AnimChannel& ch, float time) {
  if (ch.keys.empty()) return;
  GameObject* g = Target(ch.path);
  if (!g) return;
  // Must come before Write, or the stored setup value would already be an animated one.
  RememberSetup(*g, ch.property);
  // The last key at or before `time`, and the one after it.
  const auto& keys = ch.keys;
  // With keys at 0, 0.6 and 1.2, time 0.9 stops at index 1. Of several keys with the same time the
  // last one wins, which lets a pair of them make a sudden jump.
  size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1].time <= time) ++i;
  const AnimKey& a = keys[i];
  // The last key holds as well, and sprites and active flags can't be blended, so they step
  // whatever the curve.
  if (time <= a.time || i + 1 >= keys.size() || ch.curve == AnimCurve::Step ||
      ch.property == AnimProperty::Sprite || ch.property == AnimProperty::Active) {
    // Before the first key the first key holds.
    Write(*g, ch.property, a);
    return;
  }
  const AnimKey& b = keys[i + 1];
  float span = b.time - a.time;
  // For rotation keys 0 at 0 s and 40 at 0.6 s, time 0.3 gives u = 0.5 and an angle of 20.
  float u = span > 0 ? (time - a.time) / span : 1.f;
  if (ch.curve == AnimCurve::Smooth) u = Smooth(u);
  AnimKey k = a;
  // Angles are not wrapped: keys 0 -> 360 make a full turn.
  for (int c = 0; c < 4; ++c) k.v[c] = Lerp(a.v[c], b.v[c], u);
  Write(*g, ch.property, k);
}

// ---- Setup pose --------------------------------------------------------------

AnimKey SkeletonAnimation::Current(GameObject& g, AnimProperty p) const {
  AnimKey k;
  Transform* t = g.transform();
  switch (p) {
    case AnimProperty::Position: {
      Vec3 v = t->localPosition();
      k.v[0] = v.x, k.v[1] = v.y, k.v[2] = v.z;
      break;
    }
    case AnimProperty::Rotation:
      k.v[0] = t->localEulerAnglesRaw().z;
      break;
    case AnimProperty::Scale: {
      Vec3 v = t->localScale();
      k.v[0] = v.x, k.v[1] = v.y, k.v[2] = v.z;
      break;
    }
    case AnimProperty::Color:
    case AnimProperty::Alpha: {
      Color c;
      // Both properties store the whole colour, but Write uses only v[3] for Alpha, so restoring
      // an alpha leaves the other components as they are.
      if (ReadColor(g, c)) k.v[0] = c.r, k.v[1] = c.g, k.v[2] = c.b, k.v[3] = c.a;
      break;
    }
    case AnimProperty::Sprite:
      ReadSprite(g, k.text);
      break;
    case AnimProperty::Active:
      k.flag = g.activeSelf();
      break;
  }
  return k;
}

void SkeletonAnimation::Write(GameObject& g, AnimProperty p, const AnimKey& k) {
  Transform* t = g.transform();
  switch (p) {
    case AnimProperty::Position:
      t->localPosition({k.v[0], k.v[1], k.v[2]});
      break;
    case AnimProperty::Rotation: {
      // Only z is animated; x and y are written back as read.
      Vec3 e = t->localEulerAnglesRaw();
      t->localEulerAngles({e.x, e.y, k.v[0]});
      break;
    }
    case AnimProperty::Scale:
      t->localScale({k.v[0], k.v[1], k.v[2]});
      break;
    case AnimProperty::Color:
      WriteColor(g, {k.v[0], k.v[1], k.v[2], k.v[3]});
      break;
    case AnimProperty::Alpha: {
      Color c;
      // Alpha is merged into the present colour, so it keeps the r, g and b that a colour channel
      // wrote before it.
      if (ReadColor(g, c)) {
        c.a = k.v[3];
        WriteColor(g, c);
      }
      break;
    }
    case AnimProperty::Sprite:
      WriteSprite(g, k.text);
      break;
    case AnimProperty::Active:
      // The skeleton's own object is left out, so a clip can't switch off the object that plays
      // it.
      if (&g != gameObject()) g.SetActive(k.flag);
      break;
  }
}

// Stores a property once per object and kind. Later calls return early, so the setup value stays
// what it was when a channel first reached it, however many clips follow.
void SkeletonAnimation::RememberSetup(GameObject& g, AnimProperty p) {
  for (const Setup& s : setup_)
    if (s.target.get() == &g && s.property == p) return;
  setup_.push_back(Setup{Ref<GameObject>(&g), p, Current(g, p)});
}

// Touches only the properties this clip has channels for; the stored entries stay in setup_ for
// the next restore.
void SkeletonAnimation::RestoreSetup(const AnimClip* clip) {
  for (const AnimChannel& ch : clip->channels) {
    GameObject* g = Target(ch.path);
    if (!g) continue;
    for (const Setup& s : setup_)
      if (s.target.get() == g && s.property == ch.property) {
        Write(*g, s.property, s.value);
        break;
      }
  }
}

// The order matters: restoring reads the clips through the tracks' pointers, and clearing drops
// those pointers before the old data can go away. Null becomes an empty set, so data_ can be used
// without a null check.
void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  for (auto& [index, t] : tracks_)
    if (t.current.clip) RestoreSetup(t.current.clip);
  tracks_.clear();
  data_ = data ? std::move(data) : std::make_shared<SkeletonData>();
}

// Restores before clearing, because the tracks tell which clips to undo. Without a starting name,
// nothing plays afterwards.
void SkeletonAnimation::Initialize() {
  for (auto& [index, t] : tracks_)
    if (t.current.clip) RestoreSetup(t.current.clip);
  tracks_.clear();
  if (!startName_.empty()) SetAnimation(0, startName_, startLoop_);
}

// ---- Renderers ---------------------------------------------------------------

bool SkeletonAnimation::ReadColor(GameObject& target, Color& out) const {
  auto* r = target.GetComponent<SpriteRenderer>();
  if (!r) return false;
  out = r->color();
  return true;
}

void SkeletonAnimation::WriteColor(GameObject& target, Color c) {
  if (auto* r = target.GetComponent<SpriteRenderer>()) r->color(c);
}

bool SkeletonAnimation::ReadSprite(GameObject& target, std::string& out) const {
  auto* r = target.GetComponent<SpriteRenderer>();
  if (!r) return false;
  out = r->spriteSource();
  return true;
}

void SkeletonAnimation::WriteSprite(GameObject& target, const std::string& source) {
  auto* r = target.GetComponent<SpriteRenderer>();
  // A held key is written again on each Apply, so an unchanged source is not set again.
  if (r && r->spriteSource() != source) r->spriteSource(source);
}

void SkeletonAnimation::maskInteraction(SpriteMaskInteraction m) {
  // Kept even when there is no object yet; Awake applies it then.
  mask_ = m;
  if (gameObject()) ApplyMaskInteraction(m);
}

void SkeletonAnimation::ApplyMaskInteraction(SpriteMaskInteraction m) {
  for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true)) r->maskInteraction(m);
}

}  // namespace hs
