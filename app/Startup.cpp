// The start-up: what the command line asked for, from the data folder and
// the recording or replay to the window (or the headless frames), the game
// scene and the frame loop.
#include "app/Startup.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "app/MainLoop.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/boot/EngineComponents.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/SerialWorker.h"
#include "engine/core/Time.h"
#include "engine/host/SessionRecording.h"
#include "engine/host/Window.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWrites.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Http.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/RestPlanner.h"
#include "engine/platform/TrustedClock.h"
#include "engine/platform/WallClock.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRasterizer.h"
#include "engine/services/HouseAdCore.h"
#include "engine/services/Services.h"
#include "game/GameComponents.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/content/ContentWatch.h"
#include "game/content/Thumbnails.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/data/DataManager.h"
#include "game/data/ThumbnailManager.h"
#include "game/screens/GameUIManager.h"
#include "game/services/ServicesCommands.h"

namespace hs::app {
namespace {

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// SIGTERM or SIGINT asked a headless run to stop: it ends after the frame
// under way, through the same finish as a closed window (saves, settings and
// analytics flushed, a replay's temporary folder removed). A second signal
// ends it at once.
volatile std::sig_atomic_t gStopSignal = 0;
void OnStopSignal(int sig) { gStopSignal = sig; }
void StopOnSignals() {
  struct sigaction sa {};
  sa.sa_handler = OnStopSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESETHAND;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

// Loads the scene file; a missing one is an error (the game would be an
// empty window).
bool LoadScene(const Options& o, hs::Scene& scene) {
  std::string path = "scenes/" + o.scene + ".json";
  if (hs::Resources::Resolve(path).empty()) {
    std::fprintf(stderr, "headscratch: no scene %s under %s\n", path.c_str(),
                 hs::Resources::Root().c_str());
    return false;
  }
  hs::SceneLoader::Errors errors;
  if (!hs::SceneLoader::Load(o.scene, scene, nullptr, &errors)) {
    std::fprintf(stderr, "headscratch: cannot load %s (see the errors above)\n", path.c_str());
    return false;
  }
  return true;
}

// --level: a level number (1 is the first) or a stage's name, to its index;
// -1 (said) when the catalog has no such stage.
int StageIndex(const std::string& level) {
  std::string why;
  auto catalog = hs::DataManager::LoadCatalog(&why);
  if (!catalog) return -1;
  long long n = 0;
  const bool number = ParseWhole(level, 1, 1000000, &n);
  for (const auto& s : catalog->list)
    if (s && ((number && s->level == n) || s->name == level)) return s->index;
  std::fprintf(stderr, "headscratch: --level %s: no such level (1 to %zu, or a stage's name)\n",
               level.c_str(), catalog->list.size());
  return -1;
}
}  // namespace

// A new empty folder "<name>-XXXXXX" under $TMPDIR when set (as other
// programs' temporary files are), else /tmp; empty when it cannot be made.
std::string MakeTempFolder(const std::string& name) {
  std::error_code ec;
  std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
  std::string text = ((ec ? std::filesystem::path("/tmp") : tmp) / (name + "-XXXXXX")).string();
  std::vector<char> tmpl(text.begin(), text.end());
  tmpl.push_back('\0');
  return mkdtemp(tmpl.data()) ? std::string(tmpl.data()) : std::string();
}

int Run(Options& o) {
  // --- the designer's loop ---
  if (o.check) return CheckContent();
  if ((o.watch || !o.level.empty()) && (!o.replay.empty() || !o.record.empty() || o.autoplay)) {
    std::fprintf(stderr,
                 "headscratch: --watch and --level go without --replay, --record and --autoplay\n");
    return 2;
  }
  if (!o.level.empty()) {
    int index = StageIndex(o.level);
    if (index < 0) return 2;
    hs::DataManager::openStage = index;
    hs::GameUIManager::skipIntro = true;
  }
  // --- end of the designer's loop ---
  // A window hears these through its event queue (a quit event).
  if (o.headless) StopOnSignals();
  // Headless runs keep one calendar on the frame clock (DateTime and the
  // services' wall clock): the same run meets the same dates on any day.
  if (o.headless)
    hs::WallClock::SetFixedMillis(std::llround(hs::DateTime::manualOrigin() * 1000.0));
  // On the manual clock the workers' jobs run at the start of the frame after
  // the one that asked, however busy the machine: the same input gives the
  // same frames. A recorded window does the same, so that its replay meets
  // every result in the frame the recording did.
  if (o.headless || o.fixedStep || !o.record.empty()) hs::SerialWorker::UseInline(true);
  // Nothing hears a headless run: its sounds keep their lengths, not their samples.
  if (o.headless) hs::AudioClip::DecodeWithoutDevice(false);
  // --- services: these run instead of the game ---
  if (o.listNotifications) return hs::PrintPendingNotifications();
  if (!o.reportLog.empty()) return hs::WriteFunnelReport(o.reportLog, o.reportHtml);
  // --- end services ---
  // --- record and replay ---
  // A recorded run holds the connection it started with, and its replay gets
  // the same; both let worker results land at frame starts, so the replay
  // meets every asynchronous result in the frame the recording did.
  std::unique_ptr<hs::SessionReplay> replay;
  std::unique_ptr<hs::SessionRecorder> recorder;
  double recordedWallClock = -1;  // a window's recording: its calendar's start
  // A replay's own data folder, gone when the run ends.
  struct TempFolder {
    std::string path;
    ~TempFolder() {
      std::error_code ec;
      if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
  } replayTemp;
  if (!o.replay.empty()) {
    if (!o.headless || o.autoplay || !o.record.empty()) {
      std::fprintf(stderr,
                   "headscratch: --replay goes with --headless, without --autoplay or --record\n");
      return 2;
    }
    if (!o.behaviour.empty()) {
      std::fprintf(stderr, "headscratch: a replay runs with the options of its recording, not %s\n",
                   o.behaviour.front().c_str());
      return 2;
    }
    // A recording travels as a bug report: its replay contacts no host,
    // whatever it names. The remote values it meets are the ones its data
    // files carry (remote_config.json); a fetch it asks for fails at once.
    hs::HttpRequest::ForbidNetwork("a replay does not use the network");
    hs::SessionRecording rec;
    std::string why;
    if (!hs::SessionRecording::Load(o.replay, &rec, &why)) {
      std::fprintf(stderr, "headscratch: %s\n", why.c_str());
      return 2;
    }
    if (int r = ApplyRecordedOptions(rec.options, o.replay, o); r != 0) return r;
    if (o.sizeGiven && (o.width != rec.width || o.height != rec.height))
      hs::Log::Warning("The recording's size " + std::to_string(rec.width) + "x" +
                       std::to_string(rec.height) + " replaces --size");
    o.width = rec.width;
    o.height = rec.height;
    if (!o.sceneGiven) o.scene = rec.scene;
    o.seed = rec.seed;
    o.seedGiven = true;
    if (rec.wallClock > 0) {
      hs::DateTime::SetManualOrigin(rec.wallClock);
      // The player's calendar days fall in the time zone the session was
      // played in, not this machine's.
      hs::WallClock::UseFixed(static_cast<int64_t>(std::floor(rec.wallClock)),
                              rec.hasUtcOffset ? rec.utcOffset : 0);
      hs::WallClock::SetFixedMillis(std::llround(rec.wallClock * 1000.0));
    }
    if (!o.dataDirGiven) {
      replayTemp.path = MakeTempFolder("headscratch-replay");
      if (replayTemp.path.empty()) {
        std::fprintf(stderr, "headscratch: cannot make a data folder for the replay\n");
        return 1;
      }
      if (!hs::DataFolder::Set(replayTemp.path, &why)) {
        std::fprintf(stderr, "headscratch: %s\n", why.c_str());
        return 1;
      }
    }
    replay = std::make_unique<hs::SessionReplay>(std::move(rec));
    if (!replay->WriteFiles(hs::DataFolder::Path(), &why)) {
      std::fprintf(stderr, "headscratch: %s\n", why.c_str());
      return 2;
    }
    hs::PlayerPrefs::Reload();  // the recorded settings, not the empty folder's
    if (o.frames < 0 || o.frames > replay->endFrame()) o.frames = replay->endFrame();
    hs::Reachability::Force(static_cast<hs::NetworkReachability>(replay->recording().reachability));
  }
  if (!o.seedGiven) o.seed = o.headless ? hs::Random::seed() : hs::Random::FreshSeed();
  hs::Random::Seed(o.seed);
  // --- end of record and replay ---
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

  // One owner per data folder: a second copy would interleave its saves with
  // the first one's (and clear its temporary files).
  std::string folderProblem;
  if (!hs::DataFolder::Resolve(&folderProblem)) {
    std::fprintf(stderr, "headscratch: %s\n", folderProblem.c_str());
    return 2;
  }
  std::unique_ptr<hs::FolderLock> folderLock;
  if (o.readOnly) {
    hs::DataFolder::ReadOnly(true);
  } else {
    folderLock = hs::FolderLock::Acquire(hs::DataFolder::Path(), &folderProblem);
    if (!folderLock) {
      std::fprintf(stderr, "headscratch: %s; pass --read-only to run beside it without saving\n",
                   folderProblem.c_str());
      return 1;
    }
    // What writes that a kill interrupted left behind is ours to clear now.
    hs::DataFolder::ClearLeftovers();
  }

  // --- record and replay ---
  // The recording starts once the run is sure to go on and owns its folder,
  // so the files it carries are not being written by another copy.
  if (!o.record.empty()) {
    hs::SessionRecording header;
    header.seed = o.seed;
    header.width = o.width;
    header.height = o.height;
    header.scene = o.scene;
    header.wallClock = o.headless ? hs::DateTime::manualOrigin() : hs::DateTime::Now().seconds;
    // The connection as it is at the start holds for the whole run, and for
    // its replay.
    hs::NetworkReachability reach = hs::Reachability::Current();
    hs::Reachability::Force(reach);
    header.reachability = static_cast<int>(reach);
    header.hasUtcOffset = true;
    header.utcOffset =
        hs::WallClock::UtcOffsetAt(static_cast<int64_t>(std::floor(header.wallClock)));
    header.options = o.behaviour;
    std::string why;
    if (!hs::ReadDataFiles(hs::DataFolder::Path(), &header.files, &why)) hs::Log::Warning(why);
    recorder = std::make_unique<hs::SessionRecorder>();
    if (!recorder->Open(o.record, header, &why)) {
      std::fprintf(stderr, "headscratch: %s\n", why.c_str());
      return 1;
    }
    if (!o.headless) {
      // A window's session keeps its calendar on the frame clock its replay
      // will run (the recorded steps), in the zone it started in, so that the
      // replay meets the same dates and times to the millisecond.
      recordedWallClock = header.wallClock;
      hs::WallClock::UseFixed(static_cast<int64_t>(std::floor(header.wallClock)), header.utcOffset);
      hs::WallClock::SetFixedMillis(std::llround(header.wallClock * 1000.0));
      hs::TrustedClock::SetSources({}, [r = recorder.get()] { return r->clock(); });
    }
  }
  // --- end of record and replay ---

  std::string fontProblem;
  if (!hs::TextRasterizer::FontsAvailable(&fontProblem)) {
    if (draws) {
      std::fprintf(stderr, "headscratch: %s\n", fontProblem.c_str());
      return 1;
    }
    hs::Log::Warning(fontProblem);
  }

  // Scene files name engine and game components alike.
  hs::ComponentRegistry::Instance().Use(&hs::RegisterEngineComponents);
  hs::ComponentRegistry::Instance().Use(&hs::RegisterGameComponents);

  if (!o.thumbnails.empty()) {
    std::string why;
    int failed = hs::RenderThumbnails(o.thumbnails, 180, 320, &why);
    if (failed != 0) std::fprintf(stderr, "headscratch: thumbnails: %s", why.c_str());
    return failed == 0 ? 0 : 1;
  }
  // The level thumbnails the build drew next to the executable.
  {
    std::error_code ec;
    auto built = std::filesystem::canonical("/proc/self/exe", ec).parent_path() / "thumbnails";
    if (!ec && std::filesystem::is_directory(built, ec))
      hs::ThumbnailManager::BuiltDirectory() = built.string();
  }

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
      // Nothing is drawn: sprites are not rasterised again for the sizes they show at.
      hs::SpriteCache::DrawsPixels(false);
    }
    backend = offscreen.get();
  }

