#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace hs {

enum class LastFetchStatus { Success, Failure, Pending };

// Tunables kept on a server. The game registers defaults, fetches, activates
// what was fetched and reads values as text; a phone build puts its vendor's
// SDK behind the same operations.
class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;

  // Values read when neither an activation nor a fetch supplied the key.
  virtual void SetDefaults(const std::map<std::string, int64_t>& defaults) = 0;
  // Checks what the service needs on the device. `done` runs once, on a worker
  // thread, with "available" or the reason it is not.
  virtual void CheckDependencies(std::function<void(const std::string& status)> done) = 0;
  // Fetches unless a successful fetch is younger than `cacheExpirySeconds`
  // (0: always ask the server). `done` runs once, on a worker thread, after
  // lastFetchStatus() has its new value. Never blocks the caller.
  virtual void Fetch(double cacheExpirySeconds, std::function<void()> done) = 0;
  virtual LastFetchStatus lastFetchStatus() const = 0;
  // Why the last fetch failed; empty otherwise.
  virtual std::string lastFailureReason() const = 0;
  // Makes the last fetched values the active ones and keeps them for the next
  // launch. False when there was nothing new to activate.
  virtual bool Activate() = 0;
  // The active value, else the default, as text; empty when the key is unknown.
  virtual std::string GetValue(const std::string& key) const = 0;
};

}  // namespace hs
