/*
 * Runs an HTTP GET on a worker thread through a libcurl opened at run time. Get builds the request
 * and either ends it at once on the caller's thread, when the network is forbidden or there is no
 * multi handle, or starts Run. Run drives the transfer while curl's callbacks fill body_ and the
 * atomic counters that downloadProgress reads from other threads. result_ is stored last, with
 * release order, so a thread that sees a final result through an acquire load also sees the
 * finished error_, code_ and body_.
 */
#include "engine/platform/Http.h"

// libcurl is opened when the first download is asked for, not linked: it
// brings TLS, LDAP and Kerberos libraries that every start would otherwise
// load. The header gives the types and constants only.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <mutex>

namespace hs {
namespace {

// The libcurl calls used here, found in the library once.
struct Curl {
  CURLcode (*global_init)(long);
  CURLM* (*multi_init)();
  CURLMcode (*multi_cleanup)(CURLM*);
  CURLMcode (*multi_wakeup)(CURLM*);
  CURLMcode (*multi_add_handle)(CURLM*, CURL*);
  CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
  CURLMcode (*multi_perform)(CURLM*, int*);
  CURLMsg* (*multi_info_read)(CURLM*, int*);
  CURLMcode (*multi_poll)(CURLM*, struct curl_waitfd*, unsigned int, int, int*);
  CURL* (*easy_init)();
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
  void (*easy_cleanup)(CURL*);
  const char* (*easy_strerror)(CURLcode);
  // True only when every function above was found and global_init succeeded.
  bool ok = false;
};

template <class F>
bool Find(void* lib, const char* name, F& out) {
  // F is deduced from the member passed in, so the member's declared signature must match
  // libcurl's own: dlsym returns a bare address and nothing checks it.
  out = reinterpret_cast<F>(dlsym(lib, name));
  return out != nullptr;
}

// Null when libcurl cannot be opened (then every request fails cleanly).
const Curl* Lib() {
  // A static's initialiser runs once even if several threads arrive together. A failure is kept
  // too: later calls get null without trying to open the library again.
  static const Curl curl = [] {
    Curl c{};
    void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) lib = dlopen("libcurl.so", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return c;
    // The chain stops at the first name not found, leaving the later pointers null, so callers
    // must go through Lib() and its check of ok.
    c.ok = Find(lib, "curl_global_init", c.global_init) &&
           Find(lib, "curl_multi_init", c.multi_init) &&
           Find(lib, "curl_multi_cleanup", c.multi_cleanup) &&
           Find(lib, "curl_multi_wakeup", c.multi_wakeup) &&
           Find(lib, "curl_multi_add_handle", c.multi_add_handle) &&
           Find(lib, "curl_multi_remove_handle", c.multi_remove_handle) &&
           Find(lib, "curl_multi_perform", c.multi_perform) &&
           Find(lib, "curl_multi_info_read", c.multi_info_read) &&
           Find(lib, "curl_multi_poll", c.multi_poll) && Find(lib, "curl_easy_init", c.easy_init) &&
           Find(lib, "curl_easy_setopt", c.easy_setopt) &&
           Find(lib, "curl_easy_getinfo", c.easy_getinfo) &&
           Find(lib, "curl_easy_cleanup", c.easy_cleanup) &&
           Find(lib, "curl_easy_strerror", c.easy_strerror);
    if (c.ok) c.ok = c.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return c;
  }();
  return curl.ok ? &curl : nullptr;
}

// Without a length the progress approaches 1 as bytes arrive; 64 KiB reads as
// one half.
constexpr double kUnknownLengthScale = 65536.0;
}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url) {
  return Get(url, Options{});
}

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, const Options& options) {
  // The constructor is private, so make_shared could not call it.
  std::shared_ptr<HttpRequest> r(new HttpRequest(url, options));
  if (std::string why = NetworkForbidden(); !why.empty()) {
    r->error_ = url + ": " + why;
    r->result_.store(HttpResult::ConnectionError, std::memory_order_release);
    // This runs before Get returns, so the callback must use its argument, not a variable the
    // caller is about to assign.
    if (r->options_.onDone) r->options_.onDone(*r);  // on the caller's thread here
    return r;
  }
  if (!r->multi_) {
    r->error_ = Lib() ? "cannot start an HTTP transfer"
                      : "cannot start an HTTP transfer: libcurl (libcurl4) is not installed";
    r->result_.store(HttpResult::ConnectionError, std::memory_order_release);
    if (r->options_.onDone) r->options_.onDone(*r);  // on the caller's thread here
    return r;
  }
  // The thread holds a raw pointer, since a shared one would keep the request alive and dropping
  // the last outside reference would no longer stop it. The pointer stays valid because the
  // destructor joins the thread.
  r->thread_ = std::thread([raw = r.get()] { raw->Run(); });
  return r;
}

HttpRequest::HttpRequest(std::string url, Options options)
    : url_(std::move(url)),
      options_(std::move(options)),
      multi_(Lib() ? Lib()->multi_init() : nullptr) {}

// The order matters: the worker uses multi_ until it is joined, so the handle is freed last. The
// join also waits for onDone, which is why onDone must not drop the last reference: the worker
// would be joining itself.
HttpRequest::~HttpRequest() {
  Abort();
  if (thread_.joinable()) thread_.join();
  if (multi_) Lib()->multi_cleanup(static_cast<CURLM*>(multi_));
}

float HttpRequest::downloadProgress() const {
  if (result() == HttpResult::Success) return 1.f;
  double got = static_cast<double>(received_.load(std::memory_order_relaxed));
  double total = static_cast<double>(total_.load(std::memory_order_relaxed));
  // With 300 of 400 bytes this gives 0.75. With no known length, 65536 bytes give 0.5 and 196608
  // give 0.75; the added scale also avoids 0/0 before the first byte.
  if (total > 0) return static_cast<float>(got >= total ? 1.0 : got / total);
  return static_cast<float>(got / (got + kUnknownLengthScale));
}

