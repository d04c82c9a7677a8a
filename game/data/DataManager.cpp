#include "game/data/DataManager.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/TrustedClock.h"
#include "game/data/AnalyticsStarter.h"
#include "game/data/FileExtend.h"
#include "game/data/ThumbnailManager.h"

namespace hs {
namespace {
using SteadyClock = std::chrono::steady_clock;

std::string Millis(SteadyClock::time_point since) {
  double ms = std::chrono::duration<double, std::milli>(SteadyClock::now() - since).count();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", ms);
  return buf;
}
}  // namespace

void DataManager::AddOnDataLoaded(std::function<void()> listener, const Object* owner) {
  onDataLoaded_.push_back(
      Listener{std::move(listener), Ref<const Object>(owner), owner != nullptr});
}

void DataManager::ClearOnDataLoaded() { onDataLoaded_.clear(); }

std::shared_ptr<StageData> DataManager::CurrentStage() {
  return stagesAsset_ ? stagesAsset_->Current() : nullptr;
}

void DataManager::CurrentStage(const std::shared_ptr<StageData>& stage) {
  if (stagesAsset_) stagesAsset_->Current(stage);
}

std::shared_ptr<hs::StagesAsset> DataManager::LoadCatalog(std::string* error) {
  std::string file = Resources::Root() + "/" + kCatalogPath + ".json";
  auto fail = [&](const std::string& why) -> std::shared_ptr<hs::StagesAsset> {
    Log::Error("[DataManager] " + why);
    if (error) *error = why;
    return nullptr;
  };
  auto text = Resources::LoadText(kCatalogPath);
  if (!text) return fail("The stage catalog " + file + " is missing or cannot be read");
  std::string why;
  auto asset = hs::StagesAsset::FromJson(*text, file, &why);
  if (!asset) return fail("The stage catalog is malformed: " + why);
  if (asset->list.empty())
    return fail("The stage catalog is malformed: " + file + ": /stages: is empty");
  return asset;
}

void DataManager::Start() { Load(); }

void DataManager::OnApplicationQuit() {
  Save();
  FileExtend::FlushSaves();  // on disk before the process ends
}

void DataManager::Load() {
  if (!stagesAsset_) stagesAsset_ = LoadCatalog();
  if (!stagesAsset_) {
    // Without its levels the game cannot run, and saving now would write an
    // empty stage list over the player's progress: stop before anything is.
    Log::Error("[DataManager] The game stops: its content cannot be read");
    Application::Fail(1);
    return;
  }
  if (!thumbnailAsset_)
    thumbnailAsset_ = ThumbnailManager::BuiltDirectory().empty()
                          ? ThumbnailManager::LoadFolder(kThumbnailFolder)
                          : ThumbnailManager::LoadDirectory(ThumbnailManager::BuiltDirectory());
  auto start = SteadyClock::now();
  auto data = std::make_shared<GameData>();
  if (auto saved = FileExtend::LoadData<GameData>(kSaveName)) {
    // Levels this catalog lacks (an older or newer build) are carried over
    // untouched so that a save never shrinks the player's progress.
    unknownStages_.clear();
    stagesAsset_->LoadLevelsFromData(saved->stages, &unknownStages_);
    if (saved->user) data->user = saved->user;
    const ClockMark& m = saved->trustedClock;
    TrustedClock::Adopt(TrustedClock::Mark{m.wall, m.boot, m.bootId});
    Log::Info("LoadData in " + Millis(start) + "ms");
  }
  gameData_ = data;
  typeMap_ = gameData_->typeMap;
  if (openStage >= 0) stagesAsset_->StageSelect(openStage);

  if (AnalyticsStarter* analytics = AnalyticsStarter::Registered())
    analytics->Init();
  else
    Log::Info("[DataManager] No analytics service is registered; remote config not started");

  // Listeners may add others while they run; those wait for the next load.
  auto listeners = onDataLoaded_;
  for (const auto& l : listeners) {
    if (l.owned && !l.owner) continue;
    if (l.fn) l.fn();
  }
  std::erase_if(onDataLoaded_, [](const Listener& l) { return l.owned && !l.owner; });

  Application::targetFrameRate(60);
}

void DataManager::Save() {
  if (!gameData_) return;
  auto start = SteadyClock::now();
  gameData_->stages = stagesAsset_ ? stagesAsset_->stageSaveList() : hs::StagesAsset::List{};
  gameData_->stages.insert(gameData_->stages.end(), unknownStages_.begin(), unknownStages_.end());
  TrustedClock::Mark mark = TrustedClock::LastMark();
  gameData_->trustedClock = ClockMark{mark.wall, mark.boot, mark.bootId};
  Log::Info("ConvertData in " + Millis(start) + "ms");
  // Encoded here; the save writer thread puts it on disk, out of the frame.
  FileExtend::SaveDataInBackground(kSaveName, *gameData_);
  Log::Info("SaveData in " + Millis(start) + "ms");
}

void DataManager::Reset() {
  FileExtend::Delete(FileExtend::FileNameToPath(std::string(kSaveName) + ".gd"));
  // The backup too, or the next load would bring the progress back.
  FileExtend::Delete(FileExtend::BackupPath(kSaveName));
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  Log::Info("Reset game data");
}

void DataManager::ResetData() {
  try {
    if (!stagesAsset_) throw std::runtime_error("no stage catalog is set");
    stagesAsset_->ResetData();
    Reset();
    Log::Info("Reset and Update data to BUILD!!!");
  } catch (const std::exception& e) {
    Log::Error("Please update and save DATA before build!!!");
    Log::Error(e.what());
  }
}

}  // namespace hs
