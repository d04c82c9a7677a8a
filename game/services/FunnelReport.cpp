/*
 * Turns a list of analytics records into counts per level, per day and per ad placement, and
 * writes them out as one HTML page. Build walks the records once, gathering players and sessions
 * into sets so repeats count once, then flattens its maps into the sorted vectors of the report.
 * Html reads only those vectors and totals, so it shows whatever Build, or a caller, has put
 * there. The helpers in the unnamed namespace return pieces of markup as strings, which Html
 * appends in page order. Text from the log stays raw in the report and is escaped only at the
 * moment it is written into markup.
 */
#include "game/services/FunnelReport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

namespace hs {
namespace {

using Count = FunnelReport::Count;

// Accepts the text only if all of it is one number in range for T: "12" gives 12 and "-3" gives
// -3, while an empty text, "12a", " 12", "+12" or a value too large for T gives none. Callers can
// therefore treat "missing" and "malformed" alike.
template <typename T = int>
std::optional<T> Number(const std::string& s) {
  T v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// Text from the log is outside input: it is escaped everywhere it lands.
std::string Esc(const std::string& s) {
  // The input is read one character at a time and the result is never read again, so the ampersand
  // of an inserted entity is not escaped a second time. Both kinds of quote are covered because
  // the result also lands inside quoted attributes such as aria-label. Bytes of multi-byte UTF-8
  // characters match none of the cases and pass through unchanged.
  std::string o;
  o.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '<':
        o += "&lt;";
        break;
      case '>':
        o += "&gt;";
        break;
      case '&':
        o += "&amp;";
        break;
      case '"':
        o += "&quot;";
        break;
      case '\'':
        o += "&#39;";
        break;
      default:
        o += c;
    }
  }
  return o;
}

// The format must take exactly one double. Output beyond 63 characters is cut off by snprintf
// rather than written past the buffer.
std::string Fmt(const char* f, double v) {
  char b[64];
  std::snprintf(b, sizeof b, f, v);
  return b;
}

// Without a positive whole there is no rate to give, so a dash is returned instead of dividing by
// zero. The product is taken in floating point because 100 times a large count could overflow: 3
// of 4 gives "75%". The result can exceed 100%, since a player may have a pass in the log but no
// start.
std::string Pct(Count part, Count whole) {
  if (whole <= 0) return "–";
  return Fmt("%.0f%%", 100.0 * static_cast<double>(part) / static_cast<double>(whole));
}

// Four grid steps of a round size (1, 2, 5 x 10^n), reaching at least v; past
// the largest such size, v itself (the axis then has plain steps).
Count NiceMax(Count v) {
  // A quarter of v, rounded up without computing v + 3, which could overflow; at least 1, so an
  // empty chart still gets an axis. For v = 37 this is 10, so the axis ends at 40; for v = 50 it
  // is 13, the next round step is 20 and the axis ends at 80.
  Count need = std::max<Count>(1, v / 4 + (v % 4 != 0));
  // The bound keeps the largest product, 4 * 5 * p, within 64 bits. Sizes are tried in rising
  // order, so the first one that fits is the smallest.
  for (Count p = 1; p <= INT64_MAX / 20; p *= 10)
    for (Count m : {1, 2, 5})
      if (m * p >= need) return 4 * m * p;
  return std::max<Count>(v, 1);
}

// One coloured data set of a chart; values[i] belongs to the category at index i. The name is
// escaped where it is drawn but the color goes into the markup as it stands, so it should come
// from the fixed constants below and not from log text.
struct Series {
  std::string name, color;
  std::vector<Count> values;
};

std::string Legend(const std::vector<Series>& series) {
  std::string o = "<div class=\"legend\">";
  for (const auto& s : series)
    o += "<span><i style=\"background:" + s.color + "\"></i>" + Esc(s.name) + "</span>";
  return o + "</div>";
}

// Grouped vertical bars, one group per category; every bar has a tooltip.
std::string VerticalBars(const std::vector<std::string>& categories,
                         const std::vector<Series>& series, const std::string& label,
                         std::vector<bool> highlight = {}) {
  // Counts of categories and groups are kept apart: with no categories the width is still worked
  // out for one group, which also avoids dividing by zero below.
  const int n = static_cast<int>(categories.size());
  const int groups = std::max(n, 1);
  const int per = static_cast<int>(series.size());
  // Each group gets an equal share of 900 pixels, held between 12 and 64. Twenty groups get 45
  // each, three get 64 and not 300, and beyond 75 groups the chart grows wider than 900 and its
  // panel scrolls.
  const int slot = std::clamp(900 / groups, 12, 64);
  const int left = 48, top = 12, plot = 220, bottom = 44;
  const int width = left + groups * slot + 16, height = top + plot + bottom;
  Count maxV = 0;
  for (const auto& s : series)
    for (Count v : s.values) maxV = std::max(maxV, v);
  const Count axis = NiceMax(maxV);
  std::string o = "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" aria-label=\"" +
                  Esc(label) + "\" width=\"" + std::to_string(width) + "\" height=\"" +
                  std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " +
                  std::to_string(height) + "\">";
  for (int t = 0; t <= 4; ++t) {
    // Equals axis * t / 4 without forming axis * t, which could overflow for a very large axis.
    // With axis 40 and t = 3 it is 10 * 3 + 0 = 30; the remainder term matters only when NiceMax
    // returned v itself, and makes the top line read exactly the axis value.
    Count v = axis / 4 * t + axis % 4 * t / 4;
    double y = top + plot - plot * t / 4.0;
    o += "<line x1=\"" + std::to_string(left) + "\" x2=\"" + std::to_string(width - 8) +
         "\" y1=\"" + Fmt("%.1f", y) + "\" y2=\"" + Fmt("%.1f", y) + "\" class=\"grid\"/>";
    o += "<text x=\"" + std::to_string(left - 6) + "\" y=\"" + Fmt("%.1f", y + 4) +
         "\" class=\"tick\" text-anchor=\"end\">" + std::to_string(v) + "</text>";
  }
  // The bars of a group share its slot less 4 pixels of spacing: four series in a slot of 64 get
  // 15 each, and in a slot of 12 they get the minimum of 2. Each bar is drawn one pixel narrower,
  // so neighbours do not touch.
  const int barW = std::max(2, (slot - 4) / std::max(per, 1));
  // Narrow slots have no room for every label, so only each second or fifth one is written; the
  // last category is labelled in any case, to show where the range ends.
  const int labelEvery = slot >= 24 ? 1 : (slot >= 16 ? 2 : 5);
  for (int i = 0; i < n; ++i) {
    int x0 = left + i * slot + 2;
    // SVG paints in document order, so the tint has to be added before the bars and the label of
    // its group to lie behind them. A highlight list shorter than the categories, or none, leaves
    // the rest untinted.
    if (i < static_cast<int>(highlight.size()) && highlight[i])
      o += "<rect x=\"" + std::to_string(x0 - 2) + "\" y=\"" + std::to_string(top) + "\" width=\"" +
           std::to_string(slot) + "\" height=\"" + std::to_string(plot) + "\" class=\"hot\"/>";
    for (int k = 0; k < per; ++k) {
      // A series shorter than the categories counts as 0 for the missing ones.
      Count v = i < static_cast<int>(series[k].values.size()) ? series[k].values[i] : 0;
      double h = axis ? plot * static_cast<double>(v) / static_cast<double>(axis) : 0;
      o += "<rect x=\"" + std::to_string(x0 + k * barW) + "\" y=\"" + Fmt("%.1f", top + plot - h) +
           "\" width=\"" + std::to_string(barW - 1) + "\" height=\"" + Fmt("%.1f", h) +
           "\" fill=\"" + series[k].color + "\"><title>" + Esc(categories[i]) + " · " +
           Esc(series[k].name) + ": " + std::to_string(v) + "</title></rect>";
    }
    if (i % labelEvery == 0 || i == n - 1)
      o += "<text x=\"" + std::to_string(x0 + slot / 2 - 2) + "\" y=\"" +
           std::to_string(top + plot + 16) + "\" class=\"tick\" text-anchor=\"middle\">" +
           Esc(categories[i]) + "</text>";
  }
  o += "<text x=\"" + std::to_string(left + groups * slot / 2) + "\" y=\"" +
       std::to_string(height - 6) + "\" class=\"axis\" text-anchor=\"middle\">" + Esc(label) +
       "</text>";
  return o + "</svg>";
}

// Horizontal stacked bars, one row per category (placements).
std::string HorizontalBars(const std::vector<std::string>& categories,
                           const std::vector<Series>& series) {
  // Unlike VerticalBars, this reads values[i] without a length check, so every series needs at
  // least one value per category.
  const int n = static_cast<int>(categories.size());
  const int left = 260, row = 24, top = 8, plotW = 560;
  const int width = left + plotW + 60, height = top + std::max(n, 1) * row + 8;
  // The longest row sets the scale: its segments together fill the 560 pixels of plotW, and the
  // extra 60 in the width leave room for the total written after it.
  Count maxV = 0;
  for (int i = 0; i < n; ++i) {
    Count sum = 0;
    for (const auto& s : series) sum = FunnelReport::AddCounts(sum, s.values[i]);
    maxV = std::max(maxV, sum);
  }
  std::string o = "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" width=\"" +
                  std::to_string(width) + "\" height=\"" + std::to_string(height) +
                  "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
                  "\">";
  for (int i = 0; i < n; ++i) {
    int y = top + i * row;
    o += "<text x=\"" + std::to_string(left - 8) + "\" y=\"" + std::to_string(y + 16) +
         "\" class=\"tick\" text-anchor=\"end\">" + Esc(categories[i]) + "</text>";
    double x = left;
    Count sum = 0;
    for (const auto& s : series) {
      Count v = s.values[i];
      sum = FunnelReport::AddCounts(sum, v);
      // When every row sums to 0 there is no scale to divide by, so the segments get zero width
      // and only the totals show.
      double w = maxV ? plotW * static_cast<double>(v) / static_cast<double>(maxV) : 0;
      o += "<rect x=\"" + Fmt("%.1f", x) + "\" y=\"" + std::to_string(y + 4) + "\" width=\"" +
           Fmt("%.1f", w) + "\" height=\"" + std::to_string(row - 8) + "\" fill=\"" + s.color +
           "\"><title>" + Esc(categories[i]) + " · " + Esc(s.name) + ": " + std::to_string(v) +
           "</title></rect>";
      // The next segment starts where this one ends; after the last series x is the end of the
      // stack, where the row's total is placed.
      x += w;
    }
    o += "<text x=\"" + Fmt("%.1f", x + 6) + "\" y=\"" + std::to_string(y + 16) +
         "\" class=\"tick\">" + std::to_string(sum) + "</text>";
  }
  return o + "</svg>";
}

// The note under the level chart in Html speaks of blue and green, so changing the first two
// colours means changing that text too. The day and ad charts reuse these colours for sessions,
// shown and failed.
const char* kStarted = "#4a90d9";
const char* kPassed = "#3aa55d";
const char* kFailed = "#d9534f";
const char* kHinted = "#f0ad4e";

}  // namespace

