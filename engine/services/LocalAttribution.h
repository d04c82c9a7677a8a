#pragma once
#include "engine/services/AttributionService.h"

namespace hs {

// Attribution as JSON lines appended to "attribution.jsonl" in the data folder:
//   {"time":"…","appId":"…","name":"af_inter_ads","values":[["af_inter_ads","1"]]}
// Milestones are rare, so each is written at once. The developer key is a
// secret of the account: it is never written or logged.
class LocalAttribution final : public AttributionService {
 public:
  static constexpr const char* kFileName = "attribution.jsonl";

  void SetDebug(bool on) override { debug_ = on; }
  void Init(
      const std::string& devKey, const std::string& appId,
      std::function<void(const std::map<std::string, std::string>&)> onConversionData) override;
  void Start() override;
  void SendEvent(const std::string& name, const Values& values) override;

  bool started() const { return started_; }
  bool debug() const { return debug_; }

 private:
  bool debug_ = false, started_ = false, hasKey_ = false;
  std::string appId_;
  std::function<void(const std::map<std::string, std::string>&)> onConversion_;
};

}  // namespace hs
