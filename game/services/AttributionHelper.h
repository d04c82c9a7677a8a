#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace hs {

// Install-attribution milestones, each sent with a running count of how often
// it happened on this device. The counts live in stored preferences under the
// event's name and are written through on every Log.
class AttributionHelper : public Component {
  HS_COMPONENT(AttributionHelper)

 public:
  enum class eventId {
    af_reward_video = 0,
    af_inter_ads = 1,
    af_ads_open_app = 2,
    pass_level_15 = 3
  };
  using Sink = std::function<void(eventId id)>;

  static AttributionHelper* instance() { return instance_.get(); }
  // "[" + the scene object's name + "] ", the prefix of the log lines.
  static inline std::string TAG;
  // The counters, present once loaded.
  static inline std::optional<std::map<eventId, int>> eventDic;

  // Counts and sends one milestone.
  static void Log(eventId id);
  // Adds 1 to the counter and returns the new count; 0 (and nothing changed)
  // when the counters are not loaded.
  static int SetEvent(eventId id, bool autoSave);
  static void LoadEvent();
  static void SaveEvent();
  // The event's name, also its stored-preference key and the name it is sent under.
  static const char* Name(eventId id);

  // Tests: milestones go to `sink` instead of being counted and sent; returns
  // the previous one.
  static Sink SetSink(Sink sink);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline Ref<AttributionHelper> instance_;
  static inline Sink sink_;
};

}  // namespace hs
