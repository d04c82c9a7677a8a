/*
 * Parses a log with one JSON object per line into records, in the order of the text, and looks
 * parameters up by key. A bad line costs only itself, not the lines after it.
 */
#include "engine/services/AnalyticsLog.h"

#include <string_view>

#include "engine/core/Value.h"

namespace hs {

std::string AnalyticsRecord::Param(const std::string& key) const {
  // With duplicate keys the first one wins.
  for (const auto& [k, v] : params)
    if (k == key) return v;
  return "";
}

std::vector<AnalyticsRecord> ReadAnalyticsLog(const std::string& text, size_t* skipped) {
  std::vector<AnalyticsRecord> out;
  size_t bad = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + pos, end - pos);
    // Steps past the newline; after a last line without one, this ends the loop.
    pos = end + 1;
    // Blank lines are passed over without counting as bad.
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    std::string error;
    Value v = Value::ParseJson(line, &error);
    if (!error.empty() || !v.IsObject() || !v["name"].IsString() || v["name"].AsString().empty()) {
      ++bad;
      continue;
    }
    AnalyticsRecord r;
    r.time = v["time"].AsString();
    r.session = v["session"].AsString();
    r.player = v["player"].AsString();
    r.name = v["name"].AsString();
    // An entry that is not a pair of strings is dropped, but the event is kept.
    for (const Value& p : v["params"].AsArray())
      if (p.IsArray() && p.size() == 2 && p[0].IsString() && p[1].IsString())
        r.params.emplace_back(p[0].AsString(), p[1].AsString());
    for (const auto& [k, u] : v["user"].AsMembers())
      if (u.IsString()) r.user[k] = u.AsString();
    out.push_back(std::move(r));
  }
  if (skipped) *skipped = bad;
  return out;
}

}  // namespace hs
