// The localisation table against the game's screens: ten languages with every
// key filled, and every text of every language inside its label at the phone
// sizes we ship for.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/platform/Localization.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"
#include "game/screens/LanguageObj.h"
#include "game/screens/LocalizationText.h"
#include "game/screens/UIIngame.h"
#include "game/screens/UIPopupHint.h"
#include "game/screens/UIPopupLanguage.h"
#include "game/screens/UIPopupVictory.h"
#include "game/ui/UIManager.h"
#include "tests/support/GameContent.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

// Checks a localisation table for completeness, then measures its texts against the rectangles of
// labels in the loaded game. One test reads the table alone. The other pairs each label it
// collects with the keys that can appear on it, lays the scene out at two screen sizes and passes
// each non-empty text to Misfit, which answers with an empty string for a fit and with the
// measurements otherwise. The list below serves twice: as the expected column order, and as keys,
// because each language name is itself looked up in the table.
const std::vector<std::string> kLanguages = {"English",  "Vietnamese", "Spanish",    "Portuguese",
                                             "French",   "German",     "Indonesian", "Russian",
                                             "Japanese", "Korean"};

class LocalizationFitTest : public test::HeadlessWorld {
 protected:
  // Both are static state that outlives a test, so a table or UI state left by an earlier test
  // would otherwise leak into this one.
  void SetUp() override {
    Localization::Reset();
    UIManager::ResetStatics();
  }
  void TearDown() override { Localization::Reset(); }
};

TEST_F(LocalizationFitTest, TenLanguagesAndEveryKeyFilledInEach) {
  test::GameContent::Use();
  ASSERT_TRUE(Localization::Read("Localization"));
  EXPECT_EQ(Localization::Languages(), kLanguages) << "the columns, in this order";
  for (const std::string& key : Localization::Keys())
    for (const std::string& lang : kLanguages) {
      auto text = Localization::Get(key, lang);
      EXPECT_TRUE(text && !text->empty()) << key << " has no " << lang << " text";
      // rfind with position 0 can match only at index 0, which makes it a prefix test. The four
      // keys excluded here may read the same as in English.
      if (text && lang != "English" && key.rfind("UI_", 0) == 0 && key != "UI_Version" &&
          key != "UI_Sound" && key != "UI_Vibrate" && key != "UI_Settings") {
        EXPECT_NE(*text, *Localization::Get(key, "English"))
            << key << " in " << lang << " looks untranslated";
      }
    }
  // Every language names every language.
  for (const std::string& named : kLanguages) EXPECT_TRUE(Localization::HasKey(named)) << named;
}

// Whether `text` fits `label` at a size no smaller than the label's lower
// limit (the best-fit limits, or its one size), as Text lays it out.
std::string Misfit(Text& label, const std::string& text) {
  RectTransform* rt = label.rectTransform();
  Canvas* canvas = label.canvas();
  if (!rt || !canvas) return "no rectangle or canvas";
  float scale = canvas->rootCanvas()->scaleFactor();
  Rect r = rt->rect();
  // Rounded down so that the box is not overstated: 301 units at scale 0.5 give 150 px. The
  // minimum of 1 also keeps the wrap width below from becoming 0, the value used for no wrapping.
  int w = std::max(1, static_cast<int>(std::floor(r.width * scale)));
  int h = std::max(1, static_cast<int>(std::floor(r.height * scale)));
  auto px = [scale](int units) {
    return std::max(1, static_cast<int>(std::lround(units * scale)));
  };
  TextStyle st;
  st.face = label.font;
  st.lineSpacing = label.lineSpacing;
  st.wrapWidth = label.horizontalOverflow == Text::HorizontalWrapMode::Wrap ? w : 0;
  // Measured in the case the player sees, since capitals usually take more room.
  std::string shown = label.uppercase ? ToUpperUtf8(text) : text;
  // A best-fit label may shrink to its minimum, so fitting there is enough: a minimum of 20 at
  // scale 0.5 is measured at 10 px.
  int lo = label.resizeTextForBestFit ? px(label.resizeTextMinSize) : px(label.fontSize());
  st.size = lo;
  TextSize s = TextRasterizer::Measure(shown, st);
  if (s.width <= w && s.height <= h) return {};
  return "needs " + std::to_string(s.width) + "x" + std::to_string(s.height) + " px at " +
         std::to_string(lo) + " px, the label is " + std::to_string(w) + "x" + std::to_string(h);
}

TEST_F(LocalizationFitTest, EveryTextFitsItsLabelAtBothPhoneSizes) {
  std::string why;
  if (!TextRasterizer::FontsAvailable(&why)) GTEST_SKIP() << why;
  ASSERT_TRUE(test::GameContent::LoadGame(*this));
  Frames(2);
  ASSERT_FALSE(Localization::Keys().empty());
  // The labels whose texts come from a family of keys.
  auto* hud = scene().FindObjectOfType<UIIngame>(true);
  auto* victory = scene().FindObjectOfType<UIPopupVictory>(true);
  auto* hint = scene().FindObjectOfType<UIPopupHint>(true);
  auto* language = scene().FindObjectOfType<UIPopupLanguage>(true);
  ASSERT_TRUE(hud && victory && hint && language && language->languageObj);
  std::vector<std::pair<Text*, std::vector<std::string>>> labels;
  auto family = [](const std::string& prefix) {
    std::vector<std::string> keys;
    for (const std::string& k : Localization::Keys())
      if (k.rfind(prefix, 0) == 0) keys.push_back(k);
    return keys;
  };
  labels.push_back({hud->txtQuestion.get(), family("Text_")});
  labels.push_back({victory->txtVictory.get(), family("Win_")});
  labels.push_back({hint->txtVictory.get(), family("Hint_")});
  labels.push_back({language->languageObj->txt.get(), kLanguages});
  for (LocalizationText* l : scene().FindObjectsOfType<LocalizationText>(true))
    if (Text* t = l->GetComponent<Text>()) labels.push_back({t, {l->localizationID}});
  // Four labels were added by hand, so at least 17 must come from LocalizationText components; a
  // scan that found none would otherwise pass unnoticed.
  ASSERT_GT(labels.size(), 20u);
  EXPECT_GT(labels[0].second.size(), 10u);

  for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
    // New size first, then frames and a forced layout, so that Misfit reads rectangles and a scale
    // factor belonging to this size.
    Screen::SetSize(w, h);
    Frames(2);
    RectTransform::ForceUpdateLayout();
    // The check can fail: a text far too long for the question box.
    EXPECT_FALSE(Misfit(*hud->txtQuestion, std::string(600, 'W')).empty());
    int checked = 0;
    for (auto& [label, keys] : labels) {
      ASSERT_TRUE(label);
      for (const std::string& key : keys)
        for (const std::string& lang : kLanguages) {
          auto text = Localization::Get(key, lang);
          if (!text || text->empty()) continue;
          ++checked;
          std::string bad = Misfit(*label, *text);
          EXPECT_TRUE(bad.empty()) << key << " (" << lang << ") on " << label->gameObject()->name()
                                   << " at " << w << "x" << h << ": " << bad;
        }
    }
    // Counted afresh for each size. With ten languages, more than 500 texts means at least 51
    // label and key pairs were measured.
    EXPECT_GT(checked, 500);
  }
}

}  // namespace
}  // namespace hs
