#pragma once
// Where a level's objects lie against what the game draws over the level on
// a given screen: the HUD's buttons, the question box, the ad banner and the
// victory card (checked on the live level at its win). A failure names the level, the object and
// its rectangle (world units).
//
// The rules that need no play (Check) also join the content validator
// (AddToValidator), so `--check` and the watch's reload report them.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "engine/ui/Rect.h"
#include "game/content/ContentValidator.h"

namespace hs {

class GameObject;
class Scene;

struct ScreenZones {
  std::string size;  // "540x960"
  Rect view;         // what the camera shows, world units
  // Drawn over the level while it is played: a finger cannot reach what lies
  // under them, an eye cannot see it.
  std::vector<std::pair<std::string, Rect>> covers;
  Rect banner;
  Rect cardBottom, cardTop;  // the victory card's two places

  // Measured on the game scene laid out at `width` x `height` pixels: loaded
  // into `scene` and run on its manual clock until a level is on screen.
  // Empty covers when the scene does not load.
  static ScreenZones Measure(Scene& scene, int width, int height);
  // From a game scene already running and laid out at `width` x `height`.
  static ScreenZones Of(GameObject& game, int width, int height);
  bool measured() const { return !covers.empty(); }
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
  // The bot (in `scene`, where the game runs at `zones`' size) plays every
  // stage of the catalog to its win; at each victory card, and at the last
  // one once it has come down, CheckVictory on the live level.
  struct VictoryRun {
    bool finished = false;              // the bot got through the catalog
    bool lastCardDown = false;          // the last stage's card came down and was looked at
    std::vector<std::string> failures;  // stages the bot could not win
    std::set<std::string> won;          // stages whose card was looked at
    std::vector<std::string> unseen;    // victories without a level or card to look at
    std::vector<std::pair<std::string, std::string>> faults;  // stage, CheckVictory's line
  };
  static VictoryRun PlayEveryVictory(Scene& scene, const ScreenZones& zones);

  // Check's faults as the validator's problems of `file`, each at the object's
  // JSON pointer (a step's when it names a point), for every screen.
  static void Report(const std::vector<ScreenZones>& screens, GameObject& root,
                     const std::string& stage, const std::string& file,
                     ContentValidator::Problems& out);
  // Check on every one of `screens`, from now on wherever the validator runs.
  static void AddToValidator(std::vector<ScreenZones> screens);
  // The phone screens the content is held to: 9:16 and a tall 19.5:9.
  static std::vector<std::pair<int, int>> Phones();

  static std::string Describe(const Rect& r);
  // Screen pixels to world units through the main camera.
  static Rect PixelsToWorld(const Rect& pixels);
  // A failure without its rectangles: level, screen, object and what is wrong
  // ("Level_4 at 540x960: \"Bowl\" | UI/HUD/BtnHint"), stable while art moves a little.
  static std::string Key(const std::string& failure);
};

}  // namespace hs
