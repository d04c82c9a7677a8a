// File-system surprises where a data or content file should be: a folder, a
// FIFO, a dangling link, an endless device, a huge or deeply nested file. None
// ends the process; each is logged and the game goes on with what it has.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWrites.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

namespace fs = std::filesystem;
using test::HeadlessWorld;

// Puts a surprise at `path`; false when this kind cannot be made here.
bool Make(const std::string& kind, const std::string& path) {
  // Clearing the path first matters because mkfifo and symlink fail on a name that is already
  // taken. remove_all deletes a link itself and not its target, so /dev/zero stays untouched.
  std::error_code ec;
  fs::remove_all(path, ec);
  if (kind == "folder") return fs::create_directory(path, ec);
  // A plain blocking open of a FIFO waits for a writer, so a reader that did not check the file
  // type first would hang here instead of failing.
  if (kind == "fifo") return ::mkfifo(path.c_str(), 0600) == 0;
  if (kind == "dangling link") return ::symlink((path + ".gone").c_str(), path.c_str()) == 0;
  // Reading this link never reaches an end of file, so reading until the end would not return.
  if (kind == "endless device") return ::symlink("/dev/zero", path.c_str()) == 0;
  if (kind == "no permission") {
    if (::geteuid() == 0) return false;  // root reads anything
    // The file holds valid JSON before its permissions go, so nothing but the refused access can
    // make a read fail.
    if (!AtomicFile::Write(path, std::string("{}"))) return false;
    return ::chmod(path.c_str(), 0) == 0;
  }
  // Every bracket opens one more level, 300000 in all, enough to exhaust the stack of a parser
  // that recurses without a depth limit.
  if (kind == "deep JSON") return AtomicFile::Write(path, std::string(300000, '['));
  if (kind == "not JSON") return AtomicFile::Write(path, std::string("{\"a\": "));
  return false;
}

// These kinds fail before any content is parsed. The two JSON kinds are regular, readable files,
// so just the preferences test adds them.
const std::vector<std::string> kReadSurprises = {"folder", "fifo", "dangling link",
                                                 "endless device", "no permission"};

