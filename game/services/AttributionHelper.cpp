/*
 * Counts milestones across launches and reports each with its new total. Awake loads the counters
 * from PlayerPrefs; Log then has SetEvent raise and save one before the total goes to the
 * attribution service. The counters are static, so they outlast the component that loaded them.
 */
#include "game/services/AttributionHelper.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/services/AttributionService.h"
#include "engine/services/Services.h"

namespace hs {
namespace {
constexpr AttributionHelper::eventId kAll[] = {
    AttributionHelper::eventId::af_reward_video, AttributionHelper::eventId::af_inter_ads,
    AttributionHelper::eventId::af_ads_open_app, AttributionHelper::eventId::pass_level_15};
}

const char* AttributionHelper::Name(eventId id) {
  switch (id) {
    case eventId::af_reward_video:
      return "af_reward_video";
    case eventId::af_inter_ads:
      return "af_inter_ads";
    case eventId::af_ads_open_app:
      return "af_ads_open_app";
    case eventId::pass_level_15:
      return "pass_level_15";
  }
  return "unknown";
}

void AttributionHelper::Awake() {
  TAG = "[" + gameObject()->name() + "] ";
  instance_ = this;
  LoadEvent();
}

void AttributionHelper::Start() {
  try {
    Services::Attribution().SetDebug(false);
  } catch (const std::exception& e) {
    hs::Log::Error(TAG + " Init Exception: " + e.what(), this);
  }
}

void AttributionHelper::OnDestroy() {
  // Only the current holder clears the pointer, so a late destroy of an older component leaves a
  // newer one registered.
  if (instance_.get() == this) instance_ = nullptr;
}

void AttributionHelper::LoadEvent() {
  std::map<eventId, int> counts;
  // A milestone never stored starts at 0, so each id in kAll has an entry for SetEvent to find.
  for (eventId id : kAll) counts[id] = PlayerPrefs::GetInt(Name(id), 0);
  eventDic = std::move(counts);
}

void AttributionHelper::SaveEvent() {
  if (!eventDic) return;
  for (const auto& [id, n] : *eventDic) PlayerPrefs::SetInt(Name(id), n);
  PlayerPrefs::Save();
}

int AttributionHelper::SetEvent(eventId id, bool autoSave) {
  if (!eventDic) return 0;
  auto it = eventDic->find(id);
  if (it == eventDic->end()) return 0;
  int n = ++it->second;
  if (autoSave) {
    PlayerPrefs::SetInt(Name(id), n);
    PlayerPrefs::Save();
  }
  return n;
}

void AttributionHelper::Log(eventId id) {
  if (sink_) {
    sink_(id);
    return;
  }
  // Loaded counters are enough to go on, so milestones still count after the component is
  // destroyed.
  if (!instance_ && !eventDic) return;
  try {
    // Saved before sending: if a stored 4 becomes 5 and SendEvent throws, the 5 stays and the next
    // milestone reports 6.
    int count = SetEvent(id, true);
    std::string name = Name(id);
    Services::Attribution().SendEvent(name, {{name, std::to_string(count)}});
    hs::Log::Info(TAG + "Log " + name + " " + std::to_string(count));
  } catch (const std::exception& e) {
    hs::Log::Error(TAG + "Log " + e.what());
  }
}

AttributionHelper::Sink AttributionHelper::SetSink(Sink sink) {
  Sink previous = std::move(sink_);
  sink_ = std::move(sink);
  return previous;
}

}  // namespace hs
