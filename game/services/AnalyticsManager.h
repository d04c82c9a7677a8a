#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/EventPayload.h"
#include "game/data/AnalyticsStarter.h"

namespace hs {

// The game's link to the remote configuration and analytics services. At
// start-up (Init, called by the data manager once the save is read) it
// registers the tunables' defaults, checks the services and fetches the
// remote values into the game config; afterwards every subsystem reports its
// events through the two static LogEvent doors.
class AnalyticsManager : public Component {
  HS_COMPONENT(AnalyticsManager)

 public:
  using Params = std::vector<std::pair<std::string, std::string>>;
  // What an event record gives: its fields in declaration order, each with its
  // text, or none when it has no value.
  using Fields = std::vector<std::pair<std::string, std::optional<std::string>>>;
  using Sink = std::function<void(const std::string& name, const Params& params)>;

  static AnalyticsManager* Instance() { return instance_.get(); }
  // The completion handed to the last Init.
  static inline std::function<void()> OnDataLoaded;

  // Structured events are only sent once the services answered "available".
  bool serviceIsReady = false;
  int _typeDefault = 2;  // the map type for an empty remote "type_map"
  std::string _null = "NONE";
  std::vector<std::string> parameterName, parameterValue;

  // The data manager's start-up call (through AnalyticsStarter) passes none.
  void Init(std::function<void()> completion);

  // An event with no parameters: sent at once, ready or not.
  static void LogEvent(const std::string& name);
  // An event record (Feature_LEVEL_STATUS...): anything with Fields() const.
  // Dropped while the services are not ready.
  template <class R>
  requires requires(const R& r) {
    { r.Fields() } -> std::convertible_to<Fields>;
  }
  static void LogEvent(const R& record) { LogFields(record.Fields()); }
  // Flattens a record: fields without a value or whose text is "NONE" are left
  // out; the first remaining pair names the event, the rest are its parameters.
  static void LogFields(const Fields& fields);
  // A property sent with every later event (the level being played).
  static void SetUserProperty(const std::string& name, const std::string& value);

  // Tests: events go to `sink` instead of the service; returns the previous
  // one. With a sink and no live manager, records are not held back either, so
  // a caller's test needs no services.
  static Sink SetSink(Sink sink);

  // A whole number as the remote texts hold it (spaces around, a sign);
  // none when the text is not one.
  static std::optional<int32_t> ParseWholeNumber(const std::string& text);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 public:
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;

 private:
  // Work handed back by the services' worker threads, run in Update on the
  // manager itself (so nothing of the scene is touched off the main thread).
  struct Inbox {
    std::mutex m;
    std::vector<std::function<void(AnalyticsManager&)>> work;
    void Post(std::function<void(AnalyticsManager&)> w) {
      std::lock_guard l(m);
      work.push_back(std::move(w));
    }
  };
  void OnDependencies(const std::string& status);
  void FetchRemoteConfig();
  void ApplyRemoteConfig();
  static void Send(const std::string& name, const Params& params);
  void OnIngameWarning(const EventPayload& payload);

  std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
  bool flushPending_ = false;
  static inline Ref<AnalyticsManager> instance_;
  static inline Sink sink_;
};

}  // namespace hs
