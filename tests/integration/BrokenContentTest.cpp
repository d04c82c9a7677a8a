// The game run on damaged copies of its content, over a data folder that
// holds a player's progress: content it cannot run without stops it with an
// error naming the file and a non-zero exit before anything is saved; content
// it can do without (a sound, a picture) is named in the log and the game
// goes on. Either way the player's progress is what it was.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "game/data/FileExtend.h"
#include "game/data/GameData.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

namespace fs = std::filesystem;

// What must survive a run, compared by value: the defaulted operator== checks the points and then
// the whole stage list, order included. A brainPoint of -1 means no save or no user was found.
struct Progress {
  int brainPoint = -1;
  std::vector<std::string> stages;  // "level unlocked wins" each
  bool operator==(const Progress&) const = default;
};

// Points the process-wide DataFolder at the given folder and leaves it there, so each call must
// name its own folder. A save that does not load gives the default Progress, which has no stages.
Progress ReadProgress(const std::string& data) {
  DataFolder::Set(data);
  Progress p;
  if (auto g = FileExtend::LoadData<GameData>("GameData")) {
    p.brainPoint = g->user ? g->user->brainPoint() : -1;
    // One string per stage, so a mismatch prints readably: level 3, unlocked, won twice becomes "3
    // 1 2".
    for (const auto& s : g->stages)
      p.stages.push_back(std::to_string(s->level) + " " + std::to_string(s->isUnlocked) + " " +
                         std::to_string(s->winCount));
  }
  return p;
}

// A missing file and an empty one both read as "", so comparing two reads also holds when neither
// file exists.
std::string Read(const std::string& path) { return AtomicFile::ReadText(path).value_or(""); }
void Write(const std::string& path, const std::string& text) {
  // A failed ASSERT only leaves this helper; the calling test carries on with the failure
  // recorded.
  ASSERT_TRUE(AtomicFile::Write(path, text)) << path;
}
// The first half of the file.
void Truncate(const std::string& path) {
  std::string t = Read(path);
  // Integer division rounds down: 7 bytes keep the first 3.
  Write(path, t.substr(0, t.size() / 2));
}

