// The content validator: every scene and level piece loads cleanly, every
// reference and binding resolves, every stage has its texts in every
// language, and every piece is playable as written (steps the bot can
// perform, answer controls wired, clips the level will ask for, touch targets
// a finger can hit on a portrait screen). Playing the solutions is the
// "autoplay" test's part.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PieceData.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/VectorArt.h"
#include "engine/scratch/ScratchSurface.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/content/ContentValidator.h"
#include "game/content/LevelLayout.h"
#include "game/data/DataManager.h"
#include "game/data/ThumbnailManager.h"
#include "game/level/Button2D.h"
#include "game/level/DragDrop.h"
#include "game/level/EffectManager.h"
#include "game/level/Evidence.h"
#include "game/level/GameCoreManager.h"
#include "game/level/Level.h"
#include "game/level/LevelCheck.h"
#include "game/level/LevelCreativeOne.h"
#include "game/level/LevelDrag.h"
#include "game/level/LevelErase.h"
#include "game/level/LevelFind.h"
#include "game/level/LevelKind.h"
#include "game/level/LevelMagnifier.h"
#include "game/level/LevelManager.h"
#include "game/level/LineRule.h"
#include "game/level/ShapeDetect.h"
#include "game/level/StepVerb.h"
#include "game/screens/GameUIManager.h"
#include "game/screens/LanguageObj.h"
#include "game/screens/LocalizationSetup.h"
#include "game/screens/UIDailyReward.h"
#include "game/screens/UIIngame.h"
#include "game/screens/UIListLevel.h"
#include "game/screens/UIListLevelMap.h"
#include "game/screens/UIPopupHint.h"
#include "game/screens/UIPopupInternet.h"
#include "game/screens/UIPopupLanguage.h"
#include "game/screens/UIPopupRate.h"
#include "game/screens/UIPopupVictory.h"
#include "game/screens/UISetting.h"
#include "game/screens/UISplash.h"
#include "game/services/InAppReviewClient.h"
#include "game/ui/UIAnimation.h"
#include "tests/support/GameContent.h"

namespace hs {
namespace {

struct Stage {
  std::string name;
  std::unique_ptr<PieceTemplate> piece;
};

// Localization is global, so it is reset on both sides of a test: a table read by one test must
// not make the next one pass. Tests that look up texts therefore read the table themselves. The
// helpers are public because LevelLayoutTest, which does not derive from this class, calls
// StageNames.
class ContentValidatorTest : public test::HeadlessWorld {
 protected:
  void SetUp() override {
    test::GameContent::Use();
    Localization::Reset();
  }
  void TearDown() override { Localization::Reset(); }

