/*
 * Loads translation tables from CSV text, looks texts up by key and language, and checks what is
 * returned, logged and written back. The table, the current language and the listeners are static
 * state shared by the whole process, so the fixture resets them around each test. A lookup depends
 * on a table loaded first and on the language chosen last; when a text is missing it falls back to
 * the first language, and then to the key itself. Changing the language calls the registered
 * listeners, and the last test runs the real content table through the same load and write.
 */
#include "engine/platform/Localization.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

class LocalizationTest : public test::HeadlessWorld {
 protected:
  LocalizationTest() { Localization::Reset(); }
  ~LocalizationTest() override { Localization::Reset(); }
};

TEST_F(LocalizationTest, CsvFieldsSurviveAWriteAndARead) {
  // What spreadsheet tools produce: BOM, CRLF, quoted commas, doubled quotes,
  // line breaks and outer spaces inside quotes, Vietnamese marks.
  const std::string text =
      "\xEF\xBB\xBFKey,English,Vietnamese\r\n"
      "Plain,Tap the cat,Chạm vào con mèo\r\n"
      "Comma,\"One, two\",\"Một, hai\"\r\n"
      "Quote,\"Say \"\"hi\"\"\",\"Nói \"\"chào\"\"\"\r\n"
      "Lines,\"first\nsecond\",\"dòng một\r\ndòng hai\"\r\n"
      "Spaces,\" padded \",\n";
  // Most rows end in CRLF and the last in a bare newline, so both endings must work in one text.
  // Inside quotes a CRLF is kept as part of the field.
  ASSERT_TRUE(Localization::LoadCsv(text));
  EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "Vietnamese"}));
  EXPECT_EQ(*Localization::Get("Comma", "English"), "One, two");
  EXPECT_EQ(*Localization::Get("Quote", "Vietnamese"), "Nói \"chào\"");
  EXPECT_EQ(*Localization::Get("Lines", "Vietnamese"), "dòng một\r\ndòng hai");
  EXPECT_EQ(*Localization::Get("Spaces", "English"), " padded ");
  // An empty cell is still found, as empty text. Falling back to another language is left to
  // Localize.
  EXPECT_EQ(*Localization::Get("Spaces", "Vietnamese"), "");

  const std::string written = Localization::ToCsv();
  // The reset empties the table, so what is checked below can come just from the written text.
  Localization::Reset();
  ASSERT_TRUE(Localization::LoadCsv(written));
  EXPECT_EQ(Localization::ToCsv(), written) << "the written form is stable";
  // Keys come back in the order of the rows, not sorted.
  EXPECT_EQ(Localization::Keys(),
            (std::vector<std::string>{"Plain", "Comma", "Quote", "Lines", "Spaces"}));
  EXPECT_EQ(*Localization::Get("Lines", "English"), "first\nsecond");
  EXPECT_EQ(*Localization::Get("Plain", "Vietnamese"), "Chạm vào con mèo");
}

