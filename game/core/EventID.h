#pragma once
#include <cstdint>

namespace hs {

// Identifiers of the game's bus events. The numbers are fixed (scene data and
// animation events store them), hence the gaps.
enum class EventID : int32_t {
  None = 0,
  OnCheckLevelPass = 1,
  InitLevel = 10,
  InitLevelInfo = 11,
  FinishLevel = 12,
  ShowHint = 13,
  ShowListLevel = 14,
  HideListLevel = 15,
  ShowSetting = 16,
  HideSetting = 17,
  ShowTutorial = 18,
  LevelContent = 19,
  BattleStart = 20,
  BattleEnd = 21,
  InternetConnection = 22,
  ShowLanguage = 23,
  HideLanguage = 24,
  ChangeLanguage = 25,
  FindEvidence = 30,
  CollectEvidence = 31,
  HintRemain = 40,
  HintTextContent = 41,
  IngameWarning = 50,
  ShowDailyReward = 60,
  HideDailyReward = 61,
  AddBrainPoint = 70,
  CheckDrag = 80,
  IsDrag = 81,
  OpenDaily = 90,
  SplashHide = 100,
};

}  // namespace hs