 public:
  // Without a catalog the list is empty and a loop over it checks nothing, so the tests built on
  // it rely on StageCatalogListsPlayablePieces to fail in that case. A null entry keeps its place
  // as an empty name.
  static std::vector<std::string> StageNames() {
    std::vector<std::string> names;
    if (auto catalog = DataManager::LoadCatalog())
      for (const auto& s : catalog->list) names.push_back(s ? s->name : "");
    return names;
  }
  // Loads a file as a template; the loader's errors and any warning logged
  // meanwhile are failures of that file.
  std::unique_ptr<PieceTemplate> LoadClean(const std::string& path) {
    // The log is cleared first so that what is read back below belongs to this file alone. On a
    // failed load the failure is already recorded when null is returned; a caller that uses the
    // result only has to check it and stop.
    log().Clear();
    SceneLoader::Errors errors;
    auto t = SceneLoader::LoadTemplate(path, &errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
    for (const auto& e : log().Entries())
      if (e.level != LogLevel::Info) ADD_FAILURE() << path << ": " << e.message;
    EXPECT_TRUE(t) << path << " does not load";
    return t;
  }
};

// Every object below `root`, the root included.
std::vector<GameObject*> Objects(GameObject* root) {
  std::vector<GameObject*> out;
  root->transform()->VisitDepthFirst([&](Transform* t) {
    out.push_back(t->gameObject());
    return true;
  });
  return out;
}

TEST_F(ContentValidatorTest, EverySceneLoads) {
  auto scenes = Resources::List("scenes");
  // An empty listing, say from a wrong content path, would leave the loop nothing to do and pass,
  // so it is made a failure.
  ASSERT_FALSE(scenes.empty());
  for (const std::string& name : scenes) {
    SCOPED_TRACE("scenes/" + name);
    LoadClean("scenes/" + name + ".json");
  }
}

TEST_F(ContentValidatorTest, GameSceneHasTheLevelPlayManagers) {
  auto t = LoadClean("scenes/Game.json");
  ASSERT_TRUE(t);
  GameObject* root = t->root();
  // Records a missing component as a failure and hands the pointer back, so the same call guards
  // the block of checks that follows. One missing manager then does not hide the problems of the
  // others.
  auto one = [&](auto* c, const char* type) {
    EXPECT_TRUE(c) << "Game.json has no " << type;
    return c;
  };
  // The tag and the Camera have to sit on the same object; a tagged object without a camera does
  // not count.
  bool mainCamera = false;
  for (GameObject* g : Objects(root))
    mainCamera = mainCamera || (g->CompareTag("MainCamera") && g->GetComponent<Camera>());
  EXPECT_TRUE(mainCamera) << "a Camera tagged MainCamera";
  if (auto* m = one(root->GetComponentInChildren<LevelManager>(true), "LevelManager")) {
    EXPECT_TRUE(m->levelTransform);
    EXPECT_TRUE(m->WrongEffect);
    if (m->WrongEffect) {
      EXPECT_FALSE(m->WrongEffect->activeSelf()) << "WrongEffect starts hidden";
    }
  }
  if (auto* c = one(root->GetComponentInChildren<GameCoreManager>(true), "GameCoreManager")) {
    // Fatal, unlike its neighbours, because the next line goes through the pointer. It ends the
    // whole test, so the panels further down are not looked at in that run.
    ASSERT_TRUE(c->maskCollider);
    EXPECT_TRUE(c->maskCollider->GetComponent<Collider2D>()) << "the mask is a collider";
  }
  if (auto* s = one(root->GetComponentInChildren<ShapeDetect>(true), "ShapeDetect")) {
    EXPECT_TRUE(s->lineTemplate);
    EXPECT_TRUE(s->pencil);
  }
  if (auto* e = one(root->GetComponentInChildren<EffectManager>(true), "EffectManager")) {
    EXPECT_TRUE(e->efxWin);
  }
  one(root->GetComponentInChildren<DataManager>(true), "DataManager");
  one(root->GetComponentInChildren<LocalizationSetup>(true), "LocalizationSetup");
  if (auto* h = one(root->GetComponentInChildren<UIIngame>(true), "UIIngame")) {
    EXPECT_TRUE(h->txtCurrentLevel && h->txtQuestion && h->txtBrainPoint && h->braintGroup);
    EXPECT_TRUE(h->btnNext && h->btnHint && h->btnAddBrain && h->btnHintNotBrain && h->btnSetting);
  }
  if (auto* f = one(root->GetComponentInChildren<GameUIManager>(true), "GameUIManager")) {
    EXPECT_TRUE(f->UISplash && f->UIPopupVictory && f->UIPopupHint && f->UISetting &&
                f->UIPopupLanguage && f->UIPopupRate && f->UIPopupInternet && f->UIDailyReward &&
                f->UIListLevel)
        << "the screen flow reaches every panel";
  }
  if (auto* d = one(root->GetComponentInChildren<UIDailyReward>(true), "UIDailyReward")) {
    EXPECT_TRUE(d->bg && d->panel && d->receiveRewardBtn && d->receiveRewardByAdsBtn &&
                d->totalBrainTxt);
    // The three lists run in parallel, one entry for each of the seven days. The last check below
    // compares the default reward amounts with the number of buttons, since a day without an
    // amount would have nothing to give.
    EXPECT_EQ(d->lstButtonDayReward.size(), 7u);
    EXPECT_EQ(d->lstTickDayReward.size(), 7u);
    EXPECT_EQ(d->lstAmountReward.size(), 7u);
    EXPECT_EQ(d->lstSprBgReward.size(), 2u);
    EXPECT_GE(DailyRewardData{}.lstRewardBrainPoint.size(), d->lstButtonDayReward.size());
  }
  if (auto* m = one(root->GetComponentInChildren<UIListLevelMap>(true), "UIListLevelMap")) {
    EXPECT_TRUE(m->content && m->sr && m->btnDirection && m->btnSetting && m->btnDaily &&
                m->mapTemplate && m->direction && m->top && m->bot);
    // Every stage has a button on the map.
    int slots = 0;
    // The buttons sit under the template's first child and the decorations under its second. With
    // fewer than three children the count stays 0, and the comparison with the catalog below then
    // fails.
    if (m->mapTemplate && m->mapTemplate->transform()->childCount() >= 3)
      for (Transform* c : m->mapTemplate->transform()->GetChild(0)->children())
        if (c->gameObject()->GetComponent<UILevelMap>()) ++slots;
    EXPECT_EQ(m->mapTemplate->transform()->GetChild(1)->childCount(), 3)
        << "three decorations per map piece";
    auto catalog = DataManager::LoadCatalog();
    ASSERT_TRUE(catalog);
    // The template's buttons count once for each of the numberMap pieces: 10 buttons on 5 pieces
    // are enough for 50 levels, and a 51st level would fail here. Adding stages may therefore call
    // for a higher numberMap.
    EXPECT_GE(slots * m->numberMap, static_cast<int>(catalog->list.size()))
        << "the map has fewer level buttons than there are levels";
  }
  if (auto* g = one(root->GetComponentInChildren<UIListLevel>(true), "UIListLevel")) {
    EXPECT_TRUE(g->mLoopGridView && g->btnBack && g->btnSetting);
  }
  if (auto* v = one(root->GetComponentInChildren<UIPopupVictory>(true), "UIPopupVictory")) {
    EXPECT_TRUE(v->btnNext && v->btnAddBraindAds && v->txtVictory);
    auto* a = v->GetComponent<UIAnimation>();
    // Fatal, since the start state is read through this pointer on the next line.
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->hideAtStart) << "the victory popup starts hidden";
  }
  if (auto* p = one(root->GetComponentInChildren<UIPopupHint>(true), "UIPopupHint")) {
    EXPECT_TRUE(p->btnClose && p->txtVictory);
  }
  if (auto* l = one(root->GetComponentInChildren<UIPopupLanguage>(true), "UIPopupLanguage")) {
    ASSERT_TRUE(l->languageObj && l->languageGroup && l->btnBack);
    // The panel's count and the length of the language list are set separately in the scene, so
    // both are held to ten. The list may be longer, but a shorter one would leave a row without a
    // language.
    EXPECT_EQ(l->count, 10);
    ASSERT_GE(l->languageObj->listLanguage.size(), 10u);
    // The fixture starts with no table loaded, so without this read HasLanguage would have no
    // columns to answer from.
    ASSERT_TRUE(Localization::Read("Localization"));
    for (const LanguageData& d : l->languageObj->listLanguage) {
      EXPECT_TRUE(Localization::HasLanguage(d.language)) << d.language << " has no column";
      EXPECT_FALSE(d.spr.empty()) << d.language << " has no flag";
      std::string why;
      // An empty flag was reported above; this catches one that is written but cannot be drawn,
      // and `why` carries the reason into the message.
      EXPECT_TRUE(SpriteCache::IsValidSource(d.spr, &why)) << d.language << ": " << why;
    }
  }
  if (auto* st = one(root->GetComponentInChildren<UISetting>(true), "UISetting")) {
    EXPECT_TRUE(st->btnBack && st->btnLanguage && st->btnHome && st->txtAppVersion &&
                st->languageObj && st->currentLanguageImg);
  }
  if (auto* r = one(root->GetComponentInChildren<UIPopupRate>(true), "UIPopupRate")) {
    EXPECT_EQ(r->stars.size(), 5u);
    EXPECT_EQ(r->spr.size(), 2u);
    EXPECT_TRUE(r->inAppReviewClient);
  }
  one(root->GetComponentInChildren<UIPopupInternet>(true), "UIPopupInternet");
  if (auto* sp = one(root->GetComponentInChildren<UISplash>(true), "UISplash")) {
    EXPECT_TRUE(sp->sld && sp->anim);
    EXPECT_GE(sp->listAsset.size(), 2u);
    // The clip is looked up by name, so a character exported without it would load cleanly and be
    // caught here rather than by the loader.
    for (const auto& a : sp->listAsset)
      EXPECT_TRUE(a && a->clips.count("3")) << "every splash character has the clip \"3\"";
  }
}

TEST_F(ContentValidatorTest, StageCatalogListsPlayablePieces) {
  auto catalog = DataManager::LoadCatalog();
  ASSERT_TRUE(catalog);
  ASSERT_FALSE(catalog->list.empty());
  // insert answers false in its second member when the value is already there, which is how a
  // repeated name or id shows up below.
  std::set<std::string> names, ids;
  for (size_t i = 0; i < catalog->list.size(); ++i) {
    const auto& s = catalog->list[i];
    ASSERT_TRUE(s);
    SCOPED_TRACE(s->name);
    // The index counts from 0 and the level from 1, both in list order: the third entry has index
    // 2 and level 3. Moving or inserting a stage means renumbering those after it.
    EXPECT_EQ(s->index, static_cast<int>(i));
    EXPECT_EQ(s->level, static_cast<int>(i) + 1);
    EXPECT_TRUE(names.insert(s->name).second) << "stage name used twice";
    EXPECT_TRUE(ids.insert(s->id).second) << "stage id used twice";
    // Checks that the piece's file can be found without loading it; whether it loads and can be
    // played is left to EveryPieceIsPlayableAsWritten.
    EXPECT_FALSE(Resources::Resolve(AssetStore::PathOf("Level/" + s->name)).empty())
        << "no piece content/Level/" << s->name << ".json";
  }
  EXPECT_TRUE(catalog->list.front()->isUnlocked) << "the first stage is open on a fresh save";
}

// The build draws a thumbnail of every level for the level list.
TEST_F(ContentValidatorTest, EveryStageHasAThumbnail) {
  auto catalog = DataManager::LoadCatalog();
  ASSERT_TRUE(catalog);
  // The directory comes from the build as a macro, so this test needs the thumbnails to have been
  // drawn beforehand.
  auto thumbs = ThumbnailManager::LoadDirectory(HS_THUMBNAIL_DIR);
  ASSERT_TRUE(thumbs);
  std::set<std::string> have;
  for (size_t i = 0; i < thumbs->thumbnailsLevel.size(); ++i) {
    have.insert(thumbs->thumbnailsLevel[i].name);
    ASSERT_TRUE(thumbs->spriteAt(i)) << thumbs->thumbnailsLevel[i].name;
  }
  for (const auto& s : catalog->list) {
    // A stage may borrow a picture through idThumb; otherwise its own name is used. The first
    // letter is lowered to match the file names, so "Level_1" looks for "level_1".
    std::string name = s->idThumb.empty() ? s->name : s->idThumb;
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(name[0]));
    EXPECT_TRUE(have.count(name)) << "no thumbnail " << name << ".png for " << s->name;
    // The lookup by stage name must end at the same sprite as the lookup by picture name, which
    // also covers a stage whose idThumb differs from its name.
    EXPECT_EQ(thumbs->getSpriteByLevel(s->name), thumbs->getSpriteByLevel(name))
        << s->name << " finds its own thumbnail";
  }
}

TEST_F(ContentValidatorTest, EveryPieceIsPlayableAsWritten) {
  // Counts pieces by kind and, under longer keys, by variant. Reading a missing key gives 0, so a
  // kind that has no piece fails the minimum below instead of being passed over.
  std::map<std::string, int> kinds;
  for (const std::string& name : StageNames()) {
    SCOPED_TRACE("Level/" + name);
    auto t = LoadClean(AssetStore::PathOf("Level/" + name));
    if (!t) continue;
    GameObject* root = t->root();
    EXPECT_EQ(root->name(), name) << "the root is named after the stage";
    // Looked for on the root itself, not below it. The stage is given up here because the checks
    // that follow depend on the level.
    Level* level = root->GetComponent<Level>();
    if (!level) {
      ADD_FAILURE() << "the root carries no Level";
      continue;
    }
    // The validator's checks of a piece, each problem a failure.
    ContentValidator::Problems problems;
    // The answer is the name of the kind that took the level, empty when none did, while the
    // problems are appended to the list. An empty name is counted too and must still be 0 after
    // the loop.
    const std::string kind =
        ContentValidator::CheckPiece(*root, name, AssetStore::PathOf("Level/" + name), problems);
    for (const ContentProblem& p : problems) ADD_FAILURE() << p.Line();
    // The kind alone does not show which settings of it are in use, so these are counted apart.
    // One drag level can raise both keys: with isNear false and direction 2 it counts once under
    // each.
    if (auto* drag = dynamic_cast<LevelDrag*>(level)) {
      if (!drag->isNear) kinds["DRAG isNear false"]++;
      if (drag->restrictDirection >= 1 && drag->restrictDirection <= 4) kinds["DRAG side"]++;
    }
    if (auto* option = dynamic_cast<LevelCreativeOne*>(level))
      kinds["OPTION variant " + std::to_string(option->type)]++;
    // A tray is the optional collection group of a find or magnifier level. Such a level is
    // counted here and again under its plain kind.
    if (level->collectionGroup && (kind == "FIND" || kind == "MAGNIFIER")) kinds[kind + " tray"]++;
    kinds[kind]++;
  }
  // The shipped set covers every kind, six times at least.
  for (const LevelKind& k : LevelKinds::Shipped().list()) EXPECT_GE(kinds[k.name], 6) << k.name;
  EXPECT_EQ(kinds[""], 0) << "a level no kind takes";
  for (const char* k :
       {"LINE", "OPTION variant 1", "OPTION variant 2", "FIND tray", "MAGNIFIER tray"})
    EXPECT_GE(kinds[k], 1) << k;
  // Either setting will do, so the two counts are added; a piece counted under both keys does no
  // harm to a minimum of one.
  EXPECT_GE(kinds["DRAG isNear false"] + kinds["DRAG side"], 1);
}

// The validator asks the level's kind: a kind registered here, and nowhere
// else, is held to its own checks, and a level that no kind takes is a
// problem rather than a tap level.
TEST_F(ContentValidatorTest, TheKindOfAPieceChecksItAndAnUnknownKindIsAProblem) {
  // A registry of its own, handed to CheckPiece below, keeps the shipped list unchanged for other
  // tests. It has no drag kind, which is what the last case needs.
  LevelKinds kinds;
  ASSERT_TRUE(kinds.Add(*LevelKinds::Shipped().Find("ERASE")));
  ASSERT_TRUE(kinds.Add(*LevelKinds::Shipped().Find("NORMAL")));
  // A level spun by a wheel: a plain Level with a "Wheel" child, which must
  // be touchable.
  ASSERT_TRUE(
      kinds.Add({.name = "SPIN",
                 .component = "Level",
                 .marks = [](const Level& l) { return l.transform()->Find("Wheel") != nullptr; },
                 .check =
                     [](const Level& l, LevelCheck& c) {
                       // Find cannot give null here: a level reaches this check only after `marks`
                       // has found the same child.
                       GameObject* wheel = l.transform()->Find("Wheel")->gameObject();
                       if (!wheel->GetComponent<Collider2D>())
                         c.Add("the wheel cannot be turned", wheel);
                     },
                 .verbs = {&TapStep()}}));
  // Builds the JSON of a small level. The inactive hint is child 0, so the object passed as
  // `child` is child 1, the place named in the expected "/children/1". `wrong` is pasted inside
  // the brackets of its list and may hold several steps separated by commas.
  auto piece = [](const std::string& type, const std::string& child,
                  const std::string& wrong = R"({"tap": [1, 1]})") {
    return R"({"name": "Level_1", "components": [{"type": ")" + type +
           R"(", "hint": "Hint"}], "children": [{"name": "Hint", "active": false}, )" + child +
           R"(], "solution": [{"tap": [0, 0]}], "wrong": [)" + wrong + "]}";
  };
  // Left without a collider on purpose, so that the test kind's own check has something to report.
  const std::string wheel = R"({"name": "Wheel"})";
  const std::string button = R"({"name": "Yes", "position": [0, -1], "components": [
      {"type": "BoxCollider2D", "size": [1.2, 1.2]},
      {"type": "Button2D", "action": [{"target": "/", "method": "RightOption"}]}]})";
  // The texts are parts looked for in the whole report: each of `expected` has to appear somewhere
  // in it and none of `unexpected` may. `what` names the case in a failure.
  struct Case {
    const char* what;
    std::string text;
    std::string kind;  // what CheckPiece answers
    std::vector<std::string> expected, unexpected;
  };
  // The first case shows that the mark wins over the plain tap kind, although both take a Level
  // root and the tap kind was added earlier. In the third, steps count from 1: "draw" is step 1
  // and is refused, while "wait" is step 2 and must go unmentioned. In the last, no kind matches,
  // so the report names the root components on offer, Level just once, and holds no complaint from
  // a kind's own check.
  const Case cases[] = {
      {"the test kind, by its mark",
       piece("Level", wheel),
       "SPIN",
       {"/children/1: the wheel cannot be turned"},
       {"RightOption"}},
      {"a tap level beside it", piece("Level", button), "NORMAL", {}, {"wheel", "kind"}},
      {"a step of a verb the kind is not played with",
       piece("Level", button, R"({"draw": [[0, 0], [1, 1]]}, {"wait": 1})"),
       "NORMAL",
       {"Level/Level_1.json:/wrong: step 1: \"draw\" is not a step of NORMAL levels (tap, wait)"},
       {"/solution", "step 2"}},
      {"a drag level, no kind here",
       piece("LevelDrag", button),
       "",
       {"no level kind takes a LevelDrag root (LevelErase, Level)"},
       {"RightOption", "mainDrag"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneLoader::Errors errors;
    auto t = SceneLoader::BuildText(c.text, "Level_1.json", &errors);
    ASSERT_TRUE(t) << ::testing::PrintToString(errors);
    ContentValidator::Problems problems;
    // The last argument replaces the default set of kinds. Without it the drag case would be
    // judged by the shipped kinds and get an answer other than the empty one.
    EXPECT_EQ(
        ContentValidator::CheckPiece(*t->root(), "Level_1", "Level/Level_1.json", problems, kinds),
        c.kind);
    // The lines are joined so that one search covers them all and a failing expectation can print
    // the full report.
    std::string all;
    for (const ContentProblem& p : problems) all += p.Line() + "\n";
    for (const std::string& e : c.expected) EXPECT_NE(all.find(e), std::string::npos) << all;
    for (const std::string& e : c.unexpected) EXPECT_EQ(all.find(e), std::string::npos) << all;
  }
}

// An option piece that names its winner must be solved by picking it.
TEST_F(ContentValidatorTest, ANamedWinningOptionIsWhatTheSolutionPicks) {
  // Writes a level with two options, where `winning` goes into the level's data, `solved` into its
  // solution and `wrong` into its wrong steps. The three can be set against each other without
  // touching the rest.
  auto piece = [](int winning, int solved, int wrong) {
    // Option n sits at x = 2n - 3, so option 1 is at -1 and option 2 at 1, clear of each other
    // with boxes 1.2 wide. Its button passes n to the level, which ties a tapped object to an
    // option number.
    auto option = [](int n) {
      return R"({"name": "Option)" + std::to_string(n) + R"(", "position": [)" +
             std::to_string(n * 2 - 3) + R"(, -2], "components": [
          {"type": "BoxCollider2D", "size": [1.2, 1.2]},
          {"type": "Button2D", "action": [{"target": "/", "method": "ChoseOption", "arg": )" +
             std::to_string(n) + "}]}]}";
    };
    return R"({"name": "Level_1", "components": [{"type": "LevelCreativeOne", "optionCount": 2,
        "winningOption": )" +
           std::to_string(winning) + R"(}], "children": [)" + option(1) + ", " + option(2) +
           R"(], "solution": [{"tap": "Option)" + std::to_string(solved) +
           R"("}], "wrong": [{"tap": "Option)" + std::to_string(wrong) + R"("}]})";
  };
  struct Case {
    int winning, solved, wrong;
    std::vector<std::string> expected, unexpected;
  };
  // First a level that agrees with itself, then one with solution and wrong step swapped, which
  // has to give both complaints at once. In the last, 5 is past the optionCount of 2, so the
  // number itself is the fault.
  const Case cases[] = {
      {2, 2, 1, {}, {"winning option"}},
      {2,
       1,
       2,
       {"the solution does not pick the winning option 2",
        "a wrong step picks the winning option 2"},
       {}},
      {5, 1, 2, {"winningOption 5 is not an option"}, {}},
  };
  // No registry is passed here, so the cases are judged by the default kinds.
  for (const Case& c : cases) {
    SceneLoader::Errors errors;
    auto t = SceneLoader::BuildText(piece(c.winning, c.solved, c.wrong), "Level_1.json", &errors);
    ASSERT_TRUE(t) << ::testing::PrintToString(errors);
    ContentValidator::Problems problems;
    ContentValidator::CheckPiece(*t->root(), "Level_1", "Level/Level_1.json", problems);
    std::string all;
    for (const ContentProblem& p : problems) all += p.Line() + "\n";
    for (const std::string& e : c.expected) EXPECT_NE(all.find(e), std::string::npos) << all;
    for (const std::string& e : c.unexpected) EXPECT_EQ(all.find(e), std::string::npos) << all;
  }
}