FunnelReport::Count FunnelReport::AddCounts(Count a, Count b) {
  Count out = 0;
  // An addition can only overflow when both operands have the same sign, so the sign of b alone
  // tells which end of the range was passed.
  if (__builtin_add_overflow(a, b, &out)) return b > 0 ? INT64_MAX : INT64_MIN;
  return out;
}

FunnelReport FunnelReport::Build(const std::vector<AnalyticsRecord>& records) {
  FunnelReport r;
  r.events = records.size();
  // Raw tallies of one level. The sets count a player once however often the event repeats, while
  // starts and hints count every event.
  struct Acc {
    std::set<std::string> started, passed, hinted;
    std::map<std::string, Count> maxFails;  // the most a player reported
    std::map<std::string, Count> wrong;     // level_wrong events per player
    Count starts = 0, hints = 0;
  };
  // Ordered maps, so copying them out later yields levels in numeric order and days in date order
  // without a sort.
  std::map<int, Acc> levels;
  std::set<std::string> players, sessions;
  std::map<std::string, std::set<std::string>> sessionsByDay;
  std::map<std::pair<std::string, std::string>, Placement> ads;
  auto levelOf = [](const std::string& s) { return Number(s); };
  for (const auto& e : records) {
    players.insert(e.player);
    sessions.insert(e.session);
    // The first ten characters of the time are taken as the date. A session with events on two
    // dates counts on both, so the days can add up to more than the session total; a shorter time
    // leaves the session out of the days but still in that total.
    if (e.time.size() >= 10) sessionsByDay[e.time.substr(0, 10)].insert(e.session);
    if (e.name == "Level_start") {
      // A start is placed by the "level" user property attached to the record, as level_wrong is
      // below, whereas level_pass, level_hint and the session events carry a Level parameter.
      auto it = e.user.find("level");
      std::optional<int> lv = it == e.user.end() ? std::nullopt : levelOf(it->second);
      if (!lv) {
        ++r.unattributedStarts;
        continue;
      }
      Acc& a = levels[*lv];
      a.started.insert(e.player);
      ++a.starts;
    } else if (e.name == "level_pass") {
      auto lv = levelOf(e.Param("Level"));
      if (!lv) continue;
      Acc& a = levels[*lv];
      a.passed.insert(e.player);
      // Zero must be skipped: merely touching maxFails creates an entry, and the number of entries
      // later becomes playersFailed. The largest report is kept instead of a sum, so a player who
      // reports 2 and later 5 counts as 5 and not 7.
      if (auto f = Number<Count>(e.Param("FailCount")); f && *f > 0)
        a.maxFails[e.player] = std::max(a.maxFails[e.player], *f);
      // Adds the player to those who took a hint, but leaves the count of hints bought alone; that
      // one grows only on level_hint events.
      if (e.Param("UseHint") == "_yes") a.hinted.insert(e.player);
    } else if (e.name == "level_wrong") {
      auto it = e.user.find("level");
      std::optional<int> lv = it == e.user.end() ? std::nullopt : levelOf(it->second);
      if (lv) ++levels[*lv].wrong[e.player];
    } else if (e.name == "level_hint") {
      auto lv = levelOf(e.Param("Level"));
      if (!lv) continue;
      Acc& a = levels[*lv];
      a.hinted.insert(e.player);
      ++a.hints;
    } else if (e.name == "session_start" || e.name == "session_end") {
      // A player who leaves mid-level reports that level's wrong answers so far.
      auto lv = levelOf(e.Param("Level"));
      auto f = Number<Count>(e.Param("FailCount"));
      // The level's entry is created only once there is a positive fail count, so a session event
      // alone does not put a level into the report.
      if (lv && f && *f > 0) {
        Acc& a = levels[*lv];
        a.maxFails[e.player] = std::max(a.maxFails[e.player], *f);
      }
    } else if (e.name == "ads_inter" || e.name == "ads_reward" || e.name == "ads_open_app") {
      std::string kind = e.name == "ads_inter"    ? "interstitial"
                         : e.name == "ads_reward" ? "rewarded"
                                                  : "app open";
      std::string pos = e.Param("AdsPosition");
      // Interstitial, rewarded and app-open ads at the same position stay separate rows. The row
      // is created before the status is looked at, so a status other than the two below still
      // lists the placement, with nothing added.
      Placement& p = ads[{kind, pos}];
      p.kind = kind;
      p.position = pos;
      std::string status = e.Param("AdsStatus");
      if (status == "_success") ++p.shown;
      if (status == "_fail") ++p.failed;
    }
  }
  r.players = static_cast<Count>(players.size());
  r.sessions = static_cast<Count>(sessions.size());
  for (const auto& [lv, a] : levels) {
    Level l;
    l.level = lv;
    l.playersStarted = static_cast<Count>(a.started.size());
    l.starts = a.starts;
    l.playersPassed = static_cast<Count>(a.passed.size());
    // Reported fail counts and level_wrong events describe the same wrong answers, so the larger
    // of the two is taken per player instead of their sum: a report of 3 and 5 events give 5.
    // Players known from only one source are kept as well, which makes the size of the merged map
    // the number of players who failed.
    std::map<std::string, Count> fails = a.maxFails;
    for (const auto& [p, n] : a.wrong) fails[p] = std::max(fails[p], n);
    l.playersFailed = static_cast<Count>(fails.size());
    for (const auto& [p, n] : fails) l.fails = AddCounts(l.fails, n);
    l.playersHinted = static_cast<Count>(a.hinted.size());
    l.hints = a.hints;
    r.levels.push_back(l);
  }
  for (const auto& [d, s] : sessionsByDay) r.days.push_back({d, static_cast<Count>(s.size())});
  for (const auto& [k, p] : ads) r.placements.push_back(p);
  // Orders by shown plus failed, largest first. The sort is stable, so placements with equal
  // totals keep the map's order by kind and then position, and the same log gives the same page.
  std::stable_sort(r.placements.begin(), r.placements.end(), [](const auto& a, const auto& b) {
    return AddCounts(a.shown, a.failed) > AddCounts(b.shown, b.failed);
  });
  return r;
}

