// The headscratch executable: parses the command line, opens the window (or
// runs headless), loads the game scene and runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/MainLoop.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/TextRasterizer.h"
#include "game/GameComponents.h"
#include "game/autoplay/AutoPlayer.h"

namespace {

void Usage() {
  std::puts(
      "usage: headscratch [options]\n"
      "  --scene NAME        run content/scenes/NAME.json (default: Game)\n"
      "  --content DIR       read the game's content from DIR\n"
      "  --data-dir DIR      keep saves and settings in DIR\n"
      "  --offline           behave as if there were no network\n"
      "  --headless          run without a window, on the manual clock (1/60 s a frame)\n"
      "  --render            with --headless: still draw every frame, offscreen\n"
      "  --size WxH          window or offscreen size in pixels (default 540x960)\n"
      "  --software          draw the window with the software renderer\n"
      "  --frames N          stop after N frames\n"
      "  --fixed-step        a window on the manual clock: 1/60 s a frame, as fast as it can\n"
      "  --screenshot FILE   write frame N (of --frames N, default 60) as a PNG and stop\n"
      "  --autoplay          play every level by pointer input, then exit (1: a level failed)\n"
      "  --shots DIR         with --autoplay: a PNG of each level when ready and when solved\n"
      "  --help              this text\n"
      "keys: Escape back, F11 full screen, F12 screenshot (into the data folder)");
}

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
};

