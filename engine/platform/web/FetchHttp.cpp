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

}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url) {
  return Get(url, Options{});
}

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, const Options& options) {
  std::shared_ptr<HttpRequest> r(new HttpRequest(url, options));
  if (!SchemeAllowed(url, options.protocols)) {
    r->error_ = "the address's scheme is not one of " + options.protocols;
    r->result_.store(HttpResult::ConnectionError, std::memory_order_release);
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
  // Closing a live fetch reports it through onerror (status 65535) before it
  // is freed.
  emscripten_fetch_t* f = FetchOf(multi_);
  multi_ = nullptr;
  emscripten_fetch_close(f);
  if (!isDone()) {
    error_ = "aborted";
    result_.store(HttpResult::Aborted, std::memory_order_release);
  }
}

// Starts the fetch; the callbacks below finish the request.
void HttpRequest::Run() {
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.userData = this;
  attr.onprogress = [](emscripten_fetch_t* f) {
    auto* r = static_cast<HttpRequest*>(f->userData);
    if (f->totalBytes > 0) r->total_.store(f->totalBytes, std::memory_order_relaxed);
    r->received_.store(f->dataOffset + f->numBytes, std::memory_order_relaxed);
  };
  attr.onsuccess = [](emscripten_fetch_t* f) {
    auto* r = static_cast<HttpRequest*>(f->userData);
    r->code_ = f->status;
    r->body_.assign(reinterpret_cast<const uint8_t*>(f->data),
                    reinterpret_cast<const uint8_t*>(f->data) + f->numBytes);
    r->received_.store(r->body_.size(), std::memory_order_relaxed);
    r->multi_ = nullptr;
    emscripten_fetch_close(f);
    r->result_.store(HttpResult::Success, std::memory_order_release);
  };
  attr.onerror = [](emscripten_fetch_t* f) {
    auto* r = static_cast<HttpRequest*>(f->userData);
    if (r->multi_ == nullptr && r->abort_.load()) return;  // from Abort's close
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
    emscripten_fetch_close(f);
    r->result_.store(result, std::memory_order_release);
  };
  multi_ = emscripten_fetch(&attr, url_.c_str());
  if (!multi_ && !isDone()) {
    error_ = "cannot start an HTTP transfer";
    result_.store(HttpResult::ConnectionError, std::memory_order_release);
  }
}

}  // namespace hs
