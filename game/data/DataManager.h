#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/LazySingleton.h"
#include "game/data/DailyRewardData.h"
#include "game/data/GGLocalizationData.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/data/StagesAsset.h"

namespace hs {

class ThumbnailManager;

// Owns what the game knows about the player and the levels while it runs: the
// save data, the stage catalog with its current stage, the thumbnails and the
// tunables. Loads the save before the first frame, saves when asked and at quit.
class DataManager : public LazySingleton<DataManager> {
  HS_COMPONENT(DataManager)

 public:
  static constexpr const char* kSaveName = "GameData";
  static constexpr const char* kCatalogPath = "stages";  // content/stages.json
  // Stage thumbnails when the scene sets none: content/thumbnails/level_N.png.
  static constexpr const char* kThumbnailFolder = "thumbnails";

  // Run once, in order, by Load. A listener whose owner has been destroyed is
  // skipped and dropped (pass the component that listens).
  static void AddOnDataLoaded(std::function<void()> listener, const Object* owner = nullptr);
  static void ClearOnDataLoaded();

  const std::shared_ptr<GameData>& gameData() const { return gameData_; }
  void gameData(std::shared_ptr<GameData> d) { gameData_ = std::move(d); }
  // Null before Load.
  hs::UserData* UserData() const { return gameData_ ? gameData_->user.get() : nullptr; }

  const std::shared_ptr<ThumbnailManager>& ThumbnailAsset() const { return thumbnailAsset_; }
  void ThumbnailAsset(std::shared_ptr<ThumbnailManager> t) { thumbnailAsset_ = std::move(t); }
  const std::shared_ptr<hs::StagesAsset>& StagesAsset() const { return stagesAsset_; }
  void StagesAsset(std::shared_ptr<hs::StagesAsset> s) { stagesAsset_ = std::move(s); }
  hs::GameConfig& GameConfig() { return gameConfig_; }
  void GameConfig(const hs::GameConfig& c) { gameConfig_ = c; }
  int32_t TypeMap() const { return typeMap_; }
  void TypeMap(int32_t v) { typeMap_ = v; }
  bool IsSetupRemoteConfig() const { return isSetupRemoteConfig_; }
  void IsSetupRemoteConfig(bool v) { isSetupRemoteConfig_ = v; }
  int32_t sheetIndex() const { return sheetIndex_; }
  void sheetIndex(int32_t v) { sheetIndex_ = v; }

  // Null when there is no catalog.
  std::shared_ptr<StageData> CurrentStage();
  void CurrentStage(const std::shared_ptr<StageData>& stage);

  // The daily reward amounts (scene data may change them).
  DailyRewardData dailyRewardData;
  // Stage indexes won since the level list last refreshed.
  std::vector<int32_t> needUpdateLevel;
  std::map<std::string, GGLocalizationData> localizationDics;

  void Load();
  // The stage index a play-test opens (headscratch --level), whatever the
  // save had selected; -1 for the saved one.
  static inline int openStage = -1;
  void Save();
  void ResetData();
  // Deletes the save file (and its backup) and every stored preference.
  static void Reset();

  // Reads content/stages.json through Resources. Null when it is missing,
  // malformed or empty; the error (logged, and in `error`) names the file and
  // the place. Load then stops the game (Application::Fail) before any save.
  static std::shared_ptr<hs::StagesAsset> LoadCatalog(std::string* error = nullptr);
  // Saved stages whose level the catalog does not have; written back as read.
  const std::vector<std::shared_ptr<StageData>>& unknownStages() const { return unknownStages_; }

 protected:
  void Start() override;

 public:
  void OnApplicationQuit() override;

 private:
  struct Listener {
    std::function<void()> fn;
    Ref<const Object> owner;
    bool owned = false;
  };
  static inline std::vector<Listener> onDataLoaded_;

  std::shared_ptr<ThumbnailManager> thumbnailAsset_;
  std::shared_ptr<hs::StagesAsset> stagesAsset_;
  hs::GameConfig gameConfig_;
  int32_t sheetIndex_ = 1;
  int32_t typeMap_ = -1;
  bool isSetupRemoteConfig_ = false;
  std::shared_ptr<GameData> gameData_;
  std::vector<std::shared_ptr<StageData>> unknownStages_;
};

}  // namespace hs