bool ParseSize(const char* s, int& w, int& h) {
  return std::sscanf(s, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

// Loads the scene file; a missing default scene leaves the scene empty (the
// game's scene may not be written yet), a missing named one is an error.
bool LoadScene(const Options& o, hs::Scene& scene) {
  std::string path = "scenes/" + o.scene + ".json";
  if (hs::Resources::Resolve(path).empty()) {
    if (o.sceneGiven) {
      std::fprintf(stderr, "headscratch: no scene %s under %s\n", path.c_str(),
                   hs::Resources::Root().c_str());
      return false;
    }
    hs::Log::Warning("No " + path + " under " + hs::Resources::Root() + "; running an empty scene");
    return true;
  }
  hs::SceneLoader::Errors errors;
  if (!hs::SceneLoader::Load(o.scene, scene, nullptr, &errors)) {
    std::fprintf(stderr, "headscratch: cannot load %s (see the errors above)\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  hs::app::PreparePlatform();
  Options o;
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
      o.headless = true;
    } else if (a == "--render") {
      o.render = true;
    } else if (a == "--software") {
      o.software = true;
    } else if (a == "--fixed-step") {
      o.fixedStep = true;
    } else if (a == "--frames") {
      char* end = nullptr;
      const char* v = next();
      o.frames = std::strtol(v, &end, 10);
      if (!end || *end || o.frames < 0) {
        std::fprintf(stderr, "headscratch: --frames needs a whole number, not %s\n", v);
        return 2;
      }
    } else if (a == "--size") {
      const char* v = next();
      if (!ParseSize(v, o.width, o.height)) {
        std::fprintf(stderr, "headscratch: --size needs WIDTHxHEIGHT, not %s\n", v);
        return 2;
      }
    } else if (a == "--scene") {
      o.scene = next();
      o.sceneGiven = true;
      if (o.scene.empty() || o.scene.find("..") != std::string::npos) {
        std::fprintf(stderr, "headscratch: --scene takes a scene name under scenes/\n");
        return 2;
      }
    } else if (a == "--content") {
      hs::Resources::SetRoot(next());
    } else if (a == "--screenshot") {
      o.screenshot = next();
    } else if (a == "--data-dir") {
      hs::DataFolder::Set(next());
    } else if (a == "--offline") {
      hs::Reachability::Force(hs::NetworkReachability::NotReachable);
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--shots") {
      o.shots = next();
    } else if (a == "--help" || a == "-h") {
      Usage();
      return 0;
    } else {
      std::fprintf(stderr, "headscratch: unknown option %s (see --help)\n", a.c_str());
      return 2;
    }
  }
  if (!o.screenshot.empty() && o.frames < 0) o.frames = 60;
  if (o.render && !o.headless) {
    std::fprintf(stderr, "headscratch: --render goes with --headless (a window always draws)\n");
    return 2;
  }
  if (!o.screenshot.empty() && o.headless && !o.render) {
    std::fprintf(stderr, "headscratch: --screenshot with --headless needs --render\n");
    return 2;
  }
  const bool draws = !o.headless || o.render;
  if (!o.shots.empty() && (!o.autoplay || !draws)) {
    std::fprintf(stderr, "headscratch: --shots goes with --autoplay and a drawn frame\n");
    return 2;
  }

  std::string fontProblem;
  if (!hs::TextRasterizer::FontsAvailable(&fontProblem)) {
    if (draws) {
      std::fprintf(stderr, "headscratch: %s\n", fontProblem.c_str());
      return 1;
    }
    hs::Log::Warning(fontProblem);
  }

  hs::ComponentRegistry::Instance().Use(&hs::RegisterGameComponents);  // for scene files

  std::unique_ptr<hs::Window> window;
  std::unique_ptr<hs::RenderBackend> offscreen;
  hs::RenderBackend* backend = nullptr;
  if (!o.headless) {
    hs::Window::Options wo;
    wo.width = o.width;
    wo.height = o.height;
    wo.software = o.software;
    std::string why;
    window = hs::Window::Open(wo, &why);
    if (!window) {
      std::fprintf(stderr, "headscratch: %s\n", why.c_str());
      return 1;
    }
    backend = &window->backend();
    // A window plays real sound and rumbles a controller; headless runs keep
    // audio on the frame clock and haptics in the log.
    hs::AudioSystem::UseSdlMixer();
    hs::Haptics::UseDevices(true);
  } else {
    hs::Screen::SetSize(o.width, o.height);
    if (o.render) {
      std::string why;
      offscreen = hs::SdlRenderBackend::Offscreen(o.width, o.height, &why);
      if (!offscreen) {
        std::fprintf(stderr, "headscratch: %s\n", why.c_str());
        return 1;
      }
    } else {
      offscreen = std::make_unique<hs::NullRenderBackend>(o.width, o.height);
    }
    backend = offscreen.get();
  }

  std::unique_ptr<hs::Clock> clock;
  if (!o.headless && !o.fixedStep) clock = std::make_unique<hs::RealClock>();
  hs::Scene scene(std::move(clock));
  if (window)
    hs::Input::Install(scene, [&] { window->PumpEvents(scene); });
  else
    hs::Input::Install(scene);
  scene.hooks.render = [&] { hs::SceneRenderer::Render(scene, *backend); };

  if (!LoadScene(o, scene)) return 1;

  // --autoplay: the bot plays every stage and the run ends when it is done.
  hs::AutoPlayer* autoplayer = nullptr;
  if (o.autoplay) {
    autoplayer = scene.CreateGameObject("AutoPlayer")->AddComponent<hs::AutoPlayer>();
    autoplayer->report = [](const std::string& line) {
      std::printf("%s\n", line.c_str());
      std::fflush(stdout);
    };
  }
  // Level moments to photograph once the frame they happen in is drawn.
  std::vector<std::string> pendingShots;
  if (autoplayer && !o.shots.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(o.shots, ec);
    autoplayer->onMoment = [&, played = 0](const std::string& stage,
                                           const std::string& moment) mutable {
      if (moment == "ready") ++played;
      char n[16];
      std::snprintf(n, sizeof n, "%03d", played);
      pendingShots.push_back(o.shots + "/" + n + "-" + stage + "-" + moment + ".png");
    };
  }

  int rc = 0;
  auto* drawn = dynamic_cast<hs::SdlRenderBackend*>(backend);
  auto shoot = [&](const std::string& path) {
    std::string why;
    if (!drawn) return false;
    if (!drawn->SavePng(path, &why)) {
      std::fprintf(stderr, "headscratch: screenshot failed: %s\n", why.c_str());
      return false;
    }
    hs::Log::Info("Screenshot: " + path);
    return true;
  };

  long f = 0;
  auto frame = [&]() -> bool {
    if (o.frames >= 0 && f >= o.frames) return false;
    if (hs::ManualClock* manual = scene.manualClock()) manual->Advance(1.0 / 60.0);
    if (!scene.Frame()) return false;
    for (const std::string& path : pendingShots) shoot(path);
    pendingShots.clear();
    if (autoplayer && autoplayer->finished()) {
      if (!autoplayer->failures().empty()) rc = 1;
      return false;
    }
    if (!o.screenshot.empty() && f + 1 == o.frames && !shoot(o.screenshot)) rc = 1;
    ++f;
    return true;
  };
  auto finish = [&]() -> int {
    if (autoplayer && !autoplayer->finished()) {
      std::fprintf(stderr, "headscratch: autoplay stopped before the last level\n");
      rc = 1;
    }
    scene.Quit();
    hs::PlayerPrefs::Save();
    hs::AudioSystem::UseNull();
    return rc;
  };
  hs::app::LoopOptions loop;
  loop.paced = !o.headless && !o.fixedStep;
  return hs::app::RunMainLoop(loop, frame, finish);
}
