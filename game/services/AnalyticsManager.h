#pragma once
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hs {

// The game's door to analytics. Every subsystem reports through the two
// LogEvent operations; the analytics service is plugged in behind them with
// SetSink. Without a sink each event is written to the log, so nothing a
// caller reports is lost while the service is not there.
class AnalyticsManager {
 public:
  using Params = std::vector<std::pair<std::string, std::string>>;
  // What an event record gives: its fields in declaration order, each with its
  // text, or none when it has no value.
  using Fields = std::vector<std::pair<std::string, std::optional<std::string>>>;
  using Sink = std::function<void(const std::string& name, const Params& params)>;

  // An event with no parameters.
  static void LogEvent(const std::string& name);
  // An event record (Feature_LEVEL_STATUS...): anything with Fields() const.
  template <class R>
  requires requires(const R& r) {
    { r.Fields() } -> std::convertible_to<Fields>;
  }
  static void LogEvent(const R& record) { LogFields(record.Fields()); }
  // Flattens a record: fields without a value or whose text is "NONE" are left
  // out; the first remaining pair names the event, the rest are its parameters.
  static void LogFields(const Fields& fields);

  // Replaces the service; returns the previous one. Empty: events go to the log.
  static Sink SetSink(Sink sink);

 private:
  static void Send(const std::string& name, const Params& params);
  static inline Sink sink_;
};

}  // namespace hs
