#include <filesystem>
#include <fstream>

#include "engine/assets/AssetStore.h"
#include "engine/assets/AssetWorker.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "tests/game/level/LevelTestKit.h"

namespace hs::test {
namespace {

class LevelManagerTest : public LevelWorld {
 protected:
  void SetUp() override {
    previousRoot = Resources::Root();
    Resources::SetRoot(content.path());
    std::filesystem::create_directories(content.File("Level"));
    for (int i = 1; i <= 3; ++i)
      WritePiece("Level_" + std::to_string(i), R"({"name": "Level_)" + std::to_string(i) +
                                                   R"(", "components": [{"type": "Level"}]})");
    root = Create("LevelRoot");
    effect = Create("WrongEffect");
    effect->SetActive(false);
    GameObject* g = Create("LevelManager");
    g->SetActive(false);
    manager = g->AddComponent<LevelManager>();
    manager->levelTransform = root->transform();
    manager->WrongEffect = effect;
    g->SetActive(true);
    events.Watch({EventID::InitLevel, EventID::InitLevelInfo});
  }
  void TearDown() override { Resources::SetRoot(previousRoot); }

  void WritePiece(const std::string& name, const std::string& json) {
    std::ofstream(content.File("Level/" + name + ".json")) << json;
  }
  // Lets the asset worker finish, then runs the frame that builds what it read.
  void Land() {
    AssetWorker().WaitIdle();
    Frame();
  }
  Level* Shown() const {
    if (root->transform()->childCount() == 0) return nullptr;
    Transform* last = root->transform()->GetChild(root->transform()->childCount() - 1);
    return last->gameObject()->GetComponent<Level>();
  }
  void Post(EventID id, const EventPayload& p = {}) {
    EventDispatcher::Instance()->PostEvent(id, p);
  }
  // Start-up with level `current`, its piece shown and the next one preloaded.
  void StartAt(int count, int current) {
    MakeData(count);
    UnlockTo(current);
    Post(EventID::InitLevel);
    Land();
    Step(1.1f);
    Land();
  }

  TempDir content;
  std::string previousRoot;
  GameObject* root = nullptr;
  GameObject* effect = nullptr;
  LevelManager* manager = nullptr;
  AnalyticsRecorder analytics;
};

TEST_F(LevelManagerTest, StartUpShowsTheCurrentPieceAndPreloadsTheNextASecondLater) {
  MakeData(3);  // loading the save fires OnDataLoaded
  EXPECT_EQ(events.Count(EventID::InitLevel), 1);
  EXPECT_TRUE(log().Contains("INIT Level_1"));
  // The first level is waited for: it is in the very frame that loaded the
  // save, so the first frame drawn is complete.
  ASSERT_TRUE(manager->levelInstance) << "the first piece is in the first frame";
  EXPECT_EQ(manager->levelInstance->gameObject()->name(), "Level_1");
  EXPECT_EQ(manager->levelInstance->transform()->parent(), root->transform());
  ASSERT_EQ(events.Count(EventID::InitLevelInfo), 1);
  EXPECT_EQ(events.Last(EventID::InitLevelInfo)->AsComponent<Level>(),
            manager->levelInstance.get());
  EXPECT_EQ(analytics.Count("Level_start"), 1);

  Step(0.9f);
  AssetWorker().WaitIdle();
  Frame();
  EXPECT_FALSE(manager->nextLevel) << "nothing is fetched ahead before a second";
  EXPECT_EQ(AssetStore::loadedCount(), 1u);
  Step(0.2f);
  Land();
  ASSERT_TRUE(manager->nextLevel);
  EXPECT_EQ(manager->nextLevel->gameObject()->name(), "Level_2");
  EXPECT_EQ(AssetStore::loadedCount(), 2u);
  EXPECT_EQ(events.Count(EventID::InitLevel), 1);
}

TEST_F(LevelManagerTest, WinThenNextUsesThePreloadInTheSameFrame) {
  StartAt(3, 1);
  Level* first = manager->levelInstance.get();
  ASSERT_TRUE(manager->nextLevel);
  UnlockTo(2);  // what a win does
  Post(EventID::InitLevel);
  // No frame has run: the piece did not have to be loaded.
  ASSERT_TRUE(manager->levelInstance);
  EXPECT_NE(manager->levelInstance.get(), first);
  EXPECT_EQ(manager->levelInstance->gameObject()->name(), "Level_2");
  EXPECT_EQ(events.Last(EventID::InitLevelInfo)->AsComponent<Level>(),
            manager->levelInstance.get());
  EXPECT_FALSE(manager->nextLevel);
  EXPECT_EQ(AssetStore::loadedCount(), 1u) << "the first template was released";
  Frame();
  EXPECT_EQ(root->transform()->childCount(), 1) << "the old instance went at the end of the frame";
  EXPECT_EQ(Shown(), manager->levelInstance.get());
}

