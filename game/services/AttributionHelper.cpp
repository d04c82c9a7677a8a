#include "game/services/AttributionHelper.h"

#include "engine/core/Log.h"

namespace hs {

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

void AttributionHelper::Log(eventId id) {
  if (sink_) {
    sink_(id);
    return;
  }
  hs::Log::Info(std::string("[AttributionHelper] Log ") + Name(id));
}

AttributionHelper::Sink AttributionHelper::SetSink(Sink sink) {
  Sink previous = std::move(sink_);
  sink_ = std::move(sink);
  return previous;
}

}  // namespace hs
