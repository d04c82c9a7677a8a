#pragma once
// UISound: the sound effects the game's own widgets play (a switch's click, a
// toast's chime), by name. The sound manager, which sits above the widgets,
// plays them once it is up; before that, and without one, nothing plays.
#include <string>

namespace hs {

class UISound {
 public:
  using Player = void (*)(const std::string& name);

  static void SetPlayer(Player player) { player_ = player; }
  static void Play(const std::string& name) {
    if (player_) player_(name);
  }

 private:
  static inline Player player_ = nullptr;
};

}  // namespace hs
