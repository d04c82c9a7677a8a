#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/HouseAdNetwork.h"

namespace hs {

enum class AdOrientation { Portrait, Landscape };

// A request's targeting; the house network serves every request alike.
struct AdRequest {
  std::string keywords;
};

// What a paid notification carries.
struct AdValue {
  std::string currencyCode = "USD";
  long long valueMicros = 0;
};

// One loaded app-open ad. Show it once; its notifications arrive on the
// network's thread.
class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
 public:
  struct Events {
    std::function<void()> presented;
    std::function<void()> impressionRecorded;
    std::function<void()> closed;
    std::function<void(const HouseAdError&)> failedToPresent;
    std::function<void(const AdValue&)> paid;
  };
  // Replaces the subscribers (main thread).
  void SetEvents(Events events) { events_ = std::move(events); }
  // Main thread. A second show of the same ad fails to present.
  void Show();
  bool shown() const { return shown_; }
  const std::string& unit() const { return unit_; }

 private:
  friend class AppOpenAdNetwork;
  std::string unit_;
  Events events_;
  bool shown_ = false;
  long epoch_ = 0;
};

// The local app-open ad network: its own start, loads and the same house-ad
// panel as the mediation network. Its operations are called on the main
// thread; answers and notifications come on the network's thread.
class AppOpenAdNetwork {
 public:
  using LoadDone =
      std::function<void(std::shared_ptr<AppOpenAd> ad, const std::optional<HouseAdError>& error)>;

  static AppOpenAdNetwork& Instance();
  // `done` runs once the network has started.
  void Initialize(std::function<void()> done);
  bool IsInitialized() const { return initialized_; }
  // Loads one ad for `unit`; `done` gets the ad or the error.
  void Load(const std::string& unit, AdOrientation orientation, const AdRequest& request,
            LoadDone done);
  int loadRequests() const { return loadRequests_; }
  long epoch() const { return epoch_; }

  // Tests: forgets everything (call HouseAdCore::Reset too).
  void Reset();

 private:
  bool initialized_ = false;
  bool initializing_ = false;
  int loadRequests_ = 0;
  long epoch_ = 0;
};

}  // namespace hs
