/*
 * Runs tweens kept in reusable slots and hands out handles made of a slot number and a generation.
 * A new tween joins the active list, Update advances it through delay, start, loops and end, and
 * Finish is the single way out, whether it completed, was killed or failed. Finish makes handles
 * stale at once, but the slot returns to the free list only after a later Update pass, so a slot
 * is never listed twice. Two indexes, by target and by id, hold the slots of living tweens and
 * must change together with the tween's own fields.
 */
#include "engine/tween/TweenManager.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace hs {

// The state of one slot. It lives behind a unique_ptr, so a reference to it stays valid when a
// callback creates tweens and the slot vector grows.
struct TweenManager::Core {
  // Outlives the tween: it goes up at each Finish and is carried over on reuse, which is how an
  // old handle is told from the slot's next tween.
  uint32_t gen = 1;
  uint32_t slot = 0;
  bool alive = false;
  int dims = 0;
  float start[kMaxDims]{}, end[kMaxDims]{}, change[kMaxDims]{};
  bool relative = false, from = false;
  Getter get;
  Setter set;
  float duration = 0, delay = 0, delayLeft = 0, elapsed = 0;
  // `loops` counts passes, negative meaning without end; `done` counts the passes finished so far.
  int loops = 1, done = 0;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Unset;
  bool unscaled = false, started = false, paused = false;
  RefBase target;
  // The index key, kept after the object is gone so that the entry can still be found. It is
  // compared, never dereferenced; `target` tells whether the object still exists.
  const Object* targetKey = nullptr;
  std::string id;
  std::function<void()> onStart, onUpdate, onComplete, onKill;
  // Shake: offsets at evenly spaced points, ending at zero.
  bool shake = false;
  std::vector<float> shakeOffsets;
  float shakeStrength[kMaxDims]{};
  int vibrato = 10;
  float randomness = 90;
  bool snapping = false, fadeOut = true;

  std::string Describe() const {
    std::string s;
    if (Object* o = target.GetObject())
      s = "target '" + o->name() + "'";
    else if (targetKey)
      s = "a destroyed target";
    if (!id.empty()) s += (s.empty() ? "id '" : ", id '") + id + "'";
    return s.empty() ? "an untargeted tween" : s;
  }
};

TweenManager::TweenManager() = default;

// The scene's accessor lives here: the first call installs the tweens in it.
TweenManager& Scene::tweens() {
  // Made on first use. The cast below relies on the scene's pointer holding nothing but a
  // TweenManager.
  if (!tweens_) tweens_ = std::make_unique<TweenManager>();
  return static_cast<TweenManager&>(*tweens_);
}
TweenManager::~TweenManager() = default;

// Null for a finished tween as well as for a slot since taken by another, so handle calls become
// no-ops instead of touching a stranger.
TweenManager::Core* TweenManager::Get(uint32_t slot, uint32_t gen) const {
  if (slot >= slots_.size()) return nullptr;
  Core* c = slots_[slot].get();
  return c->alive && c->gen == gen ? c : nullptr;
}

Tween TweenManager::Make(Core*& out) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.push_back(std::make_unique<Core>());
  }
  Core& c = *slots_[slot];
  uint32_t gen = c.gen;
  // Clears what the previous tween left, callbacks included; only the generation must survive, or
  // old handles would match again.
  c = Core{};
  c.gen = gen;
  c.slot = slot;
  c.alive = true;
  active_.push_back(slot);
  out = &c;
  return Tween(this, slot, gen);
}

Tween TweenManager::Create(int dims, Getter get, Setter set, const float* end, float duration) {
  Core* c;
  Tween t = Make(c);
  // Clamped before the copy below, so `end` needs to hold only that many floats and the fixed
  // arrays are not overrun.
  c->dims = std::clamp(dims, 0, kMaxDims);
  c->get = std::move(get);
  c->set = std::move(set);
  for (int i = 0; i < c->dims; ++i) c->end[i] = end[i];
  c->duration = duration;
  return t;
}

// With no dims and no setter, Apply does nothing; the tween only counts time until its callbacks
// run.
Tween TweenManager::CreateDelay(float duration) {
  Core* c;
  Tween t = Make(c);
  c->duration = duration;
  return t;
}

