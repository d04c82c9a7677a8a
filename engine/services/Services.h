#pragma once
#include <memory>

namespace hs {

class RemoteConfigService;
class AnalyticsService;
class AttributionService;
class NotificationService;

// The process's outside services. Each is made on first use with its local
// implementation; a test or a phone build installs another with Use*. Main
// thread only (the services themselves may call back from their workers).
class Services {
 public:
  static RemoteConfigService& RemoteConfig();
  static AnalyticsService& Analytics();
  static AttributionService& Attribution();
  static NotificationService& Notifications();

  static void UseRemoteConfig(std::unique_ptr<RemoteConfigService> s);
  static void UseAnalytics(std::unique_ptr<AnalyticsService> s);
  static void UseAttribution(std::unique_ptr<AttributionService> s);
  static void UseNotifications(std::unique_ptr<NotificationService> s);

  // Writes what the analytics service buffers (focus loss, quit).
  static void Flush();
  // Drops every service (flushing analytics first); the next use makes fresh
  // local ones, reading the data folder again (a restart in tests).
  static void Reset();
};

}  // namespace hs
