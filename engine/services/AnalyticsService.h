#pragma once
#include <string>
#include <utility>
#include <vector>

namespace hs {

// Where the game's analytics events go. Parameters keep their order.
class AnalyticsService {
 public:
  using Params = std::vector<std::pair<std::string, std::string>>;
  virtual ~AnalyticsService() = default;

  virtual void LogEvent(const std::string& name, const Params& params) = 0;
  // A property of the player sent with every later event (the level being
  // played); an empty value removes it.
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  // Writes what is buffered now (focus loss, quit).
  virtual void Flush() = 0;
};

}  // namespace hs
