#pragma once
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SerialWorker.h"

namespace hs {

class Transform;

// What the two local ad networks share: the notification thread, the network
// clock with its timed work, the fill draws and the screen layer their ads are
// drawn on.
//
// The networks' operations are called on the main thread; the timed work runs
// there too (when the network clock passes its time, in HouseAdDriver's
// Update), and only the notifications go to the notification thread. The
// network clock advances with unscaled time, so loads go on while the game is
// frozen under an ad.
class HouseAdCore {
 public:
  static HouseAdCore& Get();

  // Where notifications are delivered, one at a time in the order posted, as
  // a phone's ad SDK does from its own threads (inline on the page and on the
  // manual clock).
  SerialWorker& notifier() { return notifier_; }
  // Runs `fn` on the main thread once `seconds` of network time have passed.
  void After(double seconds, std::function<void()> fn);
  // Advances the network clock (HouseAdDriver, once a frame).
  void Tick(double dt);
  double now() const { return now_; }
  // Draws whether a load fills, by the configured fill rate.
  bool RollFill();
  // The screen layer the ads go on: a top canvas in the active scene, made on
  // first use (with the driver that advances the clock).
  Transform* Layer();
  // Makes sure the network clock runs in the active scene.
  void EnsureDriver();

  // Tests: waits for the notification thread, stops it, drops timed work, the
  // layer and the random state. The networks reset their own state.
  void Reset();

 private:
  struct Timed {
    double due;
    long seq;
    std::function<void()> fn;
  };
  SerialWorker notifier_{"HouseAds"};
  std::vector<Timed> timed_;
  double now_ = 0;
  long seq_ = 0;
  bool seeded_ = false;
  std::mt19937 rng_;
  Ref<Transform> layer_;
};

// Advances the local ad networks' clock every frame. Lives on the ad layer's
// object (made by HouseAdCore), which survives scene loads.
class HouseAdDriver final : public Component {
  HS_COMPONENT_NOCOPY(HouseAdDriver)

 protected:
  void Update() override;
};

}  // namespace hs
