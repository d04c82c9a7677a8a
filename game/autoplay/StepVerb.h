#pragma once
// The verbs of the autoplay bot's steps ({"scratch": "Rug", "share": 0.6}),
// each defined in its own file next to the bot (game/autoplay/*Steps.cpp);
// ShippedVerbs.cpp lists them. A level kind names the verbs its pieces are
// played with (LevelKind::verbs); the bot's core (AutoPlayer.cpp) only looks
// verbs up here.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace hs {

class AutoPlayer;
class GameObject;

// What a verb's check works with: the piece's root, and the list of
// problems, each said with the step's number in front.
class StepCheck {
 public:
  StepCheck(const GameObject& root, std::string at, std::vector<std::string>& problems)
      : root_(root), at_(std::move(at)), problems_(problems) {}

  const GameObject& root() const { return root_; }
  void Problem(const std::string& text) { problems_.push_back(at_ + text); }
  // The object at path `v` inside the piece; null and a problem naming
  // `what` (the operand, "\"drag\"") when there is none.
  GameObject* Object(const Value& v, const char* what);
  // [x, y], or else an object as above.
  void Point(const Value& v, const char* what);
  static bool IsPoint(const Value& v);

 private:
  const GameObject& root_;
  std::string at_;
  std::vector<std::string>& problems_;
};

struct StepVerb {
  // The step's key: "scratch".
  const char* name = "";
  // Says what is wrong with a step on the piece alone (no level running).
  void (*check)(const Value& step, StepCheck& c) = nullptr;
  // Performs the step through the bot's pointer; a step that cannot be done
  // says why through bot.StepError. `step` by value: it outlives the caller's.
  Routine (*run)(AutoPlayer& bot, Value step) = nullptr;
  // A verb of every kind of level (the bot's own "wait"), which no kind names.
  bool anyKind = false;
};

class StepVerbs {
 public:
  // The verbs the shipped kinds are played with, then the bot's own ("wait").
  static const StepVerbs& Shipped();

  // Adds a verb. Refused (false, and an error in the log) when it has no name
  // or no way to run, or when another definition holds its name (one name,
  // one meaning, whatever the level); the same definition twice is one verb.
  bool Add(const StepVerb& verb);

  const StepVerb* Find(std::string_view name) const;
  const std::vector<const StepVerb*>& verbs() const { return verbs_; }
  // The verb a step object names (the first one known, in table order); null
  // for none.
  const StepVerb* Of(const Value& step) const;
  // "tap, drag, ...": every verb, in table order.
  std::string Names() const;

 private:
  std::vector<const StepVerb*> verbs_;
};

// The verbs, each from its own file.
const StepVerb& TapStep();      // "tap": press and release on an object (or [x, y])
const StepVerb& DragStep();     // "drag" ... "to"
const StepVerb& ScratchStep();  // "scratch"
const StepVerb& OpenStep();     // "open": a piece of evidence
const StepVerb& GlassStep();    // "glass": the magnifier over a target
const StepVerb& DrawStep();     // "draw": a line through points
const StepVerb& WaitStep();     // "wait": lets time pass, in any kind of level

}  // namespace hs