TEST_F(ContentValidatorTest, EveryStageHasItsTextsInEveryLanguage) {
  ASSERT_TRUE(Localization::Read("Localization"));
  // A bad row is logged while the rest of the table still loads, so a successful read proves too
  // little. Both levels are searched because either may carry the message.
  EXPECT_FALSE(log().Contains(LogLevel::Warning, "[Localization]")) << "the table has bad rows";
  EXPECT_FALSE(log().Contains(LogLevel::Error, "[Localization]")) << "the table has bad rows";
  const auto& languages = Localization::Languages();
  ASSERT_GE(languages.size(), 2u);
  // English is expected in the first column, so new languages go after it.
  EXPECT_EQ(languages[0], "English");
  EXPECT_TRUE(Localization::HasLanguage("Vietnamese"));
  for (const std::string& lang : languages) {
    // The language's name serves as key and as column at once: the row "Vietnamese" read in
    // Vietnamese must give that language's name for itself.
    auto name = Localization::Get(lang, lang);
    EXPECT_TRUE(name && !name->empty()) << "the language's own name, key \"" << lang << "\"";
  }
  // Each stage's question, win line and hints in every language, the
  // language names, the end card: the validator's text checks.
  ContentValidator::Problems problems;
  // The checker works from the list of names and does not load the pieces, so a piece that fails
  // to load still has its texts checked.
  ContentValidator::CheckTexts(StageNames(), problems);
  for (const ContentProblem& p : problems) ADD_FAILURE() << p.Line();
}

