/*
 * Two command line jobs: one lists the reminders still due, the other turns an analytics log and
 * its rotated older files into an HTML funnel page. Both load their input into memory first,
 * report a failure on stderr and return 1, or print a result on stdout and return 0. The page is
 * written only after every log file has been read, so one unreadable file means no new page.
 */
#include "game/services/ServicesCommands.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/WallClock.h"
#include "engine/services/JsonlAnalytics.h"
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
  // Read once, so all reminders are judged against the same moment: with now at 1000, one due at
  // 1000 is dropped and one due at 1001 stays.
  int64_t now = WallClock::NowUnix();
  std::erase_if(all, [now](const ScheduledNotification& s) {
    return s.notification.fireTimeUnix <= now;  // delivered
  });
  // Stable, so reminders due in the same second keep the order they were read in.
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
    return a.notification.fireTimeUnix < b.notification.fireTimeUnix;
  });
  if (all.empty()) std::printf("no pending reminders in %s\n", path.c_str());
  for (const auto& s : all)
    std::printf("%d  %s  %s\n", s.id, WallClock::LocalText(s.notification.fireTimeUnix).c_str(),
                s.notification.text.c_str());
  return 0;
}

namespace {
// One log file the report reads whole; rotation keeps each well below it.
constexpr size_t kMaxReportLogBytes = AtomicFile::kMaxReadBytes;
}  // namespace

int WriteFunnelReport(const std::string& log, const std::string& html) {
  // The log and the older files its rotation kept ("analytics.jsonl.1"...),
  // oldest first, so the funnel covers all the events still on disk.
  std::vector<std::string> files = AtomicFile::RotatedSet(log, JsonlAnalytics::kKeepRotated);
  if (files.empty()) files.push_back(log);  // not there: said below with its reason
  std::vector<AnalyticsRecord> records;
  size_t skipped = 0;
  for (const std::string& file : files) {
    std::string why;
    auto text = AtomicFile::ReadText(file, &why, kMaxReportLogBytes);
    if (!text) {
      // The joined texts are temporaries that live until the whole fprintf call ends, so their
      // c_str() stays valid. The shift by 20 turns bytes into MiB: 8388608 gives 8.
      std::fprintf(stderr, "headscratch: cannot read the analytics log %s: %s%s\n", file.c_str(),
                   why.c_str(),
                   AtomicFile::Exists(file) ? (" (the report reads logs of up to " +
                                               std::to_string(kMaxReportLogBytes >> 20) + " MiB)")
                                                  .c_str()
                                            : "");
      return 1;
    }
    size_t fileSkipped = 0;
    auto more = ReadAnalyticsLog(*text, &fileSkipped);
    skipped += fileSkipped;
    records.insert(records.end(), std::make_move_iterator(more.begin()),
                   std::make_move_iterator(more.end()));
  }
  FunnelReport report = FunnelReport::Build(records);
  // Build sees only the parsed records, so the count is added here, before Html is called on the
  // report.
  report.skippedLines = skipped;
  std::string error;
  if (!AtomicFile::Write(html, report.Html(log), &error)) {
    std::fprintf(stderr, "headscratch: cannot write %s: %s\n", html.c_str(), error.c_str());
    return 1;
  }
  std::printf(
      "%s: %zu events, %lld players, %zu levels%s\n", html.c_str(), report.events,
      static_cast<long long>(report.players), report.levels.size(),
      skipped ? (", " + std::to_string(skipped) + " unreadable lines skipped").c_str() : "");
  return 0;
}

}  // namespace hs
