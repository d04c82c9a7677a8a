#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace hs {

enum class NotificationStatus { Unknown, Scheduled, Delivered, Unavailable };
const char* NotificationStatusName(NotificationStatus s);

struct NotificationChannel {
  std::string id, name, description;
  int importance = 3;
};

struct LocalNotification {
  std::string title, text;
  std::string smallIcon, largeIcon;
  int64_t fireTimeUnix = 0;  // seconds since 1970 UTC
};

// A scheduled reminder as the service keeps it.
struct ScheduledNotification {
  int id = 0;
  std::string channel;
  LocalNotification notification;
};

// Reminders shown by the device at a set time, by id.
class NotificationService {
 public:
  virtual ~NotificationService() = default;

  // Starts the service; false when the device offers none.
  virtual bool Initialize() = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void SendWithExplicitId(const LocalNotification& n, const std::string& channel,
                                  int id) = 0;
  virtual void UpdateScheduled(int id, const LocalNotification& n, const std::string& channel) = 0;
  // Every notification of the app, scheduled or shown.
  virtual void CancelAll() = 0;
  // Unknown: no record of the id. Delivered: its fire time has passed.
  virtual NotificationStatus Status(int id) = 0;
  // Not yet delivered, earliest first.
  virtual std::vector<ScheduledNotification> Pending() = 0;
  // Between these, changes are kept in memory and stored once when the
  // outermost batch ends (a service that stores nothing ignores them).
  virtual void BeginBatch() {}
  virtual void EndBatch() {}
};

// A batch for the scope it lives in.
class NotificationBatch {
 public:
  explicit NotificationBatch(NotificationService& s) : s_(s) { s_.BeginBatch(); }
  ~NotificationBatch() { s_.EndBatch(); }
  NotificationBatch(const NotificationBatch&) = delete;
  NotificationBatch& operator=(const NotificationBatch&) = delete;

 private:
  NotificationService& s_;
};

}  // namespace hs