TEST_F(ContentValidatorTest, EveryEmojiTheGameDrawsHasVectorArt) {
  std::set<std::string> emoji;
  // A piece that does not load is skipped without a word, as EveryPieceIsPlayableAsWritten already
  // fails for it. Merging into one set means an emoji used by many levels is reported once.
  for (const std::string& name : StageNames())
    if (auto t = SceneLoader::LoadTemplate(AssetStore::PathOf("Level/" + name)))
      emoji.merge(ContentValidator::EmojiOf(*t->root()));
  if (auto t = SceneLoader::LoadTemplate("scenes/Game.json"))
    emoji.merge(ContentValidator::EmojiOf(*t->root()));
  // Guards the loop below, which would pass without testing anything if no emoji had been
  // collected.
  ASSERT_FALSE(emoji.empty());
  // Without its SVG an emoji falls back to the font's small bitmap, blurry
  // when drawn big.
  for (const std::string& e : emoji)
    EXPECT_FALSE(VectorArt::EmojiFile(e).empty())
        << "no content/art/emoji/" << VectorArt::EmojiFileName(e) << " for " << e;
}

TEST_F(ContentValidatorTest, TheEndCardHasItsLineInEveryLanguage) {
  ASSERT_TRUE(Localization::Read("Localization"));
  for (const std::string& lang : Localization::Languages()) {
    // Both a missing key and an empty cell count as no text.
    auto text = Localization::Get("EndCard", lang);
    EXPECT_TRUE(text && !text->empty()) << "EndCard has no " << lang << " text";
  }
}

