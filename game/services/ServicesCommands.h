#pragma once
#include <string>

namespace hs {

// headscratch --notifications: prints the pending reminders of the data
// folder (id, local fire time, text), earliest first. Returns the exit code.
int PrintPendingNotifications();

// headscratch --report LOG HTML: reads an analytics log and writes the level
// funnel page. Returns the exit code.
int WriteFunnelReport(const std::string& log, const std::string& html);

}  // namespace hs
