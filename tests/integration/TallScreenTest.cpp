// The shipped game on a tall phone: the camera and the UI are fitted to the
// screen, so the question card is whole on a 1080 x 2340 screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/RectTransform.h"
#include "game/level/Level.h"
#include "game/ui/UIManager.h"
#include "tests/support/GameContent.h"

namespace hs {
namespace {

class TallScreenTest : public test::HeadlessWorld {
 protected:
  void TearDown() override { Screen::Reset(); }
};

TEST_F(TallScreenTest, TheQuestionCardIsWholeOnATallPhone) {
  std::string why;
  if (!TextRasterizer::FontsAvailable(&why)) GTEST_SKIP() << why;
  const int w = 1080, h = 2340;
  std::string error;
  auto backend = SdlRenderBackend::Offscreen(w, h, &error);
  ASSERT_TRUE(backend) << error;
  Screen::SetSize(w, h);
  UIManager::ResetStatics();
  GameObject* game = test::GameContent::LoadGame(*this);
  ASSERT_TRUE(game);
  for (int f = 0; f < 600 && !scene().FindObjectOfType<Level>(); ++f) Frame();
  Frames(30);
  // The level and the splash hidden, so that the camera's dark background lies
  // around the card.
  for (const char* hide : {"LevelRoot", "UI/Splash"}) {
    Transform* t = game->transform()->Find(hide);
    ASSERT_TRUE(t) << hide;
    t->gameObject()->SetActive(false);
  }
  Transform* card = game->transform()->Find("UI/HUD/QuestionBox");
  ASSERT_TRUE(card && card->GetComponent<RectTransform>());

  SceneRenderer::Render(scene(), *backend);
  std::vector<uint8_t> rgba;
  int pw = 0, ph = 0;
  ASSERT_TRUE(backend->ReadPixels(rgba, pw, ph));
  ASSERT_EQ(pw, w);
  const char* dir = std::getenv("HS_SCREENSHOT_DIR");
  std::string path = (dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) /
                     "tall_phone_question.png";
  ASSERT_TRUE(backend->SavePng(path, &error)) << error;

  // Along the card's middle row: light card, dark outside (the text lies
  // inside the card, between its two ends).
  Rect box = card->GetComponent<RectTransform>()->worldRect();
  const int row = ph - 1 - static_cast<int>(box.center().y);
  auto light = [&](int x) {
    const uint8_t* p = rgba.data() + (static_cast<size_t>(row) * pw + x) * 4;
    return p[0] > 200 && p[1] > 200 && p[2] > 200;
  };
  int left = 0, right = pw - 1;
  while (left < pw && !light(left)) ++left;
  while (right >= 0 && !light(right)) --right;
  ASSERT_LT(left, right) << "no card on the row " << row << " of " << path;
  EXPECT_GT(left, 0) << "the card's left end is cut off (" << path << ")";
  EXPECT_LT(right, pw - 1) << "the card's right end is cut off (" << path << ")";

  // The question card's sticker stays on the card's edge whatever the screen's height.
  Transform* mood = card->Find("Mood");
  ASSERT_TRUE(mood && mood->GetComponent<RectTransform>());
  Rect sticker = mood->GetComponent<RectTransform>()->worldRect();
  EXPECT_TRUE(sticker.Overlaps(box)) << "the sticker drifted off the card (" << path << ")";
  EXPECT_FALSE(Rect::Intersect(sticker, box) == sticker) << "on the edge, not over the text";
}

}  // namespace
}  // namespace hs
