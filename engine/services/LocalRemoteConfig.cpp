/*
 * Serves configuration values as text in two stages: a fetch only puts an answer aside, and
 * Activate makes it the one GetValue reads, with the defaults behind it. Fetch picks a source (the
 * answer in memory, a file or the network), and whichever it is, the result ends in Finish, which
 * records it and calls the waiting callers. Results may arrive on the worker, so the maps, status
 * and flags are shared under m_. Activated values are also written to disk, where the next
 * launch's constructor finds them.
 */
#include "engine/services/LocalRemoteConfig.h"

#include <cmath>
#include <condition_variable>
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

// 17 significant digits bring any double back exactly, at the price of texts such as
// 0.10000000000000001 for 0.1. The longest result is about 24 characters, so the buffer has room.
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
    // Turning the inner object back into JSON lets the stored file go through the same checks as a
    // fetched answer.
    if (error.empty() && root.IsObject() && ParseValues(root["values"].ToJson(), values, error)) {
      active_ = std::move(values);
      lastSuccessUnix_ = root["fetchedAt"].AsInt(0);
    } else {
      Log::Warning("[RemoteConfig] " + filePath_ + " is unreadable (" + error +
                   "); starting from the defaults");
    }
  }
}

// The flag is set and the request copied under one lock, so a posted fetch has either published
// its request, which is aborted here, or will see closing_ and start none. The lock is released
// before Abort because Finish takes it too. Aborting comes before Stop since the worker may be
// waiting for that transfer to end.
LocalRemoteConfig::~LocalRemoteConfig() {
  std::shared_ptr<HttpRequest> request;
  {
    std::lock_guard l(m_);
    closing_ = true;  // a fetch not yet started does not start
    request = request_;
  }
  if (request) request->Abort();  // its end still reaches Finish
  worker_.Stop();
}

void LocalRemoteConfig::SetDefaults(const std::map<std::string, int64_t>& defaults) {
  std::lock_guard l(m_);
  // Merges by key: a later call replaces the keys it names and leaves the others.
  for (const auto& [k, v] : defaults) defaults_[k] = std::to_string(v);
}

void LocalRemoteConfig::CheckDependencies(std::function<void(const std::string&)> done) {
  std::string status = ServiceSettings::Current().dependencyStatus;
  if (status.empty()) status = "available";
  worker_.Post([done = std::move(done), status] {
    if (done) done(status);
  });
}