// What the game draws over a level, on a 9:16 phone and on a tall one: the
// objects the answer and the tempting wrong answers need stay clear of it.
class LevelLayoutTest : public test::HeadlessWorld,
                        public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // The parameter is the screen's width and height. A fatal failure here keeps the test body from
  // running, so the tests may take the measured zones for granted.
  void SetUp() override {
    test::GameContent::Use();
    Localization::Reset();
    zones = ScreenZones::Measure(scene(), GetParam().first, GetParam().second);
    ASSERT_FALSE(zones.covers.empty()) << "the game scene did not load";
    ASSERT_GT(zones.cardBottom.height, 0) << "no victory card";
  }
  // Screen size and language table are both global; leaving a phone's size behind could change the
  // results of tests that run later in the same process.
  void TearDown() override {
    Screen::Reset();
    Localization::Reset();
  }
  // Faults not mended yet are listed in known_layout_faults.txt, one key a
  // line; a new fault fails, and so does a listed one that is gone (the list
  // only shrinks). `victory`: the faults of the card, or all the others.
  void ExpectOnlyKnown(const std::vector<std::string>& found, bool victory) {
    // `known` is what the list allows and `seen` is what was found in this run. Comparing them in
    // both directions is what makes new faults and mended ones fail alike.
    std::set<std::string> known, seen;
    // If the file cannot be opened the loop reads nothing, the known list is empty and each fault
    // found counts as new.
    std::ifstream in(std::string(HS_SOURCE_DIR) + "/tests/content/known_layout_faults.txt");
    // One file serves both screen sizes and both tests. A run takes only the lines of its own size
    // and its own side of the card, or it would call the faults of the other runs mended.
    auto mine = [&](const std::string& key) {
      return key.find(" at " + zones.size + ": ") != std::string::npos &&
             (key.find("| victory card") != std::string::npos) == victory;
    };
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#' && mine(line)) known.insert(line);
    for (const std::string& f : found) {
      // The list is matched by key rather than by the full line. The failure prints both, the line
      // to understand the fault and the key in the form the list uses.
      const std::string key = LevelLayout::Key(f);
      seen.insert(key);
      if (!known.count(key)) ADD_FAILURE() << f << "\n  (key: " << key << ")";
    }
    for (const std::string& k : known)
      EXPECT_TRUE(seen.count(k)) << "mended: take \"" << k
                                 << "\" off tests/content/known_layout_faults.txt";
  }
  ScreenZones zones;
};

