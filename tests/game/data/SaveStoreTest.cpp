/*
 * Exercises the code that turns game records into CBOR files and back, with its backup file,
 * background writer and deletion, and the smaller helpers beside it for raw bytes, JSON text,
 * URLs, network state and progress listeners. Most tests build a record with MakeGame, save it,
 * and judge the result by the bytes on disk, the record LoadData returns and the log. A save turns
 * the main file it replaces into the backup, and LoadData falls back to that backup when the main
 * file is missing or damaged. SaveData and LoadData report failure in the log, with LoadData also
 * returning null, so tests look at both. Queued background saves are finished by FlushSaves, and
 * also by a load, a plain save or a delete.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "engine/core/SerialWorker.h"
#include "engine/core/Utf8.h"
#include "engine/core/Value.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Reachability.h"
#include "game/data/FileExtend.h"
#include "game/data/GameData.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

using test::HeadlessWorld;

// The brain points double as a tag: tests give each save its own number and read it back to tell
// which save they got.
std::shared_ptr<GameData> MakeGame(int brainPoint, int stages) {
  auto g = std::make_shared<GameData>();
  g->user->brainPoint(brainPoint);
  g->user->dayOpenApp("03/14/2024");
  for (int i = 0; i < stages; ++i) {
    auto s = std::make_shared<StageData>();
    s->name = s->id = "Level_" + std::to_string(i + 1);
    s->index = i;
    s->level = i + 1;
    s->isUnlocked = true;
    s->winCount = brainPoint;
    // A quarter is exact in binary, so the round trip can be compared without a tolerance.
    s->percentPass = 0.25f;
    g->stages.push_back(s);
  }
  return g;
}

// The file has to exist, since the optional is unwrapped directly.
std::vector<uint8_t> ReadFile(const std::string& path) { return *AtomicFile::Read(path); }
// Returns void because ASSERT macros need that. A failure here is recorded, but the calling test
// carries on.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  ASSERT_TRUE(AtomicFile::Write(path, bytes));
}

class SaveStoreTest : public HeadlessWorld {
 protected:
  // FileNameToPath takes the file name with its extension, BackupPath the record name without it.
  std::string mainPath() { return FileExtend::FileNameToPath("GameData.gd"); }
  std::string backupPath() { return FileExtend::BackupPath("GameData"); }
};

TEST_F(SaveStoreTest, MissingFileIsNoneWithTheNotFoundWarning) {
  EXPECT_EQ(FileExtend::LoadData<GameData>("GameData"), nullptr);
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "[LoadData] Error GameData NOT found"));
  // The warning names the record, without the file's extension.
  EXPECT_FALSE(log().Contains(".gd NOT found"));
}

TEST_F(SaveStoreTest, RoundTripKeepsEveryField) {
  auto g = MakeGame(42, 3);
  g->user->currentIndexReward(4);
  g->user->dayReceiveDailyReward("01/02/2025");
  g->user->isReceivedDailyReward(true);
  g->user->isLockCheckIndex(true);
  g->stages[1]->isSelected = true;
  // A negative count checks that the sign survives.
  g->stages[1]->failCount = -1;
  g->stages[2]->unlockType = UnlockType::Gold;
  g->stages[2]->description = "Vì sao? 🍎";
  FileExtend::SaveData("GameData", *g);
  EXPECT_EQ(FileExtend::FileNameToPath("GameData.gd"), dataDir() + "/GameData.gd");
  EXPECT_TRUE(log().Contains(LogLevel::Info, "[SaveData] Done: GameData\n" + mainPath()));

  auto back = FileExtend::LoadData<GameData>("GameData");
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(log().Contains(LogLevel::Info, "[LoadData] Done: GameData"));
  // This covers all that the writer emits, but cannot show a field the writer leaves out, so a few
  // values are also checked directly.
  EXPECT_EQ(RecordWriter::Write(*back), RecordWriter::Write(*g));
  EXPECT_EQ(back->user->dayReceiveDailyReward(), "01/02/2025");
  EXPECT_EQ(back->stages[2]->description, "Vì sao? 🍎");
  EXPECT_EQ(back->stages[1]->failCount, -1);
}

// Pins the names and number forms in the file. Saves already on disk depend on them, so a rename
// of a key or record type fails here.
TEST_F(SaveStoreTest, TheFileIsCborWithATypedMapPerRecord) {
  FileExtend::SaveData("GameData", *MakeGame(7, 1));
  Value v = Value::FromCbor(ReadFile(mainPath()));
  EXPECT_EQ(v["$type"].AsString(), "GameData");
  EXPECT_EQ(v["user"]["$type"].AsString(), "UserData");
  EXPECT_EQ(v["user"]["_brainPoint"].AsInt(), 7);
  EXPECT_EQ(v["stages"][0]["$type"].AsString(), "StageData");
  // The stage never had its unlockType set, so 4 is the default. It is stored as a number, so
  // renumbering the enumeration would change what old saves mean.
  EXPECT_EQ(v["stages"][0]["unlockType"].AsInt(), 4);
  EXPECT_EQ(v["typeMap"].AsInt(), -1);
}

TEST_F(SaveStoreTest, SavingOverAnExistingFileLogsTheTime) {
  FileExtend::SaveData("GameData", *MakeGame(1, 1));
  // Drops the line of the first save, which replaced nothing and has no time in it.
  log().Clear();
  FileExtend::SaveData("GameData", *MakeGame(2, 1));
  ASSERT_EQ(log().Entries().size(), 1u);
  const std::string& line = log().Entries()[0].message;
  // "[SaveData] Done: GameData M/d/yyyy h:mm:ss AM\n<path>"
  EXPECT_EQ(line.rfind("[SaveData] Done: GameData ", 0), 0u) << line;
  // The M ends both AM and PM, so the check holds at any time of day.
  EXPECT_NE(line.find("M\n" + mainPath()), std::string::npos) << line;
  EXPECT_NE(line.find('/'), std::string::npos);
}

// None of the fifty old stages may show through once the one-stage save has replaced them.
TEST_F(SaveStoreTest, ShorterSaveOverLongerOneLoadsTheNewRecord) {
  FileExtend::SaveData("GameData", *MakeGame(1, 50));
  FileExtend::SaveData("GameData", *MakeGame(2, 1));
  auto back = FileExtend::LoadData<GameData>("GameData");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->user->brainPoint(), 2);
  EXPECT_EQ(back->stages.size(), 1u);
}

TEST_F(SaveStoreTest, BytesAfterTheRecordAreIgnored) {
  // What a file written in place over a longer one looks like.
  std::vector<uint8_t> longer = RecordWriter::Write(*MakeGame(1, 50)).ToCbor();
  std::vector<uint8_t> shorter = RecordWriter::Write(*MakeGame(9, 2)).ToCbor();
  ASSERT_LT(shorter.size(), longer.size());
  // Only the front is overwritten; the vector keeps its size, so the tail of the 50-stage record
  // follows the complete 2-stage one.
  std::copy(shorter.begin(), shorter.end(), longer.begin());
  WriteFile(mainPath(), longer);
  auto back = FileExtend::LoadData<GameData>("GameData");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->user->brainPoint(), 9);
  EXPECT_EQ(back->stages.size(), 2u);
}

TEST_F(SaveStoreTest, ARecordOfAnotherTypeIsAnException) {
  // A well-formed record under the wrong name: it parses, and it is the type check that refuses
  // it. Being the first save, it leaves no backup to recover from.
  FileExtend::SaveData("GameData", UserData{});
  EXPECT_EQ(FileExtend::LoadData<GameData>("GameData"), nullptr);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "[LoadData]: Exception: GameData "));
  EXPECT_TRUE(log().Contains("record type is UserData, expected GameData"));
  // Left on disk untouched.
  EXPECT_TRUE(AtomicFile::Exists(mainPath()));
}

TEST_F(SaveStoreTest, DamagedFilesAreExceptions) {
  auto good = RecordWriter::Write(*MakeGame(3, 4)).ToCbor();
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* message;
  };
  Value wrongField = RecordWriter::Write(*MakeGame(3, 1));
  wrongField.Set("typeMap", "minus one");
  Value nestedType = RecordWriter::Write(*MakeGame(3, 1));
  // The stage is taken out, given another type and put back as the list's single element, so the
  // outer record stays valid and the error must name /stages/0.
  Value stage = nestedType["stages"][0];
  stage.Set("$type", "SaveData");
  nestedType.Set("stages", Value(Value::Array{stage}));
  Value outOfRange = RecordWriter::Write(*MakeGame(3, 1));
  Value user = outOfRange["user"];
  // 2 to the power of 40 is 1099511627776: it fits the file's 64-bit integer but not a 32-bit one,
  // so the reader must refuse it rather than cut it down.
  user.Set("_brainPoint", int64_t{1} << 40);
  outOfRange.Set("user", user);
  std::vector<Case> cases = {
      {"empty", {}, "empty"},
      {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2), "CBOR"},
      {"not a map", Value(Value::Array{1, 2}).ToCbor(), "expected object"},
      {"no type", {}, "no \"$type\""},
      {"field of the wrong type", wrongField.ToCbor(), "/typeMap: expected integer, got string"},
      {"nested record of another type", nestedType.ToCbor(),
       "/stages/0: record type is SaveData, expected StageData"},
      {"integer out of range", outOfRange.ToCbor(), "/user/_brainPoint: integer"},
  };
  Value noType = Value::FromCbor(good);
  noType.Erase("$type");
  // Index 3 is the "no type" case, left empty in the list above. A case inserted before it shifts
  // this number.
  cases[3].bytes = noType.ToCbor();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without clearing, a message from an earlier case could satisfy the checks of this one.
    log().Clear();
    // Written directly rather than with SaveData, so no backup appears and the load has to end in
    // null.
    WriteFile(mainPath(), c.bytes);
    EXPECT_EQ(FileExtend::LoadData<GameData>("GameData"), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[LoadData]: Exception: GameData "));
    EXPECT_TRUE(log().Contains(c.message));
  }
}

TEST_F(SaveStoreTest, TheReplacedFileIsKeptAsTheBackup) {
  FileExtend::SaveData("GameData", *MakeGame(1, 2));
  // The first save replaces nothing, so there is nothing to back up.
  EXPECT_FALSE(AtomicFile::Exists(backupPath()));
  auto first = ReadFile(mainPath());
  FileExtend::SaveData("GameData", *MakeGame(2, 2));
  EXPECT_EQ(ReadFile(backupPath()), first);
  FileExtend::SaveData("GameData", *MakeGame(3, 2));
  // The backup is one generation deep: after saves 1, 2 and 3 the main file holds 3, the backup 2,
  // and 1 is gone.
  EXPECT_EQ(Value::FromCbor(ReadFile(backupPath()))["user"]["_brainPoint"].AsInt(), 2);
  // Nothing else is left in the folder.
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dataDir()))
    names.push_back(e.path().filename().string());
  // Directory iteration has no fixed order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"GameData.gd", "GameData.gd.bak"}));
}

// A kill after the backup was linked and before the new file's rename leaves
// the backup and the main file one file; the next save keeps it and leaves
// no "GameData.gd.bak.new" behind.
TEST_F(SaveStoreTest, ASaveAfterAKillBetweenBackupAndRenameLeavesNothingBehind) {
  FileExtend::SaveData("GameData", *MakeGame(1, 2));
  auto first = ReadFile(mainPath());
  // Both names now refer to the same file, as after such a kill. A save that wrote into the main
  // file in place would change the backup with it; replacing it by rename does not.
  std::filesystem::create_hard_link(mainPath(), backupPath());
  FileExtend::SaveData("GameData", *MakeGame(2, 2));
  EXPECT_EQ(ReadFile(backupPath()), first);
  EXPECT_FALSE(std::filesystem::exists(backupPath() + ".new"));
}

// The writer held by a write in flight (a gate on its thread) while saves
// pile up: they coalesce into one write of the newest, the file before it
// becomes the backup, and a kill at any moment loses at most that one write.
TEST_F(SaveStoreTest, SavesQueuedBehindAWriteCoalesceIntoTheNewest) {
  // The saves need a real writer thread: run inline, the gate's task would block this thread,
  // which is the one that has to open the gate.
  SerialWorker::UseInline(false);
  FileExtend::SaveData("GameData", *MakeGame(1, 30));
  // The mutex guards both flags. The writer sets holding once it is inside the gate; the test sets
  // open to let it go.
  struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool holding = false, open = false;
  };
  // Shared with the posted task, so the gate stays alive for the writer even if an ASSERT ends the
  // test early.
  auto gate = std::make_shared<Gate>();
  FileExtend::SaveWorker().Post([gate] {
    std::unique_lock l(gate->m);
    gate->holding = true;
    gate->cv.notify_all();
    gate->cv.wait(l, [&] { return gate->open; });
  });
  {
    std::unique_lock l(gate->m);
    // Queueing may start only when the writer is really held. Otherwise it could pick up save 2
    // before the rest arrive, and there would be more than one write. The time limit turns a hang
    // into a failure.
    ASSERT_TRUE(gate->cv.wait_for(l, std::chrono::seconds(10), [&] { return gate->holding; }));
  }
  // Removes the line of save 1, so the count below covers just the queued ones.
  log().Clear();
  for (int seq = 2; seq <= 40; ++seq)
    FileExtend::SaveDataInBackground("GameData", *MakeGame(seq, 30));
  {
    std::lock_guard l(gate->m);
    gate->open = true;
    gate->cv.notify_all();
  }
  FileExtend::FlushSaves();
  EXPECT_EQ(log().Count("[SaveData] Done: GameData"), 1) << "one write for the 39 saves";
  auto back = FileExtend::LoadData<GameData>("GameData");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->user->brainPoint(), 40);
  // Save 1 was the last file on disk before the one write, so it is the backup; saves 2 to 39
  // never reached the disk.
  EXPECT_EQ(Value::FromCbor(ReadFile(backupPath()))["user"]["_brainPoint"].AsInt(), 1);
}

TEST_F(SaveStoreTest, SavesInTheBackgroundLandBeforeALoadOrADelete) {
  FileExtend::SaveDataInBackground("GameData", *MakeGame(1, 30));
  // Makes sure save 1 is on disk, so the burst that follows has a file to replace.
  FileExtend::FlushSaves();
  // Saves handed over faster than the disk takes them: the newest is read back.
  for (int seq = 2; seq <= 40; ++seq)
    FileExtend::SaveDataInBackground("GameData", *MakeGame(seq, 30));
  // No flush is needed: the load waits for the queued saves first.
  auto back = FileExtend::LoadData<GameData>("GameData");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->user->brainPoint(), 40);
  EXPECT_EQ(Value::FromCbor(ReadFile(backupPath()))["user"]["_brainPoint"].AsInt(), 1);
  // A plain save after a queued one is not overtaken by it.
  FileExtend::SaveDataInBackground("GameData", *MakeGame(41, 1));
  FileExtend::SaveData("GameData", *MakeGame(42, 1));
  EXPECT_EQ(FileExtend::LoadData<GameData>("GameData")->user->brainPoint(), 42);
  // A delete waits for the save before it, which would bring the file back.
  FileExtend::SaveDataInBackground("GameData", *MakeGame(43, 1));
  FileExtend::Delete(mainPath());
  // Gives a save that was wrongly still queued the chance to bring the file back before the check.
  FileExtend::FlushSaves();
  EXPECT_FALSE(AtomicFile::Exists(mainPath()));
  EXPECT_FALSE(log().Contains(LogLevel::Error, "[SaveData]"));
}

TEST_F(SaveStoreTest, ABackgroundSaveThatFailsIsLoggedAndTheNextOneStillLands) {
  // A folder where the save file should be: the rename over it fails.
  std::filesystem::create_directories(mainPath() + "/in-the-way");
  FileExtend::SaveDataInBackground("GameData", *MakeGame(2, 1));
  // The failure happens on the writer, so its log line is certain only after the flush.
  FileExtend::FlushSaves();
  EXPECT_TRUE(log().Contains(LogLevel::Error, "[SaveData] Exception: GameData "));
  EXPECT_TRUE(std::filesystem::is_directory(mainPath() + "/in-the-way"));
  std::filesystem::remove_all(mainPath());
  // One failed write must not stop the writer from taking the next save.
  FileExtend::SaveDataInBackground("GameData", *MakeGame(3, 1));
  EXPECT_EQ(FileExtend::LoadData<GameData>("GameData")->user->brainPoint(), 3);
}

TEST_F(SaveStoreTest, DamagedOrMissingMainFileRecoversFromTheBackup) {
  FileExtend::SaveData("GameData", *MakeGame(5, 2));
  FileExtend::SaveData("GameData", *MakeGame(6, 2));  // backup holds 5

  WriteFile(mainPath(), {0xA2, 0x65});  // torn
  auto back = FileExtend::LoadData<GameData>("GameData");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->user->brainPoint(), 5);
  // The damage is reported as an error even though the load succeeds through the backup.
  EXPECT_TRUE(log().Contains(LogLevel::Error, "[LoadData]: Exception: GameData "));
  EXPECT_TRUE(log().Contains(LogLevel::Warning,
                             "[LoadData] Recovered GameData from the backup GameData.gd.bak"));

  // The next save must not make the damaged file the backup.
  FileExtend::SaveData("GameData", *MakeGame(7, 2));
  EXPECT_EQ(Value::FromCbor(ReadFile(backupPath()))["user"]["_brainPoint"].AsInt(), 5);
  EXPECT_EQ(FileExtend::LoadData<GameData>("GameData")->user->brainPoint(), 7);

  log().Clear();
  // With the main file gone, save 7 goes with it, and the load returns the older 5 from the
  // backup.
  std::filesystem::remove(mainPath());
  back = FileExtend::LoadData<GameData>("GameData");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->user->brainPoint(), 5);
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "[LoadData] Error GameData NOT found"));
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "from the backup GameData.gd.bak"));
}

TEST_F(SaveStoreTest, BothFilesDamagedIsNone) {
  WriteFile(mainPath(), {0xFF});
  WriteFile(backupPath(), {0xFF, 0x00});
  EXPECT_EQ(FileExtend::LoadData<GameData>("GameData"), nullptr);
  // The backup's own error shows that it was tried as well before the load gave up.
  EXPECT_TRUE(log().Contains(LogLevel::Error, "[LoadData]: Exception: GameData.gd.bak "));
}

TEST_F(SaveStoreTest, LeftoversOfAnInterruptedWriteAreRemovedOnLoad) {
  FileExtend::SaveData("GameData", *MakeGame(5, 2));
  // One leftover of each kind: a temporary file beside the main file and a new backup not yet
  // renamed. Loading clears those of its own record and leaves the files of other records alone.
  WriteFile(mainPath() + ".tmp123_0", {1, 2, 3});
  WriteFile(backupPath() + ".new", {1, 2, 3});
  WriteFile(dataDir() + "/Other.gd.tmp1", {1});
  ASSERT_NE(FileExtend::LoadData<GameData>("GameData"), nullptr);
  EXPECT_FALSE(AtomicFile::Exists(mainPath() + ".tmp123_0"));
  EXPECT_FALSE(AtomicFile::Exists(backupPath() + ".new"));
  EXPECT_TRUE(AtomicFile::Exists(dataDir() + "/Other.gd.tmp1"));
}

TEST_F(SaveStoreTest, AFailedWriteLeavesTheOldFileAndIsLogged) {
  // Permission bits do not stop root, so the write below would succeed and the test would prove
  // nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  FileExtend::SaveData("GameData", *MakeGame(5, 2));
  ::chmod(dataDir().c_str(), 0555);
  // In a read-only folder no temporary file can be made, so the save fails before the old file is
  // touched. Write permission returns before the load, and the old 5 is still there.
  FileExtend::SaveData("GameData", *MakeGame(6, 2));
  ::chmod(dataDir().c_str(), 0755);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "[SaveData] Exception: GameData "));
  EXPECT_EQ(FileExtend::LoadData<GameData>("GameData")->user->brainPoint(), 5);
}

TEST_F(SaveStoreTest, AFailedWriteToAFolderThatIsAFile) {
  FileExtend::SaveData("GameData", *MakeGame(5, 2));
  // A folder in the way of the temporary file: the write fails, the old file stays.
  WriteFile(dataDir() + "/blocker", {1});
  // The name needs blocker to be a folder, but it is a file, so the new record has nowhere to go.
  FileExtend::SaveData("blocker/GameData", *MakeGame(6, 2));
  EXPECT_TRUE(log().Contains(LogLevel::Error, "[SaveData] Exception: blocker/GameData "));
  EXPECT_EQ(FileExtend::LoadData<GameData>("GameData")->user->brainPoint(), 5);
}

TEST_F(SaveStoreTest, DeleteSwallowsErrors) {
  // Deleting what does not exist is not an error and logs nothing.
  FileExtend::Delete(dataDir() + "/nothing-here");
  EXPECT_TRUE(log().Entries().empty());
  std::filesystem::create_directories(dataDir() + "/full/inside");
  // A folder that is not empty cannot be removed this way; the error ends in the log, not with the
  // caller.
  FileExtend::Delete(dataDir() + "/full");
  EXPECT_TRUE(log().Contains(LogLevel::Error, "[WWWWHeper] + Delete: "));
  FileExtend::SaveData("GameData", *MakeGame(1, 1));
  FileExtend::DeleteData(mainPath());
  EXPECT_FALSE(AtomicFile::Exists(mainPath()));
}

TEST_F(SaveStoreTest, SaveWritesRawBytes) {
  std::vector<FileStatus> got;
  std::string path = dataDir() + "/made/here/blob.bin";
  // The folders made/here do not exist yet, so Save has to create them.
  FileExtend::Save([&](FileStatus s) { got.push_back(s); }, path, {1, 2, 3});
  EXPECT_EQ(ReadFile(path), (std::vector<uint8_t>{1, 2, 3}));
  std::string shown = path;
  // The log shows the path with backslashes, whatever the platform uses.
  std::replace(shown.begin(), shown.end(), '/', '\\');
  EXPECT_TRUE(log().Contains(LogLevel::Info, "Saved Data to: " + shown));

  // The target is now an existing folder, so the write fails, and the callback gets NotFound for
  // it.
  FileExtend::Save([&](FileStatus s) { got.push_back(s); }, dataDir() + "/made", {4});
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "Failed To Save Data to: "));
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "Error: "));
  FileExtend::Save(nullptr, path, {5});  // no callback
  // Two results for three calls, since the last one had no callback.
  EXPECT_EQ(got, (std::vector<FileStatus>{FileStatus::Success, FileStatus::NotFound}));
}

TEST_F(SaveStoreTest, SaveItemJsonWritesIndentedJson) {
  std::string path = dataDir() + "/user.json";
  FileExtend::SaveItemJson(*MakeGame(12, 0)->user, path);
  auto text = *AtomicFile::ReadText(path);
  // The line break and two spaces pin the indentation as well as the value.
  EXPECT_NE(text.find("\n  \"_brainPoint\": 12"), std::string::npos) << text;
  EXPECT_TRUE(log().Contains("File created: " + path));
  // Unlike Save, this neither creates missing folders nor swallows the error: the caller has to
  // handle the exception.
  EXPECT_THROW(FileExtend::SaveItemJson(Value(1), dataDir() + "/no/such/folder/x.json"),
               std::exception);
}

// Keeps the last three parts between slashes, and gives an empty string when there are fewer.
// Empty parts count: "a//" is a, nothing and nothing, so it comes back whole, and the double slash
// after "https:" gives one that is dropped.
TEST(FileExtendTest, HideUrl) {
  struct Case {
    const char* url;
    const char* hidden;
  } cases[] = {
      {"", ""},
      {"a/b", ""},
      {"a/b/c", "a/b/c"},
      {"a/b/c/d", "b/c/d"},
      {"https://cdn.example.com/img/x.png", "cdn.example.com/img/x.png"},
      {"a//", "a//"},
  };
  for (const auto& c : cases) EXPECT_EQ(FileExtend::HideUrl(c.url), c.hidden) << c.url;
}

TEST(FileExtendTest, ConnectivityFollowsReachability) {
  struct Case {
    NetworkReachability r;
    bool connected;
    const char* type;
  } cases[] = {
      {NetworkReachability::NotReachable, false, "Unknow"},
      {NetworkReachability::ReachableViaCarrierDataNetwork, true, "Mobile"},
      {NetworkReachability::ReachableViaLocalAreaNetwork, true, "Wifi"},
  };
  for (const auto& c : cases) {
    Reachability::Force(c.r);
    EXPECT_EQ(FileExtend::IsConnected(), c.connected);
    // Both spellings have to give the same answer.
    EXPECT_EQ(FileExtend::isConnected(), c.connected);
    EXPECT_EQ(FileExtend::NetworkType(), c.type);
    EXPECT_EQ(FileExtend::network(), c.r);
  }
  // The forced state is static, so it is lifted here to keep it from other tests.
  Reachability::Force(std::nullopt);
}

TEST(FileExtendTest, ProgressListenersAddAndRemove) {
  std::vector<float> a, b;
  // The returned token is what removes the listener later. Both listeners write to locals, so they
  // must be gone before the test ends.
  int ta = FileExtend::AddProcessChanged([&](float p) { a.push_back(p); });
  int tb = FileExtend::AddProcessChanged([&](float p) { b.push_back(p); });
  FileExtend::NotifyProcessChanged(0.5f);
  FileExtend::RemoveProcessChanged(ta);
  FileExtend::NotifyProcessChanged(1.f);
  FileExtend::RemoveProcessChanged(tb);
  FileExtend::NotifyProcessChanged(0.f);
  // The first listener hears 0.5 and is removed before 1; the second hears both and is removed
  // before 0.
  EXPECT_EQ(a, (std::vector<float>{0.5f}));
  EXPECT_EQ(b, (std::vector<float>{0.5f, 1.f}));
}

// Text another tool wrote badly is repaired at load, so the next save (and
// anything that reads it as JSON) gets valid UTF-8.
TEST_F(SaveStoreTest, TextThatIsNotUtf8IsRepairedAtLoad) {
  auto g = MakeGame(5, 2);
  g->user->dayOpenApp("03/14/2024\xFF");
  // The literal is split because a hex escape takes all hex digits that follow: joined, the 2
  // would become part of \xAF.
  g->stages[1]->name =
      "Level_\xC0\xAF"
      "2";
  FileExtend::SaveData("GameData", *g);
  auto loaded = FileExtend::LoadData<GameData>("GameData");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->user->dayOpenApp(), "03/14/2024\xEF\xBF\xBD");
  // C0 and AF are each replaced by their own U+FFFD, which is EF BF BD in UTF-8, so two bad bytes
  // give two marks.
  EXPECT_EQ(loaded->stages[1]->name,
            "Level_\xEF\xBF\xBD\xEF\xBF\xBD"
            "2");
  // Counts fields, not bytes: three bytes were replaced, in two fields.
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "2 text field(s) were not valid UTF-8"));
  EXPECT_EQ(loaded->stages[0]->name, "Level_1");

  // Saved again and read as raw CBOR, to show that the repaired text is what reaches the disk.
  FileExtend::SaveData("GameData", *loaded);
  auto bytes = AtomicFile::Read(FileExtend::FileNameToPath("GameData.gd"));
  ASSERT_TRUE(bytes);
  std::string error;
  Value tree = Value::FromCbor(*bytes, &error);
  ASSERT_TRUE(error.empty()) << error;
  std::string json = tree.ToJson();
  EXPECT_TRUE(IsValidUtf8(json));
  Value::ParseJson(json, &error);  // a strict reader takes it
  EXPECT_TRUE(error.empty()) << error;
}

TEST_F(SaveStoreTest, AnUnknownEnumerationValueIsAnErrorNamingThePlace) {
  auto g = MakeGame(5, 2);
  // The cast makes a value with no enumerator. The writer stores it as it is; the reader refuses
  // it, and with it the whole record, not just that stage.
  g->stages[1]->unlockType = static_cast<UnlockType>(77);
  FileExtend::SaveData("GameData", *g);
  EXPECT_FALSE(FileExtend::LoadData<GameData>("GameData"));
  EXPECT_TRUE(log().Contains(LogLevel::Error, "/stages/1/unlockType: 77 is not a known value"));
}

}  // namespace
}  // namespace hs
