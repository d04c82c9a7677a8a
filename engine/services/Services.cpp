#include "engine/services/Services.h"

#include "engine/core/GlobalServices.h"

#include <mutex>

#include "engine/services/JsonlAnalytics.h"
#include "engine/services/LocalAttribution.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/LocalRemoteConfig.h"

namespace hs {
namespace {
// Creation is guarded so that a report from an SDK thread cannot make a
// second service; the services themselves are thread-safe where they say so.
struct All {
  std::mutex m;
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
  std::lock_guard l(S().m);
  auto& p = S().remote;
  if (!p) p = std::make_unique<LocalRemoteConfig>();
  return *p;
}

AnalyticsService& Services::Analytics() {
  std::lock_guard l(S().m);
  auto& p = S().analytics;
  if (!p) p = std::make_unique<JsonlAnalytics>();
  return *p;
}

AttributionService& Services::Attribution() {
  std::lock_guard l(S().m);
  auto& p = S().attribution;
  if (!p) p = std::make_unique<LocalAttribution>();
  return *p;
}

NotificationService& Services::Notifications() {
  std::lock_guard l(S().m);
  auto& p = S().notifications;
  if (!p) p = std::make_unique<LocalNotifications>();
  return *p;
}

namespace {
template <class T>
void Swap(std::unique_ptr<T>& slot, std::unique_ptr<T> s) {
  std::unique_ptr<T> old;
  {
    std::lock_guard l(S().m);
    old = std::move(slot);
    slot = std::move(s);
  }
  // The old one goes outside the lock: its workers may still be answering.
}
}  // namespace

void Services::UseRemoteConfig(std::unique_ptr<RemoteConfigService> s) {
  Swap(S().remote, std::move(s));
}
void Services::UseAnalytics(std::unique_ptr<AnalyticsService> s) {
  Swap(S().analytics, std::move(s));
}
void Services::UseAttribution(std::unique_ptr<AttributionService> s) {
  Swap(S().attribution, std::move(s));
}
void Services::UseNotifications(std::unique_ptr<NotificationService> s) {
  Swap(S().notifications, std::move(s));
}

void Services::Flush() {
  AnalyticsService* a = nullptr;
  {
    std::lock_guard l(S().m);
    a = S().analytics.get();
  }
  if (a) a->Flush();
}

void Services::Reset() {
  All& a = S();
  Swap(a.remote, {});
  Swap(a.analytics, {});  // writes what is left
  Swap(a.attribution, {});
  Swap(a.notifications, {});
}

HS_REGISTER_RESET(Services, GlobalServices::kServices, [] { Services::Reset(); })

}  // namespace hs
