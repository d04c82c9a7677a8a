// What a recording file may make a replay do: a hostile or damaged one is
// refused with its reason, and what a loaded one holds is bounded by its size.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/host/SessionRecording.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

class SessionRecordingLimitsTest : public test::HeadlessWorld {
 protected:
  // Loads `text` as a recording file; the error, or "" when it loads.
  std::string LoadError(const std::string& text, SessionRecording* out = nullptr) {
    std::string path = tmp_.File("r.hsr");
    std::ofstream(path, std::ios::binary) << text;
    SessionRecording r;
    std::string error;
    bool ok = SessionRecording::Load(path, out ? out : &r, &error);
    return ok ? "" : (error.empty() ? "(refused without a reason)" : error);
  }
  test::TempDir tmp_;
};

TEST_F(SessionRecordingLimitsTest, AFileCutInsideItsHeaderSaysSo) {
  for (const char* text :
       {"headscratch-replay 2\nseed 1\nfil", "headscratch-replay 2\nfile GameData.gd QUJ",
        "headscratch-replay 3\nsee", "headscratch-replay 3\nseed 4\n"}) {
    SCOPED_TRACE(text);
    EXPECT_NE(LoadError(text).find("cut short inside its header"), std::string::npos)
        << LoadError(text);
  }
  // A cut among the records still replays up to the cut.
  EXPECT_EQ(LoadError("headscratch-replay 3\nbegin\nm 4 1 1\nm 5 1"), "");
}

TEST_F(SessionRecordingLimitsTest, AReplayIsNoLongerThanItsLinesCanSpan) {
  struct Case {
    const char* text;
    const char* refusal;  // "" when it loads
  } cases[] = {
      {"headscratch-replay 2\nbegin\nend 1000000000\n", "longest replay"},
      {"headscratch-replay 1\nbegin\nm 999999999 1 1\n", "longest replay"},
      {"headscratch-replay 2\nbegin\nend 5184000\n", ""},  // a day: older files may be quiet
      {"headscratch-replay 3\nbegin\nm 10 1 1\nend 5000\n", "frames after the line before"},
      {"headscratch-replay 3\nbegin\nm 3700 1 1\n", "frames after the line before"},
      {"headscratch-replay 3\nbegin\nt 3601 0.016666666666666666\nend 7201\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error = LoadError(c.text);
    if (*c.refusal)
      EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
    else
      EXPECT_EQ(error, "");
  }
}

// The records are packed: the loaded recording takes at most a small constant
// times the file's size, however its lines are made.
TEST_F(SessionRecordingLimitsTest, ALoadedRecordingHoldsAtMostAFewTimesItsSize) {
  struct Shape {
    const char* name;
    std::string (*line)(int frame);
  } shapes[] = {
      {"pointer moves", [](int f) { return "m " + std::to_string(f) + " 1 2\n"; }},
      {"cancels", [](int) { return std::string("c 1\n"); }},
      {"typed text", [](int f) { return "x " + std::to_string(f) + " QQ==\n"; }},
      {"clock steps", [](int f) { return "t " + std::to_string(f) + " 0.5\n"; }},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    std::string text = "headscratch-replay 3\nbegin\n";
    for (int i = 0; text.size() < (size_t{2} << 20); ++i) text += s.line(1 + i / 8);
    SessionRecording r;
    ASSERT_EQ(LoadError(text, &r), "");
    EXPECT_GT(r.records.size(), text.size() / 16);
    EXPECT_LE(r.MemoryBytes(), SessionRecording::kMaxMemoryPerFileByte * text.size())
        << r.MemoryBytes() << " bytes for a file of " << text.size();
    std::string key = std::string("bytes_per_file_byte_") + s.name;
    std::replace(key.begin(), key.end(), ' ', '_');
    RecordProperty(key, std::to_string(static_cast<double>(r.MemoryBytes()) / text.size()));
  }
}

}  // namespace
}  // namespace hs
