/*
 * Reads the service settings once, keeps them for the process and hands out copies with the
 * overrides laid on top. A single State holds the cached values and the overrides, and its mutex
 * guards each public call. A new override shows in the next Current() without another read, while
 * a changed file needs Reload() first.
 */
#include "engine/services/ServiceSettings.h"

#include "engine/core/GlobalServices.h"

#include <mutex>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"

namespace hs {
namespace {
struct State {
  std::mutex m;
  std::optional<ServiceSettings> file;
  std::optional<std::string> url, status;
};
State& S() {
  static State s;
  return s;
}

// A missing or malformed file, or one without a "services" object, gives the defaults of
// ServiceSettings, so callers need no error path.
ServiceSettings ReadFile() {
  ServiceSettings s;
  std::optional<std::string> text = Resources::LoadText("settings");
  if (!text) return s;
  std::string error;
  Value root = Value::ParseJson(*text, &error);
  if (!error.empty()) {
    Log::Error("[Services] settings.json: " + error);
    return s;
  }
  const Value& v = root["services"];
  if (!v.IsObject()) return s;
  // Leaves the default in `out` when the key is missing or is not text.
  auto str = [&v](const char* key, std::string& out) {
    if (const Value* x = v.Find(key)) {
      if (x->IsString())
        out = x->AsString();
      else
        Log::Warning(std::string("[Services] settings.json: /services/") + key + ": expected text");
    }
  };
  str("remoteConfigUrl", s.remoteConfigUrl);
  str("dependencyStatus", s.dependencyStatus);
  str("attributionDevKey", s.attributionDevKey);
  str("attributionAppId", s.attributionAppId);
  if (const Value* x = v.Find("remoteConfigTimeoutSeconds")) {
    double t = x->AsDouble(-1);
    if (x->IsNumber() && t > 0 && t <= 600)
      s.remoteConfigTimeoutSeconds = t;
    else
      Log::Warning(
          "[Services] settings.json: /services/remoteConfigTimeoutSeconds: expected seconds "
          "above 0 and up to 600; keeping 5");
  }
  if (const Value* x = v.Find("notificationsAvailable"); x && x->IsBool())
    s.notificationsAvailable = x->AsBool();
  return s;
}
}  // namespace

ServiceSettings ServiceSettings::Current() {
  State& st = S();
  std::lock_guard l(st.m);
  // The mutex is held during the read, so nothing ReadFile() calls may come back into this class.
  if (!st.file) st.file = ReadFile();
  ServiceSettings s = *st.file;
  // Tests whether an override is set, not its text, so an empty override still replaces the file's
  // value.
  if (st.url) s.remoteConfigUrl = *st.url;
  if (st.status) s.dependencyStatus = *st.status;
  return s;
}

void ServiceSettings::Reload() {
  State& st = S();
  std::lock_guard l(st.m);
  st.file.reset();
}

void ServiceSettings::OverrideRemoteConfigUrl(std::optional<std::string> url) {
  State& st = S();
  std::lock_guard l(st.m);
  st.url = std::move(url);
}

void ServiceSettings::OverrideDependencyStatus(std::optional<std::string> status) {
  State& st = S();
  std::lock_guard l(st.m);
  st.status = std::move(status);
}

void ServiceSettings::Use(const ServiceSettings& s) {
  State& st = S();
  std::lock_guard l(st.m);
  st.file = s;
}

HS_REGISTER_RESET(ServiceSettings, GlobalServices::kServices, [] {
  // Reload() leaves the overrides alone, so each is cleared by its own call.
  ServiceSettings::Reload();
  ServiceSettings::OverrideRemoteConfigUrl(std::nullopt);
  ServiceSettings::OverrideDependencyStatus(std::nullopt);
})

}  // namespace hs
