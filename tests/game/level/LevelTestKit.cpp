/*
 * Builds the world that the level tests run in and records what leaves it. The constructor
 * registers the components and resets input before any piece is made, then MakeData adds the
 * catalog and runs the frame that loads it. Piece JSON becomes a template owned by the world, and
 * Spawn instantiates it into the scene. The recorders attach to the bus and to the analytics sinks
 * and detach in their destructors, because those outlive a single recorder.
 */
#include "tests/game/level/LevelTestKit.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneLoader.h"
#include "engine/boot/EngineComponents.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "game/core/CoreComponents.h"
#include "game/core/EventDispatcher.h"
#include "game/level/LevelComponents.h"
#include "game/services/AttributionHelper.h"

namespace hs::test {

// Handlers capture this, so they must be gone before the recorder is. Removal identifies them by
// owner and the name "record", which is why a null callback is enough here.
EventRecorder::~EventRecorder() {
  if (EventDispatcher* bus = EventDispatcher::InstanceIfAny())
    for (EventID id : watched_) bus->RemoveListener(id, EventHandler(this, "record", nullptr));
}

void EventRecorder::Watch(std::initializer_list<EventID> ids) {
  for (EventID id : ids) {
    watched_.push_back(id);
    EventDispatcher::Instance()->RegisterListener(
        id,
        EventHandler(this, "record",
                     [this, id](const EventPayload& p) { posts_.emplace_back(id, p); }),
        EventType::Late);
  }
}

int EventRecorder::Count(EventID id) const {
  int n = 0;
  for (const auto& [i, p] : posts_) n += i == id;
  return n;
}

std::vector<EventPayload> EventRecorder::Payloads(EventID id) const {
  std::vector<EventPayload> out;
  for (const auto& [i, p] : posts_)
    if (i == id) out.push_back(p);
  return out;
}

// Searches from the newest post backwards and returns null if there is none. The pointer refers
// into posts_, so a further recorded post or Clear can invalidate it.
const EventPayload* EventRecorder::Last(EventID id) const {
  for (auto it = posts_.rbegin(); it != posts_.rend(); ++it)
    if (it->first == id) return &it->second;
  return nullptr;
}

// The earlier analytics sink is kept and put back on destruction, so nested recorders must end in
// reverse order. The attribution sink is simply cleared.
AnalyticsRecorder::AnalyticsRecorder() {
  previousSink_ = AnalyticsManager::SetSink(
      [this](const std::string& name, const AnalyticsManager::Params& params) {
        sent_.push_back({name, params});
      });
  AttributionHelper::SetSink([this](AttributionHelper::eventId id) {
    if (id == AttributionHelper::eventId::pass_level_15) ++attributions;
  });
}

AnalyticsRecorder::~AnalyticsRecorder() {
  AnalyticsManager::SetSink(std::move(previousSink_));
  AttributionHelper::SetSink({});
}

int AnalyticsRecorder::Count(const std::string& name) const {
  int n = 0;
  for (const auto& s : sent_) n += s.name == name;
  return n;
}

LevelWorld::LevelWorld() {
  ComponentRegistry& r = ComponentRegistry::Instance();
  r.Use(&RegisterEngineComponents);
  r.Use(&RegisterCoreComponents);
  r.Use(&RegisterLevelComponents);
  DataManager::ClearOnDataLoaded();
  Input::Reset();
  Input::Install(scene());
  PointerRouter::ReleaseAll();
  EventDispatcher::Instance();
}

// Clears the static state that the next test would otherwise inherit: load callbacks, held
// pointers, input, loaded assets and the exception handler.
LevelWorld::~LevelWorld() {
  DataManager::ClearOnDataLoaded();
  PointerRouter::ReleaseAll();
  Input::Reset();
  AssetStore::ReleaseAll();
  AssetStore::SetExceptionHandler({});
}

// index counts from 0 and level from 1, so a count of 3 gives indices 0 to 2 named Level_1 to
// Level_3. The stages are assigned before the frame runs, since that frame loads them.
DataManager* LevelWorld::MakeData(int count) {
  StagesAsset::List list;
  for (int i = 0; i < count; ++i) {
    auto s = std::make_shared<StageData>();
    s->index = i;
    s->level = i + 1;
    s->name = "Level_" + std::to_string(i + 1);
    s->id = s->name;
    s->isUnlocked = i == 0;
    s->isSelected = i == 0;
    list.push_back(s);
  }
  GameObject* g = Create("DataManager");
  data = g->AddComponent<DataManager>();
  data->StagesAsset(std::make_shared<StagesAsset>(list));
  Frame();  // the data manager loads before its first frame
  return data;
}

std::shared_ptr<StageData> LevelWorld::Stage(int level) {
  return data->StagesAsset()->StageStatus(level - 1);
}

void LevelWorld::UnlockTo(int level) {
  for (int l = 1; l <= level; ++l) Stage(l)->isUnlocked = true;
  data->CurrentStage(Stage(level));
}

// Each build error becomes a test failure, and a failed build returns null. The world keeps
// ownership, and the returned pointer stays valid as templates_ grows.
PieceTemplate* LevelWorld::Template(const std::string& json, const std::string& file) {
  SceneLoader::Errors errors;
  auto t = SceneLoader::BuildText(json, file, &errors);
  for (const auto& e : errors) ADD_FAILURE() << e;
  if (!t) return nullptr;
  templates_.push_back(std::move(t));
  return templates_.back().get();
}

GameObject* LevelWorld::Spawn(const std::string& json, Transform* parent) {
  PieceTemplate* t = Template(json);
  return t ? t->Instantiate(parent) : nullptr;
}

// extra is inserted verbatim after the type, so it must be empty or begin with a comma, as in `,
// "animation": "idle"`.
std::string SkeletonJson(std::initializer_list<std::pair<const char*, float>> clips,
                         const std::string& extra) {
  std::string s = R"({"type": "SkeletonAnimation")" + extra + R"(, "clips": {)";
  bool first = true;
  for (const auto& [name, d] : clips) {
    if (!first) s += ", ";
    first = false;
    s += "\"" + std::string(name) + "\": {\"duration\": " + std::to_string(d) + ", \"tracks\": []}";
  }
  return s + "}}";
}

}  // namespace hs::test
