#pragma once
// LevelKind: one kind of level (tap, option, drag, erase, find, magnifier,
// line), described by its own file (EraseKind.cpp, ...): its name in
// reports, the levelType its levels carry, the component on a piece's root
// that makes a level of it, the registration of the components and piece
// fields only it uses, the content validator's checks of its pieces, the hint
// texts its levels can ask for, and the bot's verbs it is played with.
// LevelKinds is the table of them; LevelKinds.cpp lists the shipped ones, so a
// new kind adds its own files and one line there.
//
// A light header: the registry's templates stay in the kinds' .cpp files.
#include <string>
#include <string_view>
#include <vector>

#include "game/level/LevelType.h"

namespace hs {

class ComponentRegistry;
class Level;
class LevelCheck;
struct StepVerb;

struct LevelKind {
  // In the bot's reports and the content checks: "ERASE".
  std::string name;
  // The levelType its levels write at start.
  LevelType type = LevelType::NORMAL;
  // The type name of the Level component on the piece's root: "LevelErase".
  std::string component;
  // Only for a kind that shares its component with another (the line kind is
  // a plain Level carrying a LineRule): whether a live level is of this kind.
  // The kind without it takes the component's other levels.
  bool (*marks)(const Level&) = nullptr;
  // Registers the components and records only this kind uses.
  void (*registerComponents)(ComponentRegistry&) = nullptr;
  // The content validator's checks of a piece of this kind (its fields set,
  // the clips it will ask for), on top of those every piece gets.
  void (*check)(const Level&, LevelCheck&) = nullptr;
  // The hint numbers a level can send (HintTextContent) beside 0, each of
  // which needs its hint text ("Hint_<stage>_<n + 1>").
  std::vector<int> (*hintNumbers)(const Level&) = nullptr;
  // The autoplay bot's step verbs its pieces are played with (StepVerb.h:
  // "drag", defined in DragSteps.cpp); any kind may also "wait".
  std::vector<const StepVerb*> verbs = {};
};

class LevelKinds {
 public:
  // The kinds the game ships, in report order.
  static const LevelKinds& Shipped();

  // Adds a kind. Refused (false, and an error in the log) when it has no
  // name or component, when its name is taken, or when another unmarked kind
  // already claims its component (a level would have two kinds).
  bool Add(LevelKind kind);

  const std::vector<LevelKind>& list() const { return kinds_; }
  const LevelKind* Find(std::string_view name) const;
  // The kind of a live level; null when no kind claims its component.
  const LevelKind* Of(const Level& level) const;
  // Registers every kind's components.
  void RegisterComponents(ComponentRegistry& r) const;

 private:
  std::vector<LevelKind> kinds_;
};

}  // namespace hs
