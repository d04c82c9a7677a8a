#include "game/services/ServicesCommands.h"

#include <algorithm>
#include <cstdio>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/WallClock.h"
#include "engine/services/LocalNotifications.h"
#include "game/services/FunnelReport.h"

namespace hs {

int PrintPendingNotifications() {
  std::string path = DataFolder::File(LocalNotifications::kFileName);
  std::string error;
  auto all = LocalNotifications::ReadFile(path, &error);
  if (!error.empty()) {
    std::fprintf(stderr, "headscratch: %s\n", error.c_str());
    return 1;
  }
  int64_t now = WallClock::NowUnix();
  std::erase_if(all, [now](const ScheduledNotification& s) {
    return s.notification.fireTimeUnix <= now;  // delivered
  });
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
    return a.notification.fireTimeUnix < b.notification.fireTimeUnix;
  });
  if (all.empty()) std::printf("no pending reminders in %s\n", path.c_str());
  for (const auto& s : all)
    std::printf("%d  %s  %s\n", s.id, WallClock::LocalText(s.notification.fireTimeUnix).c_str(),
                s.notification.text.c_str());
  return 0;
}

int WriteFunnelReport(const std::string& log, const std::string& html) {
  auto text = AtomicFile::ReadText(log);
  if (!text) {
    std::fprintf(stderr, "headscratch: cannot read the analytics log %s\n", log.c_str());
    return 1;
  }
  size_t skipped = 0;
  auto records = ReadAnalyticsLog(*text, &skipped);
  FunnelReport report = FunnelReport::Build(records);
  report.skippedLines = skipped;
  std::string error;
  if (!AtomicFile::Write(html, report.Html(log), &error)) {
    std::fprintf(stderr, "headscratch: cannot write %s: %s\n", html.c_str(), error.c_str());
    return 1;
  }
  std::printf(
      "%s: %zu events, %d players, %zu levels%s\n", html.c_str(), report.events, report.players,
      report.levels.size(),
      skipped ? (", " + std::to_string(skipped) + " unreadable lines skipped").c_str() : "");
  return 0;
}

}  // namespace hs
