#pragma once
// Shared set-up of the level tests: a headless world with the bus, a data
// manager over a small catalog of stages, the level components registered,
// pieces built from JSON text, and a record of the bus events posted.
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/PieceTemplate.h"
#include "engine/core/GameObject.h"
#include "game/core/EventID.h"
#include "game/core/EventPayload.h"
#include "game/data/DataManager.h"
#include "game/services/AnalyticsManager.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
class SkeletonAnimation;
}

namespace hs::test {

// Every post of the watched events, in order.
class EventRecorder {
 public:
  EventRecorder() = default;
  ~EventRecorder();
  EventRecorder(const EventRecorder&) = delete;
  EventRecorder& operator=(const EventRecorder&) = delete;

  void Watch(std::initializer_list<EventID> ids);
  int Count(EventID id) const;
  // Payloads of one event, in order.
  std::vector<EventPayload> Payloads(EventID id) const;
  const EventPayload* Last(EventID id) const;
  void Clear() { posts_.clear(); }

 private:
  std::vector<EventID> watched_;
  std::vector<std::pair<EventID, EventPayload>> posts_;
};

// Analytics events sent while alive.
class AnalyticsRecorder {
 public:
  AnalyticsRecorder();
  ~AnalyticsRecorder();
  AnalyticsRecorder(const AnalyticsRecorder&) = delete;
  AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

  struct Sent {
    std::string name;
    AnalyticsManager::Params params;
  };
  const std::vector<Sent>& sent() const { return sent_; }
  int Count(const std::string& name) const;
  int attributions = 0;  // pass_level_15 milestones reported

 private:
  std::vector<Sent> sent_;
  AnalyticsManager::Sink previousSink_;
};

class LevelWorld : public HeadlessWorld {
 protected:
  LevelWorld();
  ~LevelWorld() override;

  // A catalog of `count` stages "Level_1"...; the first is unlocked and current.
  // Runs one frame, in which the data manager loads (and OnDataLoaded fires).
  DataManager* MakeData(int count);
  std::shared_ptr<StageData> Stage(int level);
  // Makes `level` the furthest unlocked and current stage.
  void UnlockTo(int level);

  // A template built from piece JSON; the piece is copied into the scene by Spawn.
  PieceTemplate* Template(const std::string& json, const std::string& file = "test.json");
  GameObject* Spawn(const std::string& json, Transform* parent = nullptr);
  template <class T>
  T* SpawnAs(const std::string& json, Transform* parent = nullptr) {
    GameObject* g = Spawn(json, parent);
    return g ? g->GetComponent<T>() : nullptr;
  }
  // Steps frames until the predicate holds or `seconds` have passed; the time it took.
  template <class P>
  float StepUntil(P done, float seconds) {
    float t = 0;
    while (!done() && t < seconds) {
      Frame();
      t += frameSeconds;
    }
    return t;
  }

  EventRecorder events;
  DataManager* data = nullptr;

 private:
  std::vector<std::unique_ptr<PieceTemplate>> templates_;
};

// JSON for a skeleton component with clips of the given lengths.
std::string SkeletonJson(std::initializer_list<std::pair<const char*, float>> clips,
                         const std::string& extra = "");

}  // namespace hs::test
