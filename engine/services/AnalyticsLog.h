#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace hs {

// One event read back from analytics.jsonl.
struct AnalyticsRecord {
  using Params = std::vector<std::pair<std::string, std::string>>;
  std::string time;  // ISO 8601 UTC
  std::string session, player, name;
  Params params;
  std::map<std::string, std::string> user;

  // The parameter's value; empty when the event has none of that name.
  std::string Param(const std::string& key) const;
};

// Reads the lines of an analytics log. A line that is not a whole event (the
// last one torn by a crash, a stray edit) is skipped and counted.
std::vector<AnalyticsRecord> ReadAnalyticsLog(const std::string& text, size_t* skipped = nullptr);

}  // namespace hs
