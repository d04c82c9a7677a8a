/*
 * Keeps the output's size, density and full-screen flag in one process-wide state that the static
 * getters read. Requests go through the handlers given to SetPlatform when there are any, and then
 * leave the state alone until SetSize or NoteFullScreen reports the result. With no handlers,
 * requests write the state at once. SetSize is the one place where listeners are told.
 */
#include "engine/core/Screen.h"

#include "engine/core/GlobalServices.h"

#include <algorithm>
#include <map>
#include <vector>

namespace hs {
namespace {
struct State {
  int width = 1080, height = 1920;
  float dpi = 440;
  bool fullScreen = false;
  std::function<void(int, int)> resize;
  std::function<void(bool)> setFullScreen;
  std::map<int, std::function<void()>> listeners;
  int nextId = 1;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
bool Screen::fullScreen() { return S().fullScreen; }

void Screen::fullScreen(bool v) {
  if (S().setFullScreen)
    S().setFullScreen(v);
  else
    S().fullScreen = v;
}

ScreenOrientation Screen::orientation() {
  return S().height >= S().width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
  if (S().resize) {
    S().resize(width, height);
    // Compared with the last reported state, so the handler is not called for a mode already in
    // force.
    if (fullScreen != S().fullScreen) Screen::fullScreen(fullScreen);
  } else {
    S().fullScreen = fullScreen;
    SetSize(width, height);
  }
}

void Screen::SetSize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  // Compared after clamping: a 0 x 0 size becomes 1 x 1, and a repeat of it returns without
  // calling a listener.
  if (width == S().width && height == S().height) return;
  S().width = width;
  S().height = height;
  // Copy: a listener may remove itself.
  std::vector<std::function<void()>> calls;
  for (auto& [id, fn] : S().listeners) calls.push_back(fn);
  for (auto& fn : calls) fn();
}

void Screen::SetDpi(float dpi) { S().dpi = dpi > 1 ? dpi : 1; }

void Screen::SetPlatform(std::function<void(int, int)> resize,
                         std::function<void(bool)> setFullScreen) {
  S().resize = std::move(resize);
  S().setFullScreen = std::move(setFullScreen);
}

void Screen::NoteFullScreen(bool v) { S().fullScreen = v; }

int Screen::AddListener(std::function<void()> onResolutionChanged) {
  int id = S().nextId++;
  S().listeners[id] = std::move(onResolutionChanged);
  return id;
}

void Screen::RemoveListener(int id) { S().listeners.erase(id); }

// Listeners and nextId are kept, so ids handed out earlier still remove the right listener.
void Screen::Reset() {
  State& s = S();
  s.width = 1080;
  s.height = 1920;
  s.dpi = 440;
  s.fullScreen = false;
  s.resize = nullptr;
  s.setFullScreen = nullptr;
}

HS_REGISTER_RESET(Screen, GlobalServices::kPlatform, [] { Screen::Reset(); })

}  // namespace hs