TEST_F(LevelManagerTest, ReplayingAnOlderLevelDropsThePreloadAndLoads) {
  StartAt(3, 2);
  ASSERT_TRUE(manager->nextLevel);
  EXPECT_EQ(manager->nextLevel->gameObject()->name(), "Level_3");
  data->CurrentStage(Stage(1));  // chosen on the level list
  Post(EventID::InitLevel);
  EXPECT_FALSE(manager->nextLevel);
  EXPECT_EQ(AssetStore::loadedCount(), 0u);
  Land();
  ASSERT_TRUE(manager->levelInstance);
  EXPECT_EQ(manager->levelInstance->gameObject()->name(), "Level_1");
  EXPECT_EQ(root->transform()->childCount(), 1);
}

TEST_F(LevelManagerTest, TheLastLevelPreloadsNothing) {
  StartAt(3, 3);
  Step(2);
  AssetWorker().WaitIdle();
  Frame();
  EXPECT_EQ(manager->levelInstance->gameObject()->name(), "Level_3");
  EXPECT_FALSE(manager->nextLevel);
  EXPECT_EQ(AssetStore::loadedCount(), 1u);
}

// The asset store keeps quiet about an address with nothing behind it, but
// the level the player is on must not just stay empty: the game stops with
// the piece's name, saving nothing (wins are saved as they happen).
TEST_F(LevelManagerTest, APieceThatCannotBeLoadedStopsTheGameNamingIt) {
  struct Case {
    int level;
    const char* piece;  // null: no file
    const char* error;
  };
  const Case cases[] = {
      {4, nullptr, "Level/Level_4 cannot be loaded: invalid key"},
      {5, "{ not json", "Level/Level_5 cannot be loaded: Level/Level_5.json: malformed"},
      {6, R"({"name": "Level_6", "components": []})",
       "Level/Level_6 cannot be loaded: its root has no Level component"},
  };
  for (const Case& c : cases)
    if (c.piece) WritePiece("Level_" + std::to_string(c.level), c.piece);
  MakeData(6);
  Land();
  EXPECT_EQ(Application::exitCode(), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    log().Clear();
    UnlockTo(c.level);
    Post(EventID::InitLevel);
    Land();
    EXPECT_FALSE(manager->levelInstance) << "the old instance is gone";
    EXPECT_TRUE(log().Contains(LogLevel::Error, c.error));
    EXPECT_NE(Application::exitCode(), 0);
    Application::Reset();  // before the scene sees the stop, so the next case runs
  }
}

TEST_F(LevelManagerTest, ALateLoadNeverPutsTwoLevelsOnScreen) {
  MakeData(3);
  UnlockTo(2);
  Post(EventID::InitLevel);  // Level_1 and Level_2 requested in the same frame
  Land();
  Frame();
  EXPECT_EQ(root->transform()->childCount(), 1);
  EXPECT_EQ(manager->levelInstance->gameObject()->name(), "Level_2");
  EXPECT_EQ(AssetStore::loadedCount(), 1u);
}

TEST_F(LevelManagerTest, WrongAnswerEffectHidesTwoSecondsAfterTheFirstWarning) {
  MakeData(3);
  Land();
  Post(EventID::IngameWarning, true);
  EXPECT_TRUE(effect->activeSelf());
  Step(1.5f);
  Post(EventID::IngameWarning, true);
  Step(0.4f);
  EXPECT_TRUE(effect->activeSelf());
  Step(0.15f);
  EXPECT_FALSE(effect->activeSelf()) << "2 s after the first, 0.5 s after the second";

  // A right answer hides it at once.
  Post(EventID::IngameWarning, true);
  Post(EventID::IngameWarning, false);
  EXPECT_FALSE(effect->activeSelf());
}

TEST_F(LevelManagerTest, MaskTakesOneOfItsSprites) {
  GameObject* g = Spawn(R"({"name": "Mask", "components": [{"type": "SpriteRenderer"}]})");
  manager->mask = g->GetComponent<SpriteRenderer>();
  // The same picture as part of the UI (the question card's sticker).
  GameObject* ui = Spawn(
      R"({"name": "MaskImage", "components": [{"type": "RectTransform"}, {"type": "Image"}]})");
  manager->maskImage = ui->GetComponent<Image>();
  manager->listMaskSpr = {"shape:circle", "shape:rect"};
  MakeData(3);
  std::string first = manager->mask->spriteSource();
  EXPECT_TRUE(first == "shape:circle" || first == "shape:rect") << first;
  EXPECT_EQ(manager->maskImage->spriteSource(), first) << "one pick for both";
  manager->listMaskSpr.clear();
  Post(EventID::InitLevel);
  EXPECT_FALSE(manager->mask->sprite());
  EXPECT_FALSE(manager->maskImage->sprite());
}

}  // namespace
}  // namespace hs::test