// Every level played to its win by the bot: when the victory card has come
// down, nothing of the solved answer lies under it.
TEST_P(LevelLayoutTest, TheVictoryCardLeavesTheSolvedAnswerInView) {
  // One run plays all the levels and gathers its results, which are judged afterwards. The checks
  // go from the run as a whole to single levels: a run that broke off would make the list of
  // faults look shorter than it is, and listed faults would pass for mended.
  LevelLayout::VictoryRun run = LevelLayout::PlayEveryVictory(scene(), zones);
  ASSERT_TRUE(run.finished);
  EXPECT_TRUE(run.failures.empty()) << ::testing::PrintToString(run.failures);
  EXPECT_TRUE(run.unseen.empty()) << "no level or card at the victory of "
                                  << ::testing::PrintToString(run.unseen);
  ASSERT_TRUE(run.lastCardDown) << "the last card never came down";
  // The faults alone cannot show that a level was reached, so each stage must also be among those
  // whose victory card was seen.
  for (const std::string& name : ContentValidatorTest::StageNames())
    EXPECT_TRUE(run.won.count(name)) << name << ": no victory card seen";
  std::vector<std::string> found;
  // The stage name is dropped because the line already carries it in front.
  for (const auto& [stage, line] : run.faults) found.push_back(line);
  ExpectOnlyKnown(found, true);
}