  std::unique_ptr<hs::Clock> clock;
  if (!o.headless && !o.fixedStep) clock = std::make_unique<hs::RealClock>();
  hs::Scene scene(std::move(clock));
  hs::Input::Install(scene, [&] {
    if (window) window->PumpEvents(scene);
    if (replay || recorder) {
      // The workers' results of the last frame came in at its start (inline).
      hs::MainThreadDispatcher::SealFrame();
    }
    // Headless, the calendar follows the frame clock (the services' wall
    // clock included), so a run and its replay meet the same dates.
    if (o.headless)
      hs::WallClock::SetFixedMillis(
          std::llround((hs::DateTime::manualOrigin() + scene.manualClock()->Now()) * 1000.0));
    if (replay) replay->Feed(scene, hs::Time::frameCount());
    if (recorder) recorder->NoteFrameStart();
    if (recorder && recordedWallClock >= 0)
      hs::WallClock::SetFixedMillis(std::llround((recordedWallClock + recorder->clock()) * 1000.0));
  });
  if (replay) hs::AutoPlayer::InstallCommands();
  if (recorder) {
    recorder->Attach(scene);
    if (window)
      window->onLifecycle = [&](hs::Window::Lifecycle kind, bool on) {
        if (kind == hs::Window::Lifecycle::Focus)
          recorder->NoteFocus(on);
        else
          recorder->NotePause(on);
      };
  }
  // A window on the real clock draws only frames that differ from the one on
  // screen and sleeps while nothing changes. Runs on the manual clock and runs
  // that take pictures draw every frame.
  std::unique_ptr<hs::FrameRecorder> frames;
  const bool rests = window && !o.headless && !o.fixedStep && o.shots.empty() &&
                     o.screenshot.empty() && !o.autoplay;
  hs::RestPlanner restPlanner;
  if (rests) {
    frames = std::make_unique<hs::FrameRecorder>(*backend);
    scene.wakeOnPost(&hs::Window::Wake);
  }
  hs::RenderBackend* target = frames ? frames.get() : backend;
  scene.hooks.render = [&] {
    if (frames && (window->TakeExposed() || restPlanner.RedrawDue(SteadySeconds())))
      frames->Invalidate();
    hs::SceneRenderer::Render(scene, *target);
  };