TEST_F(LocalizationTest, BadRowsAreSkippedAndNamedByLine) {
  struct Case {
    const char* name;
    std::string csv;
    bool loads;
    std::string error;  // part of the first error, empty for none
    std::vector<std::string> keys;
  };
  const std::vector<Case> cases = {
      {"unquoted comma",
       "Key,English\nA,one\nB,two, three\nC,four\n",
       true,
       "line 3: row has 3",
       {"A", "C"}},
      {"repeated key",
       "Key,English\nA,one\nA,again\n",
       true,
       "line 3: key \"A\" appears again",
       {"A"}},
      {"no key", "Key,English\n,orphan\nB,x\n", true, "line 2: row has no key", {"B"}},
      {"blank lines", "Key,English\n\nA,one\n\n", true, "", {"A"}},
      {"open quote", "Key,English\nA,one\nB,\"never closed\n", false, "line 3: a quoted field", {}},
      {"open quote early", "Key,English\n\"A,one\nB,two\nC,three\n", false, "line 2: a quoted", {}},
      {"short row",
       "Key,English,Vietnamese\nA,one\nB,two,hai\n",
       true,
       "line 2: row has 2 cells, the header 3",
       {"A", "B"}},
      {"no header", "Id,English\nA,one\n", false, "line 1: the header must start", {}},
      {"no language", "Key\nA\n", false, "names no language", {}},
      {"same language twice", "Key,English,English\n", false, "appears twice", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, keys from the previous case could show up in the comparison.
    Localization::Reset();
    std::vector<std::string> errors;
    EXPECT_EQ(Localization::LoadCsv(c.csv, "t.csv", &errors), c.loads);
    if (c.error.empty()) {
      EXPECT_TRUE(errors.empty());
    } else {
      ASSERT_FALSE(errors.empty());
      EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
    if (c.loads) {
      EXPECT_EQ(Localization::Keys(), c.keys);
    }
  }
}

TEST_F(LocalizationTest, LookupsFallBackAndWarnOncePerKey) {
  ASSERT_TRUE(Localization::LoadCsv("Key,English,Vietnamese\nHi,Hello,Xin chào\nNew,Fresh,\n"));
  EXPECT_EQ(Localization::Language(), "English");
  EXPECT_EQ(Localization::Localize("Hi"), "Hello");

  // A missing key shows the key, with one warning however often it is asked for.
  EXPECT_EQ(Localization::Localize("Nope"), "Nope");
  EXPECT_EQ(Localization::Localize("Nope"), "Nope");
  EXPECT_EQ(log().Count("missing key \"Nope\""), 1);

  // From here the "New" row matters: its Vietnamese cell is empty, which counts as untranslated.
  Localization::Language("Vietnamese");
  EXPECT_EQ(Localization::Localize("Hi"), "Xin chào");
  // Untranslated: the first language's text, warned about once.
  EXPECT_EQ(Localization::Localize("New"), "Fresh");
  EXPECT_EQ(Localization::Localize("New"), "Fresh");
  EXPECT_EQ(log().Count("\"New\" has no Vietnamese text"), 1);

  // A language the table does not have yet is kept, and shows the first column.
  Localization::Language("French");
  EXPECT_EQ(Localization::Language(), "French");
  EXPECT_EQ(Localization::Localize("Hi"), "Hello");
  Localization::Language("French");
  // Choosing the same unknown language a second time adds no second warning.
  EXPECT_EQ(log().Count("no texts in \"French\""), 1);
}

TEST_F(LocalizationTest, LanguageChangeNotifiesLiveListeners) {
  ASSERT_TRUE(Localization::LoadCsv("Key,English,Vietnamese\nHi,Hello,Xin chào\n"));
  std::vector<std::string> seen;
  GameObject* label = Create("Label");
  // The returned id is kept because this listener has no owner and stays until it is removed by
  // hand. The next one is tied to `label` instead.
  int plain = Localization::AddOnLanguageChanged(
      [&] { seen.push_back("plain:" + Localization::Localize("Hi")); });
  Localization::AddOnLanguageChanged(
      [&] { seen.push_back("owned:" + Localization::Localize("Hi")); }, label);

  Localization::Language("Vietnamese");
  // Listeners run in the order they were added, and after the switch, since Localize already gives
  // the new language inside them.
  EXPECT_EQ(seen, (std::vector<std::string>{"plain:Xin chào", "owned:Xin chào"}));

  // The owner's death drops its listener; a removed listener hears nothing.
  seen.clear();
  // The label is destroyed at once, not at the end of a frame, so the very next language change
  // must already skip its listener.
  scene().DestroyImmediate(label);
  Localization::Language("English");
  EXPECT_EQ(seen, (std::vector<std::string>{"plain:Hello"}));
  EXPECT_EQ(Localization::ListenerCount(), 1);
  Localization::RemoveOnLanguageChanged(plain);
  seen.clear();
  Localization::Language("Vietnamese");
  EXPECT_TRUE(seen.empty());
}

TEST_F(LocalizationTest, ShippedTableLoadsWithEveryLanguage) {
  Resources::SetRoot(HS_SOURCE_DIR "/content");
  ASSERT_TRUE(Localization::Read("Localization")) << "content/Localization.csv";
  // The order of columns matters: the first language is the one shown for untranslated texts.
  EXPECT_EQ(Localization::Languages().front(), "English");
  EXPECT_TRUE(Localization::HasLanguage("Vietnamese"));
  EXPECT_FALSE(log().Contains(LogLevel::Warning, "[Localization]"));
  // The file is kept in the written form, so a load and a save change nothing.
  EXPECT_EQ(Localization::ToCsv(), *Resources::LoadText("Localization"));
}

}  // namespace
}  // namespace hs
