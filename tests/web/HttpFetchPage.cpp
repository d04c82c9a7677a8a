// A page for web-test: HttpRequest on the browser's fetch against the test
// server. Prints one "fetch: ..." line per case and "fetch: N passed, M
// failed" at the end, then stops.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Http.h"

namespace {

struct Case {
  std::string name;
  std::shared_ptr<hs::HttpRequest> request;
  std::function<std::string(const hs::HttpRequest&)> check;  // empty: passed
  bool reported = false;
};

std::vector<Case>* gCases = nullptr;
int gPassed = 0, gFailed = 0;
int gLimitDone = 0, gAbortDone = 0;  // onDone calls

std::string Expect(bool ok, const std::string& what) { return ok ? "" : what; }

void Poll(void*) {
  bool pending = false;
  for (Case& c : *gCases) {
    if (c.reported) continue;
    if (!c.request->isDone()) {
      pending = true;
      continue;
    }
    c.reported = true;
    std::string why = c.check(*c.request);
    (why.empty() ? gPassed : gFailed)++;
    std::printf("fetch: %s %s%s\n", c.name.c_str(), why.empty() ? "ok" : "FAILED: ", why.c_str());
  }
  if (pending) return;
  std::printf("fetch: %d passed, %d failed\n", gPassed, gFailed);
  std::fflush(stdout);
  emscripten_cancel_main_loop();
  EM_ASM(document.body.setAttribute('data-exit', 'done'));
}

}  // namespace

int main() {
  gCases = new std::vector<Case>();
  auto add = [](std::string name, std::string url, auto check) {
    gCases->push_back(Case{std::move(name), hs::HttpRequest::Get(url), check});
  };
  // Same origin as the page, which is what fetch allows without CORS.
  char* origin = reinterpret_cast<char*>(EM_ASM_INT({
    var s = location.origin + "/";
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
  }));
  std::string base = origin;
  free(origin);
  add("body", base + "index.html", [](const hs::HttpRequest& r) {
    std::string body(r.body().begin(), r.body().end());
    return Expect(r.result() == hs::HttpResult::Success && r.responseCode() == 200 &&
                      body.find("<canvas") != std::string::npos && r.downloadProgress() == 1.f,
                  "expected the page's own HTML with 200");
  });
  add("missing", base + "no-such-file.json", [](const hs::HttpRequest& r) {
    return Expect(r.result() == hs::HttpResult::ProtocolError && r.responseCode() == 404,
                  "expected a protocol error 404, got code " + std::to_string(r.responseCode()));
  });
  add("scheme", "file:///etc/passwd", [](const hs::HttpRequest& r) {
    return Expect(r.result() == hs::HttpResult::ConnectionError && r.body().empty(),
                  "a file: address must be refused");
  });
  add("refused", "http://127.0.0.1:9/", [](const hs::HttpRequest& r) {
    return Expect(r.result() == hs::HttpResult::ConnectionError && r.responseCode() == 0,
                  "expected a connection error");
  });
  // Over the body limit: the transfer stops as a connection error, holding
  // nothing, and the owner hears of it once.
  hs::HttpRequest::Options limited;
  limited.maxBytes = 1000;
  limited.onDone = [](const hs::HttpRequest&) { ++gLimitDone; };
  gCases->push_back(Case{
      "limit", hs::HttpRequest::Get(base + "index.wasm", limited), [](const hs::HttpRequest& r) {
        return Expect(
            r.result() == hs::HttpResult::ConnectionError && r.body().empty() && gLimitDone == 1,
            "expected a connection error over 1000 bytes, told "
            "once (told " +
                std::to_string(gLimitDone) + ")");
      }});
  // Aborted at once: ends as Aborted, told once, and nothing arrives afterwards.
  hs::HttpRequest::Options told;
  told.onDone = [](const hs::HttpRequest& r) {
    if (r.result() == hs::HttpResult::Aborted) ++gAbortDone;
  };
  gCases->push_back(
      Case{"abort", hs::HttpRequest::Get(base + "index.wasm", told), [](const hs::HttpRequest& r) {
             return Expect(r.result() == hs::HttpResult::Aborted && gAbortDone == 1,
                           "expected Aborted, told once");
           }});
  gCases->back().request->Abort();
  emscripten_set_main_loop_arg(&Poll, nullptr, 0, 1);
}
