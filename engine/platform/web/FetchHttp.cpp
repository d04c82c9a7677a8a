// HttpRequest on the browser's fetch (through emscripten's fetch API). The
// callbacks arrive on the main thread between frames, so the same polling
// interface works without a worker thread.
#include <emscripten/fetch.h>

#include <cstring>

#include "engine/platform/Http.h"

namespace hs {
namespace {

constexpr double kUnknownLengthScale = 65536.0;

bool SchemeAllowed(const std::string& url, const std::string& protocols) {
  size_t colon = url.find("://");
  if (colon == std::string::npos || colon == 0) return false;
  std::string scheme = url.substr(0, colon);
  for (char& c : scheme) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  size_t start = 0;
  while (start <= protocols.size()) {
    size_t end = protocols.find(',', start);
    if (end == std::string::npos) end = protocols.size();
    if (protocols.compare(start, end - start, scheme) == 0) return true;
    start = end + 1;
  }
  return false;
}

emscripten_fetch_t* FetchOf(void* p) { return static_cast<emscripten_fetch_t*>(p); }

// emscripten_fetch_close frees a fetch but does not stop its transfer, whose
// later events would write into the freed memory and call back with it. So a
// request lets go of a live fetch instead (no user data) and the fetch's last
// callback, after which nothing touches it, frees it.
void LetGo(emscripten_fetch_t* f) { f->userData = nullptr; }
void CloseEnded(emscripten_fetch_t* f) {
  f->readyState = 4;  // done: the close reports nothing more
  emscripten_fetch_close(f);
}

}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url) {
  return Get(url, Options{});
}

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, const Options& options) {
  std::shared_ptr<HttpRequest> r(new HttpRequest(url, options));
  if (std::string why = NetworkForbidden(); !why.empty()) {
    r->error_ = url + ": " + why;
    r->Finish(HttpResult::ConnectionError);
    return r;
  }
  if (!SchemeAllowed(url, options.protocols)) {
    r->error_ = "the address's scheme is not one of " + options.protocols;
    r->Finish(HttpResult::ConnectionError);
    return r;
  }
  r->Run();
  return r;
}

HttpRequest::HttpRequest(std::string url, Options options)
    : url_(std::move(url)), options_(std::move(options)) {}

HttpRequest::~HttpRequest() { Abort(); }

float HttpRequest::downloadProgress() const {
  if (result() == HttpResult::Success) return 1.f;
  double got = static_cast<double>(received_.load(std::memory_order_relaxed));
  double total = static_cast<double>(total_.load(std::memory_order_relaxed));
  if (total > 0) return static_cast<float>(got >= total ? 1.0 : got / total);
  return static_cast<float>(got / (got + kUnknownLengthScale));
}

void HttpRequest::Abort() {
  if (abort_.exchange(true)) return;
  if (!multi_) return;
  LetGo(FetchOf(multi_));
  multi_ = nullptr;
  if (!isDone()) {
    error_ = "aborted";
    Finish(HttpResult::Aborted);
  }
}

// Sets the result and tells the owner, once.
void HttpRequest::Finish(HttpResult result) {
  if (isDone()) return;
  result_.store(result, std::memory_order_release);
  if (options_.onDone) options_.onDone(*this);
}

// A body over the limit ends the transfer (the browser stops reading it).
void HttpRequest::TooLarge() {
  tooLarge_ = true;
  error_ = "the answer from " + url_ + " is over the limit of " +
           std::to_string(options_.maxBytes) + " bytes";
  body_.clear();
  body_.shrink_to_fit();
  code_ = 0;
  if (multi_) {
    LetGo(FetchOf(multi_));
    multi_ = nullptr;
    abort_.store(true);
  }
  Finish(HttpResult::ConnectionError);
}

// Starts the fetch; the callbacks below finish the request.
void HttpRequest::Run() {
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.userData = this;
  // The whole transfer, as the desktop's timeout; the browser reports it
  // through onerror.
  if (options_.timeoutMs > 0) attr.timeoutMSecs = static_cast<unsigned long>(options_.timeoutMs);
  attr.onprogress = [](emscripten_fetch_t* f) {
    auto* r = static_cast<HttpRequest*>(f->userData);
    if (!r || r->isDone()) return;
    if (f->totalBytes > 0) r->total_.store(f->totalBytes, std::memory_order_relaxed);
    uint64_t got = f->dataOffset + f->numBytes;
    r->received_.store(got, std::memory_order_relaxed);
    if (got > r->options_.maxBytes || f->totalBytes > r->options_.maxBytes) r->TooLarge();
  };
  attr.onsuccess = [](emscripten_fetch_t* f) {
    auto* r = static_cast<HttpRequest*>(f->userData);
    if (!r) return CloseEnded(f);
    if (r->isDone()) {
      r->multi_ = nullptr;
      return CloseEnded(f);
    }
    if (f->numBytes > r->options_.maxBytes) {
      r->multi_ = nullptr;
      CloseEnded(f);
      return r->TooLarge();
    }
    r->code_ = f->status;
    r->body_.assign(reinterpret_cast<const uint8_t*>(f->data),
                    reinterpret_cast<const uint8_t*>(f->data) + f->numBytes);
    r->received_.store(r->body_.size(), std::memory_order_relaxed);
    r->multi_ = nullptr;
    CloseEnded(f);
    r->Finish(HttpResult::Success);
  };
  attr.onerror = [](emscripten_fetch_t* f) {
    auto* r = static_cast<HttpRequest*>(f->userData);
    if (!r) return CloseEnded(f);
    if (r->isDone()) {
      r->multi_ = nullptr;
      return CloseEnded(f);
    }
    r->code_ = f->status;
    HttpResult result = HttpResult::ConnectionError;
    if (f->status >= 400 && f->status < 1000) {
      result = HttpResult::ProtocolError;
      r->error_ = "the server answered " + std::to_string(f->status);
    } else {
      r->error_ = "no answer from the server (" + std::string(f->statusText) + ")";
      r->code_ = 0;
    }
    r->multi_ = nullptr;
    CloseEnded(f);
    r->Finish(result);
  };
  emscripten_fetch_t* f = emscripten_fetch(&attr, url_.c_str());
  // A transfer that failed at once has been reported and freed already.
  multi_ = isDone() ? nullptr : f;
  if (!f && !isDone()) {
    error_ = "cannot start an HTTP transfer";
    Finish(HttpResult::ConnectionError);
  }
}

}  // namespace hs