TEST_P(LevelLayoutTest, NothingTheAnswerNeedsIsCovered) {
  // The zones themselves are where the scene puts them: the hint button low
  // on the right, the question box high, the card above the banner.
  for (const auto& [name, r] : zones.covers) {
    // An empty rectangle would overlap nothing and let each level pass, so a zone with no area is
    // a failure of the measurement.
    EXPECT_GT(r.width * r.height, 0) << name;
    EXPECT_TRUE(r.Overlaps(zones.view)) << name << " " << LevelLayout::Describe(r);
  }
  // y is a rectangle's lower edge and yMax its upper one. The card may rest exactly on the banner,
  // and the 0.01 takes up rounding in the measured positions.
  EXPECT_GE(zones.cardBottom.y, zones.banner.yMax() - 0.01f);
  // The card's upper part must begin above the end of its lower part, which leaves a gap between
  // them where the solved answer can show.
  EXPECT_GT(zones.cardTop.y, zones.cardBottom.yMax());
  std::vector<std::string> found;
  int levels = 0;
  for (const std::string& name : ContentValidatorTest::StageNames()) {
    auto t = SceneLoader::LoadTemplate(AssetStore::PathOf("Level/" + name));
    if (!t) continue;
    // The solution and the wrong steps are kept in this component. Without it there is nothing to
    // lay against the zones, so the piece is passed over and not counted.
    PieceData* data = t->root()->GetComponent<PieceData>();
    if (!data) continue;
    ++levels;
    for (const std::string& f :
         LevelLayout::Check(zones, name, *t->root(), data->solution(), data->wrong()))
      found.push_back(f);
  }
  // Pieces that fail to load are skipped above; this keeps a run that skipped them all from
  // passing.
  EXPECT_GT(levels, 0);
  ExpectOnlyKnown(found, false);
}

// A level built wrong on purpose: every rule of the check catches it.
TEST_P(LevelLayoutTest, ABadlyLaidOutLevelFails) {
  // Placed from the measured zones, so that it is wrong on every screen.
  auto at = [](Vec2 p) { return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]"; };
  // Taken by name from the measured covers, so that the object lands under the hint button on
  // whichever screen is being tested.
  Rect hint;
  for (const auto& [name, r] : zones.covers)
    if (name == "UI/HUD/BtnHint") hint = r;
  // Half a unit below the top of the view, so a box one unit high centred here fills the topmost
  // unit of the screen.
  const Vec2 underQuestion{0, zones.view.yMax() - 0.5f};
  // HINT, QUESTION, CARD and BANNER are placeholders, and the text is not valid JSON until they
  // are filled in below. The wolf's layer 8 is the bit 256 in targetLayer. The handle hangs to 1.9
  // below the glass (1.2 plus half of 1.4), so bringing the lens over a wolf low on the screen
  // pushes the handle further down still.
  std::string piece = R"({
    "name": "Bad",
    "components": [{ "type": "LevelMagnifier", "tick": "Tick", "glass": "Glass:DragDrop",
                     "magnifier": "Glass/Lens", "targetLayer": 256,
                     "listTarget": [{ "transform": "Wolf", "index": 0 }] }],
    "children": [
      { "name": "UnderHint", "position": HINT,
        "components": [{ "type": "SpriteRenderer", "sprite": "shape:rect", "size": [1, 1] },
                       { "type": "BoxCollider2D", "size": [1, 1] }] },
      { "name": "UnderQuestion", "position": QUESTION,
        "components": [{ "type": "SpriteRenderer", "sprite": "shape:rect", "size": [1, 1] }] },
      { "name": "Crate", "position": [0, 0],
        "components": [{ "type": "SpriteRenderer", "sprite": "shape:rect", "size": [1, 1] },
                       { "type": "BoxCollider2D", "size": [1, 1] },
                       { "type": "DragDrop" }] },
      { "name": "Wolf", "position": CARD, "layer": 8,
        "components": [{ "type": "SpriteRenderer", "sprite": "shape:rect", "size": [1, 1] },
                       { "type": "CircleCollider2D", "radius": 0.5 }] },
      { "name": "Glass", "position": [0, 1],
        "components": [{ "type": "BoxCollider2D", "size": [1, 1] }, { "type": "DragDrop" }],
        "children": [
          { "name": "Lens", "components": [{ "type": "SpriteRenderer", "sprite": "shape:circle", "size": 1 }] },
          { "name": "Handle", "position": [0.6, -1.2],
            "components": [{ "type": "SpriteRenderer", "sprite": "shape:rect", "size": [0.3, 1.4] }] }] },
      { "name": "Prize", "position": CARD,
        "components": [{ "type": "SpriteRenderer", "sprite": "shape:rect", "size": [1, 1] },
                       { "type": "BoxCollider2D", "size": [1, 1] }] },
      { "name": "Tick", "position": BANNER,
        "components": [{ "type": "SpriteRenderer", "sprite": "shape:circle", "size": 0.6 }] }
    ],
    "solution": [{ "tap": "UnderHint" }, { "glass": "Wolf" }, { "drag": "Crate", "to": BANNER },
                 { "tap": "Prize" }],
    "wrong": [{ "tap": "UnderQuestion" }]
  })";
  // Replaces each occurrence, as CARD and BANNER are used more than once. The loop ends because
  // the coordinates put in do not contain the key, and the capitals keep names such as "UnderHint"
  // from matching.
  auto put = [&](const std::string& key, Vec2 p) {
    for (size_t i; (i = piece.find(key)) != std::string::npos;) piece.replace(i, key.size(), at(p));
  };
  put("HINT", hint.center());
  put("QUESTION", underQuestion);
  put("CARD", zones.cardBottom.center());
  put("BANNER", zones.banner.center());
  SceneLoader::Errors errors;
  auto t = SceneLoader::BuildText(piece, "Bad.json", &errors);
  ASSERT_TRUE(t) << ::testing::PrintToString(errors);
  PieceData* data = t->root()->GetComponent<PieceData>();
  ASSERT_TRUE(data);
  // The faults during play and those under the victory card come from two separate checks; they
  // are put in one list so that the expectations below need not care which one found them.
  auto found = LevelLayout::Check(zones, "Bad", *t->root(), data->solution(), data->wrong());
  for (const std::string& f :
       LevelLayout::CheckVictory(zones, "Bad", *t->root(), data->solution(), zones.cardBottom))
    found.push_back(f);
  const std::string all = ::testing::PrintToString(found);
  // Both parts must be in the same line. Searching the joined text would also accept one object's
  // name beside another object's fault.
  auto has = [&](const std::string& a, const std::string& b) {
    for (const std::string& f : found)
      if (f.find(a) != std::string::npos && f.find(b) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("\"UnderHint\"", "under UI/HUD/BtnHint")) << all;
  EXPECT_TRUE(has("\"UnderQuestion\"", "under UI/HUD/QuestionBox")) << all;
  // The crate starts in plain view at the centre; what is wrong is where the solution drags it, so
  // this shows that the end of a drag is checked too.
  EXPECT_TRUE(has("\"Crate\"", "goes under the banner")) << all;
  EXPECT_TRUE(has("the magnifier", "over \"Wolf\" leaves the screen or goes under the banner"))
      << all;
  EXPECT_TRUE(has("the tick", "under the banner")) << all;
  // The prize is in the solution, and the card covers it only after the win, which is why this
  // fault has to come from the second check.
  EXPECT_TRUE(has("\"Prize\"", "covered by the victory card")) << all;
  for (const std::string& f : found) {
    // Finding the prefix at position 0 means the line starts with it. ExpectOnlyKnown sorts the
    // listed faults by the " at <size>: " part, so a change to this form would leave its filter
    // matching nothing.
    EXPECT_EQ(f.rfind("Bad at " + zones.size + ": ", 0), 0u) << f;
    EXPECT_NE(f.find("] x ["), std::string::npos) << "names the rectangle: " << f;
  }
}

