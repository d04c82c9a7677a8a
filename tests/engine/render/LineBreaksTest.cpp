#include "engine/render/LineBreaks.h"

#include <gtest/gtest.h>

#include "engine/render/LineBreakRules.h"

#include <string>
#include <vector>

namespace hs {
namespace {

// The text cut at every opportunity, "|" between the pieces; a piece ends
// with what hangs at the end of its line (spaces).
using Finder = std::vector<LineBreak> (*)(const std::string&);
std::string Pieces(Finder find, const std::string& text) {
  std::vector<LineBreak> b = find(text);
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (b[i] == LineBreak::Allow) out += '|';
  }
  return out;
}

TEST(LineBreaks, OpportunitiesFollowEachScriptsRules) {
  struct Case {
    const char* what;
    std::string text, pieces;
  };
  const std::vector<Case> cases = {
      {"English words break after their spaces", "Tap the largest animal",
       "Tap |the |largest |animal"},
      {"and after a hyphen, not before punctuation", "a well-known trick, right?",
       "a |well-|known |trick, |right?"},
      {"French keeps its space before ! with the word", "N'oublie personne !",
       "N'oublie |personne !"},
      {"Spanish opening marks stay with their word", "¡Que nadie se quede atrás!",
       "¡Que |nadie |se |quede |atrás!"},
      {"Vietnamese breaks at spaces, marks stay on their letters", "Đừng bỏ lại ai!",
       "Đừng |bỏ |lại |ai!"},
      {"Korean breaks between words, not syllables", "아무도 두고 가지 마요!",
       "아무도 |두고 |가지 |마요!"},
      {"Japanese: no line starts with ！ or 。, and none ends with 「", "置いていかないで！",
       "置|い|て|い|か|な|い|で！"},
      {"", "ママのところへ。だれも", "マ|マ|の|と|こ|ろ|へ。|だ|れ|も"},
      {"", "「ヒント」を見て", "「ヒ|ン|ト」|を|見|て"},
      {"small kana and the long mark stay with what comes before", "ちょっとコーヒー",
       "ちょっ|と|コー|ヒー"},
      {"numbers keep their digits and unit", "50 🧠", "50 |🧠"},
      {"a level number is one piece, beside Japanese too", "10 12 80 レベル15",
       "10 |12 |80 |レ|ベ|ル|15"},
  };
  // The library (the desktop, and the page when it has it) and the page's
  // own rules agree on every case.
  for (Finder find : {&LineBreaks::Of, &LineBreakRules::Of})
    for (const Case& c : cases)
      EXPECT_EQ(Pieces(find, c.text), c.pieces)
          << c.what << ": " << c.text << (find == &LineBreaks::Of ? "" : " (page rules)");
}

TEST(LineBreaks, NewlinesAndTheEndMustBreakAndCharactersAreWhole) {
  for (Finder find : {&LineBreaks::Of, &LineBreakRules::Of}) {
    std::string text = "ab\ncd 日本";
    std::vector<LineBreak> b = find(text);
    ASSERT_EQ(b.size(), text.size());
    EXPECT_EQ(b[2], LineBreak::Must) << "after the newline";
    EXPECT_EQ(b.back(), LineBreak::Must) << "the end of the text";
    EXPECT_EQ(b[text.size() - 2], LineBreak::Inside) << "within the last character";
    EXPECT_TRUE(find("").empty());
    // A broken byte sequence neither crashes nor joins its neighbours.
    std::string broken = "ab\xE3\x81 cd";
    EXPECT_EQ(find(broken).size(), broken.size());
  }
}

}  // namespace
}  // namespace hs
