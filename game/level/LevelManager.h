#pragma once
// LevelManager: turns the current stage into the level on screen (a component
// of the game scene). On every InitLevel it drops the previous level, takes the
// stage's piece ("Level/" + stage name) from its one-piece preload or loads it,
// makes an instance under levelTransform and posts InitLevelInfo; a second
// later it preloads the next stage's piece. It also starts the music once the
// save is loaded and flashes WrongEffect on IngameWarning.
//
// Scene fields:
//   levelTransform  transform         parent of the level instance
//   mask            SpriteRenderer    picture given a random sprite at every level start
//   maskImage       Image             the same picture when it is part of the UI (the
//                                     question card's sticker); both get the same sprite
//   WrongEffect     object            the wrong-answer effect
//   listMaskSpr     [sprite source]   the sprites mask chooses from
// Run time: currentLevel, nextLevel (the loaded templates), levelInstance.
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/EventPayload.h"

namespace hs {

class Level;
class Image;
class SpriteRenderer;

class LevelManager : public Component {
  HS_COMPONENT(LevelManager)

 public:
  Ref<Level> currentLevel;
  Ref<Level> nextLevel;
  Ref<Level> levelInstance;
  Ref<Transform> levelTransform;
  Ref<SpriteRenderer> mask;
  Ref<Image> maskImage;
  Ref<GameObject> WrongEffect;
  std::vector<std::string> listMaskSpr;

  static LevelManager* instance() { return instance_.get(); }
  static constexpr const char* kAddressPrefix = "Level/";

  void DataManager_OnLoaded();
  void InitLevelHandler(const EventPayload& = {});
  void IngameWarningHandler(const EventPayload& payload);
  void PreloadLevel();
  // Puts the current stage's piece on screen again, read afresh from its file
  // (the designer's watch): the piece held ahead is dropped, so the edit is
  // what loads.
  void ReloadLevel();
  // The asset store's failure handler: a missing address is not an error here.
  static void CustomExceptionHandler(const AssetLoadOperation& op, const AssetError& error);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Routine LoadLevelAsset();
  Routine PreLoadLevelAsset(int index);
  void OnCompletedCurrentLevel(GameObject* loaded);
  void OnCompletedNextLevel(GameObject* loaded);
  void InitLevel();
  void AfterInitLevel();
  void PickMaskSprite();
  static Level* LevelOf(GameObject* loaded, const std::string& address);

  // Loads in flight: a newer request replaces an older one, so a late
  // completion never puts a second level on screen or leaks its template.
  AssetLoadHandle loading_;
  RoutineHandle loadingRoutine_;
  bool firstLoadDone_ = false;  // the first level is in the first drawn frame
  AssetLoadHandle preloading_;
  RoutineHandle preloadingRoutine_;

  static inline Ref<LevelManager> instance_;
};

}  // namespace hs
