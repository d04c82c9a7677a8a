/*
 * Pins the wall clock to chosen local times, calls NotificationManager::SetupLocalPush and checks
 * the reminders left pending and the lines logged. Launch stands for an app start: it restarts the
 * world, then adds a data manager with a catalog and the notification manager. The scheduled
 * reminders live in the notification service, so calls within one launch build on each other,
 * while a new launch cancels what was pending.
 */
#include <gtest/gtest.h>

#include "engine/platform/WallClock.h"
#include "engine/services/NotificationService.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/Services.h"
#include "game/data/DataManager.h"
#include "game/services/Mobile_Notification.h"
#include "game/services/NotificationManager.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

// 2026-03-10 in a zone two hours east of UTC.
constexpr int kOffset = 2 * 3600;
// FromLocal takes no zone, so this relies on the offset SetUp has given to UseFixed. Year and
// month are fixed, so the day must stay within March.
int64_t Local(int day, int hour, int minute) {
  LocalDateTime t{2026, 3, day, hour, minute, 0};
  return WallClock::FromLocal(t);
}

class NotificationManagerTest : public test::HeadlessWorld {
 protected:
  void SetUp() override {
    // The clock is pinned before Launch, so the managers never start on the machine's real time or
    // zone.
    WallClock::UseFixed(0, kOffset);
    Launch();
  }
  void Launch() {
    Restart();
    auto* data = Create("DataManager")->AddComponent<DataManager>();
    auto catalog = std::make_shared<StagesAsset>();
    catalog->AddLevel(20);
    catalog->UpdateIndex();
    data->StagesAsset(catalog);
    Create("NotificationManager")->AddComponent<NotificationManager>();
    Frame();
    // Index 6 is the seventh stage in the list; the level text checked further down then speaks of
    // level 6.
    data->CurrentStage(catalog->stageSaveList()[6]);
  }
  void At(int64_t unix) { WallClock::UseFixed(unix, kOffset); }
  std::vector<ScheduledNotification> Pending() { return Services::Notifications().Pending(); }
};

TEST_F(NotificationManagerTest, TheNextMorningCountsFromTodaysMidnight) {
  struct Case {
    int day, hour, minute;
    // Counted by calendar day, not by 24 hours: from 23:59 on the 10th it is 1 minute plus 8
    // hours, from 00:01 on the 11th it is 31 hours 59 minutes to 08:00 on the 12th.
    int64_t secondsToFirst;
  } cases[] = {
      {10, 23, 59, 8 * 3600 + 60},      // 08:00 tomorrow: 8 h 1 min later
      {11, 0, 1, 31 * 3600 + 59 * 60},  // just after midnight: still tomorrow's 08:00
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour);
    At(Local(c.day, c.hour, c.minute));
    NotificationManager::SetupLocalPush();
    auto p = Pending();
    // The second case runs while the first case's reminders are still pending, so three also means
    // they were replaced, not added to.
    ASSERT_EQ(p.size(), 3u);
    int64_t now = WallClock::NowUnix();
    EXPECT_EQ(p[0].id, Mobile_Notification::D1_Push_Id);
    EXPECT_EQ(p[0].notification.fireTimeUnix - now, c.secondsToFirst);
    EXPECT_EQ(p[1].id, Mobile_Notification::D3_Push_Id);
    // Each reminder is set for 08:00 local time, 1, 3 and 7 days after today's date: from the 10th
    // that gives the 11th, 13th and 17th.
    EXPECT_EQ(p[1].notification.fireTimeUnix, Local(c.day + 3, 8, 0));
    EXPECT_EQ(p[2].id, Mobile_Notification::D7_Push_Id);
    EXPECT_EQ(WallClock::LocalText(p[2].notification.fireTimeUnix),
              "2026-03-" + std::to_string(c.day + 7) + " 08:00");
    EXPECT_EQ(p[0].channel, "LocalPush");
    EXPECT_EQ(p[0].notification.smallIcon, "icon_0");
    EXPECT_EQ(p[0].notification.largeIcon, "icon_1");
    EXPECT_EQ(p[0].notification.title, "Headscratch");
  }
}