void HttpRequest::Abort() {
  // The flag is set before the wakeup, so the woken loop finds it. Later calls do nothing, and no
  // call waits for the worker.
  if (abort_.exchange(true)) return;
  if (multi_) Lib()->multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpRequest::Run() {
  const Curl& c = *Lib();  // there is a multi handle, so the library is open
  CURL* easy = c.easy_init();
  CURLM* multi = static_cast<CURLM*>(multi_);
  if (!easy) {
    error_ = "cannot start an HTTP transfer";
    result_.store(HttpResult::ConnectionError, std::memory_order_release);
    if (options_.onDone) options_.onDone(*this);
    return;
  }
  // curl writes here through the easy handle, so the buffer has to outlive that handle. It stays
  // empty when curl has no detail to give.
  char errbuf[CURL_ERROR_SIZE] = {0};
  // The unary plus turns the lambda into a plain function pointer, the form needed when it passes
  // through easy_setopt's variable arguments. Returning fewer bytes than offered makes curl fail
  // the transfer.
  auto write = +[](char* data, size_t size, size_t n, void* self) -> size_t {
    auto* r = static_cast<HttpRequest*>(self);
    if (r->abort_.load(std::memory_order_relaxed)) return 0;
    // A body of exactly maxBytes is accepted. With a limit of 100 and 90 bytes held, a chunk of 10
    // is kept and one of 11 is refused whole.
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
    // curl passes 0 while the length is unknown, so total_ is left alone then.
    if (dltotal > 0) r->total_.store(static_cast<uint64_t>(dltotal), std::memory_order_relaxed);
    return r->abort_.load(std::memory_order_relaxed) ? 1 : 0;
  };
  c.easy_setopt(easy, CURLOPT_URL, url_.c_str());
  // Keeps curl from using signals for timeouts, which do not mix with worker threads. The literals
  // are 1L because curl reads a long from the variable arguments.
  c.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Each request has its own handles, so a kept-alive connection would only
  // hold the server's worker until the request object goes.
  c.easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  c.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  c.easy_setopt(easy, CURLOPT_MAXREDIRS, options_.maxRedirects);
  c.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, options_.connectTimeoutSeconds);
  if (options_.timeoutMs > 0) c.easy_setopt(easy, CURLOPT_TIMEOUT_MS, options_.timeoutMs);
  c.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, options_.protocols.c_str());
  c.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, options_.protocols.c_str());
  c.easy_setopt(easy, CURLOPT_ERRORBUFFER, errbuf);
  c.easy_setopt(easy, CURLOPT_WRITEFUNCTION, write);
  c.easy_setopt(easy, CURLOPT_WRITEDATA, this);
  c.easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, progress);
  c.easy_setopt(easy, CURLOPT_XFERINFODATA, this);
  // curl calls the progress function only with NOPROGRESS off, and it is on by default.
  c.easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  c.easy_setopt(easy, CURLOPT_USERAGENT, "headscratch");
  // Refuses a body whose declared length is too big; the check in the write callback covers
  // lengths that are not declared.
  c.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBytes));

  CURLcode done = CURLE_OK;
  bool finished = false;
  if (c.multi_add_handle(multi, easy) != CURLM_OK) {
    done = CURLE_FAILED_INIT;
    finished = true;
  }
  while (!finished && !abort_.load(std::memory_order_relaxed)) {
    int running = 0;
    if (c.multi_perform(multi, &running) != CURLM_OK) {
      done = CURLE_FAILED_INIT;
      break;
    }
    int queued = 0;
    while (CURLMsg* m = c.multi_info_read(multi, &queued)) {
      if (m->msg == CURLMSG_DONE) {
        // Copied out now, because the message is no longer valid once the handle is removed.
        done = m->data.result;
        finished = true;
      }
    }
    if (finished) break;
    // Sleeps until the socket has data, 200 ms pass, or Abort wakes us.
    c.multi_poll(multi, nullptr, 0, 200, nullptr);
  }
  // Must come before easy_cleanup, which frees what it reads. code_ is 0 if no response arrived.
  c.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code_);
  c.multi_remove_handle(multi, easy);
  c.easy_cleanup(easy);

  HttpResult result;
  // An abort that comes after curl reported the end does not change the outcome.
  if (abort_.load(std::memory_order_relaxed) && !finished) {
    error_ = "aborted";
    result = HttpResult::Aborted;
  } else if (tooLarge_ || done == CURLE_FILESIZE_EXCEEDED) {
    // Tested before the general failure, because a refused chunk reaches us as a mere write error,
    // which would hide the reason.
    error_ = "the answer from " + url_ + " is over the limit of " +
             std::to_string(options_.maxBytes) + " bytes";
    body_.clear();
    body_.shrink_to_fit();
    result = HttpResult::ConnectionError;
  } else if (done != CURLE_OK) {
    error_ = errbuf[0] ? errbuf : c.easy_strerror(done);
    result = HttpResult::ConnectionError;
  } else if (code_ >= 400) {
    // An HTTP error status is still a completed transfer for curl, so the body the server sent
    // with it stays in body_.
    error_ = "HTTP " + std::to_string(code_) + " from " + url_;
    result = HttpResult::ProtocolError;
  } else {
    result = HttpResult::Success;
  }
  result_.store(result, std::memory_order_release);
  if (options_.onDone) options_.onDone(*this);
}

}  // namespace hs
