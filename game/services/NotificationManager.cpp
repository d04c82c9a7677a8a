/*
 * Schedules the local reminders that call a player back after 1, 3 and 7 days. Awake keeps the
 * first instance; Start prepares the notification service and fills the text lists. SetupLocalPush
 * then picks a random text for each reminder and sends it or updates the one already scheduled. It
 * should run after Start, which cancels all notifications and supplies the texts.
 */
#include "game/services/NotificationManager.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <exception>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/WallClock.h"
#include "engine/services/Services.h"
#include "game/data/DataManager.h"
#include "game/services/Mobile_Notification.h"

namespace hs {
namespace {
std::string Format(std::string text, const std::string& arg) {
  // The search resumes after the inserted text, so an argument containing "{0}" can't cause an
  // endless loop.
  for (size_t at = text.find("{0}"); at != std::string::npos;
       at = text.find("{0}", at + arg.size()))
    text.replace(at, 3, arg);
  return text;
}

std::mt19937& Rng() { return Random::Engine(); }
}  // namespace

void NotificationManager::Awake() {
  try {
    // A second instance leaves the first in place and skips DontDestroyOnLoad.
    if (instance_ && instance_.get() != this) return;
    instance_ = this;
    if (dontDestroyOnLoad) gameObject()->DontDestroyOnLoad();
  } catch (const std::exception& e) {
    Log::Error(std::string("[Notify] ") + e.what(), this);
  }
}

void NotificationManager::Start() {
  Initialize();
  normalCotent = {Mobile_Notification::content_1, Mobile_Notification::content_2,
                  Mobile_Notification::content_3};
  dailyrewardCotent = {Mobile_Notification::content_1, Mobile_Notification::content_3};
}

void NotificationManager::OnDestroy() {
  // Only the registered instance clears the pointer; a duplicate being destroyed must not.
  if (instance_.get() == this) instance_ = nullptr;
}

void NotificationManager::Initialize() {
  NotificationService& service = Services::Notifications();
  service.Initialize();
  service.RegisterChannel(NotificationChannel);
  service.CancelAll();
}

void NotificationManager::SetupLocalPush() {
  // One write of the reminders' file for the three.
  NotificationBatch batch(Services::Notifications());
  SetupPushNotify(Mobile_Notification::D1_Push_Id, 1, 8, 0);
  SetupPushNotify(Mobile_Notification::D3_Push_Id, 3, 8, 0);
  SetupPushNotify(Mobile_Notification::D7_Push_Id, 7, 8, 0);
}

void NotificationManager::SetupPushNotify(int id, int days, int hours, int minutes) {
  const std::vector<std::string>& list =
      id == Mobile_Notification::Daily_Push_Id ? dailyrewardCotent : normalCotent;
  std::string text;
  // Before Start the lists are empty, and the reminder would go out with no text.
  if (!list.empty()) {
    // A fresh random key per element; the smallest key wins.
    std::uniform_real_distribution<double> key(0.0, 1.0);
    size_t best = 0;
    // Keys lie below 1, so the first element always replaces this start value.
    double bestKey = 2.0;
    for (size_t i = 0; i < list.size(); ++i) {
      double k = key(Rng());
      if (k < bestKey) bestKey = k, best = i;
    }
    DataManager* data = DataManager::InstanceIfAny();
    auto stage = data ? data->CurrentStage() : nullptr;
    // Only texts containing "{0}" change; without a current stage the placeholder becomes empty.
    text = Format(list[best], stage ? std::to_string(stage->index) : std::string());
  }

  LocalDateTime fire = WallClock::ToLocal(WallClock::NowUnix());
  // Works on local calendar fields, so the reminder is set for 08:00 whatever the time of the
  // call. The day may pass the month's end here, as in 30 + 3 = 33, before FromLocal converts it.
  fire.day += days;
  fire.hour = hours;
  fire.minute = minutes;
  fire.second = 0;
  LocalNotification n;
  n.title = Application::productName();
  n.text = text;
  n.smallIcon = "icon_0";
  n.largeIcon = "icon_1";
  n.fireTimeUnix = WallClock::FromLocal(fire);
  std::string when = WallClock::LocalText(n.fireTimeUnix);

  NotificationService& service = Services::Notifications();
  NotificationStatus status = service.Status(id);
  const std::string idText = std::to_string(id);
  if (status == NotificationStatus::Unknown) {
    service.SendWithExplicitId(n, NotificationChannel.id, id);
    Log::Warning("[Notify] SendWithExplicitID " + idText + ": " + text + " " + when);
  } else if (status == NotificationStatus::Scheduled) {
    service.UpdateScheduled(id, n, NotificationChannel.id);
    Log::Info("[Notify] UpdateScheduled " + idText + ": " + text + " " + when);
  } else {
    // In any other state the reminder is neither sent nor updated, only logged.
    Log::Warning("[Notify] Status of " + idText + ": " + NotificationStatusName(status));
  }
}

}  // namespace hs
