#pragma once
// The start-up after the command line: the data folder, a recording or
// replay, the window or the headless frames, the game scene and its loop.
#include <string>

#include "app/CommandLine.h"

namespace hs::app {

// Runs what `o` asks for (the game, a replay, a content check, a report) and
// returns the exit code. On the web it never returns (app/MainLoop.h).
int Run(Options& o);

// A new empty folder "<name>-XXXXXX" under $TMPDIR when set (as other
// programs' temporary files are), else /tmp; empty when it cannot be made.
std::string MakeTempFolder(const std::string& name);

}  // namespace hs::app