Tween TweenManager::CreateShake(int dims, Getter get, Setter set, float duration,
                                const float* strength, int vibrato, float randomness, bool snapping,
                                bool fadeOut) {
  Core* c;
  Tween t = Make(c);
  c->dims = std::clamp(dims, 0, kMaxDims);
  c->get = std::move(get);
  c->set = std::move(set);
  c->duration = duration;
  c->shake = true;
  for (int i = 0; i < c->dims; ++i) c->shakeStrength[i] = strength[i];
  c->vibrato = std::max(1, vibrato);
  c->randomness = randomness;
  c->snapping = snapping;
  c->fadeOut = fadeOut;
  // Has no effect on the motion: Apply interpolates shake offsets without calling Evaluate, so a
  // later SetEase changes nothing either.
  c->ease = Ease::Linear;
  return t;
}

namespace {
std::mt19937& Rng() { return Random::Engine(); }

// Fills `out` with points + 1 rows of `dims` offsets. A duration of 0.5 with vibrato 10 gives 5
// points, so rows 0 to 5, of which 0 and 5 stay zero.
void BuildShake(TweenManager::Getter&, float duration, int dims, const float* strength, int vibrato,
                float randomness, bool fadeOut, std::vector<float>& out) {
  // Points per second follow the vibrato; each point turns away from the last
  // direction by up to `randomness` degrees.
  int points = std::max(3, static_cast<int>(std::ceil(vibrato * std::max(duration, 0.01f))));
  out.assign(static_cast<size_t>((points + 1) * dims), 0.f);
  std::uniform_real_distribution<float> unit(0.f, 1.f);
  float angle = unit(Rng()) * 360.f;
  // The first point is the rest position too: the shake eases out of it
  // instead of jumping to full strength on its first frame.
  for (int p = 1; p < points; ++p) {
    // With 5 points the strength falls through 0.8, 0.6, 0.4 and 0.2.
    float decay = fadeOut ? 1.f - static_cast<float>(p) / points : 1.f;
    // A half turn plus or minus `randomness`, so successive points land on roughly opposite sides:
    // 90 gives turns of 90 to 270 degrees.
    angle += 180.f + (unit(Rng()) * 2 - 1) * randomness;
    float rad = angle * 3.14159265f / 180.f;
    float dir[4] = {std::cos(rad), std::sin(rad), unit(Rng()) * 2 - 1, 0};
    for (int d = 0; d < dims; ++d)
      out[static_cast<size_t>(p * dims + d)] = dir[d] * strength[d] * decay;
  }
  // The last point is the rest position.
}
}  // namespace

// The other tweens go on. onKill still runs, onComplete does not, and a tween that is already dead
// is only logged.
void TweenManager::Fail(Core& c, const char* what) {
  Log::Error(std::string("Tween on ") + c.Describe() + " failed: " + what + "; it was killed");
  Finish(c, false);
}

void TweenManager::Apply(Core& c, float t) {
  if (!c.set || c.dims == 0) return;
  float v[kMaxDims];
  if (c.shake) {
    // The number of segments, one less than the rows stored. With 5, t = 0.5 gives pos 2.5:
    // halfway between rows 2 and 3.
    int points = static_cast<int>(c.shakeOffsets.size()) / c.dims - 1;
    float pos = Clamp01(t) * points;
    // At t = 1 pos equals `points`; staying on the last segment with f = 1 keeps row i + 1 inside
    // the array.
    int i = std::min(static_cast<int>(pos), points - 1);
    float f = pos - i;
    for (int d = 0; d < c.dims; ++d) {
      float a = c.shakeOffsets[static_cast<size_t>(i * c.dims + d)];
      float b = c.shakeOffsets[static_cast<size_t>((i + 1) * c.dims + d)];
      // Offset first: at the last point it is exactly 0, so the shake ends at rest.
      v[d] = c.start[d] + (a + (b - a) * f);
      if (c.snapping) v[d] = std::round(v[d]);
    }
  } else {
    // Odd passes of a yoyo run backwards by mirroring the time, so the ease is retraced rather
    // than started anew.
    bool back = c.loopType == LoopType::Yoyo && (c.done % 2 == 1);
    float e = Evaluate(c.ease, back ? 1 - t : t);
    for (int d = 0; d < c.dims; ++d) v[d] = c.start[d] + c.change[d] * e;
  }
  c.set(v);
}

