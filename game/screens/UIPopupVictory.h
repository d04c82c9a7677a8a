#pragma once
// UIPopupVictory: opens when a level is won: the localised "Win_" line with a
// haptic pulse, the win effect and a clap; continue starts the next level;
// in brain point mode an ad earns brain points (every successful ad credits).
//
// Scene fields: btnNext, btnAddBraindAds (Button); txtVictory (Text);
// txtAdReward (Text, optional: shows the points an ad gives).
#include <string>

#include "engine/core/Object.h"
#include "game/ui/UICore.h"

namespace hs {

class Button;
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
  std::string stringLanguage;
  int brainPointAds = 75;
  int brainPointHint = 50;
  hs::UserData* userData = nullptr;

  // Shows the line of the level just won (its stage index).
  void Show(Level* level);
  void ShowForStage(int stageIndex);
  void Hide() override;
  void Next();
  // Back on the victory popup goes on, as continue does.
  void OnBack() override { Next(); }
  void HandleShowAdsAddBrainPoint();
  void AddBrainPoint();
  void Refresh();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int languageListener_ = 0;
  bool started_ = false;
};

}  // namespace hs
