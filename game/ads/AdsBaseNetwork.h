/*
 * Connects the virtual network interface to the static members of one adapter type T and keeps no
 * state itself, so the ready flags and the component pointer stay in T. T must supply its name,
 * option, start delay and Init on top of what AdsBase gives it.
 */
#pragma once
// The AdNetworkAdapter of an AdsBase<T> adapter: forwards to T's static
// operations and names, and registers T's component with its settings.
// Included by the one place that adds the game's networks (and by tests).
#include <string>
#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "game/ads/AdNetworkAdapter.h"

namespace hs {

template <class T>
class AdsBaseNetwork : public AdNetworkAdapter {
 public:
  std::string Name() const override { return T::kNetworkName; }
  std::string Option() const override { return T::kNetworkOption; }
  float StartDelay() const override { return T::kStartDelay; }
  void Init(bool debug) override { T::Init(debug); }
  bool IsReady(AdType format) const override { return T::ReadyFlag(format); }
  void Load(AdType format) override {
    // Loading is a member call and needs a live component; without one the request is dropped
    // silently.
    if (T* adapter = T::instance()) adapter->Load(format);
  }
  void Show(AdType format, AdCallback callback, const std::string& placement,
            const std::string& item, float wait) override {
    // Named through T, so that an adapter which hides Show with its own gets that one called.
    T::Show(format, std::move(callback), placement, item, wait);
  }
  void ProvideComponent(Component& facade) override {
    Scene* scene = facade.scene();
    // A component that already exists is kept, with the settings its scene gave it.
    if (T::instance() || !scene) return;
    // Null when the facade has no parent; the new object is then created with a null parent.
    Transform* beside = facade.transform() ? facade.transform()->parent() : nullptr;
    scene->CreateGameObject(T::kNetworkName, beside)->template AddComponent<T>();
  }
  void RegisterComponent(ComponentRegistry& r) const override {
    // The strings are the keys scene files use, so renaming one breaks the scenes that set it.
    r.Add<T>()
        .Field("sdkKey", &T::sdkKey)
        .Field("appIdANDROID", &T::appIdANDROID)
        .Field("interIdANDROID", &T::interIdANDROID)
        .Field("rewardIdANDROID", &T::rewardIdANDROID)
        .Field("bannerIdANDROID", &T::bannerIdANDROID)
        .Field("appIdIPHONE", &T::appIdIPHONE)
        .Field("interIdIPHONE", &T::interIdIPHONE)
        .Field("rewardIdIPHONE", &T::rewardIdIPHONE)
        .Field("bannerIdIPHONE", &T::bannerIdIPHONE)
        .Field("interCountMax", &T::interCountMax)
        .Field("rewardCountMax", &T::rewardCountMax)
        .Field("bannerCountMax", &T::bannerCountMax);
  }
};

}  // namespace hs
