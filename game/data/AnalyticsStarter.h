#pragma once

namespace hs {

// What the data manager starts once the save file is read: the remote
// configuration fetch and the analytics session. The services layer registers
// its implementation; until one is registered the start is only logged.
class AnalyticsStarter {
 public:
  virtual ~AnalyticsStarter() = default;
  // Starts without waiting for a result.
  virtual void Init() = 0;

  // Null unregisters. The registrant unregisters itself before it dies.
  static void Register(AnalyticsStarter* starter) { registered_ = starter; }
  static AnalyticsStarter* Registered() { return registered_; }

 private:
  static inline AnalyticsStarter* registered_ = nullptr;
};

}  // namespace hs
