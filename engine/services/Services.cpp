#include "engine/services/Services.h"

#include "engine/services/JsonlAnalytics.h"
#include "engine/services/LocalAttribution.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/LocalRemoteConfig.h"

namespace hs {
namespace {
struct All {
  std::unique_ptr<RemoteConfigService> remote;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<AttributionService> attribution;
  std::unique_ptr<NotificationService> notifications;
};
All& S() {
  static All all;
  return all;
}
}  // namespace

RemoteConfigService& Services::RemoteConfig() {
  auto& p = S().remote;
  if (!p) p = std::make_unique<LocalRemoteConfig>();
  return *p;
}

AnalyticsService& Services::Analytics() {
  auto& p = S().analytics;
  if (!p) p = std::make_unique<JsonlAnalytics>();
  return *p;
}

AttributionService& Services::Attribution() {
  auto& p = S().attribution;
  if (!p) p = std::make_unique<LocalAttribution>();
  return *p;
}

NotificationService& Services::Notifications() {
  auto& p = S().notifications;
  if (!p) p = std::make_unique<LocalNotifications>();
  return *p;
}

void Services::UseRemoteConfig(std::unique_ptr<RemoteConfigService> s) {
  S().remote = std::move(s);
}
void Services::UseAnalytics(std::unique_ptr<AnalyticsService> s) { S().analytics = std::move(s); }
void Services::UseAttribution(std::unique_ptr<AttributionService> s) {
  S().attribution = std::move(s);
}
void Services::UseNotifications(std::unique_ptr<NotificationService> s) {
  S().notifications = std::move(s);
}

void Services::Flush() {
  if (S().analytics) S().analytics->Flush();
}

void Services::Reset() {
  All& a = S();
  a.remote.reset();
  a.analytics.reset();  // writes what is left
  a.attribution.reset();
  a.notifications.reset();
}

}  // namespace hs
