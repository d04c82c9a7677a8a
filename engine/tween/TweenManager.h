#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneSystem.h"
#include "engine/tween/Ease.h"

namespace hs {

enum class LoopType { Restart, Yoyo, Incremental };

class TweenManager;

// A handle to a running tween; every call on a dead tween does nothing.
class Tween {
 public:
  Tween() = default;
  Tween(TweenManager* m, uint32_t slot, uint32_t gen) : m_(m), slot_(slot), gen_(gen) {}

  Tween& SetEase(Ease e);
  Tween& SetDelay(float seconds);
  // -1 loops forever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Runs on unscaled (real) time when true.
  Tween& SetUnscaled(bool unscaled = true);
  Tween& SetTarget(const Object* target);
  Tween& SetId(std::string id);
  // The end value is relative to the start value.
  Tween& SetRelative(bool relative = true);
  // Plays from the given end value back to the current value.
  Tween& From();
  Tween& OnStart(std::function<void()> f);
  Tween& OnUpdate(std::function<void()> f);
  Tween& OnComplete(std::function<void()> f);
  Tween& OnKill(std::function<void()> f);

  void Kill(bool complete = false);
  void Complete();
  void Pause();
  void Play();
  bool IsActive() const;
  bool IsPlaying() const;
  float Duration() const;
  float Elapsed() const;  // in the current loop
  int CompletedLoops() const;
  explicit operator bool() const { return IsActive(); }

 private:
  TweenManager* m_ = nullptr;
  uint32_t slot_ = 0, gen_ = 0;
};

// All tweens of one scene. Slots are pooled, tweens are indexed by target and id
// so that killing by either does not scan the others.
class TweenManager final : public SceneSystem {
 public:
  TweenManager();
  ~TweenManager() override;
  void Tick(float deltaTime, float unscaledDeltaTime) override {
    Update(deltaTime, unscaledDeltaTime);
  }
  void ObjectDestroyed(const Object* object) override { KillTarget(object); }
  // 0 while a tween plays; else the time left to the first delayed call or
  // the end of a delay.
  double NextDue() const override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static constexpr int kMaxDims = 4;
  using Getter = std::function<void(float* out)>;
  using Setter = std::function<void(const float* in)>;

  // Tween of `dims` floats from the getter's value at start (after the delay) to `end`.
  Tween Create(int dims, Getter get, Setter set, const float* end, float duration);
  // A tween that only waits, then completes.
  Tween CreateDelay(float duration);
  // A shake of `dims` floats about the start value.
  Tween CreateShake(int dims, Getter get, Setter set, float duration, const float* strength,
                    int vibrato, float randomness, bool snapping, bool fadeOut);

  void Update(float deltaTime, float unscaledDeltaTime);

  // Returns how many were killed.
  int KillTarget(const Object* target, bool complete = false);
  int KillId(const std::string& id, bool complete = false);
  int CompleteTarget(const Object* target) { return KillTarget(target, true); }
  void KillAll(bool complete = false);
  int CountTarget(const Object* target) const;
  int CountId(const std::string& id) const;
  int ActiveCount() const { return static_cast<int>(active_.size()) - deadInActive_; }

 private:
  friend class Tween;
  struct Core;
  Core* Get(uint32_t slot, uint32_t gen) const;
  Tween Make(Core*& out);
  void Advance(Core& c, float dt);
  void Apply(Core& c, float t);
  void Finish(Core& c, bool complete);
  void Unindex(Core& c);
  void Fail(Core& c, const char* what);

  std::vector<std::unique_ptr<Core>> slots_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> active_;
  int deadInActive_ = 0;
  std::unordered_map<const Object*, std::vector<uint32_t>> byTarget_;
  std::unordered_map<std::string, std::vector<uint32_t>> byId_;
  bool updating_ = false;
};

}  // namespace hs
