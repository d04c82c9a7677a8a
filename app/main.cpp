// The headscratch executable: parses the command line and runs the game loop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Reachability.h"

namespace {
void Usage() {
  std::puts(
      "usage: headscratch [options]\n"
      "  --headless          run without a window, on the manual clock\n"
      "  --frames N          stop after N frames\n"
      "  --data-dir DIR      keep saves and settings in DIR\n"
      "  --offline           behave as if there were no network\n"
      "  --help              this text");
}
}  // namespace

int main(int argc, char** argv) {
  bool headless = false;
  long frames = -1;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "headscratch: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--headless") {
      headless = true;
    } else if (a == "--frames") {
      frames = std::strtol(next(), nullptr, 10);
    } else if (a == "--data-dir") {
      hs::DataFolder::Set(next());
    } else if (a == "--offline") {
      hs::Reachability::Force(hs::NetworkReachability::NotReachable);
    } else if (a == "--help" || a == "-h") {
      Usage();
      return 0;
    } else {
      std::fprintf(stderr, "headscratch: unknown option %s (see --help)\n", a.c_str());
      return 2;
    }
  }
  if (!headless) {
    std::fprintf(stderr,
                 "headscratch: the window is not built yet; run with --headless --frames N\n");
    return 1;
  }
  hs::Scene scene;
  const double step = 1.0 / 60.0;
  for (long f = 0; frames < 0 || f < frames; ++f) {
    scene.manualClock()->Advance(step);
    if (!scene.Frame()) break;
  }
  scene.Quit();
  hs::PlayerPrefs::Save();
  return 0;
}
