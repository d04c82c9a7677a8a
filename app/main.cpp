// The headscratch executable: reads the command line (app/CommandLine.cpp)
// and starts what it asks for (app/Startup.cpp).
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/MainLoop.h"
#include "app/Startup.h"

int main(int argc, char** argv) {
  hs::app::PreparePlatform();
  hs::app::Options o;
  if (int r = hs::app::ParseCommandLine({argv + 1, argv + argc}, o); r != hs::app::kRun) return r;
  return hs::app::Run(o);
}