// Real seconds until a tween next needs an update: 0 when one is moving now, infinity when nothing
// is waiting.
double TweenManager::NextDue() const {
  double due = std::numeric_limits<double>::infinity();
  const double scale = Time::timeScale();
  for (uint32_t slot : active_) {
    const Core& c = *slots_[slot];
    if (!c.alive || c.paused) continue;
    // A delayed call changes nothing until it ends; a tween changes its
    // target every frame once its delay is over.
    const bool timer = c.dims == 0 && !c.onUpdate && c.loops == 1;
    double left = c.started ? 0.0 : std::max(0.0f, c.delayLeft);
    if (timer)
      left += std::max(0.0f, c.duration - c.elapsed);
    else if (left <= 0)
      return 0;
    // Turns game seconds into real ones: 3 left at scale 0.5 are 6. At scale 0 the tween does not
    // come due.
    if (!c.unscaled) left = scale > 0 ? left / scale : std::numeric_limits<double>::infinity();
    due = std::min(due, left);
  }
  return due;
}

// One step of a living tween: use up the delay, capture the start values once, pass whole loops,
// then apply what remains.
void TweenManager::Advance(Core& c, float dt) {
  if (!c.started) {
    c.delayLeft -= dt;
    if (c.delayLeft > 0) return;
    // The time past the delay counts towards the motion. With 0.02 left and a step of 0.05, the
    // tween starts 0.03 in.
    dt = -c.delayLeft;
    c.started = true;
    // Read when the delay ends and not at creation, so the tween sets out from wherever the target
    // is by then.
    if (c.get && c.dims > 0) c.get(c.start);
    // With a current value of 10 and a given end of 3: plain goes 10 to 3, relative 10 to 13, From
    // 3 to 10, and From with relative 13 to 10.
    if (c.from) {
      for (int d = 0; d < c.dims; ++d) std::swap(c.start[d], c.end[d]);
      if (c.relative)
        for (int d = 0; d < c.dims; ++d) c.start[d] += c.end[d];
    } else if (c.relative) {
      for (int d = 0; d < c.dims; ++d) c.end[d] += c.start[d];
    }
    for (int d = 0; d < c.dims; ++d) c.change[d] = c.end[d] - c.start[d];
    if (c.shake) {
      Getter none;
      BuildShake(none, c.duration, c.dims, c.shakeStrength, c.vibrato, c.randomness, c.fadeOut,
                 c.shakeOffsets);
    }
    if (c.onStart) c.onStart();
    // onStart may have killed this tween.
    if (!c.alive) return;
  }
  c.elapsed += dt;
  // Must come before the loop below, which would not end for an endless tween of zero length, and
  // before the division by duration.
  if (c.duration <= 0) {
    Finish(c, true);
    return;
  }
  // A long step may cover several passes. With duration 1, 3 loops and elapsed 2.5, two passes are
  // counted and the third is applied at 0.5.
  while (c.elapsed >= c.duration) {
    if (c.loops >= 0 && c.done + 1 >= c.loops) {
      Finish(c, true);
      return;
    }
    c.done++;
    c.elapsed -= c.duration;
    if (c.loopType == LoopType::Incremental)
      for (int d = 0; d < c.dims; ++d) c.start[d] += c.change[d];
  }
  Apply(c, c.elapsed / c.duration);
  if (c.onUpdate) c.onUpdate();
}

// Ends a tween once; a second call returns at once. Completing applies the final value and runs
// onComplete, then onKill; killing leaves the target where it is and runs onKill alone.
void TweenManager::Finish(Core& c, bool complete) {
  if (!c.alive) return;
  if (complete) {
    if (!c.started) {
      // Completing before the delay ran out: jump straight to the end.
      c.delayLeft = 0;
      c.started = true;
      if (c.get && c.dims > 0) c.get(c.start);
      if (c.from)
        for (int d = 0; d < c.dims; ++d) std::swap(c.start[d], c.end[d]);
      else if (c.relative)
        for (int d = 0; d < c.dims; ++d) c.end[d] += c.start[d];
      for (int d = 0; d < c.dims; ++d) c.change[d] = c.end[d] - c.start[d];
      // Two zero rows form a single segment, so Apply lands on the start value without building a
      // shake.
      if (c.shake) c.shakeOffsets.assign(static_cast<size_t>(2 * c.dims), 0.f);
    }
    // Makes the final Apply act as the last pass: a yoyo of 2 loops gets done = 1, runs backwards
    // and ends at its start. An endless tween keeps its present pass.
    if (c.loops > 0) c.done = c.loops - 1;
    Apply(c, 1.f);
    c.elapsed = c.duration;
    auto onComplete = std::move(c.onComplete);
    // Dead before the callback so that it may start a new tween on the same target.
    auto onKill = std::move(c.onKill);
    c.alive = false;
    c.gen++;
    Unindex(c);
    // Tells Update that the active list needs compacting; the slot stays in it until then.
    deadInActive_++;
    if (onComplete) onComplete();
    if (onKill) onKill();
  } else {
    auto onKill = std::move(c.onKill);
    c.alive = false;
    c.gen++;
    Unindex(c);
    deadInActive_++;
    if (onKill) onKill();
  }
  // Lets go of what the functions captured now, not when the slot is next reused.
  c.get = nullptr;
  c.set = nullptr;
  c.onStart = c.onUpdate = nullptr;
}

