#pragma once
// Evidence: a piece of evidence of a find level. A tap shows it enlarged at the
// world origin over a dimmed background; a second tap (or a tap on the
// background, from 0.5 s after the show) puts it back and, the first time,
// collects it. Once a tap can close it, a caption under it says so ("tap to
// continue"), and it closes by itself `timeAutoClose` seconds after it was
// shown (the clock stops while a popup covers the level). A tap already on its
// way when it closes by itself still closes it, and nothing else: the
// background keeps taking taps while the piece goes back.
//
// Piece fields: bgFade (Button2D: the dimmed full-screen background).
// The piece's last child may be its hint marker (a sprite, left alone by show/hide).
// Run time: isShow, spr, orderLayer, saveScale, savePos, timeAnim (0.3 s), isDone,
// isAnimating, isPlaying, timeDisable (0.5 s), tempDisable, timeAutoClose (2 s).
// Bindable methods: TouchEvidence (bind the piece's own tap control to it), Show, Hide.
// Events: posts FindEvidence at its first show and CollectEvidence at its first hide.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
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
  float timeAutoClose = 2.f;

  // After closing by itself, the background still takes taps this long: the
  // player's own close, already under way, lands there.
  static constexpr float kCloseGrace = 0.4f;
  // The caption's key in the text table.
  static constexpr const char* kCaptionKey = "UI_TapToContinue";

  void TouchEvidence();
  void Show();
  void Hide();
  // The caption under the enlarged piece (a child of the background, made at
  // the first show; null without a background).
  GameObject* Caption() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  // The parent's bone follower, when the piece rides on a skeleton.
  void FollowBone(bool follow);
  // The guard is over: a tap closes the piece now, and the caption says so.
  void GuardOver();
  // Closes the piece as a tap would, keeping the background as a tap catcher
  // for kCloseGrace.
  void AutoClose();
  GameObject* MakeCaption();
  void ShowCaption(bool show);

  // Seconds left before the piece closes by itself; < 0 when it will not.
  float autoCloseLeft_ = -1;
};

}  // namespace hs
