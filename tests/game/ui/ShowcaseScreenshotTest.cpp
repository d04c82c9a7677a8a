#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Screen.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIToast.h"
#include "game/ui/UiComponents.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

struct Pixels {
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  // Screen position, origin bottom left.
  Color32 At(Vec2 p) const {
    int x = static_cast<int>(p.x), y = height - 1 - static_cast<int>(p.y);
    const uint8_t* c = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
    return {c[0], c[1], c[2], c[3]};
  }
};

bool Near(Color32 c, int r, int g, int b, int tol = 14) {
  return std::abs(c.r - r) <= tol && std::abs(c.g - g) <= tol && std::abs(c.b - b) <= tol;
}
std::string Show(Color32 c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}
Vec2 Centre(GameObject* g) { return g->GetComponent<RectTransform>()->worldRect().center(); }

class ShowcaseScreenshotTest : public test::HeadlessWorld {};

// The showcase canvas drawn by the software renderer at 1080 x 1920: a panel
// with a toggle, a slider and texts in three scripts, a scroll view and a toast.
TEST_F(ShowcaseScreenshotTest, TheShowcaseCanvasDrawsWhatItHolds) {
  std::string why;
  if (!TextRasterizer::FontsAvailable(&why)) GTEST_SKIP() << why;
  UIManager::ResetStatics();
  Resources::SetRoot(std::string(HS_SOURCE_DIR) + "/content");
  test::UseEngineComponents();
  ComponentRegistry::Instance().Use(&RegisterGameUiComponents);
  std::string error;
  auto backend = SdlRenderBackend::Offscreen(1080, 1920, &error);
  ASSERT_TRUE(backend) << error;
  Screen::SetSize(1080, 1920);

  SceneLoader::Errors errors;
  GameObject* root = SceneLoader::Load("UiShowcase", scene(), nullptr, &errors);
  ASSERT_TRUE(root) << (errors.empty() ? "" : errors.front());
  Frames(3);
  UIToast::ShowNotice("Level 3 unlocked! Well done.");
  Step(0.5f);
  // Scrolled a little, so the list shows part of its rows.
  auto* scroll = root->transform()->Find("Canvas/Scroll View")->GetComponent<ScrollRect>();
  scroll->verticalNormalizedPosition(0.8f);
  Frame();

  SceneRenderer::Render(scene(), *backend);
  Pixels px;
  ASSERT_TRUE(backend->ReadPixels(px.rgba, px.width, px.height));
  const char* dir = std::getenv("HS_SCREENSHOT_DIR");
  std::string path = (dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) /
                     "ui_showcase.png";
  ASSERT_TRUE(backend->SavePng(path, &error)) << error;
  std::cout << "screenshot: " << path << "\n";

  Transform* canvas = root->transform()->Find("Canvas");
  auto find = [&](const char* p) { return canvas->Find(p)->gameObject(); };
  // Header bar and the background.
  EXPECT_TRUE(Near(px.At({60, 1900}), 0x2f, 0x6f, 0x9f)) << Show(px.At({60, 1900}));
  EXPECT_TRUE(Near(px.At({20, 30}), 0xf4, 0xef, 0xe6)) << Show(px.At({20, 30}));
  // The panel is white, and its title's letters are drawn dark on it.
  Vec2 panel = Centre(find("Panel"));
  EXPECT_TRUE(Near(px.At({panel.x - 400, panel.y}), 255, 255, 255))
      << Show(px.At({panel.x - 400, panel.y}));
  Rect title = find("Panel/Title")->GetComponent<RectTransform>()->worldRect();
  int dark = 0;
  for (int x = static_cast<int>(title.x); x < static_cast<int>(title.xMax()); x += 2)
    for (int y = static_cast<int>(title.y); y < static_cast<int>(title.yMax()); y += 2)
      if (px.At({static_cast<float>(x), static_cast<float>(y)}).r < 120) ++dark;
  EXPECT_GT(dark, 100);
  // The toggle is on: its green knob; the slider's fill is orange up to 65 %.
  Vec2 knob = Centre(find("Panel/MusicRow/Music/Check"));
  EXPECT_TRUE(Near(px.At(knob), 0x2a, 0x9d, 0x8f)) << Show(px.At(knob));
  Rect bar = find("Panel/VolumeRow/Slider")->GetComponent<RectTransform>()->worldRect();
  Vec2 filled{bar.x + bar.width * 0.3f, bar.center().y};
  Vec2 empty{bar.x + bar.width * 0.9f, bar.center().y};
  EXPECT_TRUE(Near(px.At(filled), 0xf4, 0xa2, 0x61)) << Show(px.At(filled));
  EXPECT_TRUE(Near(px.At(empty), 0xdf, 0xe6, 0xea)) << Show(px.At(empty));
  // The scroll view clips its rows: inside it a row colour, just above it the background.
  Rect view = find("Scroll View")->GetComponent<RectTransform>()->worldRect();
  int rowPixels = 0;
  for (float y = view.y + 30; y < view.yMax() - 30; y += 10) {
    Color32 c = px.At({view.x + 60, y});
    if (Near(c, 0xff, 0xd1, 0x66) || Near(c, 0x06, 0xd6, 0xa0) || Near(c, 0x11, 0x8a, 0xb2) ||
        Near(c, 0xef, 0x47, 0x6f))
      ++rowPixels;
  }
  EXPECT_GT(rowPixels, 20);
  EXPECT_TRUE(Near(px.At({view.x + 60, view.yMax() + 8}), 0xf4, 0xef, 0xe6))
      << Show(px.At({view.x + 60, view.yMax() + 8}));
  // The toast's banner has slid in under the header, with its text in white.
  Rect banner = find("Toast/Slot/Banner")->GetComponent<RectTransform>()->worldRect();
  EXPECT_NEAR(banner.yMax(), 1920 - 215, 1);
  EXPECT_TRUE(Near(px.At({banner.xMax() - 20, banner.center().y}), 0x26, 0x46, 0x53))
      << Show(px.At({banner.xMax() - 20, banner.center().y}));
  Rect msg = find("Toast/Slot/Banner/Message")->GetComponent<RectTransform>()->worldRect();
  int white = 0;
  for (int x = static_cast<int>(msg.x); x < static_cast<int>(msg.xMax()); x += 2)
    for (int y = static_cast<int>(msg.y); y < static_cast<int>(msg.yMax()); y += 2)
      if (px.At({static_cast<float>(x), static_cast<float>(y)}).r > 200) ++white;
  EXPECT_GT(white, 100);
  // Upper case covers Vietnamese and Cyrillic letters.
  EXPECT_EQ(find("Panel/Languages/Upper")->GetComponent<Text>()->displayText(), "ĐỒNG HỒ, ЁЖИК");
}

}  // namespace
}  // namespace hs
