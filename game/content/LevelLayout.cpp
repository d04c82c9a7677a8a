#include "game/content/LevelLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/PieceData.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scratch/ScratchSurface.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/level/Button2D.h"
#include "game/level/DragDrop.h"
#include "game/level/Evidence.h"
#include "game/level/Level.h"
#include "game/level/LevelCreativeOne.h"
#include "game/level/LevelMagnifier.h"
#include "game/screens/UIPopupVictory.h"
#include "game/ui/UIManager.h"

namespace hs {
namespace {

// The house ad banner's height in the 1080-wide reference canvas (settings.json).
constexpr float kBannerReference = 150;
// Overlaps thinner than this (world units) are the transparent margins of
// emoji art, not a covered object.
constexpr float kSlack = 0.08f;

Rect Union(const Rect& a, const Rect& b) {
  if (a.width <= 0 && a.height <= 0) return b;
  if (b.width <= 0 && b.height <= 0) return a;
  return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.xMax(), b.xMax()),
                      std::max(a.yMax(), b.yMax()));
}

bool Empty(const Rect& r) { return r.width <= 0 && r.height <= 0; }

Rect Moved(const Rect& r, Vec2 by) { return {r.x + by.x, r.y + by.y, r.width, r.height}; }

bool Covers(const Rect& cover, const Rect& r) {
  Rect c = Rect::Intersect(cover, r);
  return c.width > kSlack && c.height > kSlack;
}

bool Inside(const Rect& outer, const Rect& r) {
  return r.x >= outer.x - kSlack && r.xMax() <= outer.xMax() + kSlack && r.y >= outer.y - kSlack &&
         r.yMax() <= outer.yMax() + kSlack;
}

// What the object draws or can be touched by, itself only.
Rect OwnBounds(GameObject* g) {
  Rect out;
  Vec2 lo, hi;
  if (auto* r = g->GetComponent<SpriteRenderer>(); r && r->enabled()) {
    r->WorldBounds(lo, hi);
    out = Union(out, Rect::MinMax(lo.x, lo.y, hi.x, hi.y));
  }
  if (auto* c = g->GetComponent<Collider2D>()) {
    c->Bounds(lo, hi);
    out = Union(out, Rect::MinMax(lo.x, lo.y, hi.x, hi.y));
  }
  if (auto* s = g->GetComponent<ScratchSurface>()) {
    // Drawn at its size about the object's position (the scene's covers are unrotated).
    Vec3 p = g->transform()->position();
    Vec3 k = g->transform()->lossyScale();
    Vec2 half{s->size().x * std::fabs(k.x) * 0.5f, s->size().y * std::fabs(k.y) * 0.5f};
    out = Union(out, Rect::MinMax(p.x - half.x, p.y - half.y, p.x + half.x, p.y + half.y));
  }
  return out;
}

// The object with whatever it carries (a magnifier's handle, a basket's eggs).
Rect TreeBounds(GameObject* g) {
  Rect out;
  g->transform()->VisitDepthFirst([&](Transform* t) {
    if (t != g->transform() && !t->gameObject()->activeSelf()) return false;
    out = Union(out, OwnBounds(t->gameObject()));
    return true;
  });
  return out;
}

// A step's object (a path in the piece) or point ([x, y]) as a rectangle.
struct Target {
  std::string name;
  GameObject* object = nullptr;
  Rect rect;
  std::string step;  // "/solution/2": where a point is named
};

// One fault of Check: its line and where in the piece it is.
struct Fault {
  std::string line;
  const GameObject* object = nullptr;
  std::string step;
};

bool Resolve(GameObject& root, const Value& v, Target& out) {
  if (v.IsArray() && v.size() == 2 && v[0].IsNumber() && v[1].IsNumber()) {
    float x = v[0].AsFloat(), y = v[1].AsFloat();
    char buf[64];
    std::snprintf(buf, sizeof buf, "the point (%.2f, %.2f)", x, y);
    // A fingertip's worth around it.
    out = Target{buf, nullptr, Rect::MinMax(x - 0.3f, y - 0.3f, x + 0.3f, y + 0.3f), {}};
    return true;
  }
  if (!v.IsString()) return false;
  std::string path = v.AsString();
  while (!path.empty() && path.front() == '/') path.erase(0, 1);
  Transform* t = path.empty() ? nullptr : root.transform()->Find(path);
  if (!t) return false;
  Rect r = OwnBounds(t->gameObject());
  if (Empty(r)) r = TreeBounds(t->gameObject());
  if (Empty(r)) {
    Vec3 p = t->position();
    r = Rect::MinMax(p.x - 0.05f, p.y - 0.05f, p.x + 0.05f, p.y + 0.05f);
  }
  out = Target{"\"" + path + "\"", t->gameObject(), r, {}};
  return true;
}

