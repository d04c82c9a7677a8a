#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hs {

class HttpRequest;

enum class HttpResult {
  InProgress,
  Success,          // the server answered with a 2xx status
  ConnectionError,  // no answer: resolve, connect, TLS, broken transfer
  ProtocolError,    // the server answered with an error status (>= 400)
  Aborted,
};

// One HTTP GET, run on a worker thread; the main thread polls it each frame.
// Dropping the last reference aborts the transfer and joins the worker.
class HttpRequest {
 public:
  struct Options {
    long connectTimeoutSeconds = 30;
    long maxRedirects = 5;
    // Only these schemes are fetched, so an outside URL cannot read local files.
    std::string protocols = "http,https";
    // The whole transfer, connect included; 0: no limit. A server that stalls
    // mid-body is cut off by this, not by the connect timeout.
    long timeoutMs = 0;
    // A body over this ends the transfer as an error (ConnectionError) rather
    // than being held in memory.
    uint64_t maxBytes = uint64_t{32} << 20;
    // Called once on the request's worker thread when it ends (any result),
    // after result() and body() are final. It must not drop the last
    // reference to the request.
    std::function<void(const HttpRequest&)> onDone;
  };

  static std::shared_ptr<HttpRequest> Get(const std::string& url);
  // From now on no request reaches the network (a replayed recording, which
  // must not contact a host it names): each ends at once as a ConnectionError
  // saying `reason`.
  static void ForbidNetwork(const std::string& reason) {
    std::lock_guard l(ForbidMutex());
    ForbiddenText() = reason.empty() ? "the network is off" : reason;
  }
  // Why no request may reach the network; empty while it may.
  static std::string NetworkForbidden() {
    std::lock_guard l(ForbidMutex());
    return ForbiddenText();
  }
  static std::shared_ptr<HttpRequest> Get(const std::string& url, const Options& options);
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  const std::string& url() const { return url_; }
  bool isDone() const { return result_.load(std::memory_order_acquire) != HttpResult::InProgress; }
  // 0..1. With a known length, the share of the body received; without one, a
  // value below 1 that still rises with every byte, so a live transfer never
  // looks stalled. 1 once done with success.
  float downloadProgress() const;
  uint64_t bytesReceived() const { return received_.load(std::memory_order_relaxed); }
  // Stops the transfer; the request ends as Aborted unless it had already ended.
  void Abort();

  // Valid once isDone().
  HttpResult result() const { return result_.load(std::memory_order_acquire); }
  long responseCode() const { return code_; }
  const std::string& error() const { return error_; }
  const std::vector<uint8_t>& body() const { return body_; }

 private:
  static std::mutex& ForbidMutex() {
    static std::mutex m;
    return m;
  }
  static std::string& ForbiddenText() {
    static std::string text;
    return text;
  }
  HttpRequest(std::string url, Options options);
  void Run();
  // The browser's fetch (engine/platform/web) ends a request from its
  // callbacks through these.
  void Finish(HttpResult result);
  void TooLarge();

  std::string url_;
  Options options_;
  std::atomic<HttpResult> result_{HttpResult::InProgress};
  std::atomic<uint64_t> received_{0};
  std::atomic<uint64_t> total_{0};  // 0 while unknown
  std::atomic<bool> abort_{false};
  void* multi_ = nullptr;  // lives as long as the request; Abort wakes it
  long code_ = 0;
  std::string error_;
  std::vector<uint8_t> body_;
  bool tooLarge_ = false;  // worker thread only, read after result_
  std::thread thread_;
};

}  // namespace hs
