/*
 * Walks a piece's object tree once, then gives a kind's checks lookups into the piece's step data
 * and ready-made expectations. An expectation that fails becomes a worded problem, passed through
 * Add to the sink with the object it concerns. Nothing is returned, so one run can report several
 * problems.
 */
#include "game/level/LevelCheck.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/PieceData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"
#include "game/level/Level.h"

namespace hs {

LevelCheck::LevelCheck(GameObject& root, Sink sink) : root_(root), sink_(std::move(sink)) {
  root_.transform()->VisitDepthFirst([&](Transform* t) {
    objects_.push_back(t->gameObject());
    return true;
  });
}

const Value& LevelCheck::solution() const {
  // Static, so the returned reference still points at a living value when the root has no
  // PieceData.
  static const Value none;
  const PieceData* data = root_.GetComponent<PieceData>();
  return data ? data->solution() : none;
}

const Value& LevelCheck::wrong() const {
  static const Value none;
  const PieceData* data = root_.GetComponent<PieceData>();
  return data ? data->wrong() : none;
}

void LevelCheck::Add(const std::string& problem, const GameObject* at) { sink_(problem, at); }

void LevelCheck::ExpectClip(const SkeletonAnimation* anim, const std::string& clip,
                            const std::string& why) {
  // An unset skeleton passes, so callers need no null test of their own.
  if (!anim || anim->HasAnimation(clip)) return;
  Add(why + ": " + Quoted(anim->gameObject()) + " has no clip \"" + clip + "\"",
      anim->gameObject());
}

void LevelCheck::ExpectHiddenMarker(const Transform* target, const std::string& what) {
  if (!target) return;
  if (GameObject* marker = Level::HintMarker(target); marker && marker->activeSelf())
    Add(what + ": the hint marker " + Quoted(marker) + " of \"" + target->name() +
            "\" shows from the start",
        marker);
}

void LevelCheck::ExpectHintArt(const Level& level) {
  // At most one of the two problems is reported, since a missing object can't also be visible.
  if (!level.hint)
    Add("a bought hint shows nothing: the level has no \"hint\" object");
  else if (level.hint->activeSelf())
    Add("the hint shows from the start", level.hint.get());
}

std::string LevelCheck::Quoted(const GameObject* g) { return "\"" + g->name() + "\""; }

}  // namespace hs
