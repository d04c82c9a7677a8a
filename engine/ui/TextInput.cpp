/*
 * Buffers typed text between the window layer and the text field that reads it. Feed appends only
 * while Start has made input active, and Take empties the buffer. The shared state sits behind one
 * mutex; callbacks are copied under it and run after it is released.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/GlobalServices.h"

#include <mutex>

namespace hs {

namespace {
struct State {
  std::mutex m;
  std::string pending;
  bool active = false;
  std::function<void(bool)> platform;
  std::function<void(const std::string&)> observer;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void TextInput::Feed(const std::string& utf8) {
  std::function<void(const std::string&)> observer;
  {
    std::lock_guard l(S().m);
    if (!S().active) return;
    S().pending += utf8;
    observer = S().observer;
  }
  // Runs outside the lock: the mutex is not recursive, so an observer that called Take or Stop
  // would otherwise deadlock.
  if (observer) observer(utf8);
}

void TextInput::SetObserver(std::function<void(const std::string&)> observer) {
  std::lock_guard l(S().m);
  S().observer = std::move(observer);
}

void TextInput::SetPlatform(std::function<void(bool)> startStop) {
  std::lock_guard l(S().m);
  S().platform = std::move(startStop);
}

std::string TextInput::Take() {
  std::lock_guard l(S().m);
  std::string out;
  out.swap(S().pending);
  return out;
}

void TextInput::Start() {
  std::function<void(bool)> p;
  {
    std::lock_guard l(S().m);
    if (S().active) return;
    S().active = true;
    S().pending.clear();
    p = S().platform;
  }
  if (p) p(true);
}

void TextInput::Stop() {
  std::function<void(bool)> p;
  {
    std::lock_guard l(S().m);
    if (!S().active) return;
    S().active = false;
    S().pending.clear();
    p = S().platform;
  }
  if (p) p(false);
}

bool TextInput::active() {
  std::lock_guard l(S().m);
  return S().active;
}

// Leaves the platform switch installed but does not call it, unlike Stop.
void TextInput::Reset() {
  std::lock_guard l(S().m);
  S().active = false;
  S().pending.clear();
  S().observer = nullptr;
}

HS_REGISTER_RESET(TextInput, GlobalServices::kInput, [] { TextInput::Reset(); })

}  // namespace hs
