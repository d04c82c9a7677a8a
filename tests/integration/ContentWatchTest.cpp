// The designer's loop: the game runs headless on the manual clock with the
// watch of --watch over a copy of the content, and the level on screen is
// rewritten on disk: a prop moved, then a truncated file, then the good file
// again. The frames after each write show the moved prop, then the last good
// level still playing under the validator's message, then the reload.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Transform.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileWatcher.h"
#include "engine/platform/Localization.h"
#include "engine/render/VectorArt.h"
#include "engine/ui/Text.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/content/ContentWatch.h"
#include "game/data/DataManager.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/screens/GameUIManager.h"
#include "game/screens/UIDailyReward.h"
#include "game/screens/UIIngame.h"
#include "game/screens/UIPopupVictory.h"
#include "game/screens/UISplash.h"
#include "tests/support/GameContent.h"
#include "tests/support/PointerInput.h"

namespace hs {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPiece = "Level/Level_1.json";
constexpr const char* kMouseAt =
    "\"name\": \"Mouse\",\n   \"position\": [\n    -0.6,\n    0.8\n   ]";
constexpr const char* kMouseMoved =
    "\"name\": \"Mouse\",\n   \"position\": [\n    1.2,\n    -0.5\n   ]";

// A plain write (open, write, close), as an editor saves.
void WriteInPlace(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

class ContentWatchTest : public test::HeadlessWorld {
 protected:
  void SetUp() override {
    test::GameContent::Use();
    Localization::Reset();
    fs::copy(test::GameContent::Root(), content_.File("content"), fs::copy_options::recursive);
    Resources::SetRoot(content_.File("content"));
    GameUIManager::skipIntro = true;  // as --level does: straight into the level
  }
  void TearDown() override {
    GameUIManager::skipIntro = false;
    DataManager::openStage = -1;
    Resources::SetRoot(test::GameContent::Root());
    Localization::Reset();
  }
  std::string File(const std::string& relative) const {
    return content_.File("content") + "/" + relative;
  }
  // One frame of the game's loop with --watch: the watch first, then the scene.
  void WatchedFrame() {
    watch_->Update();
    Resources::WaitIdle();
    Frame();
  }
  // Up to half a second of frames until `done`.
  bool Within(const std::function<bool()>& done) {
    for (int f = 0; f < 30; ++f) {
      if (done()) return true;
      WatchedFrame();
    }
    return done();
  }
  Level* Live() {
    for (Level* l : scene().FindObjectsOfType<Level>())
      if (!l->IsDestroyed()) return l;
    return nullptr;
  }
  Transform* Prop(const std::string& name) {
    Level* l = Live();
    return l ? l->transform()->Find(name) : nullptr;
  }
  test::TempDir content_;
  std::unique_ptr<ContentWatch> watch_;
};

TEST_F(ContentWatchTest, AnEditReloadsTheLevelABrokenOneShowsItsProblemOverTheLastGood) {
  ASSERT_TRUE(SceneLoader::Load("Game", scene()));
  watch_ = std::make_unique<ContentWatch>();
  ASSERT_TRUE(Within([&] { return Live() && Prop("Mouse"); }));
  ASSERT_EQ(Live()->gameObject()->name(), "Level_1");
  EXPECT_EQ(Prop("Mouse")->localPosition().xy(), Vec2(-0.6f, 0.8f));
  DataManager* data = DataManager::InstanceIfAny();
  ASSERT_TRUE(data && data->UserData());
  const UserData* player = data->UserData();
  const int brains = player->brainPoint();
  Frames(5);
  const std::string save = dataDir() + "/GameData.gd";
  const auto saved = AtomicFile::ReadText(save);
  // A fresh player has no save yet; none may appear, nor change, from a reload.

  const std::string good = AtomicFile::ReadText(File(kPiece)).value_or("");
  ASSERT_NE(good.find(kMouseAt), std::string::npos);
  std::string moved = good;
  moved.replace(moved.find(kMouseAt), std::string(kMouseAt).size(), kMouseMoved);

  // A prop moved: the level reloads with it in its new place.
  Level* before = Live();
  WriteInPlace(File(kPiece), moved);
  ASSERT_TRUE(Within([&] { return Live() && Live() != before && Prop("Mouse"); }))
      << "no reload within half a second";
  EXPECT_EQ(Prop("Mouse")->localPosition().xy(), Vec2(1.2f, -0.5f));
  EXPECT_EQ(watch_->reloads(), 1);
  EXPECT_TRUE(watch_->problems().empty());
  EXPECT_EQ(DataManager::InstanceIfAny()->CurrentStage()->name, "Level_1") << "the same stage";
  EXPECT_EQ(DataManager::InstanceIfAny()->UserData(), player) << "the same player record";
  EXPECT_EQ(player->brainPoint(), brains);

  // A truncated file: the level as it was plays on, the overlay names the problem.
  Level* last = Live();
  WriteInPlace(File(kPiece), moved.substr(0, moved.size() / 2));
  ASSERT_TRUE(Within([&] { return !watch_->problems().empty(); }));
  Frames(30);
  EXPECT_EQ(Live(), last) << "the last good level stays";
  ASSERT_TRUE(last->gameObject()->activeInHierarchy());
  EXPECT_EQ(Prop("Mouse")->localPosition().xy(), Vec2(1.2f, -0.5f));
  const ContentProblem& p = watch_->problems().front();
  EXPECT_EQ(p.file, kPiece);
  EXPECT_NE(p.problem.find("malformed JSON"), std::string::npos) << p.Line();
  ASSERT_TRUE(watch_->overlay());
  EXPECT_TRUE(watch_->overlay()->activeInHierarchy());
  auto* text = watch_->overlay()->GetComponentInChildren<Text>();
  ASSERT_TRUE(text);
  EXPECT_NE(text->text().find(p.Line()), std::string::npos) << text->text();
  // Still playing: a tap on the wrong answer (through the overlay) is refused.
  LevelManager* levels = LevelManager::instance();
  ASSERT_TRUE(levels && levels->WrongEffect);
  ASSERT_FALSE(levels->WrongEffect->activeSelf());
  test::PointerInput(*this).Tap(Prop("Mouse")->position().xy());
  Frames(2);
  EXPECT_TRUE(levels->WrongEffect->activeSelf()) << "the level under the overlay took the tap";
  // An edit of the texts does not hide the problem of the piece still broken.
  WriteInPlace(File("Localization.csv"), AtomicFile::ReadText(File("Localization.csv")).value());
  Frames(1);
  WatchedFrame();
  EXPECT_FALSE(watch_->problems().empty());
  EXPECT_EQ(Live(), last);

  // The good file again: the overlay goes and the level reloads from it.
  WriteInPlace(File(kPiece), good);
  ASSERT_TRUE(Within([&] { return Live() && Live() != last && Prop("Mouse"); }));
  EXPECT_EQ(Prop("Mouse")->localPosition().xy(), Vec2(-0.6f, 0.8f));
  EXPECT_TRUE(watch_->problems().empty());
  EXPECT_FALSE(watch_->overlay()->activeInHierarchy());
  EXPECT_EQ(watch_->reloads(), 2);
  Frames(5);
  EXPECT_EQ(AtomicFile::ReadText(save), saved) << "a watch reload writes no save";
}

// The validator's layout and type checks are the watch's too: a piece that
// parses but is wrong (a prop's position of the wrong type) is refused.
TEST_F(ContentWatchTest, APieceOfTheWrongShapeIsRefusedWithItsPointer) {
  ASSERT_TRUE(SceneLoader::Load("Game", scene()));
  watch_ = std::make_unique<ContentWatch>();
  ASSERT_TRUE(Within([&] { return Live() && Prop("Mouse"); }));
  std::string text = AtomicFile::ReadText(File(kPiece)).value_or("");
  ASSERT_NE(text.find(kMouseAt), std::string::npos);
  text.replace(text.find(kMouseAt), std::string(kMouseAt).size(),
               "\"name\": \"Mouse\",\n   \"position\": \"left\"");
  Level* last = Live();
  ASSERT_TRUE(AtomicFile::Write(File(kPiece), text));  // renamed into place
  ASSERT_TRUE(Within([&] { return !watch_->problems().empty(); }));
  EXPECT_EQ(Live(), last);
  const ContentProblem& p = watch_->problems().front();
  EXPECT_EQ(p.file, kPiece);
  EXPECT_EQ(p.pointer.rfind("/children/", 0), 0u) << p.Line();
  EXPECT_NE(p.pointer.find("/position"), std::string::npos) << p.Line();
}

// The layout rules join the validator in the watch: a wrong answer moved
// under the hint button keeps the last good level, and the overlay names the
// object and both rectangles until the piece is good again.
TEST_F(ContentWatchTest, APropMovedUnderTheHudIsRefusedByTheLayoutCheck) {
  ASSERT_TRUE(SceneLoader::Load("Game", scene()));
  watch_ = std::make_unique<ContentWatch>();
  ASSERT_TRUE(Within([&] { return Live() && Prop("Mouse"); }));
  const std::string good = AtomicFile::ReadText(File(kPiece)).value_or("");
  ASSERT_NE(good.find(kMouseAt), std::string::npos);
  std::string bad = good;
  bad.replace(bad.find(kMouseAt), std::string(kMouseAt).size(),
              "\"name\": \"Mouse\",\n   \"position\": [1.2, -2.6]");
  Level* last = Live();
  WriteInPlace(File(kPiece), bad);
  ASSERT_TRUE(Within([&] { return !watch_->problems().empty(); }));
  Frames(5);
  EXPECT_EQ(Live(), last) << "the last good level stays";
  EXPECT_EQ(Prop("Mouse")->localPosition().xy(), Vec2(-0.6f, 0.8f));
  ASSERT_EQ(watch_->problems().size(), 1u) << watch_->problems().front().Line();
  const ContentProblem& p = watch_->problems().front();
  EXPECT_EQ(p.file, kPiece);
  EXPECT_EQ(p.pointer, "/children/2") << p.Line();
  EXPECT_NE(p.problem.find("\"Mouse\" [-0.30, 2.70] x [-4.10, -1.10] lies under UI/HUD/BtnHint ["),
            std::string::npos)
      << p.Line();
  auto* text = watch_->overlay()->GetComponentInChildren<Text>();
  ASSERT_TRUE(text);
  EXPECT_NE(text->text().find(p.Line()), std::string::npos) << text->text();

  WriteInPlace(File(kPiece), good);
  ASSERT_TRUE(Within([&] { return Live() && Live() != last && watch_->problems().empty(); }));
  EXPECT_FALSE(watch_->overlay()->activeInHierarchy());
}

// The texts: a good edit shows at once in the level's question, a broken
// table is refused and the texts on screen stay.
TEST_F(ContentWatchTest, ATextEditShowsInTheQuestionABrokenTableIsRefused) {
  ASSERT_TRUE(SceneLoader::Load("Game", scene()));
  watch_ = std::make_unique<ContentWatch>();
  ASSERT_TRUE(Within([&] { return Live() && Prop("Mouse"); }));
  auto* hud = scene().FindObjectOfType<UIIngame>(true);
  ASSERT_TRUE(hud && hud->txtQuestion);
  ASSERT_EQ(hud->txtQuestion->text(), "Tap the largest animal");
  const std::string table = AtomicFile::ReadText(File("Localization.csv")).value_or("");
  std::string edited = table;
  ASSERT_NE(edited.find("Tap the largest animal"), std::string::npos);
  edited.replace(edited.find("Tap the largest animal"), 22, "Tap the biggest animal");
  WriteInPlace(File("Localization.csv"), edited);
  EXPECT_TRUE(Within([&] { return hud->txtQuestion->text() == "Tap the biggest animal"; }))
      << hud->txtQuestion->text();
  // An opened quote never closed: the table as it was stays in use.
  WriteInPlace(File("Localization.csv"), edited + "Oops,\"never closed\n");
  ASSERT_TRUE(Within([&] { return !watch_->problems().empty(); }));
  EXPECT_EQ(watch_->problems().front().file, "Localization.csv");
  Frames(10);
  EXPECT_EQ(hud->txtQuestion->text(), "Tap the biggest animal");
  WriteInPlace(File("Localization.csv"), table);
  EXPECT_TRUE(Within([&] { return hud->txtQuestion->text() == "Tap the largest animal"; }));
  EXPECT_TRUE(watch_->problems().empty());
}

// An edit of the level just solved, its victory card up: the card goes and
// the level comes back as edited; the progress the win made stays.
TEST_F(ContentWatchTest, AnEditOfTheLevelUnderTheVictoryCardBringsItBack) {
  ASSERT_TRUE(SceneLoader::Load("Game", scene()));
  watch_ = std::make_unique<ContentWatch>();
  ASSERT_TRUE(Within([&] { return Live() && Prop("Mouse"); }));
  auto* bot = Create("AutoPlayer")->AddComponent<AutoPlayer>();
  bot->options.count = 1;
  for (int f = 0; f < 60 * 60 && !bot->finished(); ++f) WatchedFrame();
  ASSERT_TRUE(bot->finished());
  auto* victory = scene().FindObjectOfType<UIPopupVictory>(true);
  ASSERT_TRUE(victory);
  for (int f = 0; f < 120 && !victory->IsUp(); ++f) WatchedFrame();
  ASSERT_TRUE(victory->IsUp());
  DataManager* data = DataManager::InstanceIfAny();
  ASSERT_EQ(data->CurrentStage()->name, "Level_2") << "the win moved the catalog on";
  ASSERT_EQ(Live()->gameObject()->name(), "Level_1");
  const bool secondOpen = data->StagesAsset()->StageStatus(1)->isUnlocked;

  std::string text = AtomicFile::ReadText(File(kPiece)).value_or("");
  ASSERT_NE(text.find(kMouseAt), std::string::npos);
  text.replace(text.find(kMouseAt), std::string(kMouseAt).size(), kMouseMoved);
  Level* before = Live();
  WriteInPlace(File(kPiece), text);
  ASSERT_TRUE(Within([&] { return Live() && Live() != before && Prop("Mouse"); }));
  EXPECT_EQ(Live()->gameObject()->name(), "Level_1");
  EXPECT_EQ(Prop("Mouse")->localPosition().xy(), Vec2(1.2f, -0.5f));
  EXPECT_FALSE(victory->IsUp());
  EXPECT_EQ(data->CurrentStage()->name, "Level_1");
  EXPECT_EQ(data->StagesAsset()->StageStatus(1)->isUnlocked, secondOpen);
}

// The level's art and settings.json: a write reloads the level, a settings
// file that is not JSON is refused with the level left as it is.
TEST_F(ContentWatchTest, ArtAndSettingsEditsReloadTheLevel) {
  ASSERT_TRUE(SceneLoader::Load("Game", scene()));
  watch_ = std::make_unique<ContentWatch>();
  ASSERT_TRUE(Within([&] { return Live() && Prop("Mouse"); }));
  const std::string art = "art/emoji/" + VectorArt::EmojiFileName("\U0001F42D");  // the mouse
  const std::string svg = AtomicFile::ReadText(File(art)).value_or("");
  ASSERT_FALSE(svg.empty()) << art;
  Level* before = Live();
  WriteInPlace(File(art), svg);
  ASSERT_TRUE(Within([&] { return Live() && Live() != before; })) << "an art edit reloads";
  EXPECT_EQ(watch_->reloads(), 1);

  const std::string settings = AtomicFile::ReadText(File("settings.json")).value_or("");
  before = Live();
  WriteInPlace(File("settings.json"), settings.substr(0, settings.size() / 2));
  ASSERT_TRUE(Within([&] { return !watch_->problems().empty(); }));
  EXPECT_EQ(watch_->problems().front().file, "settings.json");
  EXPECT_EQ(Live(), before);
  WriteInPlace(File("settings.json"), settings);
  ASSERT_TRUE(Within([&] { return Live() && Live() != before; })) << "good settings reload";
  EXPECT_TRUE(watch_->problems().empty());
  EXPECT_EQ(watch_->reloads(), 2);
}

// --level: the level asked for is the first one on screen, with no splash
// before it and no daily reward over it.
TEST_F(ContentWatchTest, APlayTestOpensItsLevelWithoutTheSplashOrTheDailyReward) {
  DataManager::openStage = 6;
  ASSERT_TRUE(SceneLoader::Load("Game", scene()));
  Frames(2);
  ASSERT_TRUE(Live());
  EXPECT_EQ(Live()->gameObject()->name(), "Level_7");
  auto* splash = scene().FindObjectOfType<UISplash>(true);
  auto* daily = scene().FindObjectOfType<UIDailyReward>(true);
  ASSERT_TRUE(splash && daily);
  EXPECT_FALSE(splash->gameObject()->activeSelf());
  Step(10);
  EXPECT_FALSE(daily->IsUp());
  EXPECT_EQ(Live()->gameObject()->name(), "Level_7");
}

// The watcher itself, both ways (inotify, and the modification times other
// platforms use): a write is seen once, in a folder made after the watcher
// started too, and a file written before its folder was watched is not lost.
TEST(FileWatcherTest, SeesEachWriteOnceInNewFoldersToo) {
  for (bool kernel : {true, false}) {
    SCOPED_TRACE(kernel ? "inotify" : "modification times");
    test::TempDir dir;
    WriteInPlace(dir.File("old.json"), "{}");
    FileWatcher w(dir.path(), kernel, 0);
    EXPECT_TRUE(w.Changed().empty());
    fs::create_directories(dir.File("art/new"));
    WriteInPlace(dir.File("art/new/early.svg"), "<svg/>");  // before its folder is watched
    EXPECT_EQ(w.Changed(), (std::vector<std::string>{"art/new/early.svg"}));
    WriteInPlace(dir.File("art/new/a.svg"), "<svg></svg>");
    WriteInPlace(dir.File("old.json"), "{\"a\": 1}");
    EXPECT_EQ(w.Changed(), (std::vector<std::string>{"art/new/a.svg", "old.json"}));
    EXPECT_TRUE(w.Changed().empty());
  }
}

}  // namespace
}  // namespace hs
