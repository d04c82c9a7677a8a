#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace hs {

// The install-attribution service: started once at launch with the app's
// developer key and id, then told about milestones with string values.
class AttributionService {
 public:
  using Values = std::vector<std::pair<std::string, std::string>>;
  virtual ~AttributionService() = default;

  virtual void SetDebug(bool on) = 0;
  // `onConversionData` is told how the install was attributed, once started.
  virtual void Init(
      const std::string& devKey, const std::string& appId,
      std::function<void(const std::map<std::string, std::string>&)> onConversionData = {}) = 0;
  virtual void Start() = 0;
  virtual void SendEvent(const std::string& name, const Values& values) = 0;
};

}  // namespace hs