// Drops a list when its last slot goes, so the maps do not grow with targets and ids that are no
// longer in use.
void TweenManager::Unindex(Core& c) {
  const uint32_t slot = c.slot;
  if (c.targetKey) {
    auto it = byTarget_.find(c.targetKey);
    if (it != byTarget_.end()) {
      auto& v = it->second;
      v.erase(std::remove(v.begin(), v.end(), slot), v.end());
      if (v.empty()) byTarget_.erase(it);
    }
  }
  if (!c.id.empty()) {
    auto it = byId_.find(c.id);
    if (it != byId_.end()) {
      auto& v = it->second;
      v.erase(std::remove(v.begin(), v.end(), slot), v.end());
      if (v.empty()) byId_.erase(it);
    }
  }
}

void TweenManager::Update(float dt, float udt) {
  updating_ = true;
  // Fixed up front: tweens that callbacks create during the pass are appended and get their first
  // step in the next Update.
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    Core& c = *slots_[active_[i]];
    if (!c.alive || c.paused) continue;
    // The target was destroyed, so the setter must not run again; the tween is killed without
    // completing.
    if (c.targetKey && !c.target.GetObject()) {
      Finish(c, false);
      continue;
    }
    try {
      Advance(c, c.unscaled ? udt : dt);
    } catch (const std::exception& e) {
      Fail(c, e.what());
    } catch (...) {
      Fail(c, "unknown error");
    }
  }
  updating_ = false;
  // Compacts in place, keeping the order of the living, and only here frees slots. Freeing one in
  // Finish would let Make list it a second time while its old entry remained.
  if (deadInActive_ > 0) {
    size_t out = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
      uint32_t s = active_[i];
      if (slots_[s]->alive) {
        active_[out++] = s;
      } else {
        free_.push_back(s);
      }
    }
    active_.resize(out);
    deadInActive_ = 0;
  }
}

int TweenManager::KillTarget(const Object* target, bool complete) {
  auto it = byTarget_.find(target);
  if (it == byTarget_.end()) return 0;
  // A copy, because Finish edits this list and may erase it. Tweens that a callback starts on the
  // target are not in the copy and survive.
  std::vector<uint32_t> slots = it->second;
  int n = 0;
  // A callback of an earlier one may have ended this one already, hence the check for each slot.
  for (uint32_t s : slots)
    if (slots_[s]->alive) {
      Finish(*slots_[s], complete);
      ++n;
    }
  return n;
}

int TweenManager::KillId(const std::string& id, bool complete) {
  auto it = byId_.find(id);
  if (it == byId_.end()) return 0;
  std::vector<uint32_t> slots = it->second;
  int n = 0;
  for (uint32_t s : slots)
    if (slots_[s]->alive) {
      Finish(*slots_[s], complete);
      ++n;
    }
  return n;
}

void TweenManager::KillAll(bool complete) {
  // Copied since callbacks may append to the active list; what they start is left running.
  std::vector<uint32_t> all = active_;
  for (uint32_t s : all)
    if (slots_[s]->alive) Finish(*slots_[s], complete);
}

int TweenManager::CountTarget(const Object* target) const {
  auto it = byTarget_.find(target);
  // The list's size is enough, since Finish takes a slot out before its onComplete and onKill run.
  return it == byTarget_.end() ? 0 : static_cast<int>(it->second.size());
}

int TweenManager::CountId(const std::string& id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? 0 : static_cast<int>(it->second.size());
}

