// The screens drawn by the software renderer, as a player sees them: the HUD,
// every popup, the splash, and the language list in three languages. The PNGs
// go to $HS_SCREENSHOT_DIR (the system's temp folder otherwise) for review.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/TextRasterizer.h"
#include "engine/services/HouseAdConfig.h"
#include "engine/services/HouseAdCore.h"
#include "engine/services/HouseAdPanel.h"
#include "engine/ui/GridView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/DataManager.h"
#include "game/screens/LocalizationSetup.h"
#include "game/screens/UIListLevel.h"
#include "game/screens/UIListLevelMap.h"
#include "game/screens/UIPopupHint.h"
#include "game/screens/UIPopupInternet.h"
#include "game/screens/UIPopupLanguage.h"
#include "game/screens/UIPopupRate.h"
#include "game/screens/UIPopupVictory.h"
#include "game/screens/UISetting.h"
#include "game/screens/UISplash.h"
#include "tests/engine/render/Pixels.h"
#include "tests/game/screens/ScreenFixture.h"

namespace hs {
namespace {

class ScreensScreenshotTest : public test::ScreenFixture {
 protected:
  test::Frame Shot(const std::string& name) {
    test::Frame f = screen->Render(scene());
    const char* dir = std::getenv("HS_SCREENSHOT_DIR");
    std::filesystem::path path =
        (dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) /
        ("screen_" + name + ".png");
    std::string error;
    EXPECT_TRUE(screen->backend->SavePng(path.string(), &error)) << error;
    return f;
  }
  static int Brightness(Color32 c) { return (c.r + c.g + c.b) / 3; }
  std::unique_ptr<test::Offscreen> screen;
};

TEST_F(ScreensScreenshotTest, TheHudEveryPopupAndTheLanguageListInThreeLanguages) {
  std::string why;
  if (!TextRasterizer::FontsAvailable(&why)) GTEST_SKIP() << why;
  screen = std::make_unique<test::Offscreen>(540, 960);
  ASSERT_TRUE(screen->backend);
  std::vector<std::string> errors;
  ASSERT_TRUE(test::GameContent::LoadGame(*this, &errors));
  Frames(2);
  test::Frame splash = Shot("splash");
  for (int f = 0; f < 20000 && !CurrentLevel(); ++f) Frame();
  Step(7.5f);
  CloseDailyReward();
  DataManager::InstanceIfAny()->UserData()->brainPoint(120);
  EventDispatcher::Instance()->PostEvent(EventID::AddBrainPoint);
  Frame();
  test::Frame hud = Shot("hud");
  // The splash covers the level; the HUD's question box is white over it.
  EXPECT_TRUE(test::Near(splash.At(10, 480), 0x30, 0x50, 0x7a));
  EXPECT_GT(Brightness(hud.At(270, 90)), 240) << "the question box";

  auto shotOf = [&](UICore* panel, const std::string& name) {
    Step(0.5f);
    EXPECT_TRUE(panel->IsUp()) << name;
    test::Frame f = Shot(name);
    EXPECT_LT(Brightness(f.At(4, 480)), Brightness(hud.At(4, 480)) - 40) << name << ": dimmed";
    EXPECT_GT(Brightness(f.At(60, 480)), 200) << name << ": the card";
    panel->OnBack();
    Step(0.5f);
    EXPECT_FALSE(panel->IsUp()) << name << " closes on back";
    return f;
  };
  auto* victory = scene().FindObjectOfType<UIPopupVictory>(true);
  victory->Show(CurrentLevel());
  Step(0.3f);
  test::Frame punchline = Shot("victory_punchline");
  Step(1);
  test::Frame won = Shot("victory");
  // The level's punchline first, barely dimmed; then the card, low on the
  // screen, leaving the middle (the elephant) in view.
  EXPECT_LT(Brightness(punchline.At(130, 690)), 245) << "no card yet";
  EXPECT_GT(Brightness(won.At(130, 690)), 245) << "the card";
  EXPECT_LT(std::abs(Brightness(won.At(270, 450)) - Brightness(hud.At(270, 450))), 30)
      << "the answer stays in view";
  victory->Hide();
  Step(0.5f);
  const auto& stages = DataManager::InstanceIfAny()->StagesAsset()->list;
  victory->ShowForStage(stages.back()->index);
  Step(1);
  victory->Next();
  Frame();
  Shot("victory_endcard");
  EXPECT_TRUE(victory->endCard->activeSelf());
  victory->OnBack();
  Step(0.5f);
  EXPECT_FALSE(victory->IsUp()) << "back closes the end card";
  auto* hint = scene().FindObjectOfType<UIPopupHint>(true);
  hint->Show(0);
  shotOf(hint, "hint");
  auto* rate = scene().FindObjectOfType<UIPopupRate>(true);
  rate->Show();
  Step(0.5f);
  rate->Rate(4);
  Frame();
  Shot("rate");
  Step(1);
  EXPECT_FALSE(rate->IsUp());
  auto* internet = scene().FindObjectOfType<UIPopupInternet>(true);
  internet->Show();
  shotOf(internet, "internet");
  auto* setting = scene().FindObjectOfType<UISetting>(true);
  setting->Show();
  shotOf(setting, "settings");
  setting->Show();
  auto* language = scene().FindObjectOfType<UIPopupLanguage>(true);
  for (const char* lang : {"English", "Vietnamese", "Japanese"}) {
    LocalizationSetup::Choose(lang);
    language->Show();
    Step(0.5f);
    Shot(std::string("language_") + lang);
    language->Hide();
    Step(0.5f);
    Shot(std::string("settings_") + lang);
  }
  // The music switch turned off shows its off look.
  auto* music = setting->transform()->Find("Card/MusicRow/Music")->GetComponent<Toggle>();
  ASSERT_TRUE(music);
  music->isOn(false);
  Frame();
  test::Frame off = Shot("settings_music_off");
  // Right of the track's centre: the off track's grey, where the on knob was white.
  Rect track = music->GetComponent<RectTransform>()->worldRect();
  Vec2 probe{track.center().x + track.width * 0.2f, track.center().y};
  EXPECT_TRUE(test::Near(off.AtScreen(probe), 0xb0, 0xbe, 0xc5, 20))
      << "the off look of the music switch";
  music->isOn(true);
  setting->Hide();
  Step(0.5f);
  Shot("hud_Japanese");
  LocalizationSetup::Choose("Korean");
  Frame();
  Shot("hud_Korean");
}

// The level map and the grid as a player sees them, on a 16:9 and a tall
// phone, with the titles in three languages: the map's bar is opaque over the
// scrolling pieces, no icon covers a title, the grid has a title of its own
// and its last row clears the banner.
TEST_F(ScreensScreenshotTest, TheMapAndTheGridOnTwoPhonesInThreeLanguages) {
  std::string why;
  if (!TextRasterizer::FontsAvailable(&why)) GTEST_SKIP() << why;
  auto rectOf = [&](UICore* panel, const std::string& path) {
    Transform* t = panel->transform()->Find(path);
    EXPECT_TRUE(t) << path;
    return t ? t->GetComponent<RectTransform>()->worldRect() : Rect{};
  };
  for (auto [w, h] : {std::pair{540, 960}, std::pair{540, 1170}}) {
    screen = std::make_unique<test::Offscreen>(w, h);
    ASSERT_TRUE(screen->backend);
    Boot();
    auto* map = scene().FindObjectOfType<UIListLevelMap>(true);
    auto* grid = scene().FindObjectOfType<UIListLevel>(true);
    ASSERT_TRUE(map && grid);
    EventDispatcher::Instance()->PostEvent(EventID::ShowListLevel);
    Step(0.5f);
    std::string size = std::to_string(w) + "x" + std::to_string(h);
    Rect title = rectOf(map, "TopBar/Title");
    EXPECT_GE(title.xMin(), rectOf(map, "TopBar/BtnSetting").xMax()) << "the gear beside the title";
    EXPECT_LE(title.xMax(), rectOf(map, "TopBar/BtnGrid").xMin()) << "the grid icon beside it";
    for (const char* lang : {"English", "Vietnamese", "Russian"}) {
      LocalizationSetup::Choose(lang);
      Frame();
      Shot("map_" + size + "_" + lang);
    }
    // Scrolled through a piece: the bar stays whole over whatever passes under it.
    Rect bar = rectOf(map, "TopBar");
    Vec2 probe{(rectOf(map, "TopBar/BtnSetting").xMax() + title.xMin()) / 2, bar.center().y};
    Vec2 home = map->content->anchoredPosition();
    for (float dy : {0.f, -300.f, -700.f, -1100.f, -1500.f}) {
      map->content->anchoredPosition(home + Vec2{0, dy});
      map->sr->StopMovement();
      Frame();
      test::Frame f = Shot("map_scrolled_" + size + "_" + std::to_string(int(-dy)));
      for (float y : {bar.yMin() + 2, probe.y, bar.yMax() - 2})
        EXPECT_TRUE(test::Near(f.AtScreen({probe.x, y}), 0x33, 0x69, 0x1e, 4))
            << "the bar at " << y << ", scrolled " << dy << ": " << f.AtScreen({probe.x, y});
    }
    grid->Show();
    Step(0.5f);
    auto* gridTitle = grid->transform()->Find("TopBar/Title")->GetComponent<Text>();
    auto* mapTitle = map->transform()->Find("TopBar/Title")->GetComponent<Text>();
    for (const char* lang : {"English", "Vietnamese", "Russian"}) {
      LocalizationSetup::Choose(lang);
      Frame();
      EXPECT_EQ(gridTitle->text(), Localization::Localize("UI_LevelList"));
      EXPECT_NE(gridTitle->text(), mapTitle->text()) << lang;
      Shot("grid_" + size + "_" + lang);
    }
    int last = static_cast<int>(DataManager::InstanceIfAny()->StagesAsset()->list.size()) - 1;
    grid->mLoopGridView->MovePanelToItemByIndex(last, 0, 0);
    Step(1);
    Shot("grid_end_" + size);
    UILevel* lastCell = nullptr;
    for (UILevel* c : scene().FindObjectsOfType<UILevel>())
      if (c->index == last) lastCell = c;
    ASSERT_TRUE(lastCell);
    // The banner's strip, in the screen pixels of the panels' canvas.
    float bannerTop = HouseAdConfig::Current().bannerHeight * grid->transform()->lossyScale().y;
    if (HouseAdBanner* banner = HouseAdBanner::Current())
      bannerTop = banner->GetComponent<RectTransform>()->worldRect().yMax();
    EXPECT_GE(lastCell->GetComponent<RectTransform>()->worldRect().yMin(), bannerTop)
        << "the last row clears the banner";
    LocalizationSetup::Choose("English");
    // The next size starts as a first launch again: no launch ad over it.
    PlayerPrefs::SetInt("isFirstOpen", 1);
    PlayerPrefs::Save();
    Restart();
  }
}

// The back key on an interstitial over the win card: the ad stays through its
// countdown, then one press closes it and leaves the card in view; the card's
// ad button is gone once it has paid.
TEST_F(ScreensScreenshotTest, TheWinCardUnderAnAdAndAfterItsPaidAd) {
  std::string why;
  if (!TextRasterizer::FontsAvailable(&why)) GTEST_SKIP() << why;
  screen = std::make_unique<test::Offscreen>(540, 960);
  ASSERT_TRUE(screen->backend);
  Boot();
  AdsAnswer(ScreenAdResult::Success);
  auto escape = [this] {
    Input::FeedKey(KeyCode::Escape, true);
    Frame();
    Input::FeedKey(KeyCode::Escape, false);
    Frame();
  };
  auto* victory = scene().FindObjectOfType<UIPopupVictory>(true);
  victory->Show(CurrentLevel());
  Step(1.5f);
  test::Frame card = Shot("victory_before_ad");
  ASSERT_GT(Brightness(card.At(130, 690)), 245) << "the card";
  HouseAdPanel::Open(HouseAdCore::Get().Layer(), HouseAdPanel::Kind::Interstitial, 5, "", "", {});
  Step(1);
  escape();
  test::Frame counting = Shot("victory_ad_escape_in_countdown");
  EXPECT_NE(HouseAdPanel::Current(), nullptr);
  EXPECT_LT(Brightness(counting.At(20, 480)), 60) << "the ad still covers the screen";
  Step(5);
  escape();
  Step(0.5f);
  test::Frame after = Shot("victory_after_ad_escape");
  EXPECT_EQ(HouseAdPanel::Current(), nullptr);
  EXPECT_TRUE(victory->IsUp());
  EXPECT_GT(Brightness(after.At(130, 690)), 245) << "the card is still there";
  victory->btnAddBraindAds->Press();
  Step(0.5f);
  Shot("victory_after_paid_ad");
  EXPECT_FALSE(victory->btnAddBraindAds->gameObject()->activeInHierarchy());
}

// Every level number draws on one line in each of a locked cell's labels
// (the big one in the circle, the smaller one under a thumbnail): the lock
// in the cell's corner is above the number, not beside it, and a number
// too wide shrinks rather than breaking between its digits ("1" over "0").
TEST_F(ScreensScreenshotTest, GridNumbersDrawOnOneLine) {
  std::string why;
  if (!TextRasterizer::FontsAvailable(&why)) GTEST_SKIP() << why;
  screen = std::make_unique<test::Offscreen>(540, 960);
  ASSERT_TRUE(screen->backend);
  Boot();
  auto* grid = scene().FindObjectOfType<UIListLevel>(true);
  ASSERT_TRUE(grid);
  EventDispatcher::Instance()->PostEvent(EventID::ShowListLevel);
  Step(0.5f);
  grid->Show();
  Step(0.5f);
  UILevel* cell = nullptr;
  for (UILevel* c : scene().FindObjectsOfType<UILevel>())
    if (!cell && c->gameObject()->activeInHierarchy() && c->iconLock->activeSelf()) cell = c;
  ASSERT_TRUE(cell) << "a locked level in view";
  for (Text* label : {cell->text.get(), cell->smallText.get()}) {
    ASSERT_TRUE(label && label->gameObject()->activeInHierarchy());
    const std::string was = label->text();
    for (int n = 1; n <= 80; ++n) {
      label->text(std::to_string(n));
      screen->Render(scene());
      const auto& texture = label->texture();
      ASSERT_TRUE(texture) << n;
      const float scale = label->GetComponent<RectTransform>()->worldRect().width /
                          label->GetComponent<RectTransform>()->rect().width;
      const int px = static_cast<int>(std::lround(label->fontSizeUsed() * scale));
      EXPECT_LT(texture->height(), 1.5 * TextRasterizer::LineHeight(px))
          << n << " drawn on more than one line at " << px << " px";
      if (label == cell->text.get()) {
        EXPECT_EQ(label->fontSizeUsed(), label->fontSize()) << n << " keeps its size";
      }
    }
    label->text(was);
  }
  grid->mLoopGridView->MovePanelToItemByIndex(9, 0, 0);
  Step(1);
  for (const char* lang : {"English", "Japanese"}) {
    LocalizationSetup::Choose(lang);
    Frame();
    Shot(std::string("grid_numbers_") + lang);
  }
  LocalizationSetup::Choose("English");
}

// The banner's "Ad" pill holds its word on one line at its full size in every
// language ("Quảng cáo", "Реклама"), grown to the left, inside the screen and
// clear of the banner's line.
TEST_F(ScreensScreenshotTest, TheBannersAdBadgeFitsItsWordInEveryLanguage) {
  std::string why;
  if (!TextRasterizer::FontsAvailable(&why)) GTEST_SKIP() << why;
  screen = std::make_unique<test::Offscreen>(540, 960);
  ASSERT_TRUE(screen->backend);
  Boot();
  // The strip as the ad network shows it, opened here so no ad timing counts.
  HouseAdBanner* banner =
      HouseAdBanner::Open(HouseAdCore::Get().Layer(), HouseAdConfig::Current().bannerHeight, "",
                          "Ad_Line_1", 0.1f, 0.1f, 0.1f);
  ASSERT_TRUE(banner);
  Transform* badge = banner->transform()->Find("Badge");
  Transform* line = banner->transform()->Find("Line");
  ASSERT_TRUE(badge && line);
  auto* label = badge->Find("Label")->GetComponent<Text>();
  ASSERT_TRUE(label);
  for (const std::string& lang : Localization::Languages()) {
    LocalizationSetup::Choose(lang);
    Frame();
    test::Frame f = Shot("banner_" + lang);
    ASSERT_TRUE(label->texture()) << lang;
    EXPECT_EQ(label->text(), Localization::Localize("Ad_Badge")) << lang;
    EXPECT_EQ(label->fontSizeUsed(), label->fontSize()) << lang << ": the word at full size";
    const float scale = label->GetComponent<RectTransform>()->worldRect().width /
                        label->GetComponent<RectTransform>()->rect().width;
    EXPECT_LT(label->texture()->height(),
              1.5 * TextRasterizer::LineHeight(static_cast<int>(label->fontSize() * scale)))
        << lang << ": one line";
    Rect pill = badge->GetComponent<RectTransform>()->worldRect();
    EXPECT_LE(pill.xMax(), 540) << lang;
    EXPECT_GT(pill.xMin(), 270) << lang;
    // The line keeps out from under the pill.
    auto* lineText = line->GetComponent<Text>();
    Rect clear = lineText->clearRect();
    const Rect own = line->GetComponent<RectTransform>()->rect();
    const float k = line->GetComponent<RectTransform>()->worldRect().width / own.width;
    const float clearRight =
        line->GetComponent<RectTransform>()->worldRect().xMin() + (clear.xMax() - own.xMin()) * k;
    EXPECT_LE(clearRight, pill.xMin() + 1) << lang;
  }
  LocalizationSetup::Choose("English");
}

}  // namespace
}  // namespace hs