  // The content settings (layer names) are read now, so that a broken file
  // stops the game before it plays rather than when a level first asks.
  hs::LayerMask::NameToLayer("Default");
  if (hs::Application::exitCode() != 0) {
    std::fprintf(stderr, "headscratch: stopped, nothing saved (see the errors above)\n");
    return hs::Application::exitCode();
  }
  if (!LoadScene(o, scene)) return 1;
  // --watch: the designer's loop, never part of a normal start.
  std::unique_ptr<hs::ContentWatch> watch;
  if (o.watch) watch = std::make_unique<hs::ContentWatch>();

  // --autoplay: the bot plays every stage and the run ends when it is done.
  hs::AutoPlayer* autoplayer = nullptr;
  if (o.autoplay) {
    autoplayer = scene.CreateGameObject("AutoPlayer")->AddComponent<hs::AutoPlayer>();
    autoplayer->options.rounds = o.rounds;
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
    if (gStopSignal != 0) {
      hs::Log::Info(std::string("Stopping on ") + (gStopSignal == SIGINT ? "SIGINT" : "SIGTERM") +
                    " at frame " + std::to_string(f));
      return false;
    }
    if (watch) watch->Update();
    if (hs::ManualClock* manual = scene.manualClock())
      manual->Advance(replay ? replay->ClockFor(f + 1) : 1.0 / 60.0);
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
    if (hs::Application::exitCode() != 0) {
      // The game stopped itself (content it cannot run without): its reason is
      // in the log, and nothing is saved.
      std::fprintf(stderr, "headscratch: stopped, nothing saved (see the errors above)\n");
      scene.Quit();
      hs::AudioSystem::UseNull();
      return hs::Application::exitCode();
    }
    if (autoplayer && !autoplayer->finished()) {
      std::fprintf(stderr, "headscratch: autoplay stopped before the last level\n");
      rc = 1;
    }
    if (replay || recorder) {
      std::printf("%s: frame %d, state %016llx\n", replay ? "replay" : "record",
                  hs::Time::frameCount(),
                  static_cast<unsigned long long>(
                      hs::SceneDigest(scene, autoplayer ? autoplayer->gameObject() : nullptr)));
      std::fflush(stdout);
    }
    if (recorder) recorder->Close();
    scene.Quit();
    // The ad networks' notification thread ends before the scene it posts to.
    hs::HouseAdCore::Get().notifier().Stop();
    hs::PlayerPrefs::Save();
    hs::Services::Reset();  // writes the last analytics events, stops the service workers
    hs::AudioSystem::UseNull();
    hs::BackgroundWrites::Flush();  // the settings are on disk before the folder is let go
    return rc;
  };
  hs::app::LoopOptions loop;
  loop.paced = !o.headless && !o.fixedStep;
  if (frames) {
    long eventsSeen = 0;
    loop.restFor = [&, eventsSeen]() mutable {
      long events = window->eventCount();
      hs::RestPlanner::Frame fr;
      fr.now = SteadySeconds();
      fr.drew = frames->drewLast();
      fr.input = events != eventsSeen;
      fr.held = hs::Input::touchCount() > 0 || hs::Input::GetMouseButton(0) ||
                hs::Input::GetMouseButton(1) || hs::Input::GetMouseButton(2);
      fr.nextDue = scene.NextDue();
      eventsSeen = events;
      return restPlanner.After(fr);
    };
    loop.rest = [&](double seconds) { window->WaitEvents(seconds); };
    loop.eventsWaiting = [&] { return window->HasEvents(); };
  }
  return hs::app::RunMainLoop(loop, frame, finish);
}

}  // namespace hs::app
