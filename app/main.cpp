// The headscratch executable: reads the command line (app/CommandLine.cpp)
// and starts what it asks for (app/Startup.cpp).
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/MainLoop.h"
#include "app/Startup.h"

int main(int argc, char** argv) {
  hs::app::PreparePlatform();
  // The options outlive main: on the page, the frames run after main has
  // left by the browser loop's exception, and a local with a destructor here
  // would make that exit free the start-up's stack frame the frames still use.
  static hs::app::Options o;
  if (int r = hs::app::ParseCommandLine({argv + 1, argv + argc}, o); r != hs::app::kRun) return r;
  return hs::app::Run(o);
}
