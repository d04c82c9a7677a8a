/*
 * Serves configuration values from two layers: the activated set, then the defaults. Fetch gets a
 * new set from a file or over HTTP, but it stays aside until Activate makes it the active set and
 * saves it for the next launch. Every fetch ends in Finish, which records the outcome and runs the
 * waiting callbacks off the caller's thread. Since workers and callers share this state, m_ guards
 * it, and it is released before callbacks run or threads are joined.
 */
#include "engine/services/LocalRemoteConfig.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Http.h"
#include "engine/platform/WallClock.h"
#include "engine/services/ServiceSettings.h"

namespace hs {
namespace {
// A config answer larger than this is not a config.
constexpr size_t kMaxBody = 1 << 20;

bool StartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// 17 significant digits let any double read back unchanged: 0.5 stays 0.5, while 0.1 becomes
// 0.10000000000000001.
std::string NumberText(double d) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", d);
  return buf;
}
}  // namespace

LocalRemoteConfig::LocalRemoteConfig() : filePath_(DataFolder::File(kFileName)) {
  // The last launch's activated values stand until this launch activates its own.
  std::error_code ec;
  if (AtomicFile::Exists(filePath_) && std::filesystem::file_size(filePath_, ec) > kMaxBody) {
    Log::Warning("[RemoteConfig] " + filePath_ +
                 " is too large to be ours; starting from the defaults");
  } else if (auto text = AtomicFile::ReadText(filePath_)) {
    std::string error;
    std::map<std::string, std::string> values;
    Value root = Value::ParseJson(*text, &error);
    // The stored values pass through the same parser as a fetched body, so both obey the same
    // rules. active_ changes only if the whole set parses.
    if (error.empty() && root.IsObject() && ParseValues(root["values"].ToJson(), values, error)) {
      active_ = std::move(values);
      // Only the time is restored, not a successful status, so a stored file alone does not
      // satisfy the cache test in Fetch.
      lastSuccessUnix_ = root["fetchedAt"].AsInt(0);
    } else {
      Log::Warning("[RemoteConfig] " + filePath_ + " is unreadable (" + error +
                   "); starting from the defaults");
    }
  }
}

LocalRemoteConfig::~LocalRemoteConfig() {
  std::shared_ptr<HttpRequest> request;
  std::vector<std::thread> workers;
  {
    // The handles are moved out and joined without the lock: a request or worker that is still
    // ending needs m_ in Finish, and joining under it would deadlock.
    std::lock_guard l(m_);
    request = std::move(request_);
    workers = std::move(workers_);
  }
  request.reset();  // aborts and joins; its end still reaches Finish
  for (auto& t : workers)
    if (t.joinable()) t.join();
}

void LocalRemoteConfig::SetDefaults(const std::map<std::string, int64_t>& defaults) {
  std::lock_guard l(m_);
  // Merges into earlier defaults, keeping keys not named here. Numbers become text because
  // GetValue hands out text.
  for (const auto& [k, v] : defaults) defaults_[k] = std::to_string(v);
}

void LocalRemoteConfig::Spawn(std::function<void()> work) {
  std::lock_guard l(m_);
  // The thread is held until the destructor joins it, which is why work may capture `this`.
  workers_.emplace_back(std::move(work));
}

void LocalRemoteConfig::CheckDependencies(std::function<void(const std::string&)> done) {
  // Settings are read on the calling thread; only the callback runs on the worker.
  std::string status = ServiceSettings::Current().dependencyStatus;
  if (status.empty()) status = "available";
  Spawn([done = std::move(done), status] {
    if (done) done(status);
  });
}

// Flattens one JSON object to text values: {"a":5,"b":true} gives "5" and "true". It is all or
// nothing: `out` is assigned only at the end, so one nested array or object rejects the body and
// leaves `out` as it was.
bool LocalRemoteConfig::ParseValues(const std::string& body,
                                    std::map<std::string, std::string>& out, std::string& error) {
  Value root = Value::ParseJson(body, &error);
  if (!error.empty()) return false;
  if (!root.IsObject()) {
    error = std::string("expected one JSON object of key -> value, not ") +
            Value::TypeName(root.type());
    return false;
  }
  std::map<std::string, std::string> values;
  for (const auto& [key, v] : root.AsMembers()) {
    switch (v.type()) {
      case Value::Type::String:
        values[key] = v.AsString();
        break;
      case Value::Type::Int:
        values[key] = std::to_string(v.AsInt());
        break;
      case Value::Type::Float:
        values[key] = NumberText(v.AsDouble());
        break;
      case Value::Type::Bool:
        values[key] = v.AsBool() ? "true" : "false";
        break;
      case Value::Type::Null:
        // The key still exists with empty text, so once active it hides a default of the same
        // name.
        values[key] = "";
        break;
      default:
        error =
            "/" + key + ": expected text, a number or a boolean, not " + Value::TypeName(v.type());
        return false;
    }
  }
  out = std::move(values);
  return true;
}

