/*
 * Checks how pictures and other assets reach the game: downloads over HTTP, content files loaded
 * by type, and stage thumbnails. A download test tells the local server what to answer, starts a
 * FileExtend routine on a host component, and runs frames until the callback has recorded its
 * status and object. The stall tests let the server send a picture in pieces and move the game
 * clock by hand between them. Progress listeners are registered with FileExtend itself and not
 * with one load, so a test that adds one takes it off by its token. The content tests point
 * Resources at a temporary folder instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Http.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/data/DataManager.h"
#include "game/data/FileExtend.h"
#include "game/data/TextAsset.h"
#include "game/data/ThumbnailManager.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LocalHttpServer.h"

namespace hs {
namespace {

using test::HeadlessWorld;

class Host : public Component {
  HS_COMPONENT(Host)
};

// A small PNG: 3 x 2, red.
std::string Png(int w = 3, int h = 2) {
  // SavePng writes to a path, so the picture goes through a temporary file; its bytes are in the
  // returned string before `dir` goes out of scope.
  test::TempDir dir;
  Texture2D t(w, h);
  t.Fill(Color32{255, 0, 0, 255});
  EXPECT_TRUE(t.SavePng(dir.File("x.png")));
  return *AtomicFile::ReadText(dir.File("x.png"));
}

class FileLoadTest : public HeadlessWorld {
 protected:
  // Made on first use, so a test that starts no routine creates no object. The pointer does not
  // own the host: a test that destroys it must also set `host_` to null, or the next call would
  // return a dead component.
  Host* host() {
    if (!host_) host_ = Create("Host")->AddComponent<Host>();
    return host_;
  }
  // Frames until `done` holds; the bytes come over a real socket, so this
  // waits (briefly) for them in real time too.
  bool FramesUntil(const std::function<bool()>& done, double seconds = 10) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      // The frame comes before the check, so a condition that already holds still costs one frame.
      // When time runs out the result is false, which the callers' ASSERT_TRUE turns into a
      // failure.
      Frame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  // What one load reported. `status` starts as Download, so a callback that has not run cannot be
  // mistaken for Success or Fail, and `calls` shows up a callback that runs twice.
  struct Got {
    bool called = false;
    int calls = 0;
    std::shared_ptr<Texture2D> texture;
    FileStatus status = FileStatus::Download;
  };
  std::shared_ptr<Got> LoadTexture(const std::string& url) {
    // Shared with the callback, which holds its own reference, so the record outlives whichever of
    // the test and the routine lets go first.
    auto got = std::make_shared<Got>();
    host()->StartRoutine(FileExtend::DOLoadTexture(
        [got](std::shared_ptr<Texture2D> t, FileStatus s) {
          got->called = true;
          ++got->calls;
          got->texture = std::move(t);
          got->status = s;
        },
        url));
    return got;
  }

  test::LocalHttpServer server;
  Host* host_ = nullptr;
};

TEST_F(FileLoadTest, DownloadsATexture) {
  server.Serve("/img/pic.png", Png());
  std::vector<float> progress;
  int token = FileExtend::AddProcessChanged([&](float p) { progress.push_back(p); });
  auto got = LoadTexture(server.Url("/img/pic.png"));
  ASSERT_TRUE(FramesUntil([&] { return got->called; }));
  // The listener writes to the local `progress`, so it must be off the list before that vector
  // goes out of scope.
  FileExtend::RemoveProcessChanged(token);
  EXPECT_EQ(got->status, FileStatus::Success);
  ASSERT_NE(got->texture, nullptr);
  EXPECT_EQ(got->texture->width(), 3);
  EXPECT_EQ(got->texture->height(), 2);
  EXPECT_EQ(got->texture->GetPixel(1, 1), (Color32{255, 0, 0, 255}));
  EXPECT_TRUE(
      log().Contains(LogLevel::Info, "[FileHelper] DOLoadTexture:  " + server.Url("/img/pic.png")));
  EXPECT_FALSE(progress.empty());
  // Equal neighbours pass too: progress may stand still from one report to the next but must not
  // fall back.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  // A few more frames give a second, unwanted callback the chance to show itself.
  Frames(3);
  EXPECT_EQ(got->calls, 1);
}

TEST_F(FileLoadTest, FailuresAreReportedAsFail) {
  server.Status("/gone.png", 404);
  server.Serve("/text.png", "this is not an image", "text/plain");
  struct Case {
    std::string url;
    // A piece of the error entry this case must log.
    const char* logged;
  } cases[] = {
      {server.Url("/gone.png"), "HTTP 404"},
      {server.Url("/text.png"), "[FileHelper] DOLoadTexture: "},
      {"http://127.0.0.1:1/refused.png", "127.0.0.1"},
      {"file:///etc/hostname", "file"},  // only http and https are fetched
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // Without this, an entry left by the case before could satisfy the checks of this one.
    log().Clear();
    auto got = LoadTexture(c.url);
    ASSERT_TRUE(FramesUntil([&] { return got->called; }));
    EXPECT_EQ(got->status, FileStatus::Fail);
    EXPECT_EQ(got->texture, nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, c.logged));
    // Two spaces after the colon belong to the success entry. The failure entry has one, so it
    // does not match here.
    EXPECT_FALSE(log().Contains("DOLoadTexture:  "));
  }
}

TEST_F(FileLoadTest, OversizedAnswersAndImagesAreRefused) {
  server.Serve("/big.bin", std::string(4096, 'x'), "application/octet-stream");
  HttpRequest::Options small;
  // The body is 4096 bytes, well past this limit of 1000.
  small.maxBytes = 1000;
  auto request = HttpRequest::Get(server.Url("/big.bin"), small);
  ASSERT_TRUE(FramesUntil([&] { return request->isDone(); }));
  EXPECT_EQ(request->result(), HttpResult::ConnectionError);
  EXPECT_NE(request->error().find("over the limit of 1000 bytes"), std::string::npos)
      << request->error();
  // A refused answer leaves no partial body behind.
  EXPECT_TRUE(request->body().empty());

  // 152 bytes that declare 1 x 704,643,136 pixels: refused before decoding.
  std::string png = "\x89PNG\r\n\x1A\n";
  // The lengths are given because the literals contain zero bytes, where the constructor from a
  // plain C string would stop.
  png += std::string("\0\0\0\x0DIHDR", 8);
  png += std::string("\0\0\0\x01\x2A\0\0\0\x08\x06\0\0\0", 13);
  // The signature and the two pieces make 8 + 8 + 13 = 29 bytes; the remaining 123 are zeros, so
  // no picture data follows the header.
  png.resize(152, '\0');
  server.Serve("/huge.png", png);
  auto got = LoadTexture(server.Url("/huge.png"));
  ASSERT_TRUE(FramesUntil([&] { return got->called; }));
  EXPECT_EQ(got->status, FileStatus::Fail);
  EXPECT_TRUE(log().Contains(LogLevel::Error, "over the budget"));
}

TEST_F(FileLoadTest, AStalledDownloadTimesOutAfterFiveSecondsWithoutProgress) {
  server.Trickle("/stall.png", Png(40, 40), 2);
  server.Permit();  // the first half, then nothing
  // Progress above 0 is the sign that the first half has arrived and the stall has begun.
  float seen = 0;
  int token = FileExtend::AddProcessChanged([&](float p) { seen = p; });
  auto got = LoadTexture(server.Url("/stall.png"));
  ASSERT_TRUE(FramesUntil([&] { return seen > 0; }));
  EXPECT_LT(seen, 1.f);
  // 4.8 s without progress is still within the limit of five; the 0.3 s that follow bring it to
  // 5.1 s and over.
  Step(4.8f);
  EXPECT_FALSE(got->called);
  Step(0.3f);
  FileExtend::RemoveProcessChanged(token);
  ASSERT_TRUE(got->called);
  EXPECT_EQ(got->status, FileStatus::TimeOut);
  EXPECT_EQ(got->texture, nullptr);
  EXPECT_TRUE(log().Contains(
      LogLevel::Error, "[FileHelper] DOLoadTexture: " + server.Url("/stall.png") + " TimeOut"));
}

TEST_F(FileLoadTest, AStallTimesOutWhileTheGameIsPaused) {
  server.Trickle("/stall.png", Png(40, 40), 2);
  server.Permit();
  float seen = 0;
  int token = FileExtend::AddProcessChanged([&](float p) { seen = p; });
  auto got = LoadTexture(server.Url("/stall.png"));
  ASSERT_TRUE(FramesUntil([&] { return seen > 0; }));
  // At scale 0 scaled time stands still, so a stall measured with it would never reach the limit.
  Time::timeScale(0);  // a full-screen ad is up
  Step(5.3f);
  // Set back ahead of the checks, so a failing one does not leave time stopped.
  Time::timeScale(1);
  FileExtend::RemoveProcessChanged(token);
  ASSERT_TRUE(got->called) << "the stall is counted in real time";
  EXPECT_EQ(got->status, FileStatus::TimeOut);
}

TEST_F(FileLoadTest, ADownloadThatKeepsMovingNeverTimesOut) {
  const int kChunks = 4;
  server.Trickle("/slow.png", Png(40, 40), kChunks);
  float seen = 0;
  int token = FileExtend::AddProcessChanged([&](float p) { seen = p; });
  auto got = LoadTexture(server.Url("/slow.png"));
  // Each chunk comes 4 s after the one before: 16 s in all, never 5 s still.
  for (int i = 0; i < kChunks && !got->called; ++i) {
    // Read before the chunk is released, so that its arrival counts as a rise. The wait also ends
    // on the callback, because the last chunk can complete the load.
    float before = seen;
    server.Permit();
    ASSERT_TRUE(FramesUntil([&] { return seen > before || got->called; }));
    if (!got->called) Step(4.f);
  }
  // The last chunk may show up as progress before the callback runs, so the end is waited for on
  // its own.
  ASSERT_TRUE(FramesUntil([&] { return got->called; }));
  FileExtend::RemoveProcessChanged(token);
  EXPECT_EQ(got->status, FileStatus::Success);
  EXPECT_EQ(got->texture->width(), 40);
  EXPECT_FALSE(log().Contains("TimeOut"));
}

TEST_F(FileLoadTest, LoadSpriteCoversTheWholeTexture) {
  server.Serve("/pic.png", Png(5, 4));
  server.Status("/gone.png", 404);
  std::vector<std::shared_ptr<Sprite>> sprites;
  int calls = 0;
  // A failed load also calls back, with a null sprite, so counting the calls tells when both are
  // done.
  auto keep = [&](std::shared_ptr<Sprite> s) {
    ++calls;
    sprites.push_back(std::move(s));
  };
  host()->StartRoutine(FileExtend::DOLoadSprite(server.Url("/pic.png"), keep));
  host()->StartRoutine(FileExtend::DOLoadSprite(server.Url("/gone.png"), keep));
  ASSERT_TRUE(FramesUntil([&] { return calls == 2; }));
  // The two loads run side by side and either may finish first, so the sprite is picked by being
  // non-null and the check below wants the other one null.
  std::shared_ptr<Sprite> ok = sprites[0] ? sprites[0] : sprites[1];
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(sprites[0] ? sprites[1] : sprites[0], nullptr);
  EXPECT_EQ(ok->width, 5.f);
  EXPECT_EQ(ok->height, 4.f);
  EXPECT_EQ(ok->x, 0.f);
  EXPECT_EQ(ok->y, 0.f);
  EXPECT_EQ(ok->pivot.x, 0.f);
  EXPECT_EQ(ok->pivot.y, 0.f);
  EXPECT_EQ(ok->texture->width(), 5);
}

TEST_F(FileLoadTest, AStoppedDownloadReportsNothing) {
  server.Trickle("/stall.png", Png(40, 40), 2);
  auto got = LoadTexture(server.Url("/stall.png"));
  // Enough for the routine to get going. No chunk is permitted, so the download cannot complete.
  Frames(2);
  // The routine belongs to the host and ends with it. The callback is then dropped altogether, not
  // called with a failure.
  DestroyImmediate(host()->gameObject());
  host_ = nullptr;
  Frames(2);
  EXPECT_FALSE(got->called);
}

TEST_F(FileLoadTest, LoadResByKind) {
  test::TempDir content;
  ASSERT_TRUE(AtomicFile::Write(content.File("notes.txt"), std::string("hello")));
  ASSERT_TRUE(AtomicFile::Write(content.File("pic.png"), Png()));
  Resources::SetRoot(content.path());

  std::shared_ptr<TextAsset> text;
  std::shared_ptr<std::vector<uint8_t>> bytes;
  std::shared_ptr<Texture2D> texture;
  std::vector<FileStatus> statuses;
  auto status = [&](FileStatus s) { statuses.push_back(s); };
  // Assets are asked for without their extension. The type argument decides what comes back: the
  // same "notes" is loaded here as text and below as raw bytes.
  host()->StartRoutine(FileExtend::DOLoadRes<TextAsset>(
      [&](std::shared_ptr<TextAsset> a, FileStatus s) {
        text = a;
        status(s);
      },
      "notes"));
  host()->StartRoutine(FileExtend::DOLoadRes<std::vector<uint8_t>>(
      [&](std::shared_ptr<std::vector<uint8_t>> a, FileStatus s) {
        bytes = a;
        status(s);
      },
      "notes"));
  host()->StartRoutine(FileExtend::DOLoadRes<Texture2D>(
      [&](std::shared_ptr<Texture2D> a, FileStatus s) {
        texture = a;
        status(s);
      },
      "pic"));
  host()->StartRoutine(FileExtend::DOLoadRes<TextAsset>(
      [&](std::shared_ptr<TextAsset> a, FileStatus s) {
        EXPECT_EQ(a, nullptr);
        status(s);
      },
      "missing"));
  // A kind nothing loads fails at once.
  host()->StartRoutine(FileExtend::DOLoadRes<int>(
      [&](std::shared_ptr<int> a, FileStatus s) {
        EXPECT_EQ(a, nullptr);
        status(s);
      },
      "notes"));
  // The request for an int has already reported when StartRoutine returns, while the four before
  // it have not.
  EXPECT_EQ(statuses, std::vector<FileStatus>{FileStatus::Fail});
  EXPECT_TRUE(statuses.size() == 1 && !text);  // the rest waits for a later frame
  // The callbacks write to locals by reference, so the test stays here until all five have run.
  ASSERT_TRUE(FramesUntil([&] {
    Resources::WaitIdle();
    return statuses.size() == 5;
  }));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "hello");
  EXPECT_EQ(text->name, "notes");
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "hello");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 3);
  // Counted, not compared as a list, which leaves open the order in which the loads finish. With
  // the one Fail from above, 3 + 1 + 1 makes five.
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), FileStatus::Success), 3);
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), FileStatus::NotFound), 1);
}

TEST_F(FileLoadTest, ThumbnailsByStageName) {
  ThumbnailManager m;
  // With an empty list there is no first thumbnail to fall back on, so the result is null.
  EXPECT_EQ(m.getSpriteByLevel("Level_1"), nullptr);
  auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>();
  m.thumbnailsLevel = {{"level_1", a, {}, false}, {"level_12", b, {}, false}};
  // Case does not matter, and "level_1", though it comes first and is a prefix of the name, must
  // not win over "level_12".
  EXPECT_EQ(m.getSpriteByLevel("Level_12"), b);
  // A stage name with a suffix still finds the thumbnail of its level.
  EXPECT_EQ(m.getSpriteByLevel("Level_12_b"), b);
  EXPECT_EQ(m.getSpriteByLevel("Level_99"), a);  // no match: the first one

  test::TempDir content;
  std::filesystem::create_directories(content.path() + "/thumbnails");
  ASSERT_TRUE(AtomicFile::Write(content.File("thumbnails/level_2.png"), Png(8, 8)));
  ASSERT_TRUE(AtomicFile::Write(content.File("thumbnails/level_3.png"), std::string("broken")));
  Resources::SetRoot(content.path());
  auto loaded = ThumbnailManager::LoadFolder("thumbnails");
  // level_3 has no readable header, so it is left out and logged while the folder is listed.
  ASSERT_EQ(loaded->thumbnailsLevel.size(), 1u);
  EXPECT_EQ(loaded->thumbnailsLevel[0].name, "level_2");
  EXPECT_FALSE(loaded->thumbnailsLevel[0].sprite) << "not decoded before it is asked for";
  EXPECT_EQ(loaded->getSpriteByLevel("Level_2")->texture->width(), 8);
  EXPECT_EQ(loaded->getSpriteByLevel("Level_2"), loaded->thumbnailsLevel[0].sprite) << "then kept";
  EXPECT_TRUE(log().Contains(LogLevel::Error, "thumbnails/level_3 is not an image"));
  // A folder that does not exist gives an empty manager, not a null one.
  EXPECT_TRUE(ThumbnailManager::LoadFolder("nothing-here")->thumbnailsLevel.empty());

  // A sound header over a cut-off body is found out when first drawn: no
  // picture, one error, and no second attempt.
  ASSERT_TRUE(AtomicFile::Write(content.File("thumbnails/level_4.png"), Png(8, 8).substr(0, 33)));
  auto cut = ThumbnailManager::LoadFolder("thumbnails");
  // level_2 and level_4: the 33 bytes kept are the PNG signature (8) and the whole header chunk
  // (25), enough to be listed. Index 1 is the cut-off one.
  ASSERT_EQ(cut->thumbnailsLevel.size(), 2u);
  EXPECT_EQ(cut->spriteAt(1), nullptr);
  EXPECT_EQ(cut->spriteAt(1), nullptr);
  EXPECT_EQ(log().Count("thumbnails/level_4 is not an image"), 1);
}

}  // namespace
}  // namespace hs