// Active with every parent up to the level's root (a piece's template is
// kept inactive).
bool Shown(const GameObject* g, const GameObject& root) {
  for (const Transform* t = g->transform(); t && t != root.transform(); t = t->parent())
    if (!t->gameObject()->activeSelf()) return false;
  return true;
}

// A cover much bigger than a finger (the day sky over a night): it may lie
// partly under the HUD, what shows of it is rubbed away.
bool BigCover(const GameObject* g) {
  const ScratchSurface* s = g ? g->GetComponent<ScratchSurface>() : nullptr;
  return s && s->size().x * s->size().y > 6;
}

// "Parent/Child" below the piece's root, as steps name objects.
std::string PathIn(GameObject& root, Transform* t) {
  std::string path;
  for (; t && t != root.transform(); t = t->parent())
    path = path.empty() ? t->name() : t->name() + "/" + path;
  return path;
}

Rect PixelsToWorld(const Camera& cam, const Rect& px) {
  Vec3 a = cam.ScreenToWorldPoint({px.x, px.y, 0});
  Vec3 b = cam.ScreenToWorldPoint({px.xMax(), px.yMax(), 0});
  return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                      std::max(a.y, b.y));
}

}  // namespace

Rect LevelLayout::PixelsToWorld(const Rect& pixels) {
  Camera* cam = Camera::main();
  return cam ? hs::PixelsToWorld(*cam, pixels) : Rect{};
}

std::string LevelLayout::Describe(const Rect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "[%.2f, %.2f] x [%.2f, %.2f]", r.x, r.xMax(), r.y, r.yMax());
  return buf;
}

std::string LevelLayout::Key(const std::string& failure) {
  std::string head = failure.substr(0, failure.find(" ["));
  for (const char* what :
       {"starts off the screen", "leaves the screen", "UI/HUD/BtnSetting", "UI/HUD/BrainGroup",
        "UI/HUD/BtnHint", "UI/HUD/QuestionBox", "the banner", "victory card", "off the screen"})
    if (failure.find(what) != std::string::npos) return head + " | " + what;
  return head;
}

ScreenZones ScreenZones::Measure(Scene& scene, int width, int height) {
  Screen::SetSize(width, height);
  UIManager::ResetStatics();
  SceneLoader::Errors errors;
  GameObject* game = SceneLoader::Load("Game", scene, nullptr, &errors);
  if (!game) {
    ScreenZones z;
    z.size = std::to_string(width) + "x" + std::to_string(height);
    return z;
  }
  auto frame = [&] {
    scene.manualClock()->Advance(1.f / 60.f);
    scene.Frame();
  };
  for (int f = 0; f < 600 && !scene.FindObjectOfType<Level>(); ++f) frame();
  for (int f = 0; f < 30; ++f) frame();
  // The camera as the game fits it to this screen, even when the level never
  // came (a broken piece): the zones stay the screen's own, not the last size's.
  if (UIManager* ui = UIManager::instance()) ui->FitToScreen();
  return Of(*game, width, height);
}

