#pragma once
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/SerialWorker.h"
#include "engine/services/RemoteConfigService.h"

namespace hs {

class HttpRequest;

// The remote configuration over HTTP GET (libcurl) or from a file: URL. The
// server answers one JSON object of key -> value (text, number or boolean).
// Activated values are kept in "remote_config.json" in the data folder, written
// atomically, and read back when the service is made.
class LocalRemoteConfig final : public RemoteConfigService {
 public:
  static constexpr const char* kFileName = "remote_config.json";

  LocalRemoteConfig();
  // Aborts a transfer in flight and waits for the workers.
  ~LocalRemoteConfig() override;

  void SetDefaults(const std::map<std::string, int64_t>& defaults) override;
  void CheckDependencies(std::function<void(const std::string& status)> done) override;
  void Fetch(double cacheExpirySeconds, std::function<void()> done) override;
  LastFetchStatus lastFetchStatus() const override;
  std::string lastFailureReason() const override;
  bool Activate() override;
  std::string GetValue(const std::string& key) const override;

  // Parses a server answer into key -> text; false with `error` set when it is
  // not one JSON object of plain values.
  static bool ParseValues(const std::string& body, std::map<std::string, std::string>& out,
                          std::string& error);

 private:
  // `askedAt` is the wall clock when the fetch was asked for, read on the
  // main thread: a replay stamps the same time however long the answer took.
  void Finish(bool ok, std::map<std::string, std::string> values, const std::string& reason,
              int64_t askedAt);

  mutable std::mutex m_;
  std::map<std::string, std::string> defaults_, active_, fetched_;
  bool fetchedFresh_ = false;  // fetched_ not yet activated
  int64_t lastSuccessUnix_ = 0;
  bool inFlight_ = false;
  std::vector<std::function<void()>> waiters_;
  LastFetchStatus status_ = LastFetchStatus::Pending;
  std::string reason_;
  std::string filePath_;
  std::shared_ptr<HttpRequest> request_;
  bool closing_ = false;
  // The answers come from here (inline on the page and on the manual clock,
  // so a run meets them in the same frame every time).
  SerialWorker worker_{"RemoteConfig"};
};

}  // namespace hs
