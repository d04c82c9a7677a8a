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
#include "engine/ui/UIDraw.h"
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
      if (text && lang != "English" && key.rfind("UI_", 0) == 0 && key != "UI_Version" &&
          key != "UI_Sound" && key != "UI_Vibrate" && key != "UI_Settings" &&
          key != "UI_LevelNumber") {  // German and Indonesian say "Level" too
        EXPECT_NE(*text, *Localization::Get(key, "English"))
            << key << " in " << lang << " looks untranslated";
      }
    }
  // Every language names every language.
  for (const std::string& named : kLanguages) EXPECT_TRUE(Localization::HasKey(named)) << named;
}

// Whether `text`, drawn by `label` as the screen draws it, stays inside the
// part of its rectangle the icons beside it leave free, whole (not cut at the
// top or bottom) and no smaller than the label's lower limit (the best-fit
// limit, or the size it may shrink to).
std::string Misfit(Text& label, const std::string& text) {
  RectTransform* rt = label.rectTransform();
  Canvas* canvas = label.canvas();
  if (!rt || !canvas) return "no rectangle or canvas";
  const float scale = canvas->rootCanvas()->scaleFactor();
  const std::string kept = label.text();
  label.text(text);
  UIQuadList quads;
  UIDrawState state;
  state.toWorld = {scale, 0, 0, scale, 0, 0};
  label.Populate(quads, state);
  label.text(kept);
  if (quads.size() != 1) return "drew " + std::to_string(quads.size()) + " quads";
  const UIQuad& q = quads[0];
  Rect clear = label.clearRect(), r = rt->rect();
  const float x0 = q.corners[0].x / scale, x1 = q.corners[2].x / scale;
  const float slack = 1.5f / scale;  // the snap to whole pixels
  std::string bad;
  if (x0 < clear.xMin() - slack || x1 > clear.xMax() + slack)
    bad += "spans " + std::to_string(x0) + ".." + std::to_string(x1) + " of the free " +
           std::to_string(clear.xMin()) + ".." + std::to_string(clear.xMax()) + "; ";
  const float shown = (q.corners[1].y - q.corners[0].y) / scale;
  const float full = q.v1 > q.v0 ? shown / (q.v1 - q.v0) : 0;
  if ((q.v0 + 1 - q.v1) * full > slack)
    bad += "cut by " + std::to_string((q.v0 + 1 - q.v1) * full) + " at the top or bottom; ";
  if (label.fontSizeUsed() < label.minimumSize())
    bad += "drawn at " + std::to_string(label.fontSizeUsed()) + " under the lower limit " +
           std::to_string(label.minimumSize()) + "; ";
  if (!bad.empty())
    bad += "the label is " + std::to_string(r.width) + "x" + std::to_string(r.height);
  return bad;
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
  ASSERT_GT(labels.size(), 20u);
  EXPECT_GT(labels[0].second.size(), 10u);
  // Titles beside icons are among them: the map's title sits between its
  // gear and its buttons (its own rectangle now stops short of them; the
  // check below still keeps its text clear of the icons either way).
  bool mapTitle = false;
  for (auto& [label, keys] : labels)
    if (keys == std::vector<std::string>{"UI_Levels"}) mapTitle = true;
  EXPECT_TRUE(mapTitle) << "the level map's title is among the labels checked";

  for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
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
    EXPECT_GT(checked, 500);
  }
}

}  // namespace
}  // namespace hs
