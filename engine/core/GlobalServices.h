#pragma once
#include <string>
#include <vector>

namespace hs {

// Every process-wide service (input, screen, clocks, randomness, the local
// networks...) registers here how to forget its state, so a test fixture
// resets all of them with one call and a service added later cannot be missed.
//
//   HS_REGISTER_RESET(Input, GlobalServices::kInput, [] { Input::Reset(); });
//
// Resets run by layer (core first, the services that use it after), then in
// the order they registered.
class GlobalServices {
 public:
  enum Layer { kCore = 0, kPlatform = 10, kInput = 20, kServices = 30, kGame = 40 };
  using Reset = void (*)();
  // Registers once per name (a second one with the same name is ignored).
  static bool Register(const char* name, int layer, Reset reset);
  static void ResetAll();
  // What is registered, in reset order (tests check a service is there).
  static std::vector<std::string> Names();
};

}  // namespace hs

#define HS_REGISTER_RESET_CAT2(a, b) a##b
#define HS_REGISTER_RESET_CAT(a, b) HS_REGISTER_RESET_CAT2(a, b)
#define HS_REGISTER_RESET(name, layer, fn)                                          \
  namespace {                                                                       \
  [[maybe_unused]] const bool HS_REGISTER_RESET_CAT(hsResetRegistered_, __LINE__) = \
      ::hs::GlobalServices::Register(#name, (layer), (fn));                         \
  }
