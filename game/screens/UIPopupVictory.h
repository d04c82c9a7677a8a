#pragma once
// UIPopupVictory: opens when a level is won: the localised "Win_" line with a
// haptic pulse, the win effect and a clap; continue starts the next level;
// in brain point mode an ad earns brain points, once per card: after it has
// paid, the button is gone until the next win.
//
// The level's punchline plays first: the card waits `cardDelay` seconds, then
// slides in from below the screen in `cardSlideTime` to where it is laid out,
// low on the screen; when the punchline (the answer art, the tick) lies there, the card comes down
// from the top instead, the same distance from the top edge, so the punchline stays readable. After
// the last stage there is no next level: continue turns the card into the end card ("more levels
// soon") instead of replaying the level; the end card's button (and back) closes the popup and
// opens the level list.
//
// Scene fields: btnNext, btnAddBraindAds (Button); txtVictory (Text);
// txtAdReward (Text, optional: shows the points an ad gives); card
// (RectTransform, optional: the sliding card); cardDelay (0.5 s);
// cardSlideTime (0.35 s); endCard (object, optional: shown after the last
// stage, hidden otherwise); btnEndCard (Button, optional: closes the end card).
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Rect.h"
#include "game/ui/UICore.h"

namespace hs {

class Button;
class GameObject;
class RectTransform;
class Text;
class Level;
class UserData;

class UIPopupVictory : public UICore {
  HS_COMPONENT(UIPopupVictory)

 public:
  Ref<Button> btnNext;
  Ref<Button> btnAddBraindAds;
  Ref<Text> txtVictory;
  Ref<Text> txtAdReward;
  Ref<RectTransform> card;
  float cardDelay = 0.5f;
  float cardSlideTime = 0.35f;
  Ref<GameObject> endCard;
  Ref<Button> btnEndCard;
  std::string stringLanguage;
  int brainPointAds = 75;
  int brainPointHint = 50;
  hs::UserData* userData = nullptr;

  // Shows the line of the level just won (its stage index).
  void Show(Level* level);
  void ShowForStage(int stageIndex);
  void Hide() override;
  void Next();
  // Back on the victory popup goes on, as continue does; on the end card it
  // does what the end card's button does.
  void OnBack() override;
  // Closes the end card onto the level list.
  void CloseEndCard();
  void HandleShowAdsAddBrainPoint();
  void AddBrainPoint();
  void Refresh();
  // The stage just won has no next one: continue shows the end card.
  bool wonLast() const { return wonLast_; }
  // The card is in its place (not waiting or sliding).
  bool cardSettled() const { return slide_ < 0; }
  // The card is laid out at the top, clear of a punchline low on the screen.
  bool cardOnTop() const { return onTop_; }

  // The screen rectangle (pixels) of what the level shows at its win: the
  // answer art and the tick; zero size when it has neither.
  static Rect PunchlineRect(const Level& level);
  // Whether the card covers less of `punchline` at `top` than at `bottom`.
  static bool CardGoesOnTop(const Rect& bottom, const Rect& top, const Rect& punchline);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Present(int stageIndex, const Rect& punchline);
  void ChooseCardPlace(const Rect& punchline);
  void PlaceCard(float offset);
  void ShowEndCard();
  int languageListener_ = 0;
  int card_ = 0;         // counts the cards shown, so a late reward knows its own
  bool adPaid_ = false;  // this card's ad has paid: its button is gone
  bool started_ = false;
  bool wonLast_ = false;
  float slide_ = -1;  // seconds since the show while the card comes in; < 0 at rest
  Vec2 cardHome_;
  bool haveHome_ = false;
  bool onTop_ = false;
  float topShift_ = 0;        // canvas units from the home place up to the top one
  float topShiftHeight_ = 0;  // the screen's height (canvas units) topShift_ was for
  float placedHeight_ = 0;    // and the one the card was last placed for
};

}  // namespace hs
