#pragma once
// Evidence: a piece of evidence of a find level. A tap shows it enlarged at the
// world origin over a dimmed background; a second tap (or a tap on the
// background, from 0.5 s after the show) puts it back and, the first time,
// collects it.
//
// Piece fields: bgFade (Button2D: the dimmed full-screen background).
// The piece's last child may be its hint marker (a sprite, left alone by show/hide).
// Run time: isShow, spr, orderLayer, saveScale, savePos, timeAnim (0.3 s), isDone,
// isAnimating, isPlaying, timeDisable (0.5 s), tempDisable.
// Bindable methods: TouchEvidence (bind the piece's own tap control to it), Show, Hide.
// Events: posts FindEvidence at its first show and CollectEvidence at its first hide.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace hs {

class Button2D;
class SpriteRenderer;

class Evidence : public Component {
  HS_COMPONENT(Evidence)

 public:
  Ref<Button2D> bgFade;
  bool isShow = false;
  Ref<SpriteRenderer> spr;
  int32_t orderLayer = 0;
  Vec3 saveScale{1, 1, 1};
  Vec3 savePos;
  float timeAnim = 0.3f;
  bool isDone = false;
  bool isAnimating = false;
  bool isPlaying = true;
  float timeDisable = 0.5f;
  bool tempDisable = false;

  void TouchEvidence();
  void Show();
  void Hide();

 protected:
  void Start() override;

 private:
  // The parent's bone follower, when the piece rides on a skeleton.
  void FollowBone(bool follow);
};

}  // namespace hs
