// The level funnel report: any analytics log reads, builds and renders
// without overflow or a crash, and the page escapes what the log says.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/AnalyticsLog.h"
#include "game/services/FunnelReport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    hs::Log::SetSink([](const hs::LogEntry&) {});
    return true;
  }();
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);
  size_t skipped = 0;
  auto records = hs::ReadAnalyticsLog(text, &skipped);
  hs::FunnelReport report = hs::FunnelReport::Build(records);
  if (report.events != records.size()) std::abort();
  for (const auto& l : report.levels)
    if (l.fails < 0 || l.starts < 0 || l.hints < 0 || l.playersPassed > report.players)
      std::abort();
  report.skippedLines = skipped;
  std::string page = report.Html("fuzz<script>.jsonl");
  if (page.find("<script") != std::string::npos) std::abort();  // nothing from the log runs
  return 0;
}