// Playing every level is slow, so one finished data folder is shared by the suite. Tests copy it
// and leave the original as it is, since later comparisons read from it.
class BrokenContentTest : public ::testing::Test {
 protected:
  // A player who has solved every level, made once by the bot.
  static void SetUpTestSuite() {
    base_ = new test::TempDir;
    std::string cmd = "'" HS_BINARY_PATH "' --headless --autoplay --content '" HS_SOURCE_DIR
                      "/content' --data-dir '" +
                      base_->File("data") + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  static void TearDownTestSuite() {
    delete base_;
    base_ = nullptr;
  }
  static test::TempDir* base_;
};
test::TempDir* BrokenContentTest::base_ = nullptr;

TEST_F(BrokenContentTest, DamagedContentNeverCostsProgress) {
  ASSERT_TRUE(base_);
  const std::string baseData = base_->File("data");
  const Progress before = ReadProgress(baseData);
  // Also catches a save that did not load: its empty stage list would otherwise match other failed
  // loads and make the comparisons below meaningless.
  ASSERT_GE(before.stages.size(), 15u);
  // The raw bytes, for runs that must not touch the save at all; Progress alone would not notice a
  // rewrite with equal values.
  const std::string baseSave = Read(baseData + "/GameData.gd");

  // The level the player is on (the last, after a whole play), whose piece
  // loads at start.
  const std::string last = "Level_" + std::to_string(before.stages.size());
  // With 15 stages this is "Level/Level_15.json".
  const std::string piece = "Level/" + last + ".json";
  using Damage = std::function<void(const std::string& root)>;
  // One row of the table: the damage is applied to a private copy of the content, then the game
  // runs with args. Rows that leave args out run 120 frames of the normal game; the picture rows
  // need the Showcase scene and rendering.
  struct Case {
    std::string name;
    Damage damage;
    int exitCode;
    std::string named;  // the file the messages must name (empty: nothing to say)
    std::string args = "--frames 120";
  };
  // These three makers return a function that gets the content root later, once the case has its
  // own copy. They capture the strings by value because the arguments are gone by then.
  auto truncate = [](std::string f) {
    return [f](const std::string& r) { Truncate(r + "/" + f); };
  };
  auto replace = [](std::string f, std::string text) {
    return [f, text](const std::string& r) { Write(r + "/" + f, text); };
  };
  auto remove = [](std::string f) {
    return [f](const std::string& r) { fs::remove(r + "/" + f); };
  };
  // Nesting this deep would exhaust the stack of a parser that recurses without a limit, so the
  // deep rows expect a reported error with exit code 1 and not a crash.
  const std::string deep(300000, '[');
  std::vector<Case> cases = {
      {"stages: truncated", truncate("stages.json"), 1, "stages.json"},
      {"stages: invalid", replace("stages.json", "stages = [1, 2]"), 1, "stages.json"},
      {"stages: deep", replace("stages.json", deep), 1, "stages.json"},
      {"stages: wrong types", replace("stages.json", R"({"stages": [{"name": 12}]})"), 1,
       "stages.json: /stages/0/name"},
      {"stages: unknown currency",
       replace("stages.json", R"({"stages": [{"name": "Level_1", "unlockType": 42}]})"), 1,
       "stages.json: /stages/0/unlockType"},
      {"stages: empty", replace("stages.json", R"({"stages": []})"), 1, "stages.json: /stages"},
      {"stages: missing", remove("stages.json"), 1, "stages.json"},
      {"stages: empty, autoplay", replace("stages.json", R"({"stages": []})"), 1, "stages.json",
       "--autoplay"},
      {"scene: truncated", truncate("scenes/Game.json"), 1, "scenes/Game.json"},
      {"scene: invalid", replace("scenes/Game.json", "<scene/>"), 1, "scenes/Game.json"},
      {"scene: deep", replace("scenes/Game.json", deep), 1, "scenes/Game.json"},
      {"scene: wrong types", replace("scenes/Game.json", R"({"name": "Game", "children": 5})"), 1,
       "scenes/Game.json"},
      {"scene: missing", remove("scenes/Game.json"), 1, "scenes/Game.json"},
      {"piece: truncated", truncate(piece), 1, "Level/" + last},
      {"piece: invalid", replace(piece, "Level 15"), 1, "Level/" + last},
      {"piece: deep", replace(piece, deep), 1, "Level/" + last},
      {"piece: wrong types",
       replace(piece, R"({"name": ")" + last + R"(", "components": {"type": 3}})"), 1,
       "Level/" + last},
      {"piece: missing", remove(piece), 1, "Level/" + last},
      {"table: truncated in a text",
       [](const std::string& r) {
         // Cuts at the last line end at or before the middle, keeping that newline, then adds a
         // row whose quote is not closed. If the middle is byte 500 and the newline before it is
         // byte 480, 481 bytes stay. The only damage is thus the open text at the end.
         std::string t = Read(r + "/Localization.csv");
         t = t.substr(0, t.rfind('\n', t.size() / 2) + 1) + "Text_Cut,\"half a te";
         Write(r + "/Localization.csv", t);
       },
       1, "Localization.csv"},
      {"table: invalid", replace("Localization.csv", "Key,English\n\"Text_Level_1,Tap\n"), 1,
       "Localization.csv"},
      {"table: wrong header", replace("Localization.csv", "Id;English\nText_Level_1;Tap\n"), 1,
       "Localization.csv"},
      {"table: missing", remove("Localization.csv"), 1, "Localization"},
      {"table: short row",
       [](const std::string& r) {
         // The row is well formed but has too few cells, which is only worth a message with its
         // line number: the game still ends with 0.
         Write(r + "/Localization.csv", Read(r + "/Localization.csv") + "Text_Extra,only one\n");
       },
       0, "Localization.csv: line"},
      {"settings: truncated", truncate("settings.json"), 1, "settings.json"},
      {"settings: invalid", replace("settings.json", "ui: {}"), 1, "settings.json"},
      {"settings: deep", replace("settings.json", deep), 1, "settings.json"},
      {"settings: wrong types", replace("settings.json", R"({"layers": [1, 2]})"), 1,
       "settings.json: /layers"},
      // Optional: the built-in layer names and store links stand in.
      {"settings: missing", remove("settings.json"), 0, ""},
      {"sound: truncated",
       [](const std::string& r) {
         // Keeps the first 100 bytes, so the file still begins like a real sound, unlike the plain
         // text of the next row.
         Write(r + "/Sounds/Victory.ogg", Read(r + "/Sounds/Victory.ogg").substr(0, 100));
       },
       0, "Sounds/Victory"},
      {"sound: invalid", replace("Sounds/Victory.ogg", "not a sound"), 0, "Sounds/Victory"},
      {"music: invalid", replace("tracks/Main.ogg", "not a sound"), 1, "tracks/Main"},
      {"music: missing", remove("tracks/Main.ogg"), 1, "tracks/Main"},
      {"image: truncated", truncate("art/showcase.png"), 0, "art/showcase.png",
       "--scene Showcase --render --frames 5"},
      {"image: invalid", replace("art/showcase.png", "GIF89a"), 0, "art/showcase.png",
       "--scene Showcase --render --frames 5"},
      {"image: missing", remove("art/showcase.png"), 0, "art/showcase.png",
       "--scene Showcase --render --frames 5"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so neither damage nor saves carry over from one row to the next.
    test::TempDir run;
    std::string content = run.File("content"), data = run.File("data");
    fs::copy(HS_SOURCE_DIR "/content", content, fs::copy_options::recursive);
    fs::copy(baseData, data, fs::copy_options::recursive);
    c.damage(content);
    std::string out = run.File("out.txt");
    // The paths are quoted for the shell, while args stays bare so that it splits into separate
    // options. Both output streams go to one file, as a message may come on either.
    std::string cmd = "'" HS_BINARY_PATH "' --headless " + c.args + " --content '" + content +
                      "' --data-dir '" + data + "' > '" + out + "' 2>&1";
    int rc = std::system(cmd.c_str());
    std::string log = Read(out);
    // Death by a signal gives -1 here, or a code above 128 when the shell passes it on. Neither
    // equals an expected 0 or 1, so a crash fails the case.
    EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, c.exitCode) << log;
    if (!c.named.empty()) {
      EXPECT_NE(log.find(c.named), std::string::npos) << log;
    }
    // Holds for runs that go on as well: they may write the save again, but with the same points,
    // unlocks and wins.
    EXPECT_EQ(ReadProgress(data), before);
    if (c.exitCode != 0) {
      // A stopped run is held to more than equal values: the save and its backup must match byte
      // for byte.
      EXPECT_EQ(Read(data + "/GameData.gd"), baseSave) << "a stopped game writes nothing";
      EXPECT_EQ(Read(data + "/GameData.gd.bak"), Read(baseData + "/GameData.gd.bak"));
    }
    ++n;
  }
  EXPECT_EQ(n, static_cast<int>(cases.size()));
}

}  // namespace
}  // namespace hs
