// The addressable store: loads finish on the main thread in a later frame, in
// the order they were asked for; failures go through the exception handler.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Resources.h"
#include "tests/engine/assets/TestComponents.h"
#include "tests/support/HeadlessWorld.h"

namespace hs::test {
namespace {

// Gives each test its own content root in a temporary directory. The root is static and shared by
// every test in the process, so SetUp saves the old one and TearDown puts it back.
class AssetStoreTest : public HeadlessWorld {
 protected:
  void SetUp() override {
    UseEngineComponents();
    ComponentRegistry::Instance().Use(&RegisterTestComponents);
    oldRoot_ = Resources::Root();
    Resources::SetRoot(dir_.path());
    std::filesystem::create_directories(dir_.path() + "/Level");
    // Each level's Probe names the child Kid as its "other", a reference inside the template that
    // the tests can follow into an instance.
    for (const char* n : {"Level_1", "Level_2", "Level_3"})
      Write(
          std::string("Level/") + n + ".json",
          std::string(R"({"name": ")") + n +
              R"(", "components": [{"type": "Probe", "other": "Kid"}], "children": [{"name": "Kid"}]})");
    // Broken parses but names an unknown component type, while Garbled ends mid-object and does
    // not parse.
    Write("Level/Broken.json", R"({"name": "Broken", "components": [{"type": "Nope"}]})");
    Write("Level/Garbled.json", R"({"name": )");
  }
  void TearDown() override {
    // Queued reads finish first, while the root still points at this test's directory.
    Resources::WaitIdle();
    AssetStore::ReleaseAll();
    // The failure test's handler captures a local vector by reference, so it must not survive into
    // a later test.
    AssetStore::SetExceptionHandler({});
    Resources::SetRoot(oldRoot_);
  }
  void Write(const std::string& rel, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // load starts. It creates no folders; the parent must exist already.
    std::ofstream(dir_.File(rel)) << text;
  }
  // Lets the worker finish, then runs the frame that delivers its results.
  void Land() {
    Resources::WaitIdle();
    Frame();
  }