TEST_F(HeadlessWorld, AtomicReadRefusesWhatIsNotARegularFile) {
  for (const std::string& kind : kReadSurprises) {
    SCOPED_TRACE(kind);
    std::string path = dataDir() + "/surprise";
    // A kind that cannot be made, such as "no permission" under root, is skipped and does not
    // count as a failure.
    if (!Make(kind, path)) continue;
    std::string error;
    std::optional<std::vector<uint8_t>> got;
    EXPECT_NO_THROW(got = AtomicFile::Read(path, &error));
    EXPECT_FALSE(got);
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
  std::string big = dataDir() + "/big";
  ASSERT_TRUE(AtomicFile::Write(big, std::string(1000, 'x')));
  std::string error;
  // The size limit is inclusive: 1000 bytes are refused at a limit of 999 and accepted at 1000.
  EXPECT_FALSE(AtomicFile::Read(big, &error, 999));
  EXPECT_NE(error.find("larger than 999 bytes"), std::string::npos) << error;
  EXPECT_TRUE(AtomicFile::Read(big, &error, 1000));
}

// An append (the analytics log, the attribution log) into a FIFO went into the
// pipe's buffer and, once that filled, hung the writer for good.
TEST_F(HeadlessWorld, AtomicAppendRefusesWhatIsNotARegularFile) {
  for (const std::string kind : {"folder", "fifo", "endless device"}) {
    SCOPED_TRACE(kind);
    std::string path = dataDir() + "/surprise";
    if (!Make(kind, path)) continue;
    std::string error;
    EXPECT_FALSE(AtomicFile::Append(path, "{\"name\":\"a\"}\n", &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
  std::string file = dataDir() + "/log";
  EXPECT_TRUE(AtomicFile::Append(file, "a\n") && AtomicFile::Append(file, "b\n"));
  EXPECT_EQ(AtomicFile::ReadText(file), "a\nb\n");
}

TEST_F(HeadlessWorld, PreferencesSurviveAnyFileInTheirPlace) {
  std::vector<std::string> kinds = kReadSurprises;
  kinds.push_back("deep JSON");
  kinds.push_back("not JSON");
  for (const std::string& kind : kinds) {
    SCOPED_TRACE(kind);
    if (!Make(kind, PlayerPrefs::FilePath())) continue;
    // The log is cleared after Reload, so the error expected below has to come from GetInt, the
    // first use of the preferences after the reload.
    PlayerPrefs::Reload();
    log().Clear();
    // Starting at 1 tells the outcomes apart: 42 means GetInt returned its default, while a throw
    // would leave the 1 in place.
    int value = 1;
    EXPECT_NO_THROW(value = PlayerPrefs::GetInt("rate", 42));
    EXPECT_EQ(value, 42);  // empty preferences
    EXPECT_TRUE(log().Contains(LogLevel::Error, "PlayerPrefs: ")) << kind;
    PlayerPrefs::SetInt("rate", 3);
    EXPECT_NO_THROW(PlayerPrefs::Save());  // logged when it cannot replace the thing
    BackgroundWrites::Flush();             // written (or not) before the thing goes
    std::error_code ec;
    fs::permissions(PlayerPrefs::FilePath(), fs::perms::owner_all, ec);
    fs::remove_all(PlayerPrefs::FilePath(), ec);
  }
  // The last round set "rate" to 3 and then deleted the file, so this drops the value still held
  // in memory.
  PlayerPrefs::Reload();
}

// Without --data-dir the folder comes from the environment, which must name
// this user's own absolute folder.
TEST_F(HeadlessWorld, TheDataFolderNeedsAnAbsoluteHomeOrXdgDataHome) {
  // `ok` is the result expected from Resolve; `why` is a part of the message and is compared just
  // when `ok` is false.
  struct Case {
    const char* name;
    const char* home;  // null: unset
    const char* xdg;
    bool ok;
    const char* why;
  };
  const std::string base = dataDir();
  // The cases keep raw pointers into `base` and `xdgAbs`, so both strings must outlive the table
  // and stay unchanged.
  const std::string xdgAbs = base + "/xdg";
  // A relative XDG_DATA_HOME is refused even beside a good HOME, so there is no silent fallback.
  // An absolute one is enough with HOME unset.
  const std::vector<Case> cases = {
      {"no HOME", nullptr, nullptr, false, "HOME is not set"},
      {"empty HOME", "", nullptr, false, "HOME is not set"},
      {"relative HOME", "home", nullptr, false, "HOME is a relative path"},
      {"relative XDG_DATA_HOME", base.c_str(), "data", false, "XDG_DATA_HOME is a relative path"},
      {"absolute XDG_DATA_HOME", nullptr, xdgAbs.c_str(), true, ""},
      {"absolute HOME", base.c_str(), nullptr, true, ""},
  };
  // The value is copied because a later setenv or unsetenv may invalidate the pointer from getenv.
  // nullopt keeps "unset" apart from "set but empty".
  auto keep = [](const char* n) -> std::optional<std::string> {
    const char* v = std::getenv(n);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  auto put = [](const char* n, const char* v) {
    if (v)
      ::setenv(n, v, 1);
    else
      ::unsetenv(n);
  };
  const auto home = keep("HOME"), xdg = keep("XDG_DATA_HOME");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    put("HOME", c.home);
    put("XDG_DATA_HOME", c.xdg);
    DataFolder::Set("");
    std::string why;
    EXPECT_EQ(DataFolder::Resolve(&why), c.ok) << why;
    if (!c.ok) {
      EXPECT_NE(why.find(c.why), std::string::npos) << why;
      EXPECT_NE(why.find("--data-dir"), std::string::npos) << why;
    } else {
      // rfind from position 0 can match just at the start, so a result of 0 means the path begins
      // with `base`.
      EXPECT_EQ(DataFolder::Path().rfind(base, 0), 0u) << DataFolder::Path();
    }
  }
  // The environment belongs to the whole process, so later tests would see these changes. The loop
  // uses EXPECT and not ASSERT, so a failed case still gets here.
  put("HOME", home ? home->c_str() : nullptr);
  put("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
  DataFolder::Set(base);

  // --data-dir must be a folder (or one that can be made).
  std::string file = base + "/a-file";
  ASSERT_TRUE(AtomicFile::Write(file, std::string("x")));
  std::string why;
  EXPECT_FALSE(DataFolder::Set(file, &why));
  EXPECT_NE(why.find(file), std::string::npos) << why;
  EXPECT_TRUE(DataFolder::Set(base, &why));
}

TEST_F(HeadlessWorld, ADataFolderHasOneOwner) {
  std::string why;
  // The lock lasts as long as this object. It must stay alive across the second Acquire, or there
  // would be no owner to refuse it.
  auto first = FolderLock::Acquire(dataDir(), &why);
  ASSERT_TRUE(first) << why;
  // A second owner (another process, or another Acquire here) is refused.
  EXPECT_FALSE(FolderLock::Acquire(dataDir(), &why));
  EXPECT_NE(why.find("another copy of the game is using the data folder"), std::string::npos)
      << why;
  // Letting go of the first lock is what makes the folder free for the next Acquire.
  first.reset();
  EXPECT_TRUE(FolderLock::Acquire(dataDir(), &why)) << why;
}

TEST_F(HeadlessWorld, ContentNamesStayInsideTheContentFolder) {
  test::TempDir outside;
  fs::create_directories(outside.File("content/Level"));
  // This file really exists one level above the content root, so a load of "../evil" cannot fail
  // merely because nothing is there.
  ASSERT_TRUE(AtomicFile::Write(outside.File("evil.json"), std::string("{}")));
  ASSERT_TRUE(AtomicFile::Write(outside.File("content/Level/ok.json"), std::string("{}")));
  Resources::SetRoot(outside.File("content"));
  // The last name needs its explicit length: "Level/ok" is 8 characters, then a NUL and an x make
  // 10. Without the length the string would end at the NUL and become the valid name "Level/ok".
  const std::vector<std::string> refused = {"../evil", "Level/../../evil", "..",
                                            outside.File("evil"), std::string("Level/ok\0x", 10)};
  for (const std::string& name : refused) {
    SCOPED_TRACE(name);
    // Clearing for each name keeps one logged refusal from covering for the next name.
    log().Clear();
    EXPECT_FALSE(Resources::IsSafeName(name));
    EXPECT_FALSE(Resources::LoadText(name));
    EXPECT_FALSE(Resources::LoadBytes(name));
    EXPECT_TRUE(Resources::Resolve(name, {".json"}).empty());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "refused the content name"));
  }
  // Two dots are refused as a whole path step, not as part of a longer name, so "..ok" and "a..b"
  // pass.
  for (const char* name : {"Level/ok", "Level/..ok", "a..b"})
    EXPECT_TRUE(Resources::IsSafeName(name)) << name;
  // A good name still loads from the same root, which shows that the refusals above do not come
  // from a broken setup.
  EXPECT_TRUE(Resources::LoadText("Level/ok"));
}

// Content is read without a look before: a surprise under a content name is
// passed over for the next name as before (a folder "intro.json" leaves
// "intro.csv" to be read), nothing at all is no line in the log, and a file
// there that cannot be read is said.
TEST_F(HeadlessWorld, ContentReadsPassOverWhatIsNotAFile) {
  test::TempDir root;
  Resources::SetRoot(root.path());
  ASSERT_TRUE(AtomicFile::Write(root.File("intro.csv"), std::string("a,b")));
  ASSERT_TRUE(AtomicFile::Write(root.File("art.png"), std::string("PNG")));
  for (const char* kind : {"folder", "fifo", "dangling link"}) {
    SCOPED_TRACE(kind);
    log().Clear();
    ASSERT_TRUE(Make(kind, root.File("intro.json")));
    EXPECT_EQ(Resources::LoadText("intro").value_or(""), "a,b");
    ASSERT_TRUE(Make(kind, root.File("art")));
    auto bytes = Resources::LoadBytes("art");
    EXPECT_EQ(std::string(bytes ? bytes->begin() : std::vector<uint8_t>{}.begin(),
                          bytes ? bytes->end() : std::vector<uint8_t>{}.end()),
              "PNG");
    EXPECT_FALSE(log().Contains(LogLevel::Error, "cannot read"));
  }
  EXPECT_FALSE(Resources::LoadText("nothing"));
  EXPECT_FALSE(Resources::LoadBytes("nothing"));
  EXPECT_FALSE(log().Contains(LogLevel::Error, "cannot read"));
  ASSERT_TRUE(
      AtomicFile::Write(root.File("big.json"), std::string(Resources::kMaxFileBytes + 1, ' ')));
  EXPECT_FALSE(Resources::LoadText("big"));
  EXPECT_TRUE(log().Contains(LogLevel::Error, "cannot read"));
}

}  // namespace
}  // namespace hs
