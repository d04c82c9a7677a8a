#include "app/ContentCheck.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/Startup.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/boot/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SerialWorker.h"
#include "engine/input/Input.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Http.h"
#include "engine/services/Services.h"
#include "game/GameComponents.h"
#include "game/content/ContentValidator.h"
#include "game/content/LevelLayout.h"
#include "game/data/FileExtend.h"
#include "game/level/LevelManager.h"

namespace hs::app {

// --check: every problem of the content folder, one line each; exit 1 on any.
int CheckContent() {
  // The bot plays on the manual clock: the workers' jobs (assets, the ad
  // network's notices) run at the next frame's start, so a run is the same on
  // a busy machine (on their threads an ad could come up a frame earlier or
  // later, under the bot's next move).
  hs::SerialWorker::UseInline(true);
  hs::ComponentRegistry::Instance().Use(&hs::RegisterEngineComponents);
  hs::ComponentRegistry::Instance().Use(&hs::RegisterGameComponents);
  hs::LogCapture quiet;  // the problems are the lines below, once each
  // The validator's lines first, then what the bot's runs saw.
  hs::ContentValidator::Problems problems, played;
  {
    // The HUD, question box and banner measured on the game scene at each
    // phone size: a fresh player on a folder of its own, off the network, so
    // the player's own save is neither read nor written.
    hs::HttpRequest::ForbidNetwork("--check does not use the network");
    const std::string temp = MakeTempFolder("headscratch-check");
    const bool folder = !temp.empty() && hs::DataFolder::Set(temp);
    // Nothing of these runs is kept: no save is written (nor waited for).
    hs::DataFolder::ReadOnly(true);
    std::vector<hs::ScreenZones> phones;
    for (auto [w, h] : hs::LevelLayout::Phones()) {
      hs::Scene scene;
      hs::Input::Install(scene);  // the bot's taps and drags come through input
      const hs::ScreenZones& zones = phones.emplace_back(hs::ScreenZones::Measure(scene, w, h));
      if (!zones.measured()) {
        played.push_back(
            {"scenes/Game.json", "", "the layout check cannot measure the HUD at " + zones.size});
        continue;
      }
      // The victory card against the solved answer: every stage played to its win.
      hs::LevelLayout::VictoryRun run = hs::LevelLayout::PlayEveryVictory(scene, zones);
      auto file = [](const std::string& stage) {
        return hs::AssetStore::PathOf(hs::LevelManager::kAddressPrefix + stage);
      };
      for (const auto& [stage, line] : run.faults)
        played.push_back({file(stage), "", line.substr(stage.size() + 1)});
      for (const std::string& stage : run.failures)
        played.push_back({file(stage), "/solution",
                          "at " + zones.size + ": the bot does not win with these steps"});
      for (const std::string& stage : run.unseen)
        played.push_back({file(stage), "",
                          "at " + zones.size + ": no victory card to check the layout against"});
      if (!run.finished)
        played.push_back(
            {"stages.json", "", "at " + zones.size + ": the bot never got to the end"});
    }
    // The services those runs started stop before their folder goes.
    hs::FileExtend::FlushSaves();
    hs::Services::Reset();
    std::error_code ec;
    if (folder) std::filesystem::remove_all(temp, ec);
    hs::LevelLayout::AddToValidator(std::move(phones));
  }
  hs::Scene scene;
  problems = hs::ContentValidator::CheckAll();
  problems.insert(problems.end(), played.begin(), played.end());
  for (const hs::ContentProblem& p : problems) std::printf("%s\n", p.Line().c_str());
  std::fflush(stdout);
  if (!problems.empty())
    std::fprintf(stderr, "headscratch: %zu content problem%s\n", problems.size(),
                 problems.size() == 1 ? "" : "s");
  return problems.empty() ? 0 : 1;
}

}  // namespace hs::app
