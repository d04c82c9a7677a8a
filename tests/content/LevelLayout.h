#pragma once
// Where a level's objects lie against what the game draws over the level on
// a given screen: the HUD's buttons, the question box, the ad banner and the
// victory card (checked on the live level at its win). A failure names the level, the object and
// its rectangle (world units).
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "engine/ui/Rect.h"

namespace hs {

class GameObject;

namespace test {
class World;
}

struct ScreenZones {
  std::string size;  // "540x960"
  Rect view;         // what the camera shows, world units
  // Drawn over the level while it is played: a finger cannot reach what lies
  // under them, an eye cannot see it.
  std::vector<std::pair<std::string, Rect>> covers;
  Rect banner;
  Rect cardBottom, cardTop;  // the victory card's two places

  // Measured on the shipped game scene laid out at `width` x `height` pixels.
  static ScreenZones Measure(test::World& world, int width, int height);
};

class LevelLayout {
 public:
  // `root` is the level's piece at the origin (as the game places it), `solution` and
  // `wrong` its bot steps.
  static std::vector<std::string> Check(const ScreenZones& zones, const std::string& level,
                                        GameObject& root, const Value& solution,
                                        const Value& wrong);
  // At the victory moment, on the live level: nothing of the solved answer
  // (what the solution touched, the answer art, the tick, an option's winning
  // reaction) lies under the card (`card` in world units).
  static std::vector<std::string> CheckVictory(const ScreenZones& zones, const std::string& level,
                                               GameObject& root, const Value& solution,
                                               const Rect& card);
  static std::string Describe(const Rect& r);
  // Screen pixels to world units through the main camera.
  static Rect PixelsToWorld(const Rect& pixels);
  // A failure without its rectangles: level, screen, object and what is wrong
  // ("Level_4 at 540x960: \"Bowl\" | UI/HUD/BtnHint"), stable while art moves a little.
  static std::string Key(const std::string& failure);
};

}  // namespace hs
