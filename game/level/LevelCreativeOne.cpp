/*
 * Plays an option pick from tap to outcome. Both tap methods lead to Pick, which counts the pick
 * in step, settles win or loss and calls DisplayOption; that starts the option clips and the
 * DisplayResultAnim routine. isDisplay stays set until the routine ends, and a tap during a loss
 * waits in pendingPick_. The routine then either posts OnCheckLevelPass or hands the waiting pick
 * back to Pick.
 */
#include "game/level/LevelCreativeOne.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <random>
#include <string>
#include <utility>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundManager.h"
#include "game/core/EventDispatcher.h"

namespace hs {
namespace {
std::mt19937& Rng() { return Random::Engine(); }
void SetShown(const WinLoseAnim& e, bool active) {
  if (e.anim) e.anim->gameObject()->SetActive(active);
}
}  // namespace

void LevelCreativeOne::Start() {
  Level::Start();
  levelType = LevelType::OPTION;
  checkPassCondition = false;  // a plain right-answer control counts as wrong here
  randomLose = 1;
  if (type == 2) {
    timeScale = 2;
    PlayAnim(optionAnimMain.get(), "idle", true, 2);
  }
}

void LevelCreativeOne::ChoseOption(int index) { Pick(index, true); }

bool LevelCreativeOne::Wins(int index) const {
  // Pick raises step before asking. With randomLose 1 the first pick compares 1 > 1 and loses, the
  // second 2 > 1 and wins.
  if (winningOption > 0) return index == winningOption;
  return step > randomLose;
}

void LevelCreativeOne::ChoseOptionDefault() { Pick(kDefaultPick, true); }

void LevelCreativeOne::Pick(int pick, bool sound) {
  // A tap refused here makes no sound and leaves step unchanged.
  if (!isPlaying || isPopup) return;
  if (isDisplay) {
    // A retry while the losing pick plays out: the player means it, so it is
    // kept for the moment the level can take it.
    if (winPlaying_) return;  // the winning pick is playing
    if (sound) SoundManager::Play("Button");
    pendingPick_ = pick;
    return;
  }
  if (sound) SoundManager::Play("Button");
  isDisplay = true;
  step += 1;
  if (pick != kDefaultPick) {
    winPlaying_ = Wins(pick);
    DisplayOption(pick, winPlaying_);
  } else if (winningOption > 0) {
    // The named option on the second default pick; another one before it.
    winPlaying_ = step > randomLose;
    DisplayOption(winPlaying_ ? winningOption : winningOption % std::max(optionCount, 1) + 1,
                  winPlaying_);
  } else if (step > randomLose) {
    winPlaying_ = true;
    DisplayOption(1, true);
  } else {
    winPlaying_ = false;
    // Option 1 is the winner of the default pick, so the loss shows 3 or 2 with equal chance.
    int r = std::uniform_int_distribution<int>(1, 2)(Rng());
    DisplayOption(r == 1 ? 3 : 2, false);
  }
}

int LevelCreativeOne::SubOption(int index, bool win) const {
  // A win takes the next number and a loss the previous one. With 3 options, a win on 3 gives 1
  // and a loss on 1 gives 3.
  int sub = win ? index + 1 : index - 1;
  if (sub <= 0)
    sub = optionCount;
  else if (sub > optionCount)
    sub = 1;
  return sub;
}

void LevelCreativeOne::DisplayOption(int index, bool win) {
  int sub = SubOption(index, win);
  float d = 0;
  if (optionAnimMain) {
    std::string name = std::to_string(index);
    // Playing faster shortens the wait: a 3 s clip at timeScale 2 is over in 1.5 s. The sub
    // skeleton plays at speed 1, so its length is taken as it is, and the longer of the two
    // counts.
    d = AnimDuration(optionAnimMain.get(), name) / timeScale;
    PlayAnim(optionAnimMain.get(), name, false, timeScale);
  }
  if (optionAnimSub && (type == 1 || win)) {
    std::string name = std::to_string(sub);
    d = std::max(d, AnimDuration(optionAnimSub.get(), name));
    PlayAnim(optionAnimSub.get(), name, false, 1);
  }
  StartRoutine(DisplayResultAnim(d, win));
}

Routine LevelCreativeOne::DisplayResultAnim(float d, bool win) {
  if (hint) hint->SetActive(false);
  co_await WaitSeconds(d);

  const std::vector<WinLoseAnim>& list = win ? optionAnimWin : optionAnimLose;
  float wait = 0;
  // Delays add up, as each entry waits for those before it: delays 0.5 and 1 start the second clip
  // after 1.5 s. The wait kept is the longest clip, counted from the last start.
  for (const WinLoseAnim& e : list) {
    if (type == 1) SetShown(e, e.isShow);
    if (!e.isShow) continue;
    co_await WaitSeconds(e.delay);
    SetShown(e, true);
    PlayAnim(e.anim.get(), e.animName, true);
    wait = std::max(wait, AnimDuration(e.anim.get(), e.animName));
  }

  if (win) {
    if (MusicManager::IsOn()) MusicManager::Pause();
    SoundManager::Play("Victory");
    ShowTick();
    co_await WaitSeconds(wait + timeAppearPopupWin);
  } else {
    co_await WaitSeconds(wait);
    // Puts the scene back for another try. Type 1 swaps the two groups, hiding the isShow entries
    // and idling the others; otherwise entries with a delay disappear and the rest return to idle.
    for (const WinLoseAnim& e : optionAnimLose) {
      if (type == 1) {
        SetShown(e, !e.isShow);
        if (!e.isShow) PlayAnim(e.anim.get(), "idle", true);
      } else if (e.delay > 0) {
        SetShown(e, false);
      } else {
        SetShown(e, true);
        PlayAnim(e.anim.get(), "idle", true, timeScale);
      }
    }
  }
  // Must come before the held pick is taken, because Pick would only hold it again while isDisplay
  // is set.
  isDisplay = false;
  if (win) {
    EventDispatcher::Instance()->PostEvent(EventID::OnCheckLevelPass);
  } else if (const int held = std::exchange(pendingPick_, 0); held != 0) {
    Pick(held, false);  // heard when tapped
  }
}

}  // namespace hs
