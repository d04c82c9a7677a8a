#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <mutex>

namespace hs {
namespace {
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Without a length the progress approaches 1 as bytes arrive; 64 KiB reads as
// one half.
constexpr double kUnknownLengthScale = 65536.0;
}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url) {
  return Get(url, Options{});
}

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, const Options& options) {
  GlobalInit();
  std::shared_ptr<HttpRequest> r(new HttpRequest(url, options));
  if (!r->multi_) {
    r->error_ = "cannot start an HTTP transfer";
    r->result_.store(HttpResult::ConnectionError, std::memory_order_release);
    if (r->options_.onDone) r->options_.onDone(*r);  // on the caller's thread here
    return r;
  }
  r->thread_ = std::thread([raw = r.get()] { raw->Run(); });
  return r;
}

HttpRequest::HttpRequest(std::string url, Options options)
    : url_(std::move(url)), options_(std::move(options)), multi_(curl_multi_init()) {}

HttpRequest::~HttpRequest() {
  Abort();
  if (thread_.joinable()) thread_.join();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

float HttpRequest::downloadProgress() const {
  if (result() == HttpResult::Success) return 1.f;
  double got = static_cast<double>(received_.load(std::memory_order_relaxed));
  double total = static_cast<double>(total_.load(std::memory_order_relaxed));
  if (total > 0) return static_cast<float>(got >= total ? 1.0 : got / total);
  return static_cast<float>(got / (got + kUnknownLengthScale));
}

void HttpRequest::Abort() {
  if (abort_.exchange(true)) return;
  if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpRequest::Run() {
  CURL* easy = curl_easy_init();
  CURLM* multi = static_cast<CURLM*>(multi_);
  if (!easy) {
    error_ = "cannot start an HTTP transfer";
    result_.store(HttpResult::ConnectionError, std::memory_order_release);
    if (options_.onDone) options_.onDone(*this);
    return;
  }
  char errbuf[CURL_ERROR_SIZE] = {0};
  auto write = +[](char* data, size_t size, size_t n, void* self) -> size_t {
    auto* r = static_cast<HttpRequest*>(self);
    if (r->abort_.load(std::memory_order_relaxed)) return 0;
    if (r->body_.size() + size * n > r->options_.maxBytes) {
      r->tooLarge_ = true;
      return 0;  // curl ends the transfer with a write error
    }
    r->body_.insert(r->body_.end(), data, data + size * n);
    r->received_.store(r->body_.size(), std::memory_order_relaxed);
    return size * n;
  };
  auto progress = +[](void* self, curl_off_t dltotal, curl_off_t, curl_off_t, curl_off_t) -> int {
    auto* r = static_cast<HttpRequest*>(self);
    if (dltotal > 0) r->total_.store(static_cast<uint64_t>(dltotal), std::memory_order_relaxed);
    return r->abort_.load(std::memory_order_relaxed) ? 1 : 0;
  };
  curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Each request has its own handles, so a kept-alive connection would only
  // hold the server's worker until the request object goes.
  curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options_.maxRedirects);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, options_.connectTimeoutSeconds);
  if (options_.timeoutMs > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options_.timeoutMs);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, options_.protocols.c_str());
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, options_.protocols.c_str());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errbuf);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, write);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, progress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "headscratch");
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBytes));

  CURLcode done = CURLE_OK;
  bool finished = false;
  if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
    done = CURLE_FAILED_INIT;
    finished = true;
  }
  while (!finished && !abort_.load(std::memory_order_relaxed)) {
    int running = 0;
    if (curl_multi_perform(multi, &running) != CURLM_OK) {
      done = CURLE_FAILED_INIT;
      break;
    }
    int queued = 0;
    while (CURLMsg* m = curl_multi_info_read(multi, &queued)) {
      if (m->msg == CURLMSG_DONE) {
        done = m->data.result;
        finished = true;
      }
    }
    if (finished) break;
    // Sleeps until the socket has data, 200 ms pass, or Abort wakes us.
    curl_multi_poll(multi, nullptr, 0, 200, nullptr);
  }
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code_);
  curl_multi_remove_handle(multi, easy);
  curl_easy_cleanup(easy);

  HttpResult result;
  if (abort_.load(std::memory_order_relaxed) && !finished) {
    error_ = "aborted";
    result = HttpResult::Aborted;
  } else if (tooLarge_ || done == CURLE_FILESIZE_EXCEEDED) {
    error_ = "the answer from " + url_ + " is over the limit of " +
             std::to_string(options_.maxBytes) + " bytes";
    body_.clear();
    body_.shrink_to_fit();
    result = HttpResult::ConnectionError;
  } else if (done != CURLE_OK) {
    error_ = errbuf[0] ? errbuf : curl_easy_strerror(done);
    result = HttpResult::ConnectionError;
  } else if (code_ >= 400) {
    error_ = "HTTP " + std::to_string(code_) + " from " + url_;
    result = HttpResult::ProtocolError;
  } else {
    result = HttpResult::Success;
  }
  result_.store(result, std::memory_order_release);
  if (options_.onDone) options_.onDone(*this);
}

}  // namespace hs
