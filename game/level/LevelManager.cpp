#include "game/level/LevelManager.h"
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/audio/MusicManager.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/level/Level.h"
#include "game/services/AnalyticsManager.h"

namespace hs {
namespace {
std::mt19937& Rng() { return Random::Engine(); }
}  // namespace

void LevelManager::Awake() {
  instance_ = this;
  Ref<LevelManager> self(this);
  DataManager::AddOnDataLoaded(
      [self] {
        if (self) self->DataManager_OnLoaded();
      },
      this);
}

void LevelManager::Start() {
  AssetStore::SetExceptionHandler(&LevelManager::CustomExceptionHandler);
}

void LevelManager::OnEnable() {
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->RegisterListener(EventID::InitLevel, EventHandler(this, &LevelManager::InitLevelHandler));
  bus->RegisterListener(EventID::IngameWarning,
                        EventHandler(this, &LevelManager::IngameWarningHandler));
}

void LevelManager::OnDisable() {
  EventDispatcher* bus = EventDispatcher::InstanceIfAny();
  if (!bus) return;
  bus->RemoveListener(EventID::InitLevel, EventHandler(this, &LevelManager::InitLevelHandler));
  bus->RemoveListener(EventID::IngameWarning,
                      EventHandler(this, &LevelManager::IngameWarningHandler));
}

void LevelManager::OnDestroy() {
  if (loading_) AssetStore::Release(loading_);
  if (preloading_) AssetStore::Release(preloading_);
  if (currentLevel) AssetStore::Release(currentLevel.get());
  if (nextLevel) AssetStore::Release(nextLevel.get());
  if (instance_.get() == this) instance_ = nullptr;
}

void LevelManager::DataManager_OnLoaded() {
  EventDispatcher::Instance()->PostEvent(EventID::InitLevel);
  MusicManager::Play({}, 0, true, 0.5f, 0);
}

void LevelManager::CustomExceptionHandler(const AssetLoadOperation& op, const AssetError& error) {
  if (error.IsInvalidKey()) return;
  AssetStore::LogException(op, error);
}

void LevelManager::PickMaskSprite() {
  if (!mask && !maskImage) return;
  if (listMaskSpr.empty()) {
    if (mask) mask->sprite(nullptr);
    if (maskImage) maskImage->sprite(nullptr);
    return;
  }
  size_t i = std::uniform_int_distribution<size_t>(0, listMaskSpr.size() - 1)(Rng());
  if (mask) mask->spriteSource(listMaskSpr[i]);
  if (maskImage) maskImage->spriteSource(listMaskSpr[i]);
}

void LevelManager::InitLevelHandler(const EventPayload&) {
  PickMaskSprite();
  std::shared_ptr<StageData> stage = DataManager::Instance()->CurrentStage();
  const std::string name = stage ? stage->name : std::string();
  Log::Info("INIT " + name);

  if (currentLevel) AssetStore::Release(currentLevel.get());
  currentLevel = nullptr;
  if (levelTransform)
    for (Transform* child : std::vector<Transform*>(levelTransform->children()))
      Destroy(child->gameObject());
  // A newer level replaces a load still in flight.
  if (loading_) AssetStore::Release(loading_);
  loading_ = nullptr;
  StopRoutine(loadingRoutine_);

  if (nextLevel && nextLevel->gameObject()->name() == name) {
    currentLevel = nextLevel;
    nextLevel = nullptr;
    InitLevel();
    return;
  }
  if (nextLevel) AssetStore::Release(nextLevel.get());
  nextLevel = nullptr;
  if (!stage) return;
  loadingRoutine_ = StartRoutine(LoadLevelAsset());
}

Routine LevelManager::LoadLevelAsset() {
  std::shared_ptr<StageData> stage = DataManager::Instance()->CurrentStage();
  if (!stage) co_return;
  AssetLoadHandle op = AssetStore::LoadAssetAsync(kAddressPrefix + stage->name);
  loading_ = op;
  // The first level is waited for, so the first frame drawn shows it (and its
  // question) rather than an empty screen; later ones load in the background.
  if (!firstLoadDone_) {
    firstLoadDone_ = true;
    AssetStore::WaitForCompletion(op);
  }
  // The awaiter is a named local: g++ 12 destroys a capturing temporary in a
  // co_await expression twice when the routine is stopped while it waits.
  WaitUntil landed([op] { return op->isDone(); });
  co_await landed;
  loading_ = nullptr;
  OnCompletedCurrentLevel(op->result());
  if (!currentLevel) {
    // The level the player is on cannot be shown: stop with the reason rather
    // than leave an empty screen (progress is saved at every win already).
    std::string why = op->error() ? op->error()->message : "its root has no Level component";
    Log::Error("[LevelManager] The game stops: the level piece " + op->address() +
               " cannot be loaded: " + why);
    Application::Fail(1);
  }
}

Level* LevelManager::LevelOf(GameObject* loaded, const std::string& address) {
  if (!loaded) return nullptr;
  Level* level = loaded->GetComponent<Level>();
  if (!level) {
    Log::Error("[LevelManager] " + address + " has no Level component on its root");
    AssetStore::Release(loaded);
  }
  return level;
}

void LevelManager::OnCompletedCurrentLevel(GameObject* loaded) {
  currentLevel = LevelOf(loaded, loaded ? loaded->name() : std::string());
  InitLevel();
}

void LevelManager::InitLevel() {
  if (!currentLevel) return;  // nothing to show until the next InitLevel
  GameObject* copy = Instantiate(currentLevel->gameObject(), levelTransform.get());
  if (!copy) return;
  // The game core finds the stage by this name.
  copy->name(currentLevel->gameObject()->name());
  levelInstance = copy->GetComponent<Level>();
  AfterInitLevel();
}

void LevelManager::AfterInitLevel() {
  // Events carry the level being played, so a level's funnel can be read back.
  if (DataManager* data = DataManager::InstanceIfAny())
    if (auto stage = data->CurrentStage())
      AnalyticsManager::SetUserProperty("level", std::to_string(stage->level));
  AnalyticsManager::LogEvent("Level_start");
  EventDispatcher::Instance()->PostEvent(EventID::InitLevelInfo, levelInstance.get());
  Ref<LevelManager> self(this);
  tween::DelayedCall(
      1.f,
      [self] {
        if (self) self->PreloadLevel();
      },
      true)
      .SetTarget(this);
}

void LevelManager::PreloadLevel() {
  // The previous level is gone by now: its pictures go before the next
  // level's are made.
  SpriteCache::ReleaseUnused();
  DataManager* data = DataManager::Instance();
  std::shared_ptr<StageData> stage = data->CurrentStage();
  if (!stage || !data->StagesAsset()) return;
  int next = stage->index + 1;
  if (next >= static_cast<int>(data->StagesAsset()->list.size())) return;  // the last level
  StopRoutine(preloadingRoutine_);
  if (preloading_) AssetStore::Release(preloading_);
  preloading_ = nullptr;
  preloadingRoutine_ = StartRoutine(PreLoadLevelAsset(next));
}

Routine LevelManager::PreLoadLevelAsset(int index) {
  std::shared_ptr<StageData> stage = DataManager::Instance()->StagesAsset()->StageStatus(index);
  if (!stage) co_return;
  AssetLoadHandle op = AssetStore::LoadAssetAsync(kAddressPrefix + stage->name);
  preloading_ = op;
  WaitUntil landed([op] { return op->isDone(); });  // a named local, as above
  co_await landed;
  preloading_ = nullptr;
  OnCompletedNextLevel(op->result());
}

void LevelManager::OnCompletedNextLevel(GameObject* loaded) {
  Level* level = LevelOf(loaded, loaded ? loaded->name() : std::string());
  if (!level) return;
  // Only one piece is held ahead.
  if (nextLevel && nextLevel.get() != level) AssetStore::Release(nextLevel.get());
  nextLevel = level;
}

void LevelManager::ReloadLevel() {
  StopRoutine(preloadingRoutine_);
  if (preloading_) AssetStore::Release(preloading_);
  preloading_ = nullptr;
  if (nextLevel) AssetStore::Release(nextLevel.get());
  nextLevel = nullptr;
  EventDispatcher::Instance()->PostEvent(EventID::InitLevel);
}

void LevelManager::IngameWarningHandler(const EventPayload& payload) {
  bool wrong = payload.AsBool();
  if (!WrongEffect) return;
  WrongEffect->SetActive(wrong);
  if (!wrong) return;
  Ref<GameObject> effect = WrongEffect;
  tween::DelayedCall(
      2.f,
      [effect] {
        if (effect) effect->SetActive(false);
      },
      true)
      .SetTarget(this);
}

}  // namespace hs