// --- Tween handle ---

#define HS_TWEEN_CORE(c)                                       \
  TweenManager::Core* c = m_ ? m_->Get(slot_, gen_) : nullptr; \
  if (!c) return *this

// The setters return the handle for chaining, and on a finished tween they change nothing.
Tween& Tween::SetEase(Ease e) {
  HS_TWEEN_CORE(c);
  c->ease = e;
  return *this;
}
Tween& Tween::SetDelay(float s) {
  HS_TWEEN_CORE(c);
  // Read only until the tween starts; setting it later does not pause a running one.
  c->delay = c->delayLeft = s;
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  HS_TWEEN_CORE(c);
  // Zero would mean no pass at all, so it counts as one.
  c->loops = loops == 0 ? 1 : loops;
  c->loopType = type;
  return *this;
}
Tween& Tween::SetUnscaled(bool u) {
  HS_TWEEN_CORE(c);
  c->unscaled = u;
  return *this;
}
// Moves the slot from the old target's list to the new one's. Null leaves the tween without a
// target, so no object's destruction ends it.
Tween& Tween::SetTarget(const Object* target) {
  HS_TWEEN_CORE(c);
  if (c->targetKey) {
    auto it = m_->byTarget_.find(c->targetKey);
    if (it != m_->byTarget_.end()) {
      auto& v = it->second;
      v.erase(std::remove(v.begin(), v.end(), slot_), v.end());
    }
  }
  c->target.SetObject(target);
  c->targetKey = target;
  if (target) m_->byTarget_[target].push_back(slot_);
  return *this;
}
Tween& Tween::SetId(std::string id) {
  HS_TWEEN_CORE(c);
  if (!c->id.empty()) {
    auto it = m_->byId_.find(c->id);
    if (it != m_->byId_.end()) {
      auto& v = it->second;
      v.erase(std::remove(v.begin(), v.end(), slot_), v.end());
    }
  }
  c->id = std::move(id);
  // An empty id is not indexed, matching the check in Unindex.
  if (!c->id.empty()) m_->byId_[c->id].push_back(slot_);
  return *this;
}
Tween& Tween::SetRelative(bool r) {
  HS_TWEEN_CORE(c);
  c->relative = r;
  return *this;
}
// Like SetRelative, read once when the tween starts, so it must be set before then.
Tween& Tween::From() {
  HS_TWEEN_CORE(c);
  c->from = true;
  return *this;
}
Tween& Tween::OnStart(std::function<void()> f) {
  HS_TWEEN_CORE(c);
  c->onStart = std::move(f);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> f) {
  HS_TWEEN_CORE(c);
  c->onUpdate = std::move(f);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> f) {
  HS_TWEEN_CORE(c);
  c->onComplete = std::move(f);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> f) {
  HS_TWEEN_CORE(c);
  c->onKill = std::move(f);
  return *this;
}
#undef HS_TWEEN_CORE

void Tween::Kill(bool complete) {
  if (auto* c = m_ ? m_->Get(slot_, gen_) : nullptr) m_->Finish(*c, complete);
}
void Tween::Complete() { Kill(true); }
// Update skips a paused tween, so its delay and elapsed time both stand still.
void Tween::Pause() {
  if (auto* c = m_ ? m_->Get(slot_, gen_) : nullptr) c->paused = true;
}
void Tween::Play() {
  if (auto* c = m_ ? m_->Get(slot_, gen_) : nullptr) c->paused = false;
}
bool Tween::IsActive() const { return m_ && m_->Get(slot_, gen_); }
bool Tween::IsPlaying() const {
  auto* c = m_ ? m_->Get(slot_, gen_) : nullptr;
  // False during the delay, when IsActive is already true.
  return c && !c->paused && c->started;
}
float Tween::Duration() const {
  auto* c = m_ ? m_->Get(slot_, gen_) : nullptr;
  return c ? c->duration : 0.f;
}
// Time into the current pass, without the delay: Advance takes off a duration for each pass it
// counts.
float Tween::Elapsed() const {
  auto* c = m_ ? m_->Get(slot_, gen_) : nullptr;
  return c ? c->elapsed : 0.f;
}
int Tween::CompletedLoops() const {
  auto* c = m_ ? m_->Get(slot_, gen_) : nullptr;
  return c ? c->done : 0;
}

}  // namespace hs
