#pragma once
// An HTTP server on 127.0.0.1 for tests of downloads: fixed answers, plus
// bodies that stall half-way or trickle out one chunk per permit, so a test can
// decide exactly when bytes arrive. Include only in tests that need it (it
// pulls in cpp-httplib).
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace hs::test {

class LocalHttpServer {
 public:
  LocalHttpServer() {
    // Bound and listening here already: connections wait for the accept loop.
    // Every request first passes the routes' lock, which each route is added
    // under: a route added after the start is seen by a request from another
    // process (the thread sanitizer sees no order through the socket).
    server_.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
      std::lock_guard l(routesM_);
      return httplib::Server::HandlerResponse::Unhandled;
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop() that comes before the accept loop runs is lost and the loop
    // never ends: wait (briefly) for it to run.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalHttpServer() {
    {
      std::lock_guard l(m_);
      closing_ = true;
    }
    cv_.notify_all();
    server_.stop();
    thread_.join();
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  void Serve(const std::string& path, std::string body, std::string type = "image/png") {
    std::lock_guard r(routesM_);
    server_.Get(path, [body, type](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, type);
    });
  }
  // Serves `body` and counts every request for it in `hits`.
  void ServeCounted(const std::string& path, std::string body, std::atomic<int>* hits) {
    std::lock_guard r(routesM_);
    server_.Get(path, [this, body, hits](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, "application/json");
      {
        std::lock_guard l(m_);
        ++*hits;
      }
      cv_.notify_all();
    });
  }
  // Waits until `hits` (of ServeCounted) reaches `n`: a request another
  // process sent before it ended may still be on its way through the server's
  // threads. False when it does not come within 30 s.
  bool AwaitHits(const std::atomic<int>& hits, int n) {
    std::unique_lock l(m_);
    return cv_.wait_for(l, std::chrono::seconds(30), [&] { return hits.load() >= n; });
  }
  void Status(const std::string& path, int status) {
    std::lock_guard r(routesM_);
    server_.Get(path, [status](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content("no such thing", "text/plain");
    });
  }
  // Sends `chunks` pieces of `body` (with its full length announced), each
  // only after a Permit(); Permit(n) with no more permits stalls the body.
  void Trickle(const std::string& path, std::string body, size_t chunks) {
    std::lock_guard r(routesM_);
    server_.Get(path, [this, body, chunks](const httplib::Request&, httplib::Response& res) {
      size_t piece = (body.size() + chunks - 1) / chunks;
      res.set_content_provider(body.size(), "image/png",
                               [this, body, piece](size_t offset, size_t, httplib::DataSink& sink) {
                                 std::unique_lock l(m_);
                                 size_t sent = offset / piece;
                                 // Waits for the next permit; gives up when the server closes.
                                 while (!closing_ && permits_ <= sent)
                                   cv_.wait_for(l, std::chrono::milliseconds(20));
                                 if (closing_) return false;
                                 size_t n = std::min(piece, body.size() - offset);
                                 return sink.write(body.data() + offset, n);
                               });
    });
  }
  void Permit(int n = 1) {
    {
      std::lock_guard l(m_);
      permits_ += static_cast<size_t>(n);
    }
    cv_.notify_all();
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex routesM_;
  std::mutex m_;
  std::condition_variable cv_;
  size_t permits_ = 0;
  bool closing_ = false;
};

}  // namespace hs::test
