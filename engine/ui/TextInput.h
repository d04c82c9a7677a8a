#pragma once
#include <functional>
#include <string>

namespace hs {

// Typed text for text fields. The window layer feeds what the platform's text
// input produced (IME and dead keys included, as UTF-8) and may install a
// switch that turns the platform's text input (and a phone's keyboard) on and
// off; tests feed text directly.
class TextInput {
 public:
  // Platform side.
  static void Feed(const std::string& utf8);
  static void SetPlatform(std::function<void(bool active)> startStop);
  // Called with the text a field will see, as it is fed (a recording).
  static void SetObserver(std::function<void(const std::string&)> observer);

  // Text field side: what was typed since the last call.
  static std::string Take();
  static void Start();
  static void Stop();
  static bool active();
  // Forgets pending text (tests).
  static void Reset();
};

}  // namespace hs