std::string FunnelReport::Html(const std::string& source) const {
  // The level that loses the most of the players who start it, and the one
  // with the most wrong answers per player who tried it.
  const Level* leastPassed = nullptr;
  // Both point into levels, which this const method does not change, and are later compared by
  // address to find the flagged rows. Either stays null when no level qualifies.
  const Level* mostFailed = nullptr;
  for (const auto& l : levels) {
    // Levels without starters or with at least as many passes as starters are no candidates. Of 4
    // passes in 10 starters (0.4) and 7 in 10 (0.7) the first is flagged; the strict comparison
    // keeps the earlier level on a tie.
    if (l.playersStarted > 0 && l.playersPassed < l.playersStarted) {
      double rate = static_cast<double>(l.playersPassed) / l.playersStarted;
      if (!leastPassed ||
          rate < static_cast<double>(leastPassed->playersPassed) / leastPassed->playersStarted)
        leastPassed = &l;
    }
    // Compared as ratios in floating point: the products could overflow.
    auto perPlayer = [](const Level& x) {
      // A level can have wrong answers but no recorded start, so the divisor is at least 1. Twelve
      // wrong answers from 4 starters (3.0) rank above 20 from 10 (2.0).
      return static_cast<double>(x.fails) /
             static_cast<double>(std::max<Count>(x.playersStarted, 1));
    };
    if (l.fails > 0 && (!mostFailed || perPlayer(l) > perPlayer(*mostFailed))) mostFailed = &l;
  }

  // The class names styled here (grid, tick, axis, hot, legend, card) are written by the chart
  // helpers and the code below, so a rename has to be made in both places.
  std::string o =
      "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
      "<title>Headscratch · level funnel</title><style>"
      "body{font:14px/1.45 system-ui,'DejaVu Sans',sans-serif;margin:24px auto;max-width:1040px;"
      "color:#1f2933;background:#f7f8fa;padding:0 16px}"
      "h1{font-size:24px;margin:0 0 4px}h2{font-size:17px;margin:28px 0 6px}"
      ".src{color:#66727f;margin:0 0 16px}"
      ".cards{display:flex;flex-wrap:wrap;gap:12px}"
      ".card{background:#fff;border:1px solid #dde2e8;border-radius:8px;padding:10px 14px;"
      "min-width:130px}.card b{display:block;font-size:22px}.card span{color:#66727f}"
      ".card.warn{border-color:#d9534f}.panel{background:#fff;border:1px solid #dde2e8;"
      "border-radius:8px;padding:12px;overflow-x:auto}"
      ".legend{margin:2px 0 6px}.legend span{margin-right:16px}"
      ".legend i{display:inline-block;width:11px;height:11px;border-radius:2px;margin-right:5px;"
      "vertical-align:-1px}svg .grid{stroke:#e4e8ee}svg .tick{font-size:11px;fill:#52606d}"
      "svg .axis{font-size:12px;fill:#52606d}svg .hot{fill:#fdecea}"
      "table{border-collapse:collapse;width:100%;background:#fff}"
      "th,td{padding:4px 8px;border-bottom:1px solid #e4e8ee;text-align:right}"
      "th:first-child,td:first-child{text-align:left}th{background:#eef1f5}"
      "tr.hot td{background:#fdecea}.note{color:#66727f}"
      "</style></head><body>\n";
  // Build does not fill skippedLines; the remark about unreadable lines appears only if the caller
  // has set it.
  o += "<h1>Level funnel</h1><p class=\"src\">From " + Esc(source) + " · " +
       std::to_string(events) + " events" +
       (skippedLines ? " · " + std::to_string(skippedLines) + " unreadable lines skipped" : "") +
       "</p>\n<div class=\"cards\">";
  // Both texts are inserted without escaping, because the combined card passes a line break as
  // markup. Anything taken from the log would have to go through Esc first.
  auto card = [&](const std::string& big, const std::string& small, bool warn = false) {
    o += std::string("<div class=\"card") + (warn ? " warn" : "") + "\"><b>" + big + "</b><span>" +
         small + "</span></div>";
  };
  card(std::to_string(players), "players");
  card(std::to_string(sessions), "sessions");
  card(std::to_string(levels.size()), "levels played");
  std::string passLine, failLine;
  if (leastPassed)
    passLine = "lowest pass rate: " + Pct(leastPassed->playersPassed, leastPassed->playersStarted) +
               " of " + std::to_string(leastPassed->playersStarted) + " starters";
  if (mostFailed)
    failLine = "most wrong answers: " + std::to_string(mostFailed->fails) + " by " +
               std::to_string(mostFailed->playersFailed) + " players";
  // One level holding both records gets a single card with both lines. The null check comes first
  // because two null pointers are also equal, and there would be no level to name.
  if (leastPassed && leastPassed == mostFailed) {
    card("Level " + std::to_string(leastPassed->level), passLine + "<br>" + failLine, true);
  } else {
    if (leastPassed) card("Level " + std::to_string(leastPassed->level), passLine, true);
    if (mostFailed) card("Level " + std::to_string(mostFailed->level), failLine, true);
  }
  o += "</div>\n";

  std::vector<std::string> names;
  std::vector<bool> hot;
  Series started{"started (players)", kStarted, {}}, passed{"passed (players)", kPassed, {}},
      failed{"failed (players)", kFailed, {}}, hinted{"used a hint (players)", kHinted, {}};
  for (const auto& l : levels) {
    names.push_back(std::to_string(l.level));
    // Compares addresses, so the loop has to iterate by reference; a copy of the level would never
    // match.
    hot.push_back(&l == leastPassed || &l == mostFailed);
    started.values.push_back(l.playersStarted);
    passed.values.push_back(l.playersPassed);
    failed.values.push_back(l.playersFailed);
    hinted.values.push_back(l.playersHinted);
  }
  o += "<h2>Players per level</h2><div class=\"panel\">";
  if (levels.empty()) {
    o += "<p class=\"note\">No level events in this log.</p>";
  } else {
    std::vector<Series> s{started, passed, failed, hinted};
    o += Legend(s) + VerticalBars(names, s, "level", hot);
    o += "<p class=\"note\">A gap between blue and green is players who started a level and "
         "did not clear it; tinted columns are the levels flagged above.</p>";
  }
  o += "</div>\n";

  o += "<h2>Sessions per day</h2><div class=\"panel\">";
  if (days.empty()) {
    o += "<p class=\"note\">No sessions.</p>";
  } else {
    std::vector<std::string> dates;
    Series s{"sessions (launches)", kStarted, {}};
    for (const auto& d : days) {
      // Drops the year from a full YYYY-MM-DD date to leave MM-DD, which fits under a narrow bar.
      dates.push_back(d.date.size() == 10 ? d.date.substr(5) : d.date);
      s.values.push_back(d.sessions);
    }
    o += Legend({s}) + VerticalBars(dates, {s}, "day (UTC)");
  }
  o += "</div>\n";

  o += "<h2>Ads per placement</h2><div class=\"panel\">";
  if (placements.empty()) {
    o += "<p class=\"note\">No ads in this log.</p>";
  } else {
    // Beyond 30 rows the rest are summed into one.
    std::vector<std::string> rows;
    Series shown{"shown", kPassed, {}}, fail{"failed", kFailed, {}};
    for (size_t i = 0; i < placements.size(); ++i) {
      const auto& p = placements[i];
      if (i < 30) {
        // The position is left unescaped here because HorizontalBars escapes the whole row name;
        // doing it twice would show the entities as text.
        rows.push_back(p.kind + " · " + (p.position.empty() ? "(no placement)" : p.position));
        shown.values.push_back(p.shown);
        fail.values.push_back(p.failed);
      } else {
        // The first index past the limit opens the collecting row with zeros, and from then on
        // back() is that row. With 42 placements the chart has 30 rows of their own and one named
        // "12 more placements", which holds the smallest when the list is in Build's order.
        if (i == 30) {
          rows.push_back(std::to_string(placements.size() - 30) + " more placements");
          shown.values.push_back(0);
          fail.values.push_back(0);
        }
        shown.values.back() = AddCounts(shown.values.back(), p.shown);
        fail.values.back() = AddCounts(fail.values.back(), p.failed);
      }
    }
    o += Legend({shown, fail}) + HorizontalBars(rows, {shown, fail});
  }
  o += "</div>\n";

  o += "<h2>Every level</h2><table><thead><tr><th>Level</th><th>Started (players)</th>"
       "<th>Starts</th><th>Passed</th><th>Pass rate</th><th>Failed (players)</th>"
       "<th>Wrong answers</th><th>Hint (players)</th><th>Hints bought</th></tr></thead><tbody>";
  for (const auto& l : levels) {
    // Every cell is a number or a result of Pct, so nothing here needs escaping. A level known
    // only from passes, wrong answers or hints is listed too, with 0 starters and a dash as its
    // pass rate.
    o += std::string("<tr") + (&l == leastPassed || &l == mostFailed ? " class=\"hot\"" : "") +
         "><td>Level " + std::to_string(l.level) + "</td><td>" + std::to_string(l.playersStarted) +
         "</td><td>" + std::to_string(l.starts) + "</td><td>" + std::to_string(l.playersPassed) +
         "</td><td>" + Pct(l.playersPassed, l.playersStarted) + "</td><td>" +
         std::to_string(l.playersFailed) + "</td><td>" + std::to_string(l.fails) + "</td><td>" +
         std::to_string(l.playersHinted) + "</td><td>" + std::to_string(l.hints) + "</td></tr>";
  }
  o += "</tbody></table>";
  if (unattributedStarts)
    o += "<p class=\"note\">" + std::to_string(unattributedStarts) +
         " level starts name no level and are not counted above.</p>";
  o += "<p class=\"note\">Passed counts first clears (level_pass). Wrong answers per player are "
       "the level_wrong events or the fail count the player reported, whichever is more; hints "
       "count level_hint events and hints used in a first clear.</p></body></html>\n";
  return o;
}

}  // namespace hs
