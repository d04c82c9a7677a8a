/*
 * Checks a content folder by building its pieces and inspecting the built objects, appending each
 * finding to a caller's list instead of stopping the run. CheckAll goes from scenes and settings
 * to the stage catalog, and the stage names gathered there decide which pieces and texts are
 * looked at next. Loading passes through Clean, which merges loader errors with captured warnings;
 * CheckPiece then examines the built tree, and PieceReport turns an object into its JSON pointer.
 * The list of added piece checks and the text table are shared by the whole program, so CheckAll
 * resets the table when it has finished with the texts.
 */
#include "game/content/ContentValidator.h"

#include <cmath>
#include <set>
#include <sstream>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PieceData.h"
#include "engine/assets/PieceTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Localization.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorArt.h"
#include "engine/scratch/ScratchSurface.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/data/DataManager.h"
#include "game/level/Button2D.h"
#include "game/level/DragDrop.h"
#include "game/level/Evidence.h"
#include "game/level/Level.h"
#include "game/level/LevelCheck.h"
#include "game/level/LevelKind.h"

namespace hs {
namespace {

// The portrait view (camera size 5 on 9:16) and what a finger needs.
constexpr float kHalfWidth = 2.8f;  // 10 * 9 / 16 / 2, rounded down
constexpr float kPlayTop = 3.2f;    // the question panel starts above
constexpr float kBottom = -4.95f;
constexpr float kMinTarget = 0.89f;  // world units: ~90 px on a 1080 x 1920 screen
constexpr size_t kMaxQuestion = 60;  // English characters

std::vector<GameObject*> Objects(GameObject* root) {
  std::vector<GameObject*> out;
  root->transform()->VisitDepthFirst([&](Transform* t) {
    out.push_back(t->gameObject());
    return true;
  });
  return out;
}

std::string Quoted(const GameObject* g) { return LevelCheck::Quoted(g); }

// The problems of one piece, each at the object it is about.
struct PieceReport {
  // These are borrowed references, so a report must not outlive the piece, the file name or the
  // problem list it was made from.
  GameObject& root;
  const std::string& file;
  ContentValidator::Problems& out;
  // Without an object the pointer stays empty, which Line() prints as a problem of the whole file.
  // The root gives an empty pointer too.
  void Add(const std::string& problem, const GameObject* at = nullptr) {
    out.push_back({file, at ? ContentValidator::PointerOf(*at, root) : std::string(), problem});
  }
};

// A control a finger must hit: big enough and on the visible play field.
void ExpectTouchable(PieceReport& r, const GameObject* g, const std::string& what) {
  const Collider2D* c = g->GetComponent<Collider2D>();
  if (!c) {
    r.Add(what + ": " + Quoted(g) + " needs a collider to be touched", g);
    // Without a collider there are no bounds, so neither the size nor the position can be judged.
    return;
  }
  Vec2 lo, hi;
  c->Bounds(lo, hi);
  float w = hi.x - lo.x, h = hi.y - lo.y;
  Vec2 mid{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f};
  std::ostringstream s;
  // The shorter side decides: a 3 x 0.5 strip is reported although it is long. The position is
  // tested as well, so one control can give two problems.
  if (std::min(w, h) < kMinTarget) {
    s << what << ": " << Quoted(g) << " is a " << w << " x " << h << " target (at least "
      << kMinTarget << ")";
    r.Add(s.str(), g);
    // The stream is used again for the position message, which would otherwise begin with the size
    // text.
    s.str("");
  }
  // Only the centre is tested, so a control may hang over an edge. With a half width of 2.8, a
  // centre at x = 2.7 passes and one at 2.9 is reported. A NaN centre fails the comparisons and is
  // reported too.
  if (!(std::fabs(mid.x) <= kHalfWidth && mid.y <= kPlayTop && mid.y >= kBottom)) {
    s << what << ": " << Quoted(g) << " at (" << mid.x << ", " << mid.y
      << ") is off the play field or under the question";
    r.Add(s.str(), g);
  }
}

// The hint numbers a level can send (HintTextContent), which pick its hint
// texts: 0, and those its kind names.
std::set<int> HintNumbers(const Level& level) {
  // A set, because a kind may name a number twice or name 0 itself. A level that no kind takes
  // still has hint 0.
  std::set<int> n{0};
  if (const LevelKind* kind = LevelKinds::Shipped().Of(level); kind && kind->hintNumbers)
    for (int i : kind->hintNumbers(level)) n.insert(i);
  return n;
}

// Hint 0 has no suffix and the others count from two: for stage "Level_3", 0 gives "Hint_Level_3"
// and 1 gives "Hint_Level_3_2".
std::string HintKey(const std::string& stage, int n) {
  return n == 0 ? "Hint_" + stage : "Hint_" + stage + "_" + std::to_string(n + 1);
}

// The text keys a stage shows: its question, its win line and its hints.
std::vector<std::string> StageKeys(const std::string& stage) {
  // The piece has to be built to learn its extra hints. If it does not load or has no Level, the
  // question, win line and plain hint are still returned, so those texts are checked regardless.
  std::vector<std::string> keys{"Text_" + stage, "Win_" + stage};
  if (auto t = SceneLoader::LoadTemplate(AssetStore::PathOf("Level/" + stage)))
    if (Level* level = t->root()->GetComponent<Level>())
      for (int n : HintNumbers(*level))
        if (n != 0) keys.push_back(HintKey(stage, n));
  keys.push_back(HintKey(stage, 0));
  return keys;
}

}  // namespace

std::string ContentProblem::Line() const {
  return pointer.empty() ? file + ": " + problem : file + ":" + pointer + ": " + problem;
}

ContentProblem ContentValidator::FromLoaderError(const std::string& error) {
  // "<file>: <pointer>: <problem>"; the pointer is empty or starts with '/'.
  size_t a = error.find(": ");
  // With no separator nothing can be split off, so the whole message becomes the problem and the
  // file stays empty.
  if (a == std::string::npos) return {"", "", error};
  ContentProblem p{error.substr(0, a), "", error.substr(a + 2)};
  // The JSON library's own tag ("[json.exception.parse_error.101] ") says
  // nothing the words after it do not.
  if (size_t tag = p.problem.find("[json.exception."); tag != std::string::npos)
    if (size_t close = p.problem.find("] ", tag); close != std::string::npos)
      p.problem.erase(tag, close + 2 - tag);
  // A leading slash is the sign of a pointer. The library tag is cut out before this test, since a
  // tag at the front would hide the slash.
  if (p.problem.empty() || p.problem[0] != '/') return p;
  size_t b = p.problem.find(": ");
  // A slash with no second separator is part of the wording, so the text stays whole.
  if (b == std::string::npos) return p;
  // The pointer is copied out before the next line overwrites the string it comes from.
  // "/children/2: bad value" becomes "/children/2" and "bad value".
  p.pointer = p.problem.substr(0, b);
  p.problem = p.problem.substr(b + 2);
  return p;
}

// Climbs from the object to the root, putting each step in front: the second child of the root's
// third child gives "/children/2/children/1". An object outside the root's tree ends at its own
// topmost parent.
std::string ContentValidator::PointerOf(const GameObject& object, const GameObject& root) {
  std::string pointer;
  for (const Transform* t = object.transform(); t && t != root.transform(); t = t->parent())
    pointer = "/children/" + std::to_string(t->GetSiblingIndex()) + pointer;
  return pointer;
}

namespace {
// The loader's errors and the warnings logged while it ran, as problems.
std::unique_ptr<PieceTemplate> Clean(
    const std::string& path, ContentValidator::Problems& out,
    const std::function<std::unique_ptr<PieceTemplate>(SceneLoader::Errors*)>& load) {
  // The capture has to exist before the load runs, or the warnings logged by the build would be
  // missed.
  LogCapture log;
  SceneLoader::Errors errors;
  auto t = load(&errors);
  for (const auto& e : errors) out.push_back(ContentValidator::FromLoaderError(e));
  for (const auto& e : log.Entries()) {
    if (e.level == LogLevel::Info) continue;
    // A built piece's missing pictures are CheckPiece's, at their objects.
    if (t && e.message.rfind("Sprite \"image:", 0) == 0 &&
        e.message.find(": no file ") != std::string::npos)
      continue;
    // The loader's own errors are in `errors` already.
    bool known = false;
    // A substring match, because the logged line may wrap the error in other words. Without it one
    // fault would be listed twice.
    for (const auto& err : errors) known = known || e.message.find(err) != std::string::npos;
    if (!known) out.push_back({path, "", e.message});
  }
  // A null result thus comes with at least one problem, even when the loader gave no reason.
  if (!t && errors.empty()) out.push_back({path, "", "does not load"});
  return t;
}
}  // namespace

// The lambda captures by reference, which holds because Clean calls it before returning and does
// not keep it.
std::unique_ptr<PieceTemplate> ContentValidator::LoadClean(const std::string& path, Problems& out) {
  return Clean(path, out,
               [&](SceneLoader::Errors* e) { return SceneLoader::LoadTemplate(path, e); });
}

std::unique_ptr<PieceTemplate> ContentValidator::BuildClean(const std::string& text,
                                                            const std::string& path,
                                                            Problems& out) {
  return Clean(path, out,
               [&](SceneLoader::Errors* e) { return SceneLoader::BuildText(text, path, e); });
}

std::string ContentValidator::CheckPiece(GameObject& root, const std::string& stage,
                                         const std::string& file, Problems& out) {
  return CheckPiece(root, stage, file, out, LevelKinds::Shipped());
}

// The order matters: the early returns guarantee a Level and a non-empty solution array for
// everything after them. The returned name is also empty when the solution is missing or no kind
// takes the level, so an empty result does not by itself mean there is no Level.
std::string ContentValidator::CheckPiece(GameObject& root, const std::string& stage,
                                         const std::string& file, Problems& out,
                                         const LevelKinds& kinds) {
  PieceReport r{root, file, out};
  if (root.name() != stage) r.Add("the root is named \"" + root.name() + "\", not after the stage");
  Level* level = root.GetComponent<Level>();
  if (!level) {
    r.Add("the root carries no Level");
    // The remaining checks read the Level, so this one problem ends the run for the piece.
    return "";
  }
  if (!level->tick) r.Add("no tick shows the win");

  PieceData* data = root.GetComponent<PieceData>();
  if (!data || !data->solution().IsArray() || data->solution().size() == 0) {
    out.push_back({file, "/solution", "no \"solution\""});
    // The added checks are skipped on this path as well; they run only on a piece that gets past
    // this point.
    return "";
  }
  // The steps the bot performs, each of a verb the kind is played with.
  const LevelKind* kind = kinds.Of(*level);
  // The kind may still be null here; that is reported further down, after the checks that can do
  // without one.
  for (const auto& p : AutoPlayer::CheckSteps(data->solution(), root, kind))
    out.push_back({file, "/solution", p});
  for (const auto& p : AutoPlayer::CheckSteps(data->wrong(), root, kind))
    out.push_back({file, "/wrong", p});

  const std::vector<GameObject*> all = Objects(&root);
  // Pictures: a source the sprite cache can make, a file that is there.
  for (GameObject* g : all)
    if (auto* sr = g->GetComponent<SpriteRenderer>(); sr && !sr->spriteSource().empty()) {
      // The form of the source is tested first, so a malformed one gives a single problem and no
      // file lookup. For "image:cat.png" the six characters of the prefix are dropped and
      // "cat.png" is resolved.
      const std::string& source = sr->spriteSource();
      std::string why;
      if (!SpriteCache::IsValidSource(source, &why))
        r.Add(why, g);
      else if (source.rfind("image:", 0) == 0 && Resources::Resolve(source.substr(6)).empty())
        r.Add("no picture " + source.substr(6) + " for the sprite \"" + source + "\"", g);
    }

  // Answer controls: wired, and big enough for a finger.
  for (GameObject* g : all) {
    if (auto* b = g->GetComponent<Button2D>()) {
      // A button that some Evidence uses as its bgFade is exempt from both the action and the size
      // test. The link is held by the Evidence, so the whole tree is searched for one pointing
      // back at this button.
      bool isBackground = false;
      for (GameObject* e : all)
        if (auto* ev = e->GetComponent<Evidence>(); ev && ev->bgFade.get() == b)
          isBackground = true;
      if (!isBackground) {
        if (b->action.empty()) r.Add(Quoted(g) + " does nothing when tapped", g);
        ExpectTouchable(r, g, "button");
      }
    }
    // An object with several of these components is measured once for each, and the message says
    // in which role it failed.
    if (g->GetComponent<DragDrop>()) ExpectTouchable(r, g, "draggable");
    if (g->GetComponent<Evidence>()) ExpectTouchable(r, g, "evidence");
  }

  // What the level will look for: the answer animations its result display
  // plays, then the kind's own checks.
  LevelCheck check(root,
                   [&r](const std::string& problem, const GameObject* at) { r.Add(problem, at); });
  for (const auto& a : level->showAnim) {
    if (!a) r.Add("an empty showAnim entry");
    check.ExpectClip(a.get(), "3", "showAnim");
    // Clip "2" is demanded only of levels that say they play the answer animation; "3" is expected
    // of them all.
    if (level->PlaysAnswerAnimation()) check.ExpectClip(a.get(), "2", "showAnim");
  }
  if (!kind) {
    // Several kinds may take the same component. The set lets each name into the message once: A,
    // A, B reads "A, B".
    std::set<std::string> components;
    std::string known;
    for (const LevelKind& k : kinds.list())
      if (components.insert(k.component).second) known += (known.empty() ? "" : ", ") + k.component;
    r.Add("no level kind takes a " + std::string(level->TypeName()) + " root (" + known + ")");
  } else if (kind->check) {
    kind->check(*level, check);
  }
  if (data->wrong().size() == 0)
    out.push_back({file, "/wrong", "a trick level lists its tempting wrong answers"});
  // Added checks run last and write straight to the list, so they must fill in the file and
  // pointer themselves.
  for (const PieceCheck& check : Extra()) check(root, stage, file, out);
  return kind ? kind->name : std::string();
}

void ContentValidator::CheckTexts(const std::vector<std::string>& stages, Problems& out) {
  const std::string file = "Localization.csv";
  LogCapture log;
  if (!Localization::Read("Localization")) {
    out.push_back({file, "", "the text table cannot be read"});
    return;
  }
  // The log is read here, before StageKeys builds any pieces, so warnings from those builds are
  // not blamed on the text table.
  for (const auto& e : log.Entries())
    if (e.level != LogLevel::Info) out.push_back({file, "", e.message});
  const auto& languages = Localization::Languages();
  if (languages.empty() || languages[0] != "English")
    out.push_back({file, "", "the first language column is not English"});
  for (const std::string& lang : languages) {
    // Each language name doubles as a key, looked up in its own column.
    auto name = Localization::Get(lang, lang);
    if (!name || name->empty())
      out.push_back({file, "/" + lang, "the language's own name, key \"" + lang + "\", is empty"});
  }
  for (const std::string& stage : stages) {
    for (const std::string& key : StageKeys(stage))
      for (const std::string& lang : languages) {
        auto text = Localization::Get(key, lang);
        if (!text || text->empty())
          out.push_back({file, "/" + key + "/" + lang, key + " has no " + lang + " text"});
      }
    // A missing question was reported by the loop above, so only the length is left to test.
    // size() counts bytes, so a typographic quote in UTF-8 weighs three.
    if (auto q = Localization::Get("Text_" + stage, "English"); q && q->size() > kMaxQuestion)
      out.push_back(
          {file, "/Text_" + stage + "/English", "the question is long for two lines: " + *q});
  }
  // These keys belong to no stage, so they are checked once, outside the stage loop.
  for (const std::string& lang : languages) {
    auto text = Localization::Get("EndCard", lang);
    if (!text || text->empty())
      out.push_back({file, "/EndCard/" + lang, "EndCard has no " + lang + " text"});
  }
}

std::set<std::string> ContentValidator::EmojiOf(GameObject& root) {
  std::set<std::string> out;
  for (GameObject* g : Objects(&root)) {
    std::string source;
    if (auto* r = g->GetComponent<SpriteRenderer>()) source = r->spriteSource();
    // An object without a SpriteRenderer leaves the source empty, which fails the prefix test. A
    // scratch cover on the same object is looked at separately.
    if (source.rfind("emoji:", 0) == 0) out.insert(source.substr(6));
    if (auto* s = g->GetComponent<ScratchSurface>())
      if (s->spriteSource().rfind("emoji:", 0) == 0) out.insert(s->spriteSource().substr(6));
  }
  return out;
}

void ContentValidator::CheckSettings(Problems& out) {
  auto text = Resources::LoadText("settings.json");
  if (!text) return;  // the game runs on its defaults without one
  std::string why;
  if (!SceneLoader::ParseQuiet(*text, "settings.json", &why)) out.push_back(FromLoaderError(why));
}

ContentValidator::Problems ContentValidator::CheckAll() {
  Problems out;
  std::set<std::string> emoji;
  // Every scene is loaded for its problems, but only the emoji of "Game" join the art check.
  for (const std::string& name : Resources::List("scenes"))
    if (auto t = LoadClean("scenes/" + name + ".json", out); t && name == "Game")
      emoji.merge(EmojiOf(*t->root()));
  CheckSettings(out);

  std::string why;
  auto catalog = DataManager::LoadCatalog(&why);
  if (!catalog) {
    out.push_back({"stages.json", "", why});
    // Without the catalog there are no stage names, so pieces, texts and emoji art cannot be
    // checked.
    return out;
  }
  std::vector<std::string> stages;
  std::set<std::string> names, ids;
  for (size_t i = 0; i < catalog->list.size(); ++i) {
    const auto& s = catalog->list[i];
    const std::string at = "/list/" + std::to_string(i);
    if (!s) {
      out.push_back({"stages.json", at, "an empty stage"});
      continue;
    }
    // The position in the list is the reference: the entry at 4 must carry index 4 and level 5.
    if (s->index != static_cast<int>(i))
      out.push_back({"stages.json", at + "/index", "index " + std::to_string(s->index)});
    if (s->level != static_cast<int>(i) + 1)
      out.push_back({"stages.json", at + "/level", "level " + std::to_string(s->level)});
    if (!names.insert(s->name).second)
      out.push_back({"stages.json", at + "/name", "stage name " + s->name + " used twice"});
    if (!ids.insert(s->id).second)
      out.push_back({"stages.json", at + "/id", "stage id " + s->id + " used twice"});
    const std::string file = AssetStore::PathOf("Level/" + s->name);
    if (Resources::Resolve(file).empty()) {
      out.push_back({"stages.json", at + "/name", "no piece " + file});
      continue;
    }
    // Added before the piece is loaded, so a stage whose piece is broken still has its texts
    // checked. One without a piece file never gets here.
    stages.push_back(s->name);
    if (auto t = LoadClean(file, out)) {
      CheckPiece(*t->root(), s->name, file, out);
      emoji.merge(EmojiOf(*t->root()));
    }
  }
  if (!catalog->list.empty() && catalog->list.front() && !catalog->list.front()->isUnlocked)
    out.push_back({"stages.json", "/list/0", "the first stage is not open on a fresh save"});
  CheckTexts(stages, out);
  // Without its SVG an emoji falls back to the font's small bitmap, blurry when drawn big.
  for (const std::string& e : emoji)
    if (VectorArt::EmojiFile(e).empty())
      out.push_back({"art/emoji/" + VectorArt::EmojiFileName(e), "", "no art for " + e});
  Localization::Reset();
  return out;
}

void ContentValidator::AddPieceCheck(PieceCheck check) { Extra().push_back(std::move(check)); }

// A function-local static is built on first use, so checks may be added during static
// initialisation. Nothing removes or merges entries: a check added twice runs twice. A check must
// not add another while it runs, since CheckPiece is then iterating this vector.
std::vector<ContentValidator::PieceCheck>& ContentValidator::Extra() {
  static std::vector<PieceCheck> checks;
  return checks;
}

}  // namespace hs
