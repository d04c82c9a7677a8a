#include "tests/support/HeadlessWorld.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "engine/assets/ComponentRegistry.h"
#include "engine/boot/EngineComponents.h"
#include "engine/core/Application.h"
#include "engine/core/GlobalServices.h"
#include "engine/core/Screen.h"
#include "engine/core/SerialWorker.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/TrustedClock.h"
#include "engine/platform/WallClock.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/Services.h"
#include "game/data/FileExtend.h"

namespace hs::test {
namespace {
std::string MakeTempDir() {
  static std::atomic<int> n{0};
  auto base = std::filesystem::temp_directory_path() /
              ("hs-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  return base.string();
}
}  // namespace

TempDir::TempDir() : path_(MakeTempDir()) {}
TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void UseEngineComponents() { ComponentRegistry::Instance().Use(&RegisterEngineComponents); }

World::World() : log_(std::make_unique<LogCapture>()), dataDir_(MakeTempDir()) {
  // A world runs on the manual clock, as headless runs do: the workers' jobs
  // run at the start of the next frame, so a test meets every result in the
  // same frame however busy the machine is.
  SerialWorker::UseInline(true);
  DataFolder::Set(dataDir_);
  // Every global service back to its start, on this world's data folder (the
  // local services start fresh there, on the system clock).
  GlobalServices::ResetAll();
  Reachability::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
  scene_ = std::make_unique<Scene>();
  // Pointer input reaches the scene in phase 1, as in the game.
  Input::Install(*scene_);
}

World::~World() {
  scene_.reset();
  // Saves handed to the writer thread land in this world's folder, not in
  // the next test's log.
  FileExtend::FlushSaves();
  Services::Reset();
  // What is still queued is done in this world's folder (a prefetch nobody
  // took too), not in the next test's.
  SerialWorker::WaitAllIdle();
  while (SerialWorker::RunInlineJobs()) {
  }
  SerialWorker::UseInline(false);
  WallClock::UseSystem();
  Reachability::Force(std::nullopt);
  PlayerPrefs::Reload();
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

void World::Frame() {
  scene_->manualClock()->Advance(frameSeconds);
  scene_->Frame();
}

void World::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

void World::Step(float seconds) {
  // Whole frames; a little slack so that 1.0 s at 60 fps is 60 frames.
  int n = static_cast<int>(seconds / frameSeconds + 0.5f);
  if (n < 1) n = 1;
  Frames(n);
}

void World::Restart() {
  scene_.reset();
  // A new process: the services start again from what they kept on disk.
  Services::Reset();
  Application::Reset();
  PlayerPrefs::Reload();
  TrustedClock::Reset();
  Input::Reset();
  scene_ = std::make_unique<Scene>();
  Input::Install(*scene_);
}

}  // namespace hs::test