ScreenZones ScreenZones::Of(GameObject& gameRoot, int width, int height) {
  GameObject* game = &gameRoot;
  ScreenZones z;
  z.size = std::to_string(width) + "x" + std::to_string(height);
  Camera* cam = Camera::main();
  if (!cam) return z;
  z.view = PixelsToWorld(*cam, Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
  auto rectOf = [&](const char* path) {
    Transform* t = game->transform()->Find(path);
    RectTransform* rt = t ? t->GetComponent<RectTransform>() : nullptr;
    return rt ? PixelsToWorld(*cam, rt->worldRect()) : Rect{};
  };
  for (const char* path :
       {"UI/HUD/TopBar/BtnSetting", "UI/HUD/TopBar/BrainGroup", "UI/HUD/BtnHint"})
    z.covers.push_back({path, rectOf(path)});
  // The question box and the bar above it, to the top of the screen.
  Rect box = Union(rectOf("UI/HUD/QuestionBox"), rectOf("UI/HUD/TopBar"));
  z.covers.push_back(
      {"UI/HUD/QuestionBox", Rect::MinMax(z.view.x, box.y, z.view.xMax(), z.view.yMax())});
  Rect hud = rectOf("UI/HUD");
  Transform* hudT = game->transform()->Find("UI/HUD");
  const float units = hudT ? hudT->GetComponent<RectTransform>()->rect().width : 0;
  const float perUnit = units > 0 ? hud.width / units : 0;
  z.banner = Rect::MinMax(z.view.x, z.view.y, z.view.xMax(), z.view.y + kBannerReference * perUnit);
  z.covers.push_back({"the banner", z.banner});
  // The card as the victory popup lays it out: low, or as far from the top edge.
  z.cardBottom = rectOf("UI/PopupVictory/Card");
  z.cardTop = z.cardBottom;
  z.cardTop.y = z.view.yMax() - (z.cardBottom.y - z.view.y) - z.cardBottom.height;
  return z;
}

namespace {

std::vector<Fault> Faults(const ScreenZones& zones, const std::string& level, GameObject& root,
                          const Value& solution, const Value& wrong) {
  using L = LevelLayout;
  std::vector<Fault> out;
  const std::string at = level + " at " + zones.size + ": ";
  // `where`: the object the fault is about, or the step naming a point.
  const GameObject* whereObject = nullptr;
  std::string whereStep;
  auto fail = [&](const std::string& what, const Rect& r, const std::string& why) {
    out.push_back({at + what + " " + L::Describe(r) + " " + why, whereObject, whereStep});
  };
  // Above the banner, inside the view.
  const Rect field =
      Rect::MinMax(zones.view.x, zones.banner.yMax(), zones.view.xMax(), zones.view.yMax());
  std::set<std::string> reported;
  // `onScreen`: a finger must reach all of it (a wall or a tree may run off the edge).
  auto needed = [&](const Target& t, bool onScreen = true) {
    if (!reported.insert(t.name).second) return;
    whereObject = t.object;
    whereStep = t.step;
    for (const auto& [name, cover] : zones.covers)
      if (Covers(cover, t.rect))
        fail(t.name, t.rect, "lies under " + name + " " + L::Describe(cover));
    if (onScreen && !Inside(zones.view, t.rect))
      fail(t.name, t.rect, "is off the screen " + L::Describe(zones.view));
  };

  // Whatever can be touched, and every picture of a thing (emoji art: the
  // shapes are backgrounds and ground), as the level starts.
  root.transform()->VisitDepthFirst([&](Transform* tr) {
    GameObject* g = tr->gameObject();
    if (!g->activeSelf()) return false;
    auto* sprite = g->GetComponent<SpriteRenderer>();
    const bool prop = sprite && sprite->enabled() && sprite->spriteSource().rfind("emoji:", 0) == 0;
    const bool touched = g->GetComponent<Button2D>() || g->GetComponent<DragDrop>() ||
                         g->GetComponent<Evidence>() || g->GetComponent<ScratchSurface>() ||
                         g->GetComponent<Collider2D>();
    if (g != &root && (prop || touched)) {
      Rect r = OwnBounds(g);
      // A wall may run off the edge, a big cover may lie partly under the
      // HUD: what shows of it is rubbed away.
      const bool reach = touched && !g->CompareTag("Wall") && !g->GetComponent<ScratchSurface>();
      if (!Empty(r) && !BigCover(g))
        needed(Target{"\"" + PathIn(root, tr) + "\"", g, r, {}}, reach);
    }
    return true;
  });

  Level* lv = root.GetComponent<Level>();
  auto* magnifier = dynamic_cast<LevelMagnifier*>(lv);
  bool glassChecked = false;
  for (const Value* steps : {&solution, &wrong}) {
    if (!steps->IsArray()) continue;
    const std::string list = steps == &solution ? "/solution/" : "/wrong/";
    for (size_t i = 0; i < steps->size(); ++i) {
      const Value& s = (*steps)[i];
      if (!s.IsObject()) continue;
      const std::string step = list + std::to_string(i);
      auto resolve = [&](const Value& v, Target& out) {
        if (!Resolve(root, v, out)) return false;
        out.step = step;
        return true;
      };
      Target t;
      for (const char* verb : {"tap", "scratch", "open", "glass"})
        if (const Value* v = s.Find(verb); v && resolve(*v, t)) {
          if (std::string(verb) == "scratch") {
            if (!BigCover(t.object)) needed(t, false);  // what shows of a cover is rubbed away
            continue;
          }
          needed(t);
          if (std::string(verb) == "glass" && magnifier && magnifier->glass &&
              magnifier->magnifier) {
            // The whole glass, handle too, with its lens resting on the target.
            Rect whole = TreeBounds(magnifier->glass->gameObject());
            Vec3 lens = magnifier->magnifier->position();
            Rect there = Moved(whole, t.rect.center() - Vec2(lens.x, lens.y));
            whereObject = magnifier->glass->gameObject();
            whereStep = step;
            if (!glassChecked && !Inside(field, whole))
              fail("the magnifier", whole, "starts off the screen or under the banner");
            // The lens looks as soon as the glass rests: starting on a target
            // finds it before the player has moved anything.
            if (!glassChecked)
              for (const MainItem& item : magnifier->listTarget) {
                Transform* target = item.transform.get();
                if (!target) continue;
                const auto& parts = target->gameObject()->components();
                if (std::any_of(parts.begin(), parts.end(), [&](const auto& c) {
                      auto* col = dynamic_cast<const Collider2D*>(c.get());
                      return col && col->OverlapPoint(Vec2(lens.x, lens.y));
                    }))
                  fail("the magnifier", whole,
                       "starts with its lens on \"" + PathIn(root, target) +
                           "\": the level solves itself");
              }
            glassChecked = true;
            if (!Inside(field, there))
              fail("the magnifier", there,
                   "over " + t.name + " leaves the screen or goes under the banner");
          }
        }
      if (const Value* v = s.Find("drag"); v && resolve(*v, t)) {
        needed(t);
        Target to;
        if (const Value* dest = s.Find("to"); dest && resolve(*dest, to)) {
          if (to.object) needed(to);
          whereObject = t.object;
          whereStep = step;
          // The item's rectangle at both ends: the field is convex, so the
          // whole straight path lies in it when both ends do.
          Rect end = Moved(t.rect, to.rect.center() - t.rect.center());
          for (const Rect& r : {t.rect, end})
            if (!Inside(field, r))
              fail(t.name, r,
                   "dragged to " + to.name + " leaves the screen or goes under the banner");
        }
      }
      if (const Value* v = s.Find("draw"); v && v->IsArray())
        for (size_t k = 0; k < v->size(); ++k)
          if (resolve((*v)[k], t)) {
            t.name = "the line's " + t.name;
            needed(t);
          }
    }
  }
  if (lv && lv->tick) {
    Target t{
        "the tick \"" + lv->tick->name() + "\"", lv->tick.get(), OwnBounds(lv->tick.get()), {}};
    needed(t);
  }
  return out;
}

}  // namespace

std::vector<std::string> LevelLayout::Check(const ScreenZones& zones, const std::string& level,
                                            GameObject& root, const Value& solution,
                                            const Value& wrong) {
  std::vector<std::string> out;
  for (Fault& f : Faults(zones, level, root, solution, wrong)) out.push_back(std::move(f.line));
  return out;
}

void LevelLayout::Report(const std::vector<ScreenZones>& screens, GameObject& root,
                         const std::string& stage, const std::string& file,
                         ContentValidator::Problems& out) {
  const PieceData* data = root.GetComponent<PieceData>();
  if (!data) return;
  for (const ScreenZones& zones : screens) {
    if (!zones.measured()) continue;
    for (const Fault& f : Faults(zones, stage, root, data->solution(), data->wrong())) {
      // The file names the level already: "at 540x960: ..." after the pointer.
      std::string problem =
          f.line.rfind(stage + " ", 0) == 0 ? f.line.substr(stage.size() + 1) : f.line;
      std::string pointer =
          f.object && f.object != &root ? ContentValidator::PointerOf(*f.object, root) : f.step;
      out.push_back({file, pointer, problem});
    }
  }
}

void LevelLayout::AddToValidator(std::vector<ScreenZones> screens) {
  ContentValidator::AddPieceCheck(
      [screens = std::move(screens)](GameObject& root, const std::string& stage,
                                     const std::string& file, ContentValidator::Problems& out) {
        Report(screens, root, stage, file, out);
      });
}

LevelLayout::VictoryRun LevelLayout::PlayEveryVictory(Scene& scene, const ScreenZones& zones) {
  VictoryRun run;
  auto* bot = scene.CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
  bot->report = [](const std::string&) {};
  auto frame = [&] {
    scene.manualClock()->Advance(1.f / 60.f);
    scene.Frame();
  };
  auto look = [&](const std::string& stage) {
    run.won.insert(stage);
    Level* level = nullptr;
    for (Level* l : scene.FindObjectsOfType<Level>())
      if (!l->IsDestroyed()) level = l;
    auto* popup = scene.FindObjectOfType<UIPopupVictory>();
    PieceData* data = level ? level->GetComponent<PieceData>() : nullptr;
    if (!data || !popup || !popup->card) {
      run.unseen.push_back(stage);
      return;
    }
    Rect card = PixelsToWorld(popup->card->worldRect());
    for (std::string& f : CheckVictory(zones, stage, *level->gameObject(), data->solution(), card))
      run.faults.push_back({stage, std::move(f)});
  };
  bot->onMoment = [&](const std::string& stage, const std::string& moment) {
    if (moment == "victory") look(stage);
  };
  for (int f = 0; f < 60 * 60 * 60 && !bot->finished(); ++f) {
    Resources::WaitIdle();
    frame();
  }
  run.finished = bot->finished();
  run.failures = bot->failures();
  if (!run.finished) return run;
  // The bot leaves the last stage's card up: looked at once it has come down.
  auto* popup = scene.FindObjectOfType<UIPopupVictory>();
  for (int f = 0; f < 600 && popup && !(popup->IsUp() && popup->cardSettled()); ++f) frame();
  run.lastCardDown = popup && popup->IsUp() && popup->cardSettled() && !bot->results().empty();
  if (run.lastCardDown) look(bot->results().back().name);
  return run;
}

std::vector<std::pair<int, int>> LevelLayout::Phones() { return {{540, 960}, {540, 1170}}; }

std::vector<std::string> LevelLayout::CheckVictory(const ScreenZones& zones,
                                                   const std::string& level, GameObject& root,
                                                   const Value& solution, const Rect& card) {
  std::vector<std::string> out;
  std::set<std::string> done;
  const float backdrop = zones.view.width * zones.view.height / 2;
  auto check = [&](const std::string& name, GameObject* g, bool tree) {
    if (!g || !Shown(g, root) || !done.insert(name).second) return;
    Rect r;
    g->transform()->VisitDepthFirst([&](Transform* t) {
      if (!t->gameObject()->activeSelf()) return false;
      if (auto* sr = t->GetComponent<SpriteRenderer>(); sr && sr->enabled()) {
        Vec2 lo, hi;
        sr->WorldBounds(lo, hi);
        r = Union(r, Rect::MinMax(lo.x, lo.y, hi.x, hi.y));
      }
      return tree;
    });
    if (Empty(r) || r.width * r.height > backdrop) return;
    if (Covers(card, r))
      out.push_back(level + " at " + zones.size + ": " + name + " " + Describe(r) +
                    " is covered by the victory card " + Describe(card) +
                    " (the card keeps clear of the level's showArt and tick)");
  };
  Level* lv = root.GetComponent<Level>();
  auto* option = dynamic_cast<LevelCreativeOne*>(lv);
  // What the solution touched, where the win left it (an option's button is
  // not its answer: the scene's reaction is).
  if (solution.IsArray() && !option)
    for (size_t i = 0; i < solution.size(); ++i)
      for (const char* verb : {"tap", "drag", "to"})
        if (const Value* v = solution[i].Find(verb); v && v->IsString()) {
          std::string path = v->AsString();
          if (Transform* t = root.transform()->Find(path))
            check("\"" + path + "\"", t->gameObject(), false);
        }
  // Where a line level's line ends (its runner comes to rest there).
  root.transform()->VisitDepthFirst([&](Transform* t) {
    GameObject* g = t->gameObject();
    if (g->CompareTag("Hint") && g->GetComponent<Collider2D>())
      check("the line's end \"" + PathIn(root, t) + "\"", g, true);
    return true;
  });
  if (lv) {
    for (const auto& art : lv->showArt)
      if (art && art->enabled())
        check("the answer art \"" + PathIn(root, art->transform()) + "\"", art->gameObject(),
              false);
    if (lv->tick) check("the tick", lv->tick.get(), false);
  }
  if (option)
    for (const WinLoseAnim& w : option->optionAnimWin)
      if (w.isShow && w.anim)
        check("\"" + PathIn(root, w.anim->transform()) + "\"", w.anim->gameObject(), true);
  return out;
}

}  // namespace hs
