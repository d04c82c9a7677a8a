#pragma once
// LevelErase: the ERASE kind. Solved when, on a release, every main scratch
// surface has been rubbed off at least to percentpass.
//
// Piece fields (besides Level's):
//   mainEraseList  [ScratchSurface]  surfaces that must be scratched (one hint target each;
//                                    a surface's last child with a sprite is its hint marker)
//   subEraseList   [ScratchSurface]  other surfaces, scratchable but not judged
//   eraser         object            picture that eases after the finger (the piece shows it)
//   displayErase   bool true         false: any scratch passes and the answer animations
//                                    restart at the end
//   percentpass    number 0.5        erase progress each main surface needs
// Run time: virtualKeyPosition, interpolationFramesCount (45), elapsedFrames, DefaultZ (9),
// platform.
// Bindable methods: RightOption, WrongOption.
// Events: listens to IsDrag (scratching off) and CheckDrag (scratching on) while active.
#include <cstdint>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/level/Level.h"

namespace hs {

class ScratchSurface;

class LevelErase : public Level {
  HS_COMPONENT(LevelErase)

 public:
  std::vector<Ref<ScratchSurface>> mainEraseList;
  std::vector<Ref<ScratchSurface>> subEraseList;
  Ref<GameObject> eraser;
  bool displayErase = true;
  float percentpass = 0.5f;
  Vec3 virtualKeyPosition;
  int32_t interpolationFramesCount = 45;
  int32_t elapsedFrames = 0;
  float DefaultZ = 9;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;

  void SetPopup(bool value) override;
  void ShowHintHandler(const EventPayload& payload) override;
  bool HasGoal() const override { return true; }

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;

 private:
  // A draggable item held stops scratching until it is let go, whether or not
  // it springs back (one that stays never asks for a check).
  void IsDragHandler(const EventPayload&) { HoldItem(true); }
  void CheckDragHandler(const EventPayload&) { HoldItem(false); }
  void HoldItem(bool held);
  void ApplyInput();
  void Judge();

  bool itemHeld_ = false;
  bool pressSeen_ = false;
};

}  // namespace hs
