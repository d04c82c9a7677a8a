#pragma once
// The verbs of the autoplay bot's steps ({"scratch": "Rug", "share": 0.6}),
// contributed per level kind: each kind's file next to the bot
// (game/autoplay/*Steps.cpp) says which verbs its pieces are played with and
// defines the ones only it needs; KindSteps.cpp lists the kinds. The bot's
// core (AutoPlayer.cpp) only looks verbs up here, so a new kind adds its own
// file and one line there.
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
};

// The verbs one kind's pieces are played with.
struct KindSteps {
  const char* kind = "";  // a LevelKind's name
  std::vector<const StepVerb*> verbs;
};

class StepVerbs {
 public:
  // Every shipped kind's verbs, then the bot's own ("wait").
  static const StepVerbs& Shipped();

  // Adds a kind's verbs. Refused (false, and an error in the log) when the
  // kind is there already, has no verbs, or brings a verb whose name another
  // definition holds (one name, one meaning, whatever the level).
  bool Add(const KindSteps& kind);
  // A verb any kind may use (the bot's own: "wait"); refused like Add.
  bool AddCommon(const StepVerb& verb);

  const KindSteps* ForKind(std::string_view kind) const;
  const std::vector<KindSteps>& kinds() const { return kinds_; }
  // The verb a step object names (the first one known, in table order); null
  // for none.
  const StepVerb* Of(const Value& step) const;
  // "tap, drag, ...": every verb, in table order.
  std::string Names() const;

 private:
  bool Take(const StepVerb* verb, const std::string& who);
  std::vector<KindSteps> kinds_;
  std::vector<const StepVerb*> verbs_;
};

// The verbs more than one kind plays with, defined by the kind they belong to.
// The tap level's "tap": press and release on an object (or [x, y]).
const StepVerb& TapStep();

}  // namespace hs
