/*
 * Checks the table of translated texts and the import that fills it from a spreadsheet. CSV text
 * is first parsed into rows of strings, then applied to a localization table or a stage list,
 * where each data row is matched to an entry by index. Parsing knows nothing of columns, so a
 * sheet can parse well and still be refused when it is applied.
 */
#include <gtest/gtest.h>

#include "game/data/LocalizationAsset.h"
#include "game/data/RecordIO.h"
#include "game/data/SheetImport.h"
#include "game/data/StagesAsset.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

using test::HeadlessWorld;
class LocalizationAssetTest : public HeadlessWorld {};

// Rows "Level_1" to "Level_<rows>" with their indexes set and blank texts, since ResetData
// replaces the "Unknown" that AddLevel puts in.
LocalizationAsset Table(int rows) {
  LocalizationAsset t;
  t.AddLevel(rows);
  t.ResetData();
  return t;
}

TEST_F(LocalizationAssetTest, AddLevelAppendsUnknownRows) {
  LocalizationAsset t = Table(3);
  t.localization[0]->English = "kept";
  t.AddLevel(5);
  ASSERT_EQ(t.localization.size(), 5u);
  EXPECT_EQ(t.localization[0]->English, "kept");
  // Level numbers start at 1 and positions at 0, so "Level_4" is at position 3.
  for (int n : {4, 5}) {
    const auto& row = *t.localization[static_cast<size_t>(n - 1)];
    EXPECT_EQ(row.id, "Level_" + std::to_string(n));
    EXPECT_EQ(row.name, row.id);
    EXPECT_EQ(row.English, "Unknown");
    EXPECT_EQ(row.Vietnamese, "Unknown");
    EXPECT_EQ(row.index, 0);  // until ResetData
  }
  t.AddLevel(2);  // fewer than there are: nothing
  EXPECT_EQ(t.localization.size(), 5u);
}

TEST_F(LocalizationAssetTest, ResetAndUpdate) {
  LocalizationAsset t = Table(3);
  EXPECT_TRUE(log().Contains("Reset Localization"));
  EXPECT_EQ(t.localization[2]->index, 2);
  EXPECT_EQ(t.localization[2]->English, "");

  GGLocalizationData d;
  d.index = 1;
  d.name = "Level_Two";
  d.id = "ignored";
  d.English = "Which is heavier?";
  d.Vietnamese = "Cái nào nặng hơn?";
  t.UpdateData(d);
  const auto& row = *t.localization[1];
  // The id is taken from the name; the one given in the data is dropped.
  EXPECT_EQ(row.id, "Level_Two");
  EXPECT_EQ(row.name, "Level_Two");
  EXPECT_EQ(row.Vietnamese, "Cái nào nặng hơn?");

  // Index 7 is beyond the three rows. Comparing the whole written record shows that no row was
  // touched.
  auto before = RecordWriter::Write(t);
  d.index = 7;
  t.UpdateData(d);
  EXPECT_EQ(RecordWriter::Write(t), before);
  EXPECT_TRUE(log().Contains("Update Failed Level 7"));
}

TEST_F(LocalizationAssetTest, CsvParsing) {
  GSUpdateData sheet;
  std::string error;
  ASSERT_TRUE(SheetImport::ParseCsv(
      "\xEF\xBB\xBFindex,key,English\r\n0,Level_1,\"Tap the \"\"big\"\" one, quickly\"\n"
      "1,Level_2,\"two\nlines\"\n,,\n2,Level_3,last",
      &sheet, &error))
      << error;
  // The byte order mark is dropped, both line endings are taken, and a line break inside quotes
  // stays in its field. The line ",," counts as a row of three empty fields.
  ASSERT_EQ(sheet.values.size(), 5u);
  EXPECT_EQ(sheet.values[0], (std::vector<std::string>{"index", "key", "English"}));
  EXPECT_EQ(sheet.values[1][2], "Tap the \"big\" one, quickly");
  EXPECT_EQ(sheet.values[2][2], "two\nlines");
  EXPECT_EQ(sheet.values[3], (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(sheet.values[4][2], "last");

  EXPECT_FALSE(SheetImport::ParseCsv("a,b\n1,\"open", &sheet, &error));
  EXPECT_EQ(error, "line 2: a quoted field is not closed");
}

TEST_F(LocalizationAssetTest, ApplyingASheetUpdatesRowsByIndex) {
  LocalizationAsset t = Table(3);
  GSUpdateData sheet;
  std::string error;
  ASSERT_TRUE(
      SheetImport::ParseCsv("Index,KEY,ENGLISH,VIETNAMESE\n2,Level_3,Three,Ba\n\n0,Level_1,One,"
                            "Một\n9,Level_10,Ten,Mười\n",
                            &sheet, &error));
  // Three data rows were read; the blank line is skipped. The row for index 9 is in the count
  // although it matches nothing and is logged as failed.
  EXPECT_EQ(SheetImport::ApplyLocalization(t, sheet, &error), 3) << error;
  EXPECT_EQ(t.localization[0]->Vietnamese, "Một");
  EXPECT_EQ(t.localization[2]->English, "Three");
  EXPECT_EQ(t.localization[1]->English, "");
  EXPECT_TRUE(log().Contains("Update Failed Level 9"));

  // Without an index column the row's place is its index.
  ASSERT_TRUE(SheetImport::ParseCsv("key,English,Vietnamese\nA,a,á\nB,b,bé\n", &sheet, &error));
  // A goes to row 0 and B to row 1.
  EXPECT_EQ(SheetImport::ApplyLocalization(t, sheet, &error), 2);
  EXPECT_EQ(t.localization[1]->name, "B");

  struct Bad {
    const char* csv;
    const char* error;
  } bad[] = {
      {"", "the sheet is empty"},
      {"key,English\nA,a\n", "the first row must name the columns key, English and Vietnamese"},
      {"index,key,English,Vietnamese\nx,A,a,a\n", "row 2: index \"x\" is not a whole number"},
  };
  for (const auto& b : bad) {
    ASSERT_TRUE(SheetImport::ParseCsv(b.csv, &sheet, &error));
    // A refused sheet gives -1, which keeps it apart from a count of rows. Row numbers in the
    // messages include the heading, so the first data row is row 2.
    EXPECT_EQ(SheetImport::ApplyLocalization(t, sheet, &error), -1) << b.csv;
    EXPECT_EQ(error, b.error);
  }
}

TEST_F(LocalizationAssetTest, ApplyingASheetRenamesStages) {
  StagesAsset a;
  a.AddLevel(3);
  a.UpdateIndex();
  GSUpdateData sheet;
  std::string error;
  ASSERT_TRUE(SheetImport::ParseCsv("index,level\n1,Level_2_b\n", &sheet, &error));
  EXPECT_EQ(SheetImport::ApplyStages(a, sheet, &error), 1);
  // The "level" column supplies both the name and the id.
  EXPECT_EQ(a.list[1]->name, "Level_2_b");
  EXPECT_EQ(a.list[1]->id, "Level_2_b");
}

}  // namespace
}  // namespace hs