TEST_F(NotificationManagerTest, TwoLevelEndsOnOneDayLeaveOneReminderPerIdWithTheSecondText) {
  At(Local(10, 9, 0));
  NotificationManager::SetupLocalPush();
  // "1000" is a prefix shared by the three ids, 10001 being one of them, so one count covers all
  // of them.
  EXPECT_EQ(log().Count("[Notify] SendWithExplicitID 1000"), 3);
  At(Local(10, 18, 30));
  // Cleared so that the counts and texts below come from the second scheduling alone.
  log().Clear();
  NotificationManager::SetupLocalPush();
  EXPECT_EQ(log().Count("[Notify] UpdateScheduled 1000"), 3);
  auto p = Pending();
  ASSERT_EQ(p.size(), 3u);
  for (const auto& s : p) {
    // The text the log reports for the second scheduling is the one kept.
    EXPECT_TRUE(log().Contains("UpdateScheduled " + std::to_string(s.id) + ": " +
                               s.notification.text + " "))
        << s.notification.text;
    const auto& texts = NotificationManager::normalCotent;
    // The test does not fix which text is picked: it accepts the level text with its number filled
    // in, or either of the other two as they stand.
    std::string expected1 = "Yesterday, you pass level 6, let's make new goals!";
    EXPECT_TRUE(s.notification.text == expected1 || s.notification.text == texts[1] ||
                s.notification.text == texts[2])
        << s.notification.text;
  }
}

TEST_F(NotificationManagerTest, TheTextsAreAsWritten) {
  ASSERT_EQ(NotificationManager::normalCotent.size(), 3u);
  // The escapes spell out UTF-8 bytes, so the comparison is exact to the byte.
  EXPECT_EQ(NotificationManager::normalCotent[1],
            "Great mind-challenging are waiting for you \xF0\x9F\xA5\xB0");
  EXPECT_EQ(NotificationManager::normalCotent[2],
            "We just update more level, let's explore \xE2\x9D\xA4");
  EXPECT_EQ(
      NotificationManager::dailyrewardCotent,
      (std::vector<std::string>{Mobile_Notification::content_1, Mobile_Notification::content_3}));
}

TEST_F(NotificationManagerTest, ARestartCancelsAndADeliveredReminderIsNotSentAgain) {
  At(Local(10, 9, 0));
  NotificationManager::SetupLocalPush();
  ASSERT_EQ(Pending().size(), 3u);
  Launch();
  EXPECT_TRUE(Pending().empty());
  EXPECT_EQ(Services::Notifications().Status(Mobile_Notification::D1_Push_Id),
            NotificationStatus::Unknown);

  // The clock still reads 09:00 on the 10th, so the first reminder is due at 08:00 on the 11th,
  // half an hour before the next time set.
  NotificationManager::SetupLocalPush();
  // Played on past the next morning without a restart: the first reminder was shown.
  At(Local(11, 8, 30));
  log().Clear();
  NotificationManager::SetupLocalPush();
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "[Notify] Status of 10001: Delivered"));
  // The two reminders still pending are updated. The delivered one gets the warning and is not
  // scheduled again.
  EXPECT_EQ(log().Count("UpdateScheduled"), 2);
}

TEST_F(NotificationManagerTest, AnUnavailableServiceOnlyWarns) {
  ServiceSettings s;
  s.notificationsAvailable = false;
  // Put in place before Launch, so the services of the new launch start with notifications
  // unavailable.
  ServiceSettings::Use(s);
  Launch();
  NotificationManager::SetupLocalPush();
  // Each of the three ids is still tried and logs its status, yet nothing becomes pending.
  EXPECT_EQ(log().Count("[Notify] Status of 1000"), 3);
  EXPECT_TRUE(log().Contains("Unavailable"));
  EXPECT_TRUE(Pending().empty());
}

}  // namespace
}  // namespace hs
