#pragma once
// The command line: one table of options (app/CommandLine.cpp) gives the
// --help text, the parsing, and which options change the game and so go into
// a recording, whose replay applies them through the same table.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hs::app {

struct Options {
  bool headless = false;
  bool render = false;
  bool software = false;
  bool fixedStep = false;
  long frames = -1;
  int width = 540, height = 960;
  std::string scene = "Game";
  bool sceneGiven = false;
  std::string screenshot;
  bool autoplay = false;
  std::string shots;
  std::string thumbnails;
  // Services.
  bool listNotifications = false;
  std::string reportLog, reportHtml;
  bool readOnly = false;
  int rounds = 1;
  // --- record and replay ---
  std::string record, replay;
  bool seedGiven = false;
  uint32_t seed = 0;
  bool dataDirGiven = false;
  bool sizeGiven = false;
  // The options that change the game, as typed: what a recording carries.
  std::vector<std::string> behaviour;
  // --- the designer's loop ---
  bool watch = false;
  bool check = false;
  std::string level;
};

// What parsing asks of the caller.
inline constexpr int kRun = -1;  // go on and run the game

// Reads the words after the program's name into `o` (the options that set
// engine state, such as --content or --ads-fill, set it now). kRun, or the
// exit code: 0 after --help, 2 on a bad option or value (said on stderr).
int ParseCommandLine(const std::vector<std::string>& args, Options& o);

// A recording's options (`file` names it in errors), applied as the command
// line applies them: 0, or 2 when one is not an option that changes the game
// or its value is bad (said on stderr). They join `o.behaviour`.
int ApplyRecordedOptions(const std::vector<std::string>& words, const std::string& file,
                         Options& o);

// The --help text.
void PrintUsage();

// A command-line number, strictly: the whole text must be the number, in
// lo..hi. "", "12abc", a 24-digit count or "+5" are refused.
bool ParseWhole(std::string_view s, long long lo, long long hi, long long* out);

}  // namespace hs::app
