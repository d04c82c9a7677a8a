#include "game/content/ContentWatch.h"

#include <algorithm>
#include <cstdio>

#include "engine/assets/AssetStore.h"
#include "engine/assets/LayerNames.h"
#include "engine/assets/PieceTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/platform/FileWatcher.h"
#include "engine/platform/Localization.h"
#include "engine/render/SpriteCache.h"
#include "engine/services/HouseAdConfig.h"
#include "engine/services/ServiceSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/LevelLayout.h"
#include "game/data/DataManager.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/screens/UIPopupVictory.h"
#include "game/ui/UIManager.h"

namespace hs {
namespace {

constexpr const char* kTexts = "Localization.csv";
constexpr const char* kSettings = "settings.json";

std::string CurrentStageName() {
  DataManager* data = DataManager::InstanceIfAny();
  auto stage = data ? data->CurrentStage() : nullptr;
  return stage ? stage->name : std::string();
}

// The stage whose level is on screen: after a win the catalog has moved on
// to the next one while the solved level stays under the victory card.
std::string OnScreenStageName() {
  LevelManager* levels = LevelManager::instance();
  if (levels && levels->levelInstance && !levels->levelInstance->IsDestroyed())
    return levels->levelInstance->gameObject()->name();
  return CurrentStageName();
}

std::string CurrentPiece() {
  std::string stage = OnScreenStageName();
  return stage.empty() ? stage : AssetStore::PathOf(LevelManager::kAddressPrefix + stage);
}

bool IsArt(const std::string& file) { return file.rfind("art/", 0) == 0; }

// Watches alive: the layout rule below is theirs only.
int watches = 0;

// The layout rules against the HUD, question box and banner as this window
// lays them out now, for the piece the validator is checking.
void LiveLayout(GameObject& root, const std::string& stage, const std::string& file,
                ContentValidator::Problems& out) {
  UIManager* ui = watches > 0 ? UIManager::instance() : nullptr;
  if (!ui) return;
  GameObject* game = ui->transform()->root()->gameObject();
  ScreenZones zones = ScreenZones::Of(*game, Screen::width(), Screen::height());
  if (zones.measured()) LevelLayout::Report({zones}, root, stage, file, out);
}

}  // namespace

ContentWatch::ContentWatch() : watcher_(std::make_unique<FileWatcher>(Resources::Root())) {
  static const bool registered = (ContentValidator::AddPieceCheck(&LiveLayout), true);
  (void)registered;
  ++watches;
  Log::Info(std::string("[Watch] following ") + Resources::Root() +
            (watcher_->kernelNotified() ? " (inotify)" : " (modification times)"));
}

ContentWatch::~ContentWatch() { --watches; }

void ContentWatch::Update() {
  std::vector<std::string> changed = watcher_->Changed();
  const std::string piece = CurrentPiece();
  // The player moved on from a broken level (the last good copy won): its
  // problems are no longer the screen's.
  if (piece != piece_ && !problems_.empty()) {
    ContentValidator::Problems still;
    for (const ContentProblem& p : problems_)
      if (p.file.rfind(LevelManager::kAddressPrefix, 0) != 0) still.push_back(p);
    std::erase_if(broken_, [](const std::string& f) {
      return f.rfind(LevelManager::kAddressPrefix, 0) == 0;
    });
    Show(still);
  }
  piece_ = piece;
  bool texts = false, art = false, settings = false, level = false;
  for (const std::string& f : changed) {
    texts = texts || f == kTexts;
    settings = settings || f == kSettings;
    art = art || IsArt(f);
    level = level || (!piece.empty() && f == piece);
  }
  if (!texts && !art && !settings && !level) return;
  // A file still broken keeps the level as it is, whatever else is written.
  for (const std::string& f : broken_) {
    texts = texts || f == kTexts;
    settings = settings || f == kSettings;
  }

  ContentValidator::Problems found;
  if (settings) ContentValidator::CheckSettings(found);
  if (texts) {
    // Read into a scratch table first: a bad file leaves the live one alone.
    auto text = Resources::LoadText(kTexts);
    if (!text) {
      found.push_back({kTexts, "", "cannot be read"});
    } else {
      int bad = 0;
      auto rows = Localization::ParseCsv(*text, &bad);
      if (bad > 0)
        found.push_back(
            {kTexts, "/" + std::to_string(bad), "a quote opened on this line is never closed"});
      else if (rows.empty() || rows[0].empty() || rows[0][0] != Localization::kKeyColumn)
        found.push_back(
            {kTexts, "/1",
             std::string("the header does not start with ") + Localization::kKeyColumn});
    }
  }
  // The piece is built from the bytes on disk now, and checked as built.
  if (!piece.empty()) {
    if (auto text = Resources::LoadText(piece)) {
      if (auto t = ContentValidator::BuildClean(*text, piece, found))
        ContentValidator::CheckPiece(*t->root(), OnScreenStageName(), piece, found);
    } else {
      found.push_back({piece, "", "cannot be read"});
    }
  }

  broken_.clear();
  for (const ContentProblem& p : found)
    if (std::find(broken_.begin(), broken_.end(), p.file) == broken_.end())
      broken_.push_back(p.file);
  if (!found.empty()) {
    for (const ContentProblem& p : found) std::fprintf(stderr, "watch: %s\n", p.Line().c_str());
    std::fflush(stderr);
    Show(found);
    return;
  }
  if (!problems_.empty()) std::fprintf(stderr, "watch: the content is good again\n");
  Show({});
  Reload(texts, art, settings);
}

void ContentWatch::Reload(bool texts, bool art, bool settings) {
  if (settings) {
    // What is read on use follows the file: layer names, the house ads' and
    // the services' values (a service already started keeps its own).
    LayerNames::Reload();
    HouseAdConfig::Reload();
    ServiceSettings::Reload();
  }
  if (texts) {
    // The same language again tells every text on screen to look itself up.
    Localization::Read("Localization");
    Localization::Language(Localization::Language());
  }
  // Pictures are made from their files once: changed art is made afresh.
  if (art) SpriteCache::Clear();
  // The level on screen comes back, the one just solved too: its card goes
  // and the catalog's selection returns to it (progress stays as it is).
  const std::string stage = OnScreenStageName();
  DataManager* data = DataManager::InstanceIfAny();
  if (data && data->StagesAsset() && stage != CurrentStageName())
    for (const auto& s : data->StagesAsset()->list)
      if (s && s->name == stage) data->StagesAsset()->StageSelect(s->index);
  if (Scene* scene = Scene::Active())
    if (auto* victory = scene->FindObjectOfType<UIPopupVictory>(); victory && victory->IsUp())
      victory->Hide();
  ++reloads_;
  Log::Info("[Watch] reloading " + CurrentPiece());
  if (LevelManager* levels = LevelManager::instance()) levels->ReloadLevel();
}

void ContentWatch::Show(const ContentValidator::Problems& problems) {
  problems_ = problems;
  if (problems.empty()) {
    if (overlay_) overlay_->SetActive(false);
    return;
  }
  if (!overlay_) {
    Scene* scene = Scene::Active();
    if (!scene) return;
    GameObject* root = scene->CreateGameObject("ContentWatchOverlay");
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder(32000);  // over every panel, the ad timings included
    canvas->overrideSorting(true);
    root->AddComponent<CanvasScaler>()->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    GameObject* box = scene->CreateGameObject("Box", root->transform());
    auto* r = box->AddComponent<RectTransform>();
    // Low on the screen, above the banner: the level stays in view.
    r->Set({0, 0}, {1, 0}, {0.5f, 0}, {-40, 330}, {0, 170});
    auto* bg = box->AddComponent<Image>();
    bg->spriteSource("shape:roundrect");
    bg->type = Image::Type::Sliced;
    bg->color({0.55f, 0.05f, 0.08f, 0.88f});
    bg->raycastTarget(false);  // the level under it keeps playing
    GameObject* label = scene->CreateGameObject("Text", box->transform());
    label->AddComponent<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-48, -40}, {0, 0});
    auto* text = label->AddComponent<Text>();
    text->fontSize(32);
    text->alignment = TextAnchor::UpperLeft;
    text->color(Color::White());
    text->raycastTarget(false);
    overlay_ = root;
    overlayText_ = text;
  }
  std::string lines = "The edit does not load; the last good level plays on.";
  size_t shown = 0;
  for (const ContentProblem& p : problems) {
    if (++shown > 4) {
      lines += "\n... and " + std::to_string(problems.size() - 4) + " more (on stderr)";
      break;
    }
    lines += "\n" + p.Line();
  }
  overlayText_->text(lines);
  overlay_->SetActive(true);
}

}  // namespace hs
