#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/NotificationService.h"

namespace hs {

// Schedules the come-back reminders (1, 3 and 7 days ahead at 08:00 local
// time). They are cleared when the game starts and scheduled again each time
// a level ends, so they always count from the last day played.
class NotificationManager : public Component {
  HS_COMPONENT(NotificationManager)

 public:
  bool dontDestroyOnLoad = true;

  static NotificationManager* instance() { return instance_.get(); }
  static inline std::vector<std::string> normalCotent;
  static inline std::vector<std::string> dailyrewardCotent;
  static inline hs::NotificationChannel NotificationChannel{"LocalPush", "Default Channel",
                                                            "Generic notifications", 3};

  // Starts the service, registers the channel and cancels every reminder.
  static void Initialize();
  // 10001, 10002 and 10003, 1, 3 and 7 days ahead at 08:00, in this order.
  static void SetupLocalPush();
  // Schedules or reschedules one reminder at today's 00:00 local time plus the
  // given days, hours and minutes.
  static void SetupPushNotify(int id, int days, int hours, int minutes);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline Ref<NotificationManager> instance_;
};

}  // namespace hs
