// The house ads speak the player's language: the lines of the ad settings are
// keys of the text table, the panel's own words have keys too, and the banner
// follows a change of language while it stays up.
#include <gtest/gtest.h>

#include "engine/platform/Localization.h"
#include "engine/services/HouseAdConfig.h"
#include "engine/services/HouseAdPanel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/GameContent.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

class HouseAdTextsTest : public test::HeadlessWorld {
 protected:
  void SetUp() override {
    Localization::Reset();
    ASSERT_TRUE(Localization::LoadCsv(
        "Key,English,Vietnamese\n"
        "Ad_Line_1,Tricky questions!,Câu đố mẹo!\n"
        "Ad_Badge,Ad,Quảng cáo\n"
        "Ad_Skip,Skip,Bỏ qua\n"
        "Ad_RewardIn,Reward in {0} s,Nhận thưởng sau {0} giây\n"
        "Ad_CloseIn,You can close this ad in {0} s,Bạn có thể đóng quảng cáo sau {0} giây\n"));
    GameObject* g = scene().CreateGameObject("Canvas");
    g->AddComponent<RectTransform>();
    g->AddComponent<Canvas>();
    canvas = g->transform();
  }
  void TearDown() override { Localization::Reset(); }
  // Every text under `t`, in order.
  static std::vector<std::string> Texts(Transform* t) {
    std::vector<std::string> out;
    if (auto* text = t->gameObject()->GetComponent<Text>()) out.push_back(text->text());
    for (Transform* c : t->children())
      for (auto& s : Texts(c)) out.push_back(s);
    return out;
  }
  static bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
  Transform* canvas = nullptr;
};

TEST_F(HouseAdTextsTest, PanelsAndBannerShowTheirWordsInTheCurrentLanguage) {
  Localization::Language("Vietnamese");
  HouseAdPanel* rewarded =
      HouseAdPanel::Open(canvas, HouseAdPanel::Kind::Rewarded, 10, "emoji:🧠", "Ad_Line_1", {});
  ASSERT_TRUE(rewarded);
  Frame();
  auto texts = Texts(rewarded->transform());
  EXPECT_EQ(rewarded->shownLine(), "Câu đố mẹo!");
  EXPECT_TRUE(Has(texts, "Quảng cáo"));
  EXPECT_TRUE(Has(texts, "Bỏ qua"));
  EXPECT_TRUE(Has(texts, "Nhận thưởng sau 10 giây")) << ::testing::PrintToString(texts);
  rewarded->Close();
  Frame();

  // A text that is no key is shown as written; a word missing from the table
  // falls back to English.
  HouseAdPanel* inter =
      HouseAdPanel::Open(canvas, HouseAdPanel::Kind::Interstitial, 5, "", "Plain words", {});
  Frame();
  texts = Texts(inter->transform());
  EXPECT_EQ(inter->shownLine(), "Plain words");
  EXPECT_TRUE(Has(texts, "Bạn có thể đóng quảng cáo sau 5 giây"));
  Step(5.1f);
  EXPECT_TRUE(Has(Texts(inter->transform()), "Thanks for watching"));
  inter->Close();
  Frame();

  HouseAdBanner* banner = HouseAdBanner::Open(canvas, 150, "", "Ad_Line_1", 0, 0, 0);
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->shownLine(), "Câu đố mẹo!");
  Localization::Language("English");
  EXPECT_EQ(banner->shownLine(), "Tricky questions!") << "the strip follows the language";
  EXPECT_TRUE(Has(Texts(banner->transform()), "Ad"));
}

// The shipped ad settings name keys that every language of the table fills.
TEST(HouseAdTextsContent, EveryShippedAdLineIsTranslated) {
  test::GameContent::Use();
  Localization::Reset();
  ASSERT_TRUE(Localization::Read());
  HouseAdConfig::Reload();
  std::vector<std::string> keys = HouseAdConfig::Current().lines;
  ASSERT_FALSE(keys.empty());
  for (const char* k :
       {"Ad_Badge", "Ad_Skip", "Ad_RewardIn", "Ad_RewardEarned", "Ad_CloseIn", "Ad_Thanks"})
    keys.push_back(k);
  for (const std::string& key : keys) {
    ASSERT_TRUE(Localization::HasKey(key)) << key;
    for (const std::string& lang : Localization::Languages()) {
      auto cell = Localization::Get(key, lang);
      EXPECT_TRUE(cell && !cell->empty()) << key << " in " << lang;
    }
  }
  EXPECT_GE(Localization::Languages().size(), 10u);
  HouseAdConfig::Set(HouseAdConfig{});
  Localization::Reset();
}

}  // namespace
}  // namespace hs
