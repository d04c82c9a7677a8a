#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace hs::test {

// A scene on the manual clock with every device headless, a fresh data folder
// and captured log lines. Later layers add their own helpers on top (pointer
// input, loading content).
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Scene& scene() { return *scene_; }
  GameObject* Create(const std::string& name, Transform* parent = nullptr) {
    return scene_->CreateGameObject(name, parent);
  }
  // One frame of `frameSeconds`.
  void Frame();
  void Frames(int n);
  // Frames until `seconds` of clock time have passed.
  void Step(float seconds);
  // Moves the clock without running a frame.
  void AdvanceClock(float seconds) { scene_->manualClock()->Advance(seconds); }

  LogCapture& log() { return *log_; }
  const std::string& dataDir() const { return dataDir_; }
  // Drops the scene and makes a new one on the same data folder (a restart).
  void Restart();

  float frameSeconds = 1.f / 60.f;

 private:
  std::unique_ptr<LogCapture> log_;
  std::unique_ptr<Scene> scene_;
  std::string dataDir_;
};

class HeadlessWorld : public ::testing::Test, public World {};

// Registers the engine's components (once), as the game does at start-up:
// fixtures that load scene or piece files call it (GameContent::Use does).
void UseEngineComponents();

// A fresh empty folder under the system's temp folder, removed on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace hs::test
