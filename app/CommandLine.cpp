/*
 * Turns the words of a command line into an Options struct through one table, kOptions, whose rows
 * carry the name, value names, help text and parser of an option. ParseCommandLine looks up each
 * option word and Apply gathers its values and runs the parser, which fills Options or sets engine
 * state on the spot. Options therefore take effect in the order typed, and those before a bad one
 * have already been applied. ApplyRecordedOptions sends a recording's words through the same
 * lookup and Apply, but admits only rows marked as recorded.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Reachability.h"
#include "engine/services/HouseAdConfig.h"
#include "engine/services/ServiceSettings.h"
#include "game/ads/AdNetworks.h"
#include "game/ads/AdsManager.h"

namespace hs::app {
namespace {

using Words = std::vector<std::string>;

// One option of the command line. Its parser gets the option's values (as
// many as `values` has words) and returns kRun, or the exit code with its
// reason said on stderr.
struct Option {
  // Compared with the whole word, dashes included, so "--frames=5" matches nothing.
  const char* name;
  // Names are separated by single spaces because ValueCount counts them: "LOG HTML" makes the
  // parser receive two values.
  const char* values;  // their names in the help, "" for a flag
  bool recorded;       // it changes the game: a recording carries it, its replay applies it
  const char* help;    // a '\n' starts a line of its own, under the first
  // The lambdas in the table capture nothing, which lets them convert to this pointer. Apply
  // passes exactly as many values as were counted, so a parser may index `v` without checking its
  // size.
  int (*parse)(Options& o, const Words& v);
  // Accepted on the command line, but ApplyRecordedOptions insists on `name`.
  const char* alias = nullptr;
};

// Past any run anyone means (about 16 years at 60 frames a second).
constexpr long long kMaxFrames = 32'000'000'000LL;

// Splits at the first 'x': "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a whole number. `w` and `h` keep their old values unless both halves pass.
bool ParseSize(std::string_view s, int& w, int& h) {
  size_t x = s.find('x');
  long long a = 0, b = 0;
  // The npos test has to come first: npos + 1 wraps to 0, so "540" alone would otherwise be read
  // as 540x540.
  if (x == std::string_view::npos || !ParseWhole(s.substr(0, x), 1, 16384, &a) ||
      !ParseWhole(s.substr(x + 1), 1, 16384, &b))
    return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

// The error_code overload does not throw on a lookup error, so a missing or unreadable path simply
// counts as no folder.
bool IsFolder(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

// `format` must hold exactly one %s and its own newline. The result is the exit code, so a parser
// can return the call directly.
int Fail(const char* format, const std::string& value) {
  std::fprintf(stderr, format, value.c_str());
  return 2;
}
int Fail(const char* message) {
  std::fputs(message, stderr);
  return 2;
}

int AdsNetwork(const std::string& v) {
  if (AdsManager::OverrideNetwork(v)) return kRun;
  std::fprintf(stderr, "headscratch: --ads-network takes %s, not %s\n",
               AdNetworks::OptionsText().c_str(), v.c_str());
  return 2;
}

// In the order --help lists them.
const Option kOptions[] = {
    {"--scene", "NAME", false, "run content/scenes/NAME.json (default: Game)",
     [](Options& o, const Words& v) {
       // Run builds "scenes/" + name + ".json" from this, so ".." is refused anywhere in the name,
       // even in "a..b".
       o.scene = v[0];
       o.sceneGiven = true;
       if (o.scene.empty() || o.scene.find("..") != std::string::npos)
         return Fail("headscratch: --scene takes a scene name under scenes/\n");
       return kRun;
     }},
    {"--content", "DIR", false, "read the game's content from DIR",
     [](Options&, const Words& v) {
       // Tested before SetRoot, so a bad folder leaves the current root in place.
       if (!IsFolder(v[0])) return Fail("headscratch: --content %s is not a folder\n", v[0]);
       Resources::SetRoot(v[0]);
       return kRun;
     }},
    {"--data-dir", "DIR", false, "keep saves and settings in DIR",
     [](Options& o, const Words& v) {
       std::string why;
       if (!DataFolder::Set(v[0], &why)) return Fail("headscratch: --data-dir: %s\n", why);
       o.dataDirGiven = true;
       return kRun;
     }},
    {"--offline", "", true, "behave as if there were no network",
     [](Options&, const Words&) {
       Reachability::Force(NetworkReachability::NotReachable);
       return kRun;
     }},
    {"--headless", "", false, "run without a window, on the manual clock (1/60 s a frame)",
     [](Options& o, const Words&) {
       o.headless = true;
       return kRun;
     }},
    {"--render", "", false, "with --headless: still draw every frame, offscreen",
     [](Options& o, const Words&) {
       o.render = true;
       return kRun;
     }},
    {"--size", "WxH", false, "window or offscreen size in pixels (default 540x960)",
     [](Options& o, const Words& v) {
       o.sizeGiven = true;
       if (!ParseSize(v[0], o.width, o.height))
         return Fail("headscratch: --size needs WIDTHxHEIGHT (each 1 to 16384), not \"%s\"\n",
                     v[0]);
       return kRun;
     }},
    {"--software", "", false, "draw the window with the software renderer",
     [](Options& o, const Words&) {
       o.software = true;
       return kRun;
     }},
    {"--frames", "N", false, "stop after N frames",
     [](Options& o, const Words& v) {
       long long n = 0;
       // 0 is a real limit that ends the run before its first frame; the default of -1 means no
       // limit and cannot be typed, since ParseWhole refuses a sign.
       if (!ParseWhole(v[0], 0, kMaxFrames, &n)) {
         std::fprintf(stderr,
                      "headscratch: --frames needs a whole number from 0 to %lld, not \"%s\"\n",
                      kMaxFrames, v[0].c_str());
         return 2;
       }
       o.frames = static_cast<long>(n);
       return kRun;
     }},
    {"--fixed-step", "", false, "a window on the manual clock: 1/60 s a frame, as fast as it can",
     [](Options& o, const Words&) {
       o.fixedStep = true;
       return kRun;
     }},
    {"--screenshot", "FILE", false, "write frame N (of --frames N, default 60) as a PNG and stop",
     [](Options& o, const Words& v) {
       // The default of 60 frames is filled in by Run after all words are read, so --frames may
       // stand before or after this option.
       o.screenshot = v[0];
       return kRun;
     }},
    {"--autoplay", "", false, "play every level by pointer input, then exit (1: a level failed)",
     [](Options& o, const Words&) {
       o.autoplay = true;
       return kRun;
     }},
    {"--shots", "DIR", false, "with --autoplay: a PNG of each level when ready and when solved",
     [](Options& o, const Words& v) {
       o.shots = v[0];
       return kRun;
     }},
    {"--dev", "", true, "developer mode: ads succeed at once, F7 / F8 test ads, F9 ad timings",
     [](Options&, const Words&) {
       // Ads go to the placeholder adapter.
       Application::platform(RuntimePlatform::Editor);
       return kRun;
     }},
    {"--ads-fill", "R", true, "share of ad loads that fill, 0..1 (default from settings.json)",
     [](Options&, const Words& v) {
       char* end = nullptr;
       double rate = std::strtod(v[0].c_str(), &end);
       // `*end` catches trailing text such as "0.5x". The range is written as a negated test so
       // that "nan", which strtod accepts, is refused too: both of its comparisons are false.
       if (v[0].empty() || !end || *end || !(rate >= 0 && rate <= 1))
         return Fail("headscratch: --ads-fill needs a number from 0 to 1, not %s\n", v[0]);
       HouseAdConfig::OverrideFillRate(rate);
       return kRun;
     }},
    {"--ads-load-ms", "N", true, "how long an ad load takes, in milliseconds",
     [](Options&, const Words& v) {
       long long ms = 0;
       if (!ParseWhole(v[0], 0, 600000, &ms))
         return Fail("headscratch: --ads-load-ms needs milliseconds (0..600000), not %s\n", v[0]);
       HouseAdConfig::OverrideLoadMs(static_cast<int>(ms));
       return kRun;
     }},
    {"--ads-fault", "F", true, "make the ad networks fail: load, display or none",
     [](Options&, const Words& v) {
       AdFault fault;
       if (!HouseAdConfig::ParseFault(v[0], &fault))
         return Fail("headscratch: --ads-fault takes load, display or none, not %s\n", v[0]);
       HouseAdConfig::OverrideFault(fault);
       return kRun;
     }},
    {"--ads-network", "N", true, "ad adapter: mediation, alt or direct (default from the scene)",
     [](Options&, const Words& v) { return AdsNetwork(v[0]); }},
    {"--thumbnails", "DIR", false,
     "draw every level as a small PNG into DIR (level_N.png) and exit",
     [](Options& o, const Words& v) {
       o.thumbnails = v[0];
       return kRun;
     }},
    {"--remote-config", "URL", true,
     "fetch the remote configuration from URL (http(s):// or file:)",
     [](Options&, const Words& v) {
       // Stored as typed; the check on the address applies to recordings and sits in
       // ApplyRecordedOptions.
       ServiceSettings::OverrideRemoteConfigUrl(v[0]);
       return kRun;
     }},
    {"--remote-config-fault", "", true,
     "the services' dependency check fails (structured events are dropped)",
     [](Options&, const Words&) {
       ServiceSettings::OverrideDependencyStatus("unavailable_other");
       return kRun;
     }},
    {"--notifications", "", false, "list the pending reminders of the data folder and exit",
     [](Options& o, const Words&) {
       o.listNotifications = true;
       return kRun;
     }},
    {"--report", "LOG HTML", false, "write the level funnel report of an analytics log and exit",
     [](Options& o, const Words& v) {
       o.reportLog = v[0];
       o.reportHtml = v[1];
       return kRun;
     }},
    {"--read-only", "", false, "save nothing (runs beside a copy that owns the data folder)",
     [](Options& o, const Words&) {
       o.readOnly = true;
       return kRun;
     }},
    {"--rounds", "N", false, "with --autoplay: play the stages N times (long runs)",
     [](Options& o, const Words& v) {
       long long n = 0;
       if (!ParseWhole(v[0], 1, 1000, &n))
         return Fail("headscratch: --rounds needs a whole number from 1 to 1000\n");
       o.rounds = static_cast<int>(n);
       return kRun;
     }},
    {"--record", "FILE", false, "write the session (seed, start state, every input) to FILE",
     [](Options& o, const Words& v) {
       o.record = v[0];
       return kRun;
     }},
    {"--replay", "FILE", false,
     "with --headless: play a recorded session back, then print its state",
     [](Options& o, const Words& v) {
       o.replay = v[0];
       return kRun;
     }},
    {"--seed", "N", false,
     "seed the game's randomness (default: fixed headless, fresh in a window)",
     [](Options& o, const Words& v) {
       const char* text = v[0].c_str();
       char* end = nullptr;
       unsigned long long s = std::strtoull(text, &end, 10);
       // An empty text leaves `*end` at zero, so `*text` is tested as well. strtoull accepts a
       // minus sign and wraps the value, hence the '-' test, and on overflow it returns its
       // maximum, which the upper limit refuses.
       if (!end || *end || !*text || *text == '-' || s > 4294967295ull)
         return Fail("headscratch: --seed needs a whole number 0..4294967295, not %s\n", v[0]);
       o.seed = static_cast<uint32_t>(s);
       // Kept apart from the value so that --seed 0 differs from no seed at all.
       o.seedGiven = true;
       return kRun;
     }},
    {"--level", "N", false,
     "open level N (a number or the stage's name) at once: no splash,\n"
     "no daily reward (play-testing)",
     [](Options& o, const Words& v) {
       // Stays text because it may be a number or a name; Run looks it up in the level catalog.
       o.level = v[0];
       return kRun;
     }},
    {"--watch", "", false,
     "reload the level on screen when its piece, texts, art or\n"
     "settings.json change; an edit that does not load is shown over it",
     [](Options& o, const Words&) {
       o.watch = true;
       return kRun;
     }},
    {"--check", "", false,
     "run the content folder through the content validator and the\n"
     "layout checks on two phone screens, one line a problem\n"
     "(file:pointer: problem), and exit (1: a problem)",
     [](Options& o, const Words&) {
       o.check = true;
       return kRun;
     }},
    {"--help", "", false, "this text",
     [](Options&, const Words&) {
       PrintUsage();
       // Not kRun, so parsing ends here and later words are never looked at.
       return 0;
     },
     "-h"},
};

const Option* Find(const std::string& word) {
  for (const Option& option : kOptions)
    if (word == option.name || (option.alias && word == option.alias)) return &option;
  return nullptr;
}

// "LOG HTML" counts 1, leaves "HTML", counts 2 and leaves nothing; "" gives 0 for a flag.
size_t ValueCount(const Option& option) {
  size_t n = 0;
  for (std::string_view rest = option.values; !rest.empty();) {
    ++n;
    size_t space = rest.find(' ');
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  }
  return n;
}

// Runs `option` (args[i] names it) on the words after it, `i` left on its last
// value; a recorded one joins `o.behaviour` as typed.
int Apply(const Option& option, const Words& args, size_t& i, Options& o) {
  const size_t first = i;
  Words values;
  // Values are taken without looking at them, so "--scene --headless" names a scene "--headless".
  // For "--report a b" starting at 0, `i` ends at 2, and the caller's own ++i moves on to the next
  // option.
  for (size_t n = ValueCount(option); values.size() < n; ++i) {
    if (i + 1 >= args.size()) {
      std::fprintf(stderr, "headscratch: %s needs a value\n", args[first].c_str());
      return 2;
    }
    values.push_back(args[i + 1]);
  }
  // The parser runs before anything joins `o.behaviour`, so a refused value is never recorded.
  if (int r = option.parse(o, values); r != kRun) return r;
  if (option.recorded)
    o.behaviour.insert(o.behaviour.end(), args.begin() + first, args.begin() + i + 1);
  return kRun;
}

}  // namespace

bool ParseWhole(std::string_view s, long long lo, long long hi, long long* out) {
  // A minus is refused whatever `lo` is, so the result is never negative.
  if (s.empty() || s.front() == '+' || s.front() == '-') return false;
  long long v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Overflow is reported through `ec`, and "12abc" stops `end` at the 'a'. `*out` is written only
  // when every test passes.
  if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return false;
  *out = v;
  return true;
}

// A repeated option runs its parser again, so for a plain field the last value wins. Recorded
// repeats all join `o.behaviour` in order, and a replay goes through the same sequence.
int ParseCommandLine(const std::vector<std::string>& args, Options& o) {
  for (size_t i = 0; i < args.size(); ++i) {
    const Option* option = Find(args[i]);
    if (!option) {
      std::fprintf(stderr, "headscratch: unknown option %s (see --help)\n", args[i].c_str());
      return 2;
    }
    if (int r = Apply(*option, args, i, o); r != kRun) return r;
  }
  return kRun;
}

int ApplyRecordedOptions(const std::vector<std::string>& words, const std::string& file,
                         Options& o) {
  // Apply leaves `k` on the last value, so each round starts on an option word. A --remote-config
  // without a value passes the address test and is reported by Apply.
  for (size_t k = 0; k < words.size(); ++k) {
    // A recording comes from someone else's machine: it may point the game
    // at a web address, never at a file of this one.
    if (words[k] == "--remote-config" && k + 1 < words.size() &&
        words[k + 1].rfind("http://", 0) != 0 && words[k + 1].rfind("https://", 0) != 0) {
      std::fprintf(stderr,
                   "headscratch: %s: the recording's --remote-config is not a web address\n",
                   file.c_str());
      return 2;
    }
    const Option* option = Find(words[k]);
    // The last comparison turns away an alias, which Find would accept.
    if (!option || !option->recorded || words[k] != option->name) {
      std::fprintf(stderr, "headscratch: %s: the recording holds an unknown option %s\n",
                   file.c_str(), words[k].c_str());
      return 2;
    }
    if (int r = Apply(*option, words, k, o); r != kRun) return r;
  }
  // Success is 0 here, not kRun, and the caller tests for that.
  return 0;
}

void PrintUsage() {
  std::string text = "usage: headscratch [options]\n";
  constexpr size_t kColumn = 19;  // the option column's width; its help follows a space after
  for (const Option& option : kOptions) {
    std::string usage = option.name;
    if (*option.values) usage += std::string(" ") + option.values;
    text += "  " + usage;
    // "--scene NAME" has 12 characters and gets 19 - 12 + 1 = 8 spaces. "--remote-config-fault"
    // has 21, too wide for the column, so its help follows two spaces and starts further right.
    text += usage.size() <= kColumn ? std::string(kColumn - usage.size() + 1, ' ') : "  ";
    for (const char* c = option.help; *c; ++c) {
      text += *c;
      // Two leading spaces, the 19 of the column and one after it make 22, which lines continued
      // text up with the first line.
      if (*c == '\n') text += std::string(kColumn + 3, ' ');
    }
    text += '\n';
  }
  text += "keys: Escape back, F11 full screen, F12 screenshot (into the data folder)";
  // puts adds the final newline, which is why the last line has none.
  std::puts(text.c_str());
}

}  // namespace hs::app
