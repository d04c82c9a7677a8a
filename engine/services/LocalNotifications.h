#pragma once
#include <map>

#include "engine/services/NotificationService.h"

namespace hs {

// Reminders kept in "notifications.json" in the data folder (atomic writes),
// so that a later run (headscratch --notifications) lists what is pending. A
// reminder whose fire time has passed on the wall clock reads as delivered.
class LocalNotifications final : public NotificationService {
 public:
  static constexpr const char* kFileName = "notifications.json";

  bool Initialize() override;
  void RegisterChannel(const NotificationChannel& channel) override;
  void SendWithExplicitId(const LocalNotification& n, const std::string& channel, int id) override;
  void UpdateScheduled(int id, const LocalNotification& n, const std::string& channel) override;
  void CancelAll() override;
  NotificationStatus Status(int id) override;
  std::vector<ScheduledNotification> Pending() override;
  void BeginBatch() override { ++batch_; }
  void EndBatch() override;

  // What the file holds, without starting the service (the command line).
  static std::vector<ScheduledNotification> ReadFile(const std::string& path,
                                                     std::string* error = nullptr);

 private:
  bool Ready();
  void Load();
  void Store();
  void Put(int id, const LocalNotification& n, const std::string& channel);

  bool initialized_ = false, available_ = false, loaded_ = false;
  int batch_ = 0;
  bool unstored_ = false;  // changed within a batch
  std::string path_;
  std::map<std::string, NotificationChannel> channels_;
  std::map<int, ScheduledNotification> items_;
};

}  // namespace hs
