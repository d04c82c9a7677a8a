#pragma once
// The verbs of the autoplay bot's steps ({"scratch": "Rug", "share": 0.6}),
// brought by the level kinds: each kind's file names the verbs its pieces are
// played with (LevelKind::verbs), and the kind's *Steps.cpp defines the ones
// only it needs. The table of them all is the shipped kinds' verbs and the
// bot's own "wait"; the bot (game/autoplay) only looks verbs up here and
// plays them as the StepBot they are given.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace hs {

class StepBot;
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
  Routine (*run)(StepBot& bot, Value step) = nullptr;
  // A verb of every kind of level (the bot's own "wait"), which no kind names.
  bool anyKind = false;
};

class StepVerbs {
 public:
  // The verbs of the shipped kinds (LevelKinds::Shipped(), in its order), then
  // the bot's own ("wait").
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

// The tap level's verb, which the option and find kinds play with too:
// "tap", press and release on an object (or [x, y]).
const StepVerb& TapStep();
// "wait": lets time pass, in any kind of level.
const StepVerb& WaitStep();

}  // namespace hs
