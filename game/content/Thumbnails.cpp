/*
 * Renders catalog stages to PNG files without a window. Setup problems end the run with -1 before
 * any stage is drawn; after that, a stage that fails is counted and the loop goes on. One
 * offscreen backend serves the whole run, while the scene is new for each stage, so nothing
 * carries over between pieces.
 */
#include "game/content/Thumbnails.h"

#include <unistd.h>

#include <filesystem>

#include "engine/assets/SceneLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "game/data/DataManager.h"

namespace hs {

int RenderThumbnails(const std::string& dir, int width, int height, std::string* error) {
  // Reasons are appended, one per line, and dropped when the caller passed no string.
  auto fail = [&](const std::string& why) {
    if (error) *error += why + "\n";
  };
  auto catalog = DataManager::LoadCatalog();
  if (!catalog || catalog->list.empty()) {
    fail("no stage catalog");
    return -1;
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    fail("cannot make " + dir + ": " + ec.message());
    return -1;
  }
  Screen::SetSize(width, height);
  std::string why;
  auto backend = SdlRenderBackend::Offscreen(width, height, &why);
  if (!backend) {
    fail(why);
    return -1;
  }
  // The pieces may wake the save-data manager: keep it off the player's data
  // folder, and the log to what goes wrong with a thumbnail.
  std::string scratch =
      (std::filesystem::temp_directory_path(ec) / ("hs-thumbnails-" + std::to_string(::getpid())))
          .string();
  DataFolder::Set(scratch);
  Log::SetEcho(false);
  int failed = 0;
  for (const auto& stage : catalog->list) {
    Scene scene;
    GameObject* cam = scene.CreateGameObject("Main Camera");
    cam->tag("MainCamera");
    cam->transform()->localPosition({0, 0, -10});
    Camera* camera = cam->AddComponent<Camera>();
    // The size is half the view's height, so the picture spans 10 world units from top to bottom.
    camera->orthographicSize(5);
    camera->backgroundColor(Color{0x30 / 255.f, 0x50 / 255.f, 0x7a / 255.f, 1});
    SceneLoader::Errors errors;
    GameObject* piece =
        SceneLoader::LoadFile("Level/" + stage->name + ".json", scene, nullptr, &errors);
    if (!piece) {
      fail("Level/" + stage->name + ": does not load");
      ++failed;
      continue;
    }
    // A few frames so that the piece has started and laid itself out.
    for (int f = 0; f < 3; ++f) {
      // The clock is stepped by hand, so the piece is drawn at 0.05 s however fast the machine is.
      scene.manualClock()->Advance(1.0 / 60.0);
      scene.Frame();
    }
    SceneRenderer::Render(scene, *backend);
    std::string name = stage->idThumb.empty() ? stage->name : stage->idThumb;
    // Only the first letter is lowered: "Level_12" is saved as "level_12.png".
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(name[0]));
    std::string path = dir + "/" + name + ".png";
    if (!backend->SavePng(path, &why)) {
      fail(path + ": " + why);
      ++failed;
    }
  }
  // Past the point where the echo is turned off the loop never returns early, so this and the
  // cleanup are reached even when stages fail.
  Log::SetEcho(true);
  std::filesystem::remove_all(scratch, ec);
  return failed;
}

}  // namespace hs