void LocalRemoteConfig::Fetch(double cacheExpirySeconds, std::function<void()> done) {
  ServiceSettings settings = ServiceSettings::Current();
  std::shared_ptr<HttpRequest> old;
  {
    std::lock_guard l(m_);
    // Queued before the in-flight test, so callers that arrive during a fetch share its answer.
    if (done) waiters_.push_back(std::move(done));
    if (inFlight_) return;  // the fetch under way answers this caller too
    inFlight_ = true;
    old = std::move(request_);
  }
  // Destroyed outside the lock, because this waits for the old request's callback, whose waiters
  // may themselves need m_.
  old.reset();

  bool cached = false;
  {
    std::lock_guard l(m_);
    // The cache needs a success in this run that is recent enough. With an expiry of 3600, an
    // answer 3599 seconds old is reused and one of 3600 is not; zero, or a fraction of a second,
    // forces a fetch.
    cached = cacheExpirySeconds > 0 && status_ == LastFetchStatus::Success &&
             WallClock::NowUnix() - lastSuccessUnix_ < static_cast<int64_t>(cacheExpirySeconds);
  }
  const std::string& url = settings.remoteConfigUrl;
  if (cached) {
    // Even a cached answer goes through a worker, so `done` does not run inside Fetch.
    Spawn([this] {
      std::map<std::string, std::string> same;
      {
        std::lock_guard l(m_);
        same = fetched_.empty() ? active_ : fetched_;
      }
      Finish(true, std::move(same), "");
    });
  } else if (url.empty()) {
    Spawn([this] { Finish(false, {}, "no remoteConfigUrl is configured"); });
  } else if (StartsWith(url, "file:")) {
    std::string path = url.substr(5);
    if (StartsWith(path, "//")) path = path.substr(2);  // file:///abs keeps its '/'
    if (!path.empty() && path[0] != '/') path = Resources::Resolve(path);
    Spawn([this, path, url] {
      std::error_code ec;
      // file_size returns a huge number on failure, so !ec keeps a missing file from being called
      // too large; the read below reports it instead.
      if (!path.empty() && std::filesystem::file_size(path, ec) > kMaxBody && !ec)
        return Finish(false, {}, url + ": answer too large");
      std::optional<std::string> text = path.empty() ? std::nullopt : AtomicFile::ReadText(path);
      if (!text) return Finish(false, {}, "cannot read " + url);
      std::map<std::string, std::string> values;
      std::string error;
      if (!ParseValues(*text, values, error)) return Finish(false, {}, url + ": " + error);
      Finish(true, std::move(values), "");
    });
  } else {
    HttpRequest::Options o;
    o.maxBytes = kMaxBody;
    // A timeout of 2.5 seconds gives 2500 ms overall and 3 whole seconds to connect; the connect
    // limit never drops below 1.
    o.timeoutMs = static_cast<long>(std::lround(settings.remoteConfigTimeoutSeconds * 1000));
    o.connectTimeoutSeconds =
        std::max(1L, static_cast<long>(std::ceil(settings.remoteConfigTimeoutSeconds)));
    // The request is held by this service, so `this` outlives the callback.
    o.onDone = [this, url](const HttpRequest& r) {
      if (r.result() != HttpResult::Success)
        return Finish(false, {}, r.result() == HttpResult::Aborted ? "aborted" : r.error());
      if (r.body().size() > kMaxBody) return Finish(false, {}, url + ": answer too large");
      std::string body(r.body().begin(), r.body().end());
      std::map<std::string, std::string> values;
      std::string error;
      if (!ParseValues(body, values, error)) return Finish(false, {}, url + ": " + error);
      Finish(true, std::move(values), "");
    };
    std::shared_ptr<HttpRequest> started = HttpRequest::Get(url, o);
    std::lock_guard l(m_);
    request_ = std::move(started);
  }
}

void LocalRemoteConfig::Finish(bool ok, std::map<std::string, std::string> values,
                               const std::string& reason) {
  std::vector<std::function<void()>> waiters;
  {
    std::lock_guard l(m_);
    // A failure leaves fetched_ and its fresh flag alone, so an earlier set not yet activated can
    // still be. It does replace the status, so the next Fetch skips the cache.
    if (ok) {
      fetched_ = std::move(values);
      fetchedFresh_ = true;
      status_ = LastFetchStatus::Success;
      reason_.clear();
      lastSuccessUnix_ = WallClock::NowUnix();
    } else {
      status_ = LastFetchStatus::Failure;
      reason_ = reason;
    }
    // Cleared under the same lock that takes the list: a caller either is on this list or starts
    // its own fetch, and none is left waiting.
    inFlight_ = false;
    waiters.swap(waiters_);
  }
  // Run without the lock, since a waiter will often call Activate or GetValue, which take it.
  for (auto& w : waiters) w();
}

LastFetchStatus LocalRemoteConfig::lastFetchStatus() const {
  std::lock_guard l(m_);
  return status_;
}

std::string LocalRemoteConfig::lastFailureReason() const {
  std::lock_guard l(m_);
  return reason_;
}

// Returns true only if a fetch succeeded since the last activation. The file is built under the
// lock but written after it, so readers do not wait for the disk. A failed write still returns
// true: the values hold for this run.
bool LocalRemoteConfig::Activate() {
  Value file = Value::MakeObject();
  {
    std::lock_guard l(m_);
    if (!fetchedFresh_) return false;
    // Replaces the whole set, so a key gone from the new answer falls back to its default.
    active_ = fetched_;
    fetchedFresh_ = false;
    Value values = Value::MakeObject();
    for (const auto& [k, v] : active_) values.Set(k, v);
    file.Set("fetchedAt", lastSuccessUnix_);
    file.Set("values", std::move(values));
  }
  std::string error;
  if (!AtomicFile::Write(filePath_, file.ToJson(2) + "\n", &error))
    Log::Warning("[RemoteConfig] cannot keep the activated values: " + error);
  return true;
}

std::string LocalRemoteConfig::GetValue(const std::string& key) const {
  std::lock_guard l(m_);
  // Presence decides, not content: an active empty value wins over a default. A key in neither
  // layer gives "".
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return "";
}

}  // namespace hs
