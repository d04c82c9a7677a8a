#include "game/services/AnalyticsManager.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/services/Services.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"

namespace hs {
namespace {
// The remote tunables: the default registered for each, and the range a
// value must fall in to be applied. A value outside it is refused with its
// key, and its target keeps what it had (as settings.json's are).
struct RemoteTunable {
  const char* key;
  int64_t registered;
  int32_t lo, hi;
};
constexpr RemoteTunable kRemoteTunables[] = {
    {"type_map", 1, 0, 1000},                 // a map layout number
    {"time_show_ad", 20, 0, 3600},            // seconds between full-screen ads, at most an hour
    {"rating_config", 0, 0, INT32_MAX},       // 1 asks for a rating, any other count does not
    {"is_show_aoa", 1, 0, INT32_MAX},         // 1 shows app-open ads
    {"is_use_brain_point", 1, 0, INT32_MAX},  // read, then forced on
};
const RemoteTunable& TunableOf(const char* key) {
  for (const RemoteTunable& t : kRemoteTunables)
    if (std::string_view(t.key) == key) return t;
  return kRemoteTunables[0];  // every key read below is in the table
}
const std::map<std::string, int64_t>& RemoteDefaults() {
  static const std::map<std::string, int64_t> d = [] {
    std::map<std::string, int64_t> m;
    for (const RemoteTunable& t : kRemoteTunables) m[t.key] = t.registered;
    return m;
  }();
  return d;
}
// What the data manager calls once the save is read. It reaches the manager
// through its Ref, so a manager torn down with its scene is never called.
struct Starter final : AnalyticsStarter {
  void Init() override {
    if (AnalyticsManager* m = AnalyticsManager::Instance())
      m->Init(nullptr);
    else
      Log::Info("[DataManager] No analytics service is registered; remote config not started");
  }
};
Starter& TheStarter() {
  static Starter s;
  return s;
}
}  // namespace

void AnalyticsManager::Awake() {
  if (instance_ && instance_.get() != this) {
    Destroy(gameObject());
    return;
  }
  instance_ = this;
  gameObject()->DontDestroyOnLoad();
  parameterName.clear();
  parameterValue.clear();
  AnalyticsStarter::Register(&TheStarter());
}

void AnalyticsManager::OnEnable() {
  EventDispatcher::Instance()->RegisterListener(
      EventID::IngameWarning, EventHandler::Bind<&AnalyticsManager::OnIngameWarning>(this));
}

void AnalyticsManager::OnDisable() {
  if (EventDispatcher* bus = EventDispatcher::InstanceIfAny())
    bus->RemoveListener(EventID::IngameWarning,
                        EventHandler::Bind<&AnalyticsManager::OnIngameWarning>(this));
}

void AnalyticsManager::OnIngameWarning(const EventPayload& payload) {
  // Wrong answers are what a level's difficulty is read from; the stage's own
  // fail count is never counted up, so each one is an event of its own.
  if (payload.AsBool()) LogEvent("level_wrong");
}

void AnalyticsManager::OnDestroy() {
  if (instance_.get() == this) instance_ = nullptr;
  if (!sink_) Services::Flush();
}

void AnalyticsManager::Update() {
  std::vector<std::function<void(AnalyticsManager&)>> work;
  {
    std::lock_guard l(inbox_->m);
    work.swap(inbox_->work);
  }
  for (auto& w : work) w(*this);
}

void AnalyticsManager::LateUpdate() {
  // Focus loss flushes at once and again here, so that the session event other
  // components report in the same frame is written too.
  if (!flushPending_) return;
  flushPending_ = false;
  if (!sink_) Services::Flush();
}

void AnalyticsManager::OnApplicationFocus(bool focus) {
  if (focus) return;
  flushPending_ = true;
  if (!sink_) Services::Flush();
}

void AnalyticsManager::OnApplicationQuit() {
  if (!sink_) Services::Flush();
}

void AnalyticsManager::Init(std::function<void()> completion) {
  OnDataLoaded = std::move(completion);
  DataManager* data = DataManager::InstanceIfAny();
  bool setUp = data && data->IsSetupRemoteConfig();
  if (setUp) {
    if (OnDataLoaded) OnDataLoaded();
  } else {
    Services::RemoteConfig().SetDefaults(RemoteDefaults());
  }
  // The answer comes on the service's worker; the rest runs on the main thread.
  std::weak_ptr<Inbox> inbox = inbox_;
  Services::RemoteConfig().CheckDependencies([inbox](const std::string& status) {
    if (auto box = inbox.lock())
      box->Post([status](AnalyticsManager& m) { m.OnDependencies(status); });
  });
}

void AnalyticsManager::OnDependencies(const std::string& status) {
  if (status != "available") {
    Log::Error("[AnalyticsManager] Could not resolve all service dependencies: " + status, this);
    if (OnDataLoaded) OnDataLoaded();
    return;
  }
  serviceIsReady = true;
  DataManager* data = DataManager::InstanceIfAny();
  if (!(data && data->IsSetupRemoteConfig())) FetchRemoteConfig();
}

void AnalyticsManager::FetchRemoteConfig() {
  std::weak_ptr<Inbox> inbox = inbox_;
  // Cache expiry zero: always ask the server.
  Services::RemoteConfig().Fetch(0, [inbox] {
    if (auto box = inbox.lock()) box->Post([](AnalyticsManager& m) { m.ApplyRemoteConfig(); });
  });
}

std::optional<int32_t> AnalyticsManager::ParseWholeNumber(const std::string& text) {
  size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return std::nullopt;
  size_t e = text.find_last_not_of(" \t\r\n") + 1;
  const char* first = text.data() + b;
  const char* last = text.data() + e;
  if (*first == '+') ++first;
  int32_t v = 0;
  auto [ptr, ec] = std::from_chars(first, last, v);
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return v;
}

void AnalyticsManager::ApplyRemoteConfig() {
  RemoteConfigService& remote = Services::RemoteConfig();
  DataManager* data = DataManager::InstanceIfAny();
  switch (remote.lastFetchStatus()) {
    case LastFetchStatus::Success:
      remote.Activate();
      if (data) data->IsSetupRemoteConfig(true);
      break;
    case LastFetchStatus::Failure:
      Log::Info("[AnalyticsManager] Remote config fetch failed: " + remote.lastFailureReason() +
                    "; using the active or default values",
                this);
      break;
    case LastFetchStatus::Pending:
      break;
  }
  if (!data) {
    if (OnDataLoaded) OnDataLoaded();
    return;
  }
  GameConfig& config = data->GameConfig();
  // Each key on its own: a value that is not a whole number is reported and
  // its target keeps what it had; the keys after it are still read.
  auto read = [&](const char* key, bool emptyIsKeep, auto apply) {
    std::string text = remote.GetValue(key);
    if (emptyIsKeep && text.empty()) return;
    std::optional<int32_t> n = ParseWholeNumber(text);
    if (!n) {
      Log::Error(std::string("[AnalyticsManager] Remote config ") + key +
                     " is not a whole number: \"" + text + "\"",
                 this);
      return;
    }
    const RemoteTunable& t = TunableOf(key);
    if (*n < t.lo || *n > t.hi) {
      Log::Error(std::string("[AnalyticsManager] Remote config ") + key + " is out of range: " +
                     std::to_string(*n) + " (expected " + std::to_string(t.lo) + " to " +
                     std::to_string(t.hi) + "); the value it had is kept",
                 this);
      return;
    }
    apply(*n);
  };
  if (remote.GetValue("type_map").empty())
    data->TypeMap(_typeDefault);
  else
    read("type_map", false, [&](int32_t n) { data->TypeMap(n); });
  Log::Info("[AnalyticsManager] Map type: " + std::to_string(data->TypeMap()), this);
  read("time_show_ad", true, [&](int32_t n) { config.timePlayToShowAds = n; });
  read("rating_config", false, [&](int32_t n) { config.isShowRate = n == 1; });
  read("is_show_aoa", false, [&](int32_t n) { config.isShowAOA = n == 1; });
  read("is_use_brain_point", false, [&](int32_t n) { config.isUseBrainPoint = n == 1; });
  config.isUseBrainPoint = true;
  Log::Info("[AnalyticsManager] timePlayToShowAds: " + std::to_string(config.timePlayToShowAds) +
                ", levelPlayToShowAds: " + std::to_string(config.levelPlayToShowAds),
            this);
  if (OnDataLoaded) OnDataLoaded();
}

void AnalyticsManager::LogEvent(const std::string& name) { Send(name, {}); }

void AnalyticsManager::LogFields(const Fields& fields) {
  AnalyticsManager* m = instance_.get();
  if (m ? !m->serviceIsReady : !sink_) return;  // not ready: the record is dropped
  static const std::string kNone = "NONE";
  const std::string& none = m ? m->_null : kNone;
  std::vector<std::string> localNames, localValues;
  std::vector<std::string>& names = m ? m->parameterName : localNames;
  std::vector<std::string>& values = m ? m->parameterValue : localValues;
  names.clear();
  values.clear();
  for (const auto& [field, text] : fields) {
    if (!text || *text == none) continue;
    names.push_back(field);
    values.push_back(*text);
  }
  if (names.empty()) return;  // a record with nothing to send
  Params params;
  for (size_t i = 1; i < names.size(); ++i) params.emplace_back(names[i], values[i]);
  Send(values[0], params);
}

void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
  if (!sink_) Services::Analytics().SetUserProperty(name, value);
}

AnalyticsManager::Sink AnalyticsManager::SetSink(Sink sink) {
  Sink previous = std::move(sink_);
  sink_ = std::move(sink);
  return previous;
}

void AnalyticsManager::Send(const std::string& name, const Params& params) {
  if (sink_) {
    sink_(name, params);
    return;
  }
  Services::Analytics().LogEvent(name, params);
}

}  // namespace hs
