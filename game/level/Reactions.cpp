#include "game/level/Reactions.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scratch/ScratchSurface.h"
#include "game/level/DragDrop.h"
#include "game/level/Level.h"

namespace hs {
namespace {

// Long enough for a drop check and its end-of-frame steps to have solved the
// level when the drop was the answer after all.
constexpr float kVerdictDelay = 0.15f;

// The level around a prop still takes answers and is not solved.
bool StillAsking(const Component& c) {
  const Level* level = c.gameObject()->GetComponentInParent<Level>();
  return !level || (level->isPlaying && !level->isPopup && !level->checkPassCondition);
}

}  // namespace

void DropReaction::Start() { drag_ = gameObject()->GetComponent<DragDrop>(); }

void DropReaction::Update() {
  DragDrop* drag = drag_.get();
  if (!drag) return;
  if (wasDragging_ && !drag->isDragging && target) {
    Vec2 d = transform()->position().xy() - target->position().xy();
    if (d.Length() <= distance) pending_ = kVerdictDelay;
  }
  wasDragging_ = drag->isDragging;
  if (pending_ < 0) return;
  pending_ -= Time::unscaledDeltaTime();
  if (pending_ >= 0) return;
  if (StillAsking(*this)) action.Invoke();
}

void ScratchReaction::Start() { surface_ = gameObject()->GetComponent<ScratchSurface>(); }

void ScratchReaction::Update() {
  ScratchSurface* s = surface_.get();
  const bool released = Input::GetMouseButtonUp(0) ||
                        (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Ended);
  if (done_ || !s || !released) return;
  if (s->EraseProgress() < share || !StillAsking(*this)) return;
  done_ = true;
  action.Invoke();
}

}  // namespace hs
