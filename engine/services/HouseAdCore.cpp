/*
 * Runs delayed callbacks against a clock that HouseAdDriver moves forward each frame, and makes
 * the random fill draws. After queues work and Tick runs what has come due. The driver sits on the
 * same object as the ad layer, so queuing work also asks for that layer.
 */
#include "engine/services/HouseAdCore.h"

#include "engine/core/GlobalServices.h"
#include "engine/core/Random.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/HouseAdConfig.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace hs {

HouseAdCore& HouseAdCore::Get() {
  static HouseAdCore core;
  return core;
}

void HouseAdCore::After(double seconds, std::function<void()> fn) {
  EnsureDriver();
  timed_.push_back({now_ + std::max(0.0, seconds), seq_++, std::move(fn)});
}

void HouseAdCore::Tick(double dt) {
  // Zero and negative steps are ignored, so the clock cannot run backwards.
  if (dt > 0) now_ += dt;
  // Due work in the order it falls due (then in the order it was asked for);
  // work may add more, which waits for its own time.
  for (;;) {
    auto it = std::min_element(timed_.begin(), timed_.end(), [](const Timed& a, const Timed& b) {
      return a.due < b.due || (a.due == b.due && a.seq < b.seq);
    });
    if (it == timed_.end() || it->due > now_) break;
    // The callback is moved out and its entry erased before the call, because it may call After,
    // and growing the vector would invalidate the iterator.
    std::function<void()> fn = std::move(it->fn);
    timed_.erase(it);
    if (fn) fn();
  }
}

bool HouseAdCore::RollFill() {
  const HouseAdConfig& c = HouseAdConfig::Current();
  // Rates of 1 and 0 are settled without using up a random number.
  if (c.fillRate >= 1) return true;
  if (c.fillRate <= 0) return false;
  // Seeding happens once, at the first real draw; a seed configured later has no effect until
  // Reset.
  if (!seeded_) {
    seeded_ = true;
    rng_.seed(c.seed ? c.seed : Random::NextSeed());
  }
  return std::uniform_real_distribution<double>(0, 1)(rng_) < c.fillRate;
}

void HouseAdCore::EnsureDriver() { Layer(); }

Transform* HouseAdCore::Layer() {
  if (Transform* t = layer_.get()) return t;
  Scene* s = Scene::Active();
  if (!s) return nullptr;
  GameObject* g = s->CreateGameObject("HouseAds");
  g->DontDestroyOnLoad();
  g->AddComponent<RectTransform>();
  auto* canvas = g->AddComponent<Canvas>();
  canvas->sortingOrder(32000);  // over every canvas of the game
  auto* scaler = g->AddComponent<CanvasScaler>();
  // The whole 1080 x 1920 layout fits whatever the window's shape.
  scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  g->AddComponent<HouseAdDriver>();
  layer_ = g->transform();
  return g->transform();
}

void HouseAdCore::Reset() {
  notifier_.WaitIdle();
  notifier_.Stop();
  timed_.clear();
  now_ = 0;
  seq_ = 0;
  seeded_ = false;
  layer_ = nullptr;
}

void HouseAdDriver::Update() { HouseAdCore::Get().Tick(Time::unscaledDeltaTime()); }

HS_REGISTER_RESET(HouseAdCore, GlobalServices::kServices, [] { HouseAdCore::Get().Reset(); })

}  // namespace hs