  TempDir dir_;
  std::string oldRoot_;
};

TEST_F(AssetStoreTest, LoadsCompleteOnALaterFrameInTheOrderAsked) {
  std::vector<std::string> order;
  auto record = [&](GameObject* g) { order.push_back(g ? g->name() : "none"); };
  // Asked for as 3, 1, 2, so a delivery sorted by name would fail the order check.
  auto a = AssetStore::LoadAssetAsync("Level/Level_3", record);
  auto b = AssetStore::LoadAssetAsync("Level/Level_1", record);
  auto c = AssetStore::LoadAssetAsync("Level/Level_2", record);
  Resources::WaitIdle();
  EXPECT_TRUE(order.empty());  // nothing before the main thread's next frame
  EXPECT_FALSE(a->isDone());
  Frame();
  EXPECT_EQ(order, (std::vector<std::string>{"Level_3", "Level_1", "Level_2"}));
  EXPECT_EQ(a->status(), AsyncOperationStatus::Succeeded);
  ASSERT_NE(b->result(), nullptr);
  EXPECT_EQ(b->result()->name(), "Level_1");
  EXPECT_EQ(AssetStore::loadedCount(), 3u);

  // The template never runs; an instance does, and points into itself.
  auto* tp = b->result()->GetComponent<Probe>();
  EXPECT_FALSE(tp->awoken());
  GameObject* inst = Instantiate(b->result());
  ASSERT_NE(inst, nullptr);
  EXPECT_EQ(inst->name(), "Level_1");
  // The instance must refer to its own Kid, not the template's.
  EXPECT_EQ(inst->GetComponent<Probe>()->other.get(), inst->transform()->Find("Kid")->gameObject());
  EXPECT_TRUE(inst->GetComponent<Probe>()->awoken());

  // Releasing the template leaves the instance alone.
  EXPECT_TRUE(AssetStore::Release(tp));  // any component of the template will do
  // The handle b outlives the release, but its result now reads null and the count drops from 3 to
  // 2.
  EXPECT_EQ(b->result(), nullptr);
  EXPECT_EQ(AssetStore::loadedCount(), 2u);
  EXPECT_EQ(inst->GetComponent<Probe>()->other.get(), inst->transform()->Find("Kid")->gameObject());
  Frame();
  EXPECT_FALSE(inst->IsDestroyed());
  // The release through tp already used up b's load. Releasing a then leaves only Level_2, which
  // TearDown's ReleaseAll clears.
  EXPECT_FALSE(AssetStore::Release(b));  // once only
  EXPECT_TRUE(AssetStore::Release(a));
  EXPECT_EQ(AssetStore::loadedCount(), 1u);
}

TEST_F(AssetStoreTest, FailuresGoThroughTheExceptionHandler) {
  struct Case {
    const char* address;
    AssetError::Kind kind;
    const char* detail;
  };
  // One row for each stage that can fail: finding the file, parsing it, and building objects from
  // it.
  const Case cases[] = {
      {"Level/Level_99", AssetError::Kind::InvalidKey, "invalid key \"Level/Level_99\""},
      {"Level/Garbled", AssetError::Kind::Malformed, "Level/Garbled.json: malformed JSON"},
      {"Level/Broken", AssetError::Kind::Build,
       "Level/Broken.json: /components/0/type: unknown component type \"Nope\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // Emptied for each case, so the single entry expected below belongs to this load alone.
    log().Clear();
    int calls = 0;
    // A non-null marker that is never dereferenced: reading null afterwards proves the callback
    // was handed null.
    GameObject* got = reinterpret_cast<GameObject*>(1);
    auto op = AssetStore::LoadAssetAsync(c.address, [&](GameObject* g) {
      ++calls;
      got = g;
    });
    Land();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(op->status(), AsyncOperationStatus::Failed);
    ASSERT_TRUE(op->error().has_value());
    EXPECT_EQ(op->error()->kind, c.kind);
    // The standard logging: one error line naming the operation and the problem.
    ASSERT_EQ(log().Entries().size(), 1u);
    EXPECT_EQ(log().Entries()[0].level, LogLevel::Error);
    const std::string& line = log().Entries()[0].message;
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(line.rfind(std::string("[AssetStore] LoadAssetAsync(") + c.address + ") failed: ", 0),
              0u)
        << line;
    EXPECT_NE(line.find(c.detail), std::string::npos) << line;
  }
  EXPECT_EQ(AssetStore::loadedCount(), 0u);

  // A handler that keeps quiet about missing addresses and logs the rest.
  std::vector<std::string> seen;
  // Once set, this handler decides what is logged: both failures reach it, but only the one passed
  // to LogException leaves a line.
  AssetStore::SetExceptionHandler([&](const AssetLoadOperation& op, const AssetError& e) {
    seen.push_back(op.address());
    if (!e.IsInvalidKey()) AssetStore::LogException(op, e);
  });
  log().Clear();
  // The returned operations are discarded at once, and both failures are still reported.
  AssetStore::LoadAssetAsync("Level/Level_99");
  AssetStore::LoadAssetAsync("Level/Broken");
  Land();
  EXPECT_EQ(seen, (std::vector<std::string>{"Level/Level_99", "Level/Broken"}));
  ASSERT_EQ(log().Entries().size(), 1u);
  EXPECT_NE(log().Entries()[0].message.find("LoadAssetAsync(Level/Broken)"), std::string::npos);
}

TEST_F(AssetStoreTest, ReleasedOrOrphanedLoadsAreDroppedQuietly) {
  int calls = 0;
  auto op = AssetStore::LoadAssetAsync("Level/Level_1", [&](GameObject*) { ++calls; });
  // Released before any frame could deliver it: the release succeeds, and the callback must never
  // run.
  EXPECT_TRUE(AssetStore::Release(op));
  Land();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(AssetStore::loadedCount(), 0u);

  // The scene that asked goes away before the file is read: nothing lands anywhere.
  AssetStore::LoadAssetAsync("Level/Level_2", [&](GameObject*) { ++calls; });
  Restart();
  Land();
  // One more frame, so that a delivery arriving late would still be counted.
  Frame();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(AssetStore::loadedCount(), 0u);
}

TEST_F(AssetStoreTest, ResourcesReadByNameSyncAndAsync) {
  Write("Level/notes.txt", "hello");
  // Write takes a std::string built from a C string, so these bytes must not include a zero.
  Write("Level/blob.bin", "\x01\x02");
  EXPECT_EQ(Resources::LoadText("Level/notes").value_or(""), "hello");
  EXPECT_EQ(Resources::LoadBytes("Level/blob").value_or(std::vector<uint8_t>{}),
            (std::vector<uint8_t>{1, 2}));
  EXPECT_FALSE(Resources::LoadText("Level/none").has_value());
  // Extensions may be given with or without the dot. No png exists, so the second one matches;
  // with no extensions given, the bare name finds nothing.
  EXPECT_EQ(Resources::Resolve("Level/Level_1", {"png", ".json"}), dir_.File("Level/Level_1.json"));
  EXPECT_EQ(Resources::Resolve("Level/Level_1"), "");
  // A name that has its extension already is that file.
  std::filesystem::create_directories(dir_.File("Named"));
  Write("Named/notes.txt", "hello");
  // Appending the extension first would find this file and read "other".
  Write("Named/notes.txt.txt", "other");
  EXPECT_EQ(Resources::LoadText("Named/notes.txt").value_or(""), "hello");
  // Names come without extensions and in byte order, so capitals sort before "blob".
  EXPECT_EQ(Resources::List("Level"),
            (std::vector<std::string>{"Broken", "Garbled", "Level_1", "Level_2", "Level_3", "blob",
                                      "notes"}));
  std::optional<std::string> got;
  bool called = false;
  Resources::LoadTextAsync("Level/notes", [&](std::optional<std::string> t) {
    called = true;
    got = std::move(t);
  });
  Resources::WaitIdle();
  EXPECT_FALSE(called);
  Frame();
  EXPECT_TRUE(called);
  EXPECT_EQ(got.value_or(""), "hello");
}

}  // namespace
}  // namespace hs::test
