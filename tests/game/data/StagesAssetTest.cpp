/*
 * Checks a stage catalog held in memory: which stage is current, how saved progress merges in, how
 * stages are priced, unlocked and reset, and how the catalog is read from JSON. Most tests build a
 * small catalog, change its records through the shared pointers in list, and compare the pointers
 * that come back, so identity is tested as well as content. Indexes start at 0 and level numbers
 * at 1, so list[2] is level 3. Change listeners are static and belong to no single catalog, so a
 * test that adds one has to clear it. The last test covers the milestone stretches of BattleAsset.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/AtomicFile.h"
#include "game/data/BattleAsset.h"
#include "game/data/StagesAsset.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

using test::HeadlessWorld;

// A catalog of n plain stages, as AddLevel and UpdateIndex make them.
StagesAsset MakeCatalog(int n) {
  StagesAsset a;
  a.AddLevel(n);
  a.UpdateIndex();
  return a;
}

// Collects the index of each selected record in list order, locked or not, so a test can see that
// moving the selection left no second mark behind.
std::vector<int> Selected(const StagesAsset& a) {
  std::vector<int> out;
  for (const auto& s : a.list)
    if (s->isSelected) out.push_back(s->index);
  return out;
}

class StagesAssetTest : public HeadlessWorld {};

TEST_F(StagesAssetTest, AFreshCatalogOpensOnItsFirstStage) {
  StagesAsset a = MakeCatalog(3);
  EXPECT_EQ(a.list[2]->name, "Level_3");
  EXPECT_EQ(a.list[2]->id, "Level_3");
  EXPECT_EQ(a.list[2]->level, 3);
  EXPECT_EQ(a.list[2]->index, 2);
  // currentOrNull reports without choosing, so it has to be read before Current(), which picks the
  // first stage and also marks it unlocked and selected.
  EXPECT_EQ(a.currentOrNull(), nullptr);
  EXPECT_EQ(a.Current(), a.list[0]);
  EXPECT_TRUE(a.list[0]->isUnlocked);
  EXPECT_TRUE(a.list[0]->isSelected);
  // An empty catalog has no first stage to fall back to, so the answer is null.
  EXPECT_EQ(StagesAsset().Current(), nullptr);
}

TEST_F(StagesAssetTest, CurrentPicksTheLastSelectedUnlockedStage) {
  StagesAsset a = MakeCatalog(5);
  a.list[1]->isUnlocked = a.list[1]->isSelected = true;
  a.list[3]->isUnlocked = a.list[3]->isSelected = true;
  a.list[4]->isSelected = true;  // locked: not a candidate
  // Stages 1 and 3 both qualify, and the later one in the list wins.
  EXPECT_EQ(a.Current(), a.list[3]);

  // An item with an empty name never stays current: the catalog falls back to
  // its first stage, not to an earlier selected one.
  a.list[3]->name.clear();
  EXPECT_EQ(a.Current(), a.list[0]);
  EXPECT_TRUE(a.list[0]->isUnlocked);
  EXPECT_TRUE(a.list[0]->isSelected);
}

TEST_F(StagesAssetTest, SettingCurrentMovesTheSelectionAndNotifies) {
  StagesAsset a = MakeCatalog(4);
  std::vector<std::pair<int, size_t>> heard;
  StagesAsset::AddOnChanged([&](const StagesAsset::Item& cur, const StagesAsset::List& unlocked) {
    heard.push_back({cur->index, unlocked.size()});
  });
  // Settles on stage 0 and unlocks it, so the next call is a real move away from a current stage.
  a.Current();
  a.list[2]->isUnlocked = true;
  a.Current(a.list[2]);
  EXPECT_EQ(Selected(a), std::vector<int>{2});
  a.Current(a.list[2]);  // already current: nothing
  EXPECT_EQ(a.StageSelect(1), a.list[1]);
  EXPECT_EQ(Selected(a), std::vector<int>{1});
  EXPECT_EQ(a.StageSelect(99), a.list[1]);  // no such stage: unchanged
  // The listener refers to the local heard but is registered statically, so it has to be removed
  // before this test returns.
  StagesAsset::ClearOnChanged();
  // Only the two real moves are heard: the first fallback choice, the repeated stage and the
  // missing index 99 notify nobody. Both calls report two unlocked stages, 0 and 2, because
  // StageSelect(1) makes stage 1 current without unlocking it.
  EXPECT_EQ(heard, (std::vector<std::pair<int, size_t>>{{2, 2}, {1, 2}}));
}

TEST_F(StagesAssetTest, LookupsByIndex) {
  StagesAsset a = MakeCatalog(5);
  // GetNext looks one past the given index, so -1 gives stage 0 and the last index gives null.
  // StageStatus looks at the index itself and gives null past the end.
  EXPECT_EQ(a.GetNext(0), a.list[1]);
  EXPECT_EQ(a.GetNext(-1), a.list[0]);
  EXPECT_EQ(a.GetNext(4), nullptr);  // the last stage
  EXPECT_EQ(a.StageStatus(3), a.list[3]);
  EXPECT_EQ(a.StageStatus(5), nullptr);
}

TEST_F(StagesAssetTest, MaxStageUnlockIsTheLastUnlockedStage) {
  StagesAsset a = MakeCatalog(8);
  EXPECT_EQ(a.MaxStageUnlock(), a.list[0]);  // none unlocked: the current one
  for (int i = 0; i <= 4; ++i) a.list[static_cast<size_t>(i)]->isUnlocked = true;
  // The current stage is moved to 2 to show that the highest unlocked stage, 4, is found apart
  // from it, and that asking does not move it.
  a.StageSelect(2);
  EXPECT_EQ(a.MaxStageUnlock(), a.list[4]);
  EXPECT_EQ(a.Current(), a.list[2]);
}

TEST_F(StagesAssetTest, LoadLevelFromDataMergesByLevelNumber) {
  StagesAsset a = MakeCatalog(10);
  a.list[6]->isSelected = true;  // authored mark, cleared by an unselected save
  StageData saved;
  // Level 7 is list index 6. The merge finds the stage by this number and takes both flags and
  // both counts from the save, while name and percentPass stay as the catalog has them.
  saved.level = 7;
  saved.isUnlocked = true;
  saved.isSelected = false;
  saved.winCount = 3;
  saved.failCount = 2;
  saved.name = "Renamed";
  saved.percentPass = 0.5f;
  a.LoadLevelFromData(saved);
  EXPECT_TRUE(a.list[6]->isUnlocked);
  EXPECT_FALSE(a.list[6]->isSelected);
  EXPECT_EQ(a.list[6]->winCount, 3);
  EXPECT_EQ(a.list[6]->failCount, 2);
  EXPECT_EQ(a.list[6]->name, "Level_7");  // the catalog's, not the file's
  EXPECT_EQ(a.list[6]->percentPass, 0.f);
  // Only a save marked as selected writes this line, so the first merge must leave none.
  EXPECT_FALSE(log().Contains("SELECTED ROW"));

  saved.isSelected = true;
  a.LoadLevelFromData(saved);
  EXPECT_TRUE(log().Contains(LogLevel::Info, "SELECTED ROW: 7"));
  EXPECT_EQ(a.Current(), a.list[6]);

  // saved is still marked selected here, yet without a matching level it neither adds a stage nor
  // moves the current one.
  saved.level = 11;  // no such level
  a.LoadLevelFromData(saved);
  EXPECT_EQ(a.Current(), a.list[6]);
  EXPECT_EQ(a.list.size(), 10u);
}

TEST_F(StagesAssetTest, UnlockAllTwiceLeavesOnlyTheFirst) {
  StagesAsset a = MakeCatalog(4);
  a.list[2]->isUnlocked = true;
  // UnlockAll acts as a toggle: while a stage is locked it opens them all, and once all are open
  // it locks all but the first.
  a.UnlockAll();
  for (const auto& s : a.list) EXPECT_TRUE(s->isUnlocked);
  a.UnlockAll();
  std::vector<bool> open;
  for (const auto& s : a.list) open.push_back(s->isUnlocked);
  EXPECT_EQ(open, (std::vector<bool>{true, false, false, false}));
}

TEST_F(StagesAssetTest, ResetDataClearsProgress) {
  StagesAsset a = MakeCatalog(3);
  for (const auto& s : a.list) {
    s->isUnlocked = s->isSelected = true;
    s->winCount = 4;
    s->count = s->countHit = s->unlockPay = 2;
    // A wrong index in each record, so the check below shows that ResetData numbers them again by
    // position.
    s->index = 7;
  }
  // Fills the remembered current stage, so the null after the reset proves that it was dropped.
  a.Current();
  a.ResetData();
  EXPECT_EQ(a.currentOrNull(), nullptr);
  for (size_t i = 0; i < 3; ++i) {
    const auto& s = *a.list[i];
    EXPECT_EQ(s.index, static_cast<int>(i));
    EXPECT_EQ(s.level, static_cast<int>(i) + 1);
    EXPECT_EQ(s.isUnlocked, i == 0);
    EXPECT_FALSE(s.isSelected);
    // A reset puts failCount at -1, not at 0 like the other counts.
    EXPECT_EQ(s.failCount, -1);
    EXPECT_EQ(s.winCount, 0);
    EXPECT_EQ(s.count + s.countHit + s.unlockPay, 0);
  }
  EXPECT_TRUE(log().Contains("Reset Level "));
}

TEST_F(StagesAssetTest, NextMovesToTheNextUnlockedStage) {
  StagesAsset a = MakeCatalog(5);
  a.list[3]->isUnlocked = true;
  EXPECT_EQ(a.Next(), a.list[3]);  // skips the locked 1 and 2
  // With nothing open after index 3, Next returns the stage it is already on, where GetNext would
  // return null.
  EXPECT_EQ(a.Next(), a.list[3]);  // nothing further unlocked
}

TEST_F(StagesAssetTest, AuthoringIdsIndexesAndOrder) {
  StagesAsset a;
  a.list = {std::make_shared<StageData>(), std::make_shared<StageData>(),
            std::make_shared<StageData>()};
  a.list[0]->name = "Don't panic";
  a.list[1]->name = "Dont_panic";
  a.list[2]->name = "Other one";
  a.list[0]->index = 2;
  a.list[1]->index = 0;
  a.list[2]->index = 0;
  // The apostrophe is dropped and the space becomes an underscore, so "Don't panic" turns into
  // Dont_panic and clashes with the second name. The clash is logged as an error but does not stop
  // the update: the third record still gets its id.
  a.UpdateIdByName();
  EXPECT_EQ(a.list[0]->id, "Dont_panic");
  EXPECT_EQ(a.list[2]->id, "Other_one");
  EXPECT_TRUE(log().Contains(LogLevel::Error, "0 Dont_panic is Duplicated"));
  EXPECT_TRUE(log().Contains(LogLevel::Info, "Update Id By Name"));

  a.OderByIndex();  // stable: the two 0s keep their order
  EXPECT_EQ(a.list[0]->name, "Dont_panic");
  EXPECT_EQ(a.list[1]->name, "Other one");
  EXPECT_EQ(a.list[2]->name, "Don't panic");
  // Turns the sort keys 0, 0, 2 into the positions 0, 1, 2.
  a.UpdateIndex();
  EXPECT_EQ(a.list[2]->index, 2);

  // Name and id are set together, so they stay equal. Index 9 lies past the three records, and
  // that call only logs its failure.
  a.UpdateData(1, "Level_Bonus");
  EXPECT_EQ(a.list[1]->name, "Level_Bonus");
  EXPECT_EQ(a.list[1]->id, "Level_Bonus");
  a.UpdateData(9, "x");
  EXPECT_TRUE(log().Contains("Update Failed Level 9"));
}

TEST_F(StagesAssetTest, UpdateCostPricesInStars) {
  StagesAsset a = MakeCatalog(4);
  // A Gold stage and an unlocked one go in, to show that UpdateCost moves the first to Star and
  // locks the second again.
  a.list[2]->unlockType = UnlockType::Gold;
  a.list[3]->isUnlocked = true;
  a.UpdateCost();
  std::vector<int> prices;
  for (const auto& s : a.list) {
    prices.push_back(s->unlockPrice);
    EXPECT_EQ(s->unlockType, UnlockType::Star);
  }
  EXPECT_EQ(prices, (std::vector<int>{0, 2, 4, 6}));  // round(1.5) is 2
  EXPECT_FALSE(a.list[3]->isUnlocked);
  EXPECT_TRUE(log().Contains("UPDATE COST StageData"));
  // Both steps, 1.5 and 2.5, round to 2, so stage 3 costs 3 * 2 = 6 before and after. With
  // std::round, which takes halves away from zero, the second step would be 3 and the price 9.
  a.unlockStarBase = 2;  // round(2.5) goes to the even 2
  a.UpdateCost();
  EXPECT_EQ(a.list[3]->unlockPrice, 6);
}

TEST_F(StagesAssetTest, GetCanUnlockSkipsTheLastFound) {
  StagesAsset a = MakeCatalog(4);
  for (const auto& s : a.list) s->unlockPrice = 5;
  a.list[0]->isUnlocked = true;
  a.list[3]->unlockType = UnlockType::Gold;
  EXPECT_EQ(a.GetCanUnlock(UnlockType::Star, 4, false), nullptr);  // too dear
  // Stage 0 is open already and stage 3 costs Gold, which leaves 1 and 2 for Star. The catalog
  // remembers its last find and passes over it in the next search, so the same call gives 1, 2 and
  // then 1 again.
  EXPECT_EQ(a.GetCanUnlock(UnlockType::Star, 5, false), a.list[1]);
  EXPECT_EQ(a.GetCanUnlock(UnlockType::Star, 5, false), a.list[2]);
  EXPECT_EQ(a.GetCanUnlock(UnlockType::Star, 5, false), a.list[1]);
  EXPECT_EQ(a.GetCanUnlock(UnlockType::Gold, 5, true), a.list[3]);
  EXPECT_EQ(a.GetCanUnlock(UnlockType::Gold, 5, true), nullptr);  // the only one, found last
}

TEST_F(StagesAssetTest, SaveListsAndMergesById) {
  StagesAsset a = MakeCatalog(3);
  EXPECT_EQ(a.stageSaveList()[1], a.list[1]);  // the same records, not copies
  a.list[0]->isUnlocked = true;
  a.list[2]->unlockPay = 3;
  a.list[2]->count = 8;
  // Only stages with progress are listed: stage 0 is unlocked and stage 2 has counts, while stage
  // 1 has neither. The entries carry an id but no name, so the merge has to match them by id.
  auto slim = a.itemSaveList();
  ASSERT_EQ(slim.size(), 2u);
  EXPECT_EQ(slim[1]->id, "Level_3");
  EXPECT_EQ(slim[1]->count, 8);
  EXPECT_EQ(slim[1]->name, "");

  StagesAsset b = MakeCatalog(3);
  b.list[0]->isSelected = true;
  b.ConvertToData(slim);
  EXPECT_TRUE(b.list[0]->isUnlocked);
  EXPECT_TRUE(b.list[0]->isSelected);  // a saved false never clears
  EXPECT_EQ(b.list[2]->unlockPay, 3);

  auto extra = std::make_shared<StageData>();
  extra->id = extra->name = "Level_Extra";
  // A separate copy, so the changes below leave a alone. Its id, Level_2, is known to b, so the
  // values go into b.list[1] and no stage is added.
  auto moved = std::make_shared<StageData>(*a.list[1]);
  moved->percentPass = 0.75f;
  moved->isUnlocked = true;
  b.ConvertToData(std::vector<std::shared_ptr<StageData>>{moved, extra});
  ASSERT_EQ(b.list.size(), 4u);
  // An unknown id joins at the end. The list takes the object itself, not a copy, and sets its
  // index to its new position, 3.
  EXPECT_EQ(b.list[3], extra);
  EXPECT_EQ(extra->index, 3);
  EXPECT_EQ(b.list[1]->percentPass, 0.75f);
  EXPECT_TRUE(b.list[1]->isUnlocked);
}

TEST_F(StagesAssetTest, ShippedCatalogLoads) {
  auto text = AtomicFile::ReadText(std::string(HS_SOURCE_DIR) + "/content/stages.json");
  ASSERT_TRUE(text);
  std::string error;
  auto a = StagesAsset::FromJson(*text, "stages.json", &error);
  ASSERT_NE(a, nullptr) << error;
  size_t pieces = 0;
  // directory_iterator does not enter subfolders, so only the JSON files directly in Level are
  // counted.
  for (const auto& f :
       std::filesystem::directory_iterator(std::string(HS_SOURCE_DIR) + "/content/Level"))
    pieces += f.path().extension() == ".json" ? 1 : 0;
  ASSERT_EQ(a->list.size(), pieces) << "one stage for every level piece";
  for (size_t i = 0; i < a->list.size(); ++i) {
    EXPECT_EQ(a->list[i]->name, "Level_" + std::to_string(i + 1));
    EXPECT_EQ(a->list[i]->level, static_cast<int>(i) + 1);
  }
  EXPECT_EQ(a->Current(), a->list[0]);
  // What it writes reads back the same, floats as authored.
  EXPECT_NE(a->ToJson().find("\"percentPass\": 0.95,"), std::string::npos);
  auto again = StagesAsset::FromJson(a->ToJson(), "again.json", &error);
  ASSERT_NE(again, nullptr) << error;
  // Comparing the two texts shows up a field that was written but not read back with the same
  // value.
  EXPECT_EQ(again->ToJson(), a->ToJson());
}

TEST_F(StagesAssetTest, MalformedCatalogsNameTheFileAndTheEntry) {
  // Each message gives the source name, the path to the entry and the reason. Path numbers start
  // at 0, so /stages/1 is the second stage. An index or level in the JSON has to agree with the
  // position: the first stage may only have index 0 and level 1, which is why 3 and 5 are refused.
  struct Case {
    const char* json;
    const char* error;
  } cases[] = {
      {"{\"stages\": [", "cat.json: "},
      {"[]", "cat.json: /: expected object, got array"},
      {"{}", "cat.json: /stages: missing"},
      {"{\"stages\": {}}", "cat.json: /stages: expected array, got object"},
      {"{\"stages\": [{\"name\": \"A\"}, {\"name\": \"B\", \"level\": \"two\"}]}",
       "cat.json: /stages/1/level: expected integer, got string"},
      {"{\"stages\": [{\"name\": \"A\"}, {}]}", "cat.json: /stages/1/name: every stage needs"},
      {"{\"stages\": [{\"name\": \"A\", \"index\": 3}]}", "cat.json: /stages/0/index: is 3"},
      {"{\"stages\": [{\"name\": \"A\", \"level\": 5}]}", "cat.json: /stages/0/level: is 5"},
      {"{\"stages\": [{\"name\": \"A\"}, {\"name\": \"A\"}]}",
       "cat.json: /stages/1/id: \"A\" is used by an earlier stage"},
      {"{\"stages\": [{\"name\": \"A\", \"unlockType\": \"Coins\"}]}",
       "cat.json: /stages/0/unlockType: unknown currency \"Coins\""},
      {"{\"stages\": [{\"name\": \"A\", \"unlockType\": 7}]}",
       "cat.json: /stages/0/unlockType: 7 is not a known value"},
      {"{\"stages\": [{\"name\": \"../../../evil\"}]}",
       "cat.json: /stages/0/name: \"../../../evil\" is not a plain name"},
      {"{\"stages\": [{\"name\": \"Level/1\"}]}", "cat.json: /stages/0/name: \"Level/1\""},
      {"{\"stages\": [{\"name\": \"A\", \"unlockPrice\": 1e12}]}",
       "cat.json: /stages/0/unlockPrice: expected integer, got number"},
      {"{\"unlockStarScale\": true, \"stages\": []}",
       "cat.json: /unlockStarScale: expected number, got boolean"},
      {"{\"stages\": [{\"$type\": \"SaveData\", \"name\": \"A\"}]}",
       "cat.json: /stages/0: record type is SaveData, expected StageData"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(StagesAsset::FromJson(c.json, "cat.json", &error), nullptr) << c.json;
    // rfind with position 0 can match only at the start, so each expected text is a prefix and the
    // rest of the message may vary.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.json << " -> " << error;
  }
  std::string error;
  // Shows what may be left out: a missing id is taken from the name, and a missing level from the
  // position, so the second stage is level 2. The currency may be a name or a number.
  auto ok = StagesAsset::FromJson(
      "{\"stages\": [{\"name\": \"A\", \"unlockType\": \"Gold\"}, {\"name\": \"B\", \"id\": "
      "\"b\", \"unlockType\": 3}]}",
      "cat.json", &error);
  ASSERT_NE(ok, nullptr) << error;
  EXPECT_EQ(ok->list[0]->id, "A");
  EXPECT_EQ(ok->list[0]->unlockType, UnlockType::Gold);
  EXPECT_EQ(ok->list[1]->unlockType, UnlockType::Ads);
  EXPECT_EQ(ok->list[1]->level, 2);
}

TEST(BattleAssetTest, ProgressDataFindsTheMilestoneStretch) {
  BattleAsset b;
  // Out of order at first: getProgressData sorts the list in place, as the check after the loop
  // confirms.
  b.BattleLevel = {10, 5, 20};
  struct Case {
    // With milestones 5, 10 and 20, a stretch runs from one milestone to just before the next, so
    // 12 gives 10 to 19 and 5 already starts a new stretch. From the last milestone on, 20 and 25
    // give the first stretch again, 0 to 4.
    int current, start, end;
  } cases[] = {{0, 0, 4}, {4, 0, 4}, {5, 5, 9}, {12, 10, 19}, {20, 0, 4}, {25, 0, 4}};
  for (const auto& c : cases) {
    ProgressData p = b.getProgressData(c.current);
    EXPECT_EQ(p.current, c.current);
    EXPECT_EQ(p.start, c.start) << c.current;
    EXPECT_EQ(p.end, c.end) << c.current;
  }
  EXPECT_EQ(b.BattleLevel, (std::vector<int32_t>{5, 10, 20}));
  // This test does not use HeadlessWorld and so has no log(). The capture has to exist before the
  // call that logs.
  LogCapture capture;
  BattleAsset empty;
  EXPECT_EQ(empty.getProgressData(3).current, 3);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "BattleLevel is empty"));
}

}  // namespace
}  // namespace hs
