#pragma once
// AutoPlayer: plays the stages of the catalog in order through real pointer
// input (Input::Feed*, the path a player's mouse takes), as `headscratch
// --autoplay` and the content tests do.
//
// For each stage it waits for the level instance (selecting the stage and
// posting InitLevel itself when the game shows another one), waits until the
// level takes answers (no popup counted open), performs each "wrong" step of
// the piece and checks that it was refused (no OnCheckLevelPass while it ran
// and settled), then performs the "solution" steps and waits for FinishLevel.
// Then it moves on through the victory popup's continue button, tapped like a
// player would (a scene without that popup: it posts InitLevel itself).
//
// Steps (the piece's "solution" / "wrong" arrays; names are paths inside the piece):
//   { "tap": "Apple" }                  press and release on the object (or [x, y])
//   { "drag": "Sun", "to": "Cat" }      press on the item, move to the target (or [x, y]), release
//   { "scratch": "Rug", "share": 0.6 }  rub a ScratchSurface until that share is cleared
//   { "open": "Star1" }                 tap a piece of evidence, wait, tap the dimmed background
//   { "glass": "Puppy" }                drag the level's magnifier so the lens rests on the target
//   { "draw": [[x, y], ...] }           press, move through the world points, release
//   { "wait": 1.5 }                     let time pass (seconds)
// Each verb but "wait" comes with the kind it belongs to (LevelKind::verbs,
// game/level/*Steps.cpp), and plays through the StepBot this bot is.
//
// One line per level goes to `report`; finished() turns true after the last
// stage, and failures() names the levels that could not be solved.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"
#include "game/core/EventPayload.h"
#include "game/level/StepBot.h"

namespace hs {

class Level;
class GameObject;
struct LevelKind;
class UICore;

class AutoPlayer : public Component, public StepBot {
  HS_COMPONENT_NOCOPY(AutoPlayer)

 public:
  // The commands the bot feeds through input ("level N", "continue"); a replay
  // of a bot's run installs them too.
  static void InstallCommands();

  struct Options {
    float levelBudget = 60;     // simulated seconds per level, from its instance to FinishLevel
    float settleSeconds = 1.6;  // watched after each wrong step (longer than the kinds' polls)
    float continueWait = 0.5;   // without a victory popup: how long to leave InitLevel to others
    float popupWait = 5;        // for the victory popup to come up
    float startBudget = 20;     // for the save data and the first level to appear
    int first = 0;              // catalog index to start at
    int count = -1;             // stages to play (-1: to the end)
    float dragHold = 0;         // seconds a dragged item rests at its drop point before release
    int rounds = 1;             // times through those stages (long runs, memory checks)
  };
  struct LevelResult {
    std::string name;
    std::string kind;
    bool solved = false;
    int wrongSteps = 0;
    int wrongRefused = 0;
    float seconds = 0;  // simulated, instance to FinishLevel
    std::string failure;
  };

  Options options;
  // Receives each report line; Log::Info when empty.
  std::function<void(const std::string&)> report;
  // Told when a level is ready to play ("ready") and when it has been won
  // ("solved"), e.g. to take screenshots.
  std::function<void(const std::string& stage, const std::string& moment)> onMoment;

  bool finished() const { return finished_; }
  const std::vector<LevelResult>& results() const { return results_; }
  // Names of the levels that failed, in play order.
  std::vector<std::string> failures() const;
  double simulatedSeconds() const { return simulated_; }
  double realSeconds() const { return real_; }

  // What is wrong with a piece's step list (its "solution" or "wrong"), as
  // one line per problem ("step 2: no object \"Cat\" in the level"); empty
  // when the bot can perform every step on `root` (the piece's root).
  // With `kind`, a step of a verb the kind is not played with (its verbs and
  // those of any kind, "wait") is a problem too.
  static std::vector<std::string> CheckSteps(const Value& steps, const GameObject& root,
                                             const LevelKind* kind = nullptr);

  // The kind name shown in reports (LevelKinds): NORMAL, OPTION, DRAG, ERASE,
  // FIND, MAGNIFIER, or LINE for a level carrying a LineRule.
  static std::string KindOf(const Level& level);

  // ---- What the step verbs (StepBot, game/level/*Steps.cpp) work with ----
  Level* level() const override;
  Vec2 pointer() const override { return pointer_; }
  void StepError(std::string why) override { stepError_ = std::move(why); }
  bool Point(const Value& v, Vec2& out) override;
  GameObject* Object(const Value& v) override;
  Routine PressAt(Vec2 world) override;
  Routine MoveTo(Vec2 world) override;
  Routine ReleaseAt(Vec2 world) override;
  Routine Glide(Vec2 from, Vec2 to, float unitsPerFrame) override;
  Routine Hold(float seconds) override;
  Routine Tap(Vec2 world) override;
  Routine Drag(Vec2 from, Vec2 to) override;

 protected:
  void Start() override;
  // A full-screen ad (the launch ad, an ad between levels) is closed as soon
  // as it lets itself be closed, as a player would.
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Run();
  Routine PlayStage(int index, std::string name);
  // Taps the victory popup's continue button once it is up.
  Routine Continue();
  // Backs out of the popups and screens over the level, down to `keep`.
  Routine CloseScreens(const UICore* keep = nullptr);
  Routine RunStep(Value step, std::string label);

  bool Ready() const;
  void Say(const std::string& line);
  static Vec2 ToPixel(Vec2 world);

  void OnInitLevelInfo(const EventPayload& payload);
  void OnCheckLevelPass(const EventPayload&) { ++passes_; }
  void OnFinishLevel(const EventPayload&) { ++finishes_; }
  void OnInitLevel(const EventPayload&) { ++inits_; }

  Ref<Level> level_;
  int passes_ = 0, finishes_ = 0, inits_ = 0;
  bool pressed_ = false;
  Vec2 pointer_;
  std::string stepError_;
  bool finished_ = false;
  std::vector<LevelResult> results_;
  double simulated_ = 0, real_ = 0;
  std::chrono::steady_clock::time_point wallStart_;
  double simStart_ = 0;
};

}  // namespace hs
