/*
 * Runs the DataManager in a headless world and checks how it loads a save, merges it into a stage
 * catalog, writes it back and resets it. A typical test puts a save on disk with WriteSave, or
 * none at all, makes a manager with Make and lets Frame run the load. It then looks at what the
 * manager holds, what is on disk and what was logged. Tests that need a second run of the game
 * call Restart and make a new manager with a new catalog, so progress can reach it through the
 * file alone. Load listeners, the analytics service, the clock's sources and the resource root are
 * static and outlive a single manager.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PieceTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/TrustedClock.h"
#include "game/content/ContentComponents.h"
#include "game/data/AnalyticsStarter.h"
#include "game/data/DataManager.h"
#include "game/data/FileExtend.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

using test::HeadlessWorld;

// The tests rely on entry i of the list having index i and the name "Level_" plus i + 1, so
// Catalog(10) ends with Level_10 at index 9.
std::shared_ptr<StagesAsset> Catalog(int n) {
  auto a = std::make_shared<StagesAsset>();
  a->AddLevel(n);
  a->UpdateIndex();
  return a;
}

// Writes a save file whose stages are `levels` (unlocked), with `selected` marked.
void WriteSave(const std::vector<int>& levels, int selected, int brainPoint, int typeMap = -1) {
  GameData g;
  g.user->brainPoint(brainPoint);
  g.typeMap = typeMap;
  // The opposite of what a load must end with: TypeMapIsAlwaysMinusOne expects false, so a flag
  // taken over from the file would show.
  g.isSetupRemoteConfig = true;
  for (int level : levels) {
    auto s = std::make_shared<StageData>();
    s->level = level;
    s->name = s->id = "Saved_" + std::to_string(level);
    s->index = 100 + level;  // the file's index is not used
    s->isUnlocked = true;
    s->isSelected = level == selected;
    // The counts differ per level, so progress merged into the wrong stage is noticed: level 3
    // gets 30 wins and 3 fails.
    s->winCount = level * 10;
    s->failCount = level;
    g.stages.push_back(s);
  }
  // Level 9 exists in a ten-stage catalog, at list[8], so there a skipped stage can be told from
  // one that was not found.
  auto locked = std::make_shared<StageData>();
  locked->level = 9;
  locked->isSelected = true;  // locked stages are skipped, selected or not
  g.stages.push_back(locked);
  FileExtend::SaveData("GameData", g);
}

// Drops the static load listeners before and after a test. The lambdas capture locals by
// reference, so a listener left behind would write to dead variables when a later test loads.
class DataManagerTest : public HeadlessWorld {
 protected:
  void SetUp() override { DataManager::ClearOnDataLoaded(); }
  void TearDown() override { DataManager::ClearOnDataLoaded(); }

  // The manager as the scene makes it, with its catalog set, loaded by its first frame.
  DataManager* Make(std::shared_ptr<StagesAsset> catalog) {
    // Adding the component does not load anything yet, which leaves time to set the catalog. A
    // test that does not want to wait for a frame calls Load itself.
    auto* dm = Create("DataManager")->AddComponent<DataManager>();
    dm->StagesAsset(std::move(catalog));
    return dm;
  }
};

TEST_F(DataManagerTest, FirstRunStartsFresh) {
  int fired = 0;
  DataManager::AddOnDataLoaded([&] { ++fired; });
  DataManager* dm = Make(Catalog(5));
  // Until the first frame both records are null, so code that runs earlier has to check for that
  // or listen for the load.
  EXPECT_EQ(dm->UserData(), nullptr);
  EXPECT_EQ(dm->gameData(), nullptr);
  Frame();
  ASSERT_NE(dm->UserData(), nullptr);
  EXPECT_EQ(dm->UserData()->brainPoint(), 0);
  EXPECT_EQ(dm->UserData()->currentIndexReward(), -1);
  EXPECT_EQ(dm->UserData()->dayReceiveDailyReward(), "");
  EXPECT_EQ(dm->UserData()->dayOpenApp(), "");
  EXPECT_FALSE(dm->UserData()->isReceivedDailyReward());
  EXPECT_FALSE(dm->UserData()->isLockCheckIndex());
  // Listeners hear of a fresh start just as they do of a loaded save.
  EXPECT_EQ(fired, 1);
  // With no saved selection the first stage of the catalog becomes the current one.
  EXPECT_EQ(dm->CurrentStage(), dm->StagesAsset()->list[0]);
  EXPECT_EQ(dm->TypeMap(), -1);
  EXPECT_EQ(Application::targetFrameRate(), 60);
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "[LoadData] Error GameData NOT found"));
  // The timing line belongs to a load that found a save; SavedStagesMergeByLevelNumber expects it
  // there.
  EXPECT_FALSE(log().Contains("LoadData in "));
  EXPECT_TRUE(log().Contains("No analytics service is registered"));
  // Later frames must not load again, or the counter would go past one.
  Frames(3);
  EXPECT_EQ(fired, 1);
}

// The save holds levels 1 to 5, 40 and the locked 9; the catalog holds 1 to 10. Stages are matched
// by level number: level 4 has index 104 in the file but lands in list[3]. Progress comes from the
// save, name and index from the catalog.
TEST_F(DataManagerTest, SavedStagesMergeByLevelNumber) {
  WriteSave({1, 2, 3, 4, 5, 40}, 5, 120);
  DataManager* dm = Make(Catalog(10));
  Frame();
  const auto& list = dm->StagesAsset()->list;
  for (int i = 0; i < 10; ++i) {
    const StageData& s = *list[static_cast<size_t>(i)];
    EXPECT_EQ(s.isUnlocked, i < 5) << i;
    // For i = 2 this is level 3 with its saved 30 wins; for i = 5 it is level 6, which the save
    // lacks, so it stays at 0.
    EXPECT_EQ(s.winCount, i < 5 ? (i + 1) * 10 : 0) << i;
    EXPECT_EQ(s.failCount, i < 5 ? i + 1 : 0) << i;
    EXPECT_EQ(s.name, "Level_" + std::to_string(i + 1));  // the catalog's
    EXPECT_EQ(s.index, i);
  }
  EXPECT_EQ(dm->CurrentStage(), list[4]);
  EXPECT_FALSE(list[8]->isSelected);  // the locked saved stage was skipped
  EXPECT_EQ(list.size(), 10u);        // level 40 is gone from the catalog: ignored
  EXPECT_EQ(dm->UserData()->brainPoint(), 120);
  EXPECT_TRUE(log().Contains("SELECTED ROW: 5"));
  EXPECT_TRUE(log().Contains(LogLevel::Info, "LoadData in "));
  EXPECT_TRUE(log().Contains("ms"));
}

// Whatever the file or the setter says, a load ends with typeMap -1 and isSetupRemoteConfig false.
TEST_F(DataManagerTest, TypeMapIsAlwaysMinusOne) {
  for (int saved : {-1, 0, 3}) {
    WriteSave({1}, 1, 0, saved);
    DataManager* dm = Make(Catalog(2));
    // Set before Load, so the 7 is one more value the load has to overwrite.
    dm->TypeMap(7);
    dm->Load();
    EXPECT_EQ(dm->TypeMap(), -1) << saved;
    EXPECT_EQ(dm->gameData()->typeMap, -1);
    EXPECT_FALSE(dm->gameData()->isSetupRemoteConfig);
    // The manager goes before the next pass makes another one, so the passes do not share a
    // manager.
    DestroyImmediate(dm->gameObject());
  }
}

TEST_F(DataManagerTest, SaveWritesEveryCatalogStageAndSurvivesARestart) {
  DataManager* dm = Make(Catalog(6));
  Frame();
  dm->UserData()->brainPoint(75);
  // GetNext takes an index: from stage 0 it gives the stage at index 1, the one expected after the
  // restart.
  auto next = dm->StagesAsset()->GetNext(dm->CurrentStage()->index);
  // A locked saved stage is skipped by the merge, so without this the win and the selection would
  // be lost on the next load.
  next->isUnlocked = true;
  next->winCount = 1;
  // Changing the current stage must also move the selection mark, which is why list[0] is expected
  // to be unselected after the restart.
  dm->CurrentStage(next);
  dm->Save();
  EXPECT_TRUE(log().Contains(LogLevel::Info, "ConvertData in "));
  EXPECT_TRUE(log().Contains(LogLevel::Info, "SaveData in "));
  // Comparing vectors of shared pointers compares addresses, so this holds only if the save's list
  // points at the catalog's stages.
  EXPECT_EQ(dm->gameData()->stages, dm->StagesAsset()->list);  // the records themselves

  Restart();
  dm = Make(Catalog(6));
  Frame();
  EXPECT_EQ(dm->UserData()->brainPoint(), 75);
  EXPECT_EQ(dm->CurrentStage()->index, 1);
  EXPECT_EQ(dm->CurrentStage()->winCount, 1);
  EXPECT_TRUE(dm->StagesAsset()->list[0]->isUnlocked);
  EXPECT_FALSE(dm->StagesAsset()->list[0]->isSelected);
}

// Saving before the load must not create a file, since there is no player data to put in it. After
// the load, quitting saves without an explicit call.
TEST_F(DataManagerTest, QuitSavesAndSaveBeforeLoadDoesNothing) {
  DataManager* dm = Make(Catalog(3));
  dm->Save();
  EXPECT_FALSE(AtomicFile::Exists(FileExtend::FileNameToPath("GameData.gd")));
  Frame();
  dm->UserData()->brainPoint(5);
  scene().Quit();
  // LoadData waits for saves still queued, so the one made by Quit is seen without a flush.
  auto saved = FileExtend::LoadData<GameData>("GameData");
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->user->brainPoint(), 5);
  EXPECT_EQ(saved->stages.size(), 3u);
}

TEST_F(DataManagerTest, ResetClearsTheFileTheBackupAndPreferences) {
  DataManager* dm = Make(Catalog(3));
  Frame();
  dm->UserData()->brainPoint(30);
  dm->Save();
  FileExtend::FlushSaves();  // a save still waiting would be replaced by the next
  dm->Save();                // now there is a backup as well
  PlayerPrefs::SetInt("isFirstOpen", 1);
  PlayerPrefs::SetString("CurrentLanguage", "vi");
  PlayerPrefs::Save();
  FileExtend::FlushSaves();  // saves during play are written by the writer thread
  ASSERT_TRUE(AtomicFile::Exists(FileExtend::BackupPath("GameData")));

  // Static, so it works without going through the live manager. The backup has to go too, or the
  // next load would recover the old progress from it.
  DataManager::Reset();
  EXPECT_TRUE(log().Contains("Reset game data"));
  EXPECT_FALSE(AtomicFile::Exists(FileExtend::FileNameToPath("GameData.gd")));
  EXPECT_FALSE(AtomicFile::Exists(FileExtend::BackupPath("GameData")));

  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("isFirstOpen"));
  EXPECT_FALSE(PlayerPrefs::HasKey("CurrentLanguage"));
  // Cleared so that the messages checked below can come only from the second run.
  log().Clear();
  dm = Make(Catalog(3));
  Frame();
  EXPECT_EQ(dm->UserData()->brainPoint(), 0);
  EXPECT_TRUE(log().Contains("[LoadData] Error GameData NOT found"));
  EXPECT_FALSE(log().Contains("Recovered"));
}

// Unlike the static Reset, ResetData also puts the manager's catalog back: stage 3, unlocked
// above, is locked again in memory.
TEST_F(DataManagerTest, ResetDataResetsTheCatalogToo) {
  DataManager* dm = Make(Catalog(3));
  Frame();
  dm->StagesAsset()->list[2]->isUnlocked = true;
  dm->Save();
  dm->ResetData();
  EXPECT_FALSE(dm->StagesAsset()->list[2]->isUnlocked);
  EXPECT_FALSE(AtomicFile::Exists(FileExtend::FileNameToPath("GameData.gd")));
  EXPECT_TRUE(log().Contains("Reset and Update data to BUILD!!!"));

  // With no catalog, ResetData logs an error and returns, and the current stage is null.
  dm->StagesAsset(nullptr);
  dm->ResetData();
  EXPECT_TRUE(log().Contains(LogLevel::Error, "Please update and save DATA before build!!!"));
  EXPECT_EQ(dm->CurrentStage(), nullptr);
}

TEST_F(DataManagerTest, ListenersRunInOrderAndDeadOwnersAreSkipped) {
  std::vector<std::string> heard;
  GameObject* gone = Create("Gone");
  DataManager::AddOnDataLoaded([&] { heard.push_back("first"); });
  DataManager::AddOnDataLoaded([&] { heard.push_back("gone"); }, gone);
  DataManager::AddOnDataLoaded([&] { heard.push_back("third"); });
  // The owner dies between registering and loading, so its listener must be skipped while the
  // others keep their order.
  DestroyImmediate(gone);
  DataManager* dm = Make(Catalog(2));
  // The listeners run inside Load, so the result can be checked without a frame.
  dm->Load();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
}

TEST_F(DataManagerTest, AnalyticsStartsWhenAServiceIsRegistered) {
  struct Fake : AnalyticsStarter {
    int inits = 0;
    void Init() override { ++inits; }
  } fake;
  AnalyticsStarter::Register(&fake);
  DataManager* dm = Make(Catalog(2));
  Frame();
  // The registered pointer refers to a local of this test, so it has to be taken out before the
  // test returns.
  AnalyticsStarter::Register(nullptr);
  EXPECT_EQ(fake.inits, 1);
  EXPECT_FALSE(log().Contains("No analytics service"));
  EXPECT_NE(dm->UserData(), nullptr);
}

TEST_F(DataManagerTest, TheShippedCatalogIsLoadedFromContent) {
  // The root is set before the manager exists, because this test passes no catalog and the manager
  // has to find it under that root.
  Resources::SetRoot(std::string(HS_SOURCE_DIR) + "/content");
  DataManager* dm = DataManager::Instance();
  ASSERT_NE(dm, nullptr);
  Frame();
  ASSERT_NE(dm->StagesAsset(), nullptr);
  // One stage for every level piece.
  size_t pieces = 0;
  for (const auto& f :
       std::filesystem::directory_iterator(std::string(HS_SOURCE_DIR) + "/content/Level"))
    pieces += f.path().extension() == ".json" ? 1 : 0;
  // Adding or removing a level piece without doing the same in the catalog fails here.
  EXPECT_EQ(dm->StagesAsset()->list.size(), pieces);
  EXPECT_EQ(dm->CurrentStage()->name, "Level_1");
}

// Content the game cannot run without stops it with an error naming the file
// and the place, before anything is written: a save made now would put an
// empty stage list over the player's progress.
TEST_F(DataManagerTest, AnUnreadableCatalogStopsTheGameAndSavesNothing) {
  const std::string good =
      R"({"stages": [{"name": "Level_1"}, {"name": "Level_2"}, {"name": "Level_3"}]})";
  // The error is a fragment looked for in the error log. One that starts with a slash is a place
  // in the document: /stages/0/level is the level of the first stage.
  struct Case {
    const char* name;
    std::string text;  // empty: no file
    std::string error;
  };
  // The cases go from a file that cannot be read or parsed, through JSON of the wrong shape, to
  // single values that are refused. The deep one checks that the reader stops at a nesting limit
  // instead of following all 300000 brackets.
  const std::vector<Case> cases = {
      {"missing", "", "stages.json is missing"},
      {"truncated", good.substr(0, good.size() / 2), "stages.json: "},
      {"not JSON", "stages: 1, 2, 3", "stages.json: "},
      {"deep", std::string(300000, '['), "nested deeper than"},
      {"stages not a list", R"({"stages": {"name": "Level_1"}})", "/stages: expected array"},
      {"level of the wrong type", R"({"stages": [{"name": "Level_1", "level": "one"}]})",
       "/stages/0/level: expected integer"},
      {"wrong level", R"({"stages": [{"name": "Level_1", "level": 4}]})", "/stages/0/level"},
      {"unknown currency number", R"({"stages": [{"name": "Level_1", "unlockType": 7}]})",
       "/stages/0/unlockType: 7 is not a known value"},
      {"unknown currency name", R"({"stages": [{"name": "Level_1", "unlockType": "Coins"}]})",
       "/stages/0/unlockType: unknown currency"},
      {"name leaves the content", R"({"stages": [{"name": "../../../evil"}]})", "/stages/0/name"},
      {"no stages", R"({"stages": []})", "/stages: is empty"},
  };
  const std::vector<int> levels = {1, 2, 3};
  WriteSave(levels, 3, 77);
  const std::string savePath = FileExtend::FileNameToPath("GameData.gd");
  const auto before = AtomicFile::Read(savePath);
  // Without this, a save that was never written would compare equal to itself in every case below.
  ASSERT_TRUE(before);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so no case can find the catalog of the one before.
    test::TempDir content;
    if (!c.text.empty()) {
      ASSERT_TRUE(AtomicFile::Write(content.File("stages.json"), c.text));
    }
    Resources::SetRoot(content.path());
    // Clears the exit code and quit request of the previous case; otherwise the checks below could
    // pass on old values.
    Application::Reset();
    log().Clear();
    // Not done through Make, which would hand over a ready catalog and so bypass the file.
    DataManager* dm = Create("DataManager")->AddComponent<DataManager>();
    Frame();
    EXPECT_TRUE(log().Contains(LogLevel::Error, content.File("stages.json")));
    EXPECT_TRUE(log().Contains(LogLevel::Error, c.error)) << c.error;
    EXPECT_NE(Application::exitCode(), 0);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(dm->UserData(), nullptr);
    dm->Save();  // nothing to save: the player's file stays as it was
    // Quitting saves a game that has loaded; here it must leave the file byte for byte as it was.
    scene().Quit();
    EXPECT_EQ(AtomicFile::Read(savePath), before);
    Restart();
  }
  Application::Reset();
}

// A catalog that lost levels (an older build, a content mistake) must not
// take them out of the save: they are written back as they were read.
TEST_F(DataManagerTest, SavedStagesTheCatalogLacksAreKept) {
  WriteSave({1, 2, 3, 4, 5, 40}, 2, 9);
  DataManager* dm = Make(Catalog(3));
  Frame();
  ASSERT_EQ(dm->unknownStages().size(), 4u);  // 4, 5, 40 and the locked 9
  dm->Save();
  auto saved = FileExtend::LoadData<GameData>("GameData");
  ASSERT_TRUE(saved);
  // Keyed by level, so the order in which kept stages are written back does not matter. Level 9
  // shows 0 because WriteSave gave it no wins.
  std::map<int, int> wins;
  for (const auto& st : saved->stages) wins[st->level] = st->winCount;
  EXPECT_EQ(wins,
            (std::map<int, int>{{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}, {9, 0}, {40, 400}}));

  // The next build has the levels again: the progress is still there.
  Restart();
  DataManager* again = Make(Catalog(6));
  Frame();
  // list[4] is level 5, which the catalog of the previous run lacked. Level 6 was in neither save
  // and stays locked.
  EXPECT_TRUE(again->StagesAsset()->list[4]->isUnlocked);
  EXPECT_EQ(again->StagesAsset()->list[4]->winCount, 50);
  EXPECT_FALSE(again->StagesAsset()->list[5]->isUnlocked);
}

}  // namespace
}  // namespace hs

namespace hs {
namespace {

TEST(DataManagerSceneTest, TheSceneSetsTheTunablesAndTheSheet) {
  test::World world;
  test::UseEngineComponents();
  // BuildText has to know the DataManager type, so its registration comes first.
  ComponentRegistry::Instance().Use(&RegisterContentComponents);
  SceneLoader::Errors errors;
  auto t = SceneLoader::BuildText(
      R"({"name": "Game", "components": [{"type": "DataManager", "sheetIndex": 4,
          "gameConfig": {"brainPointHint": 30, "isShowRate": true, "levelCountdown": 2}}]})",
      "Game.json", &errors);
  ASSERT_TRUE(t) << ::testing::PrintToString(errors);
  GameObject* g = t->Instantiate();
  auto* d = g->GetComponent<DataManager>();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->sheetIndex(), 4);
  EXPECT_EQ(d->GameConfig().brainPointHint, 30);
  EXPECT_TRUE(d->GameConfig().isShowRate);
  EXPECT_EQ(d->GameConfig().levelCountdown, 2);
  EXPECT_EQ(d->GameConfig().brainPointAds, 75) << "what the scene leaves keeps its default";

  // Emptied so that front() below belongs to the second build.
  errors.clear();
  // A misspelt key fails the build rather than being ignored, which would leave the tunable
  // quietly at its default.
  EXPECT_FALSE(SceneLoader::BuildText(
      R"({"name": "Game", "components": [{"type": "DataManager",
          "gameConfig": {"brainPointHnt": 30}}]})",
      "Game.json", &errors));
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("brainPointHnt"), std::string::npos) << errors.front();
}

}  // namespace
}  // namespace hs

namespace hs {
namespace {

// A save of an older build (no zone for the daily reward, no clock mark)
// loads as it was; the next save adds the trusted clock's mark, which the
// load after it hands back to the clock.
TEST_F(DataManagerTest, AnOlderSaveLoadsAndTheClockMarkTravelsWithTheSave) {
  std::filesystem::copy_file(std::string(HS_SOURCE_DIR) + "/tests/fuzz/save/progress.gd",
                             dataDir() + "/GameData.gd");
  DataManager* dm = Make(Catalog(20));
  Frame();
  ASSERT_TRUE(dm->UserData());
  EXPECT_EQ(dm->UserData()->brainPoint(), 125);
  EXPECT_EQ(dm->UserData()->dayReceiveDailyReward(), "03/13/2024");
  EXPECT_EQ(dm->UserData()->dayRewardZone(), UserData::kNoZone);
  EXPECT_EQ(dm->gameData()->trustedClock.wall, 0);

  // Fixed readings make the mark predictable. The Reset after it makes the clock start again from
  // these sources.
  TrustedClock::SetSources([] { return 1773144000.0; }, [] { return 500.0; },
                           [] { return std::string("boot-7"); });
  TrustedClock::Reset();
  double now = TrustedClock::Now().seconds;
  dm->Save();
  FileExtend::FlushSaves();
  auto saved = FileExtend::LoadData<GameData>("GameData");
  ASSERT_TRUE(saved);
  EXPECT_DOUBLE_EQ(saved->trustedClock.wall, now);
  EXPECT_DOUBLE_EQ(saved->trustedClock.boot, 500);
  EXPECT_EQ(saved->trustedClock.bootId, "boot-7");

  // Preferences lost: the mark comes back from the save.
  PlayerPrefs::DeleteAll();
  // The clock forgets its mark and the preferences are gone, so the save is the one place left to
  // get it from.
  TrustedClock::Reset();
  Restart();
  Make(Catalog(20));
  Frame();
  EXPECT_DOUBLE_EQ(TrustedClock::LastMark().wall, now);
  // Takes the fixed sources out again, since they are static and would reach later tests.
  TrustedClock::SetSources(nullptr, nullptr);
}

}  // namespace
}  // namespace hs
