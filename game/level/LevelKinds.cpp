/*
 * Holds the table of level kinds and answers which kind a name or a live level belongs to. Shipped
 * builds the table once, on first use, by calling one describing function per kind, and Add
 * refuses entries that would make a lookup ambiguous.
 */
#include "game/level/LevelKind.h"

#include "engine/core/Log.h"
#include "game/level/Level.h"

namespace hs {

// Each kind describes itself in its own file (game/level/*Kind.cpp).
LevelKind NormalLevelKind();
LevelKind OptionLevelKind();
LevelKind DragLevelKind();
LevelKind EraseLevelKind();
LevelKind FindLevelKind();
LevelKind MagnifierLevelKind();
LevelKind LineLevelKind();

const LevelKinds& LevelKinds::Shipped() {
  static const LevelKinds kinds = [] {
    LevelKinds k;
    for (auto* describe : {&NormalLevelKind, &OptionLevelKind, &DragLevelKind, &EraseLevelKind,
                           &FindLevelKind, &MagnifierLevelKind, &LineLevelKind})
      k.Add(describe());
    return k;
  }();
  return kinds;
}

bool LevelKinds::Add(LevelKind kind) {
  auto refuse = [&kind](const std::string& why) {
    Log::Error("[LevelKinds] kind \"" + kind.name + "\" refused: " + why);
    return false;
  };
  if (kind.name.empty() || kind.component.empty()) return refuse("it needs a name and a component");
  for (const LevelKind& k : kinds_) {
    if (k.name == kind.name) return refuse("a kind of that name is there already");
    // Two kinds may share a component as long as at least one has marks; only two unmarked ones
    // clash.
    if (k.component == kind.component && !k.marks && !kind.marks)
      return refuse("kind \"" + k.name + "\" takes the " + k.component + " levels already");
  }
  kinds_.push_back(std::move(kind));
  return true;
}

// The pointer leads into kinds_, so a later Add on the same table can invalidate it.
const LevelKind* LevelKinds::Find(std::string_view name) const {
  for (const LevelKind& k : kinds_)
    if (k.name == name) return &k;
  return nullptr;
}

// A marked match returns at once, while an unmarked one is only remembered until the loop ends. A
// plain kind listed first therefore does not take a level that a later marked kind recognises.
const LevelKind* LevelKinds::Of(const Level& level) const {
  const LevelKind* unmarked = nullptr;
  for (const LevelKind& k : kinds_) {
    if (k.component != level.TypeName()) continue;
    if (!k.marks)
      unmarked = &k;
    else if (k.marks(level))
      return &k;
  }
  return unmarked;
}

void LevelKinds::RegisterComponents(ComponentRegistry& r) const {
  for (const LevelKind& k : kinds_)
    if (k.registerComponents) k.registerComponents(r);
}

}  // namespace hs
