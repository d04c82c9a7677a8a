#include "game/services/AnalyticsManager.h"

#include "engine/core/Log.h"

namespace hs {

void AnalyticsManager::LogEvent(const std::string& name) { Send(name, {}); }

void AnalyticsManager::LogFields(const Fields& fields) {
  std::string name;
  Params params;
  bool first = true;
  for (const auto& [field, text] : fields) {
    if (!text || *text == "NONE") continue;
    if (first) {
      name = *text;
      first = false;
    } else {
      params.emplace_back(field, *text);
    }
  }
  if (first) return;  // a record with nothing to send
  Send(name, params);
}

AnalyticsManager::Sink AnalyticsManager::SetSink(Sink sink) {
  Sink previous = std::move(sink_);
  sink_ = std::move(sink);
  return previous;
}

void AnalyticsManager::Send(const std::string& name, const Params& params) {
  if (sink_) {
    sink_(name, params);
    return;
  }
  std::string line = "[Analytics] " + name;
  for (const auto& [k, v] : params) line += " " + k + "=" + v;
  Log::Info(line);
}

}  // namespace hs
