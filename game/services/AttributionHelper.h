#pragma once
#include <functional>
#include <string>

namespace hs {

// Install-attribution milestones. The attribution service is plugged in with
// SetSink; without one each milestone is written to the log.
class AttributionHelper {
 public:
  enum class eventId {
    af_reward_video = 0,
    af_inter_ads = 1,
    af_ads_open_app = 2,
    pass_level_15 = 3
  };
  using Sink = std::function<void(eventId id)>;

  static void Log(eventId id);
  // The event's name, also the name it is sent under.
  static const char* Name(eventId id);
  // Replaces the service; returns the previous one.
  static Sink SetSink(Sink sink);

 private:
  static inline Sink sink_;
};

}  // namespace hs