// The lens looks while the glass rests, so a glass that starts on a target
// (anywhere on its colliders, not only its centre) wins untouched.
TEST_P(LevelLayoutTest, AGlassStartingOnATargetFails) {
  // Builds a level whose target has two circles, the second moved by `offset`, and answers whether
  // the check finds it won before a touch. The first circle is at (1, 0.5), about 1.12 from the
  // lens at the origin, and out of its reach in both calls, so the second one decides.
  auto check = [&](const std::string& offset) {
    std::string piece = R"({
      "name": "Lazy",
      "components": [{ "type": "LevelMagnifier", "tick": "Tick", "glass": "Glass:DragDrop",
                       "magnifier": "Glass/Lens", "targetLayer": 256,
                       "listTarget": [{ "transform": "Trail", "index": 0 }] }],
      "children": [
        { "name": "Trail", "position": [1, 0.5], "layer": 8,
          "components": [{ "type": "CircleCollider2D", "radius": 0.3 },
                         { "type": "CircleCollider2D", "radius": 0.3, "offset": OFFSET }] },
        { "name": "Glass", "position": [0, 0],
          "components": [{ "type": "CircleCollider2D", "radius": 1 }, { "type": "DragDrop" }],
          "children": [{ "name": "Lens", "components": [{ "type": "SpriteRenderer",
                                                          "sprite": "shape:circle", "size": 1 }] }] },
        { "name": "Tick", "position": [0, 1.5],
          "components": [{ "type": "SpriteRenderer", "sprite": "shape:circle", "size": 0.6 }] }
      ],
      "solution": [{ "glass": "Trail" }]
    })";
    // The placeholder stands in the text once, so a single replacement is enough.
    piece.replace(piece.find("OFFSET"), 6, offset);
    SceneLoader::Errors errors;
    auto t = SceneLoader::BuildText(piece, "Lazy.json", &errors);
    // ASSERT_TRUE cannot be used in a lambda that returns a value, so the failure is recorded here
    // and the next line leaves by hand.
    EXPECT_TRUE(t) << ::testing::PrintToString(errors);
    if (!t) return false;
    PieceData* data = t->root()->GetComponent<PieceData>();
    bool solvesItself = false;
    for (const std::string& f :
         LevelLayout::Check(zones, "Lazy", *t->root(), data->solution(), data->wrong()))
      if (f.find("the level solves itself") != std::string::npos) solvesItself = true;
    return solvesItself;
  };
  // The offset is added to the trail's place: (1, 0.5) and (-1, -0.5) give (0, 0), right under the
  // lens, though the trail's own centre is well away from it.
  EXPECT_TRUE(check("[-1, -0.5]")) << "the trail's second circle lies under the lens";
  // Here the second circle lands at (1.5, 1), about 1.8 from the lens. This case keeps the check
  // from simply calling each glass level self-solving.
  EXPECT_FALSE(check("[0.5, 0.5]")) << "the lens starts clear of the trail";
}

// Both screens are 540 wide. 960 high is 9:16, and 1170 high is about 2.17 times the width, or
// 9:19.5. Each LevelLayoutTest runs once for each pair.
INSTANTIATE_TEST_SUITE_P(Phones, LevelLayoutTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{540, 1170}),
                         [](const auto& info) {
                           // Gives test names ending in "540x960" instead of a bare number. Such a
                           // name may hold only letters, digits and underscores, hence the "x"
                           // between the sizes.
                           return std::to_string(info.param.first) + "x" +
                                  std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace hs