// Flattens one JSON object into texts: {"a":12,"b":true,"c":null} gives "12", "true" and "". A
// nested object or array rejects the whole body. The result is built in a local map, so `out` is
// untouched on failure.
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
  const int64_t askedAt = WallClock::NowUnix();
  bool cached = false;
  {
    std::lock_guard l(m_);
    // Queued before the in-flight check, so a caller who joins a running fetch is called back too.
    if (done) waiters_.push_back(std::move(done));
    if (inFlight_) return;  // the fetch under way answers this caller too
    // Only Finish clears this. Each path below must therefore end in Finish exactly once, or later
    // fetches would queue their callbacks and never start.
    inFlight_ = true;
    // With an expiry of 3600, a success 3599 seconds old is reused and one 3600 seconds old is
    // not. Zero always asks again, and after a failure the status rules reuse out.
    cached = cacheExpirySeconds > 0 && status_ == LastFetchStatus::Success &&
             askedAt - lastSuccessUnix_ < static_cast<int64_t>(cacheExpirySeconds);
  }
  const std::string& url = settings.remoteConfigUrl;
  if (cached) {
    worker_.Post([this] {
      std::map<std::string, std::string> same;
      int64_t at;
      {
        std::lock_guard l(m_);
        // Finish gets the original success time, not the time of this call. With an expiry of 60
        // and a success at 1000, a call at 1050 is answered from memory and one at 1060 asks the
        // source; storing 1050 would stretch that to 1110.
        same = fetched_.empty() ? active_ : fetched_;
        at = lastSuccessUnix_;  // the cached answer keeps its time
      }
      Finish(true, std::move(same), "", at);
    });
  } else if (url.empty()) {
    worker_.Post(
        [this, askedAt] { Finish(false, {}, "no remoteConfigUrl is configured", askedAt); });
  } else if (StartsWith(url, "file:")) {
    std::string path = url.substr(5);
    if (StartsWith(path, "//")) path = path.substr(2);  // file:///abs keeps its '/'
    if (!path.empty() && path[0] != '/') path = Resources::Resolve(path);
    worker_.Post([this, path, url, askedAt] {
      std::error_code ec;
      // On failure file_size returns the largest value and sets `ec`, so `ec` is tested after it:
      // a missing file goes on to "cannot read" instead of being called too large.
      if (!path.empty() && std::filesystem::file_size(path, ec) > kMaxBody && !ec)
        return Finish(false, {}, url + ": answer too large", askedAt);
      std::optional<std::string> text = path.empty() ? std::nullopt : AtomicFile::ReadText(path);
      if (!text) return Finish(false, {}, "cannot read " + url, askedAt);
      std::map<std::string, std::string> values;
      std::string error;
      if (!ParseValues(*text, values, error)) return Finish(false, {}, url + ": " + error, askedAt);
      Finish(true, std::move(values), "", askedAt);
    });
  } else {
    HttpRequest::Options o;
    o.maxBytes = kMaxBody;
    // The whole transfer is limited in milliseconds and connecting in whole seconds, rounded up
    // and at least 1: 2.5 gives 2500 and 3.
    o.timeoutMs = static_cast<long>(std::lround(settings.remoteConfigTimeoutSeconds * 1000));
    o.connectTimeoutSeconds =
        std::max(1L, static_cast<long>(std::ceil(settings.remoteConfigTimeoutSeconds)));
    auto answer = [this, url, askedAt](const HttpRequest& r) {
      if (r.result() != HttpResult::Success)
        return Finish(false, {}, r.result() == HttpResult::Aborted ? "aborted" : r.error(),
                      askedAt);
      if (r.body().size() > kMaxBody) return Finish(false, {}, url + ": answer too large", askedAt);
      std::string body(r.body().begin(), r.body().end());
      std::map<std::string, std::string> values;
      std::string error;
      if (!ParseValues(body, values, error)) return Finish(false, {}, url + ": " + error, askedAt);
      Finish(true, std::move(values), "", askedAt);
    };
#ifdef __EMSCRIPTEN__
    // The browser's fetch ends in its own callbacks, between frames. The
    // request is held by this service, so `this` outlives the callback.
    o.onDone = answer;
    // Called without m_ held, because `answer` ends in Finish, which locks it.
    std::shared_ptr<HttpRequest> started = HttpRequest::Get(url, o);
    std::lock_guard l(m_);
    request_ = std::move(started);
#else
    // The worker waits for the transfer, so the answer lands as the worker's
    // other results do (in a fixed frame on the manual clock).
    worker_.Post([this, url, o, answer]() mutable {
      struct Ended {
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
      };
      // Shared with the callback, so the mutex and condition outlive whichever side finishes last.
      // The flag keeps an end that comes before the wait from being missed.
      auto ended = std::make_shared<Ended>();
      o.onDone = [ended](const HttpRequest&) {
        std::lock_guard l(ended->m);
        ended->done = true;
        ended->cv.notify_all();
      };
      std::shared_ptr<HttpRequest> request;
      {
        std::lock_guard l(m_);
        if (!closing_) request_ = request = HttpRequest::Get(url, o);
      }
      // Finish uses the time only on success, so the 0 is never stored.
      if (!request) return Finish(false, {}, "aborted", 0);
      {
        std::unique_lock l(ended->m);
        ended->cv.wait(l, [&] { return ended->done; });
      }
      answer(*request);
      std::lock_guard l(m_);
      if (request_ == request) request_.reset();
    });
#endif
  }
}

// A failure changes only the status and reason: an earlier answer not yet activated can still be
// activated.
void LocalRemoteConfig::Finish(bool ok, std::map<std::string, std::string> values,
                               const std::string& reason, int64_t askedAt) {
  std::vector<std::function<void()>> waiters;
  {
    std::lock_guard l(m_);
    if (ok) {
      fetched_ = std::move(values);
      fetchedFresh_ = true;
      status_ = LastFetchStatus::Success;
      reason_.clear();
      lastSuccessUnix_ = askedAt;
    } else {
      status_ = LastFetchStatus::Failure;
      reason_ = reason;
    }
    inFlight_ = false;
    waiters.swap(waiters_);
  }
  // Run after the lock is released and inFlight_ is cleared, so a waiter may call Activate or
  // GetValue, or start a new Fetch.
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

bool LocalRemoteConfig::Activate() {
  Value file = Value::MakeObject();
  {
    std::lock_guard l(m_);
    if (!fetchedFresh_) return false;
    // Replaces the whole set: a key absent from the new answer falls back to its default. fetched_
    // is kept for cached fetches.
    active_ = fetched_;
    fetchedFresh_ = false;
    Value values = Value::MakeObject();
    for (const auto& [k, v] : active_) values.Set(k, v);
    file.Set("fetchedAt", lastSuccessUnix_);
    file.Set("values", std::move(values));
  }
  std::string error;
  // Written outside the lock, so readers do not wait for the disk. If it fails, the values still
  // hold for this run and the result stays true.
  if (!AtomicFile::Write(filePath_, file.ToJson(2) + "\n", &error))
    Log::Warning("[RemoteConfig] cannot keep the activated values: " + error);
  return true;
}

std::string LocalRemoteConfig::GetValue(const std::string& key) const {
  std::lock_guard l(m_);
  // An activated empty text, such as one from a JSON null, hides the default: with "" active and
  // "5" as default the answer is "".
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return "";
}

}  // namespace hs
