/*
 * Converts between UTF-8 strings and char32_t text and checks two ways of dealing with bad bytes:
 * DecodeUtf8() drops them, while RepairUtf8() puts U+FFFD in their place so that IsValidUtf8()
 * accepts the result. Both move on by one byte after an error, so good text that follows is kept.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

namespace hs {
namespace {

TEST(Utf8Test, RoundTripsEveryEncodedLength) {
  // a, e acute, Vietnamese e circumflex with hook, an emoji: 1 to 4 bytes.
  const std::u32string chars = U"a\u00E9\u1EC3\U0001F600";
  std::string text = EncodeUtf8(chars);
  EXPECT_EQ(text, "a\xC3\xA9\xE1\xBB\x83\xF0\x9F\x98\x80");
  EXPECT_EQ(DecodeUtf8(text), chars);
  EXPECT_EQ(Utf8Length(text), 4u);
}

TEST(Utf8Test, MalformedBytesAreDroppedOneAtATime) {
  struct Case {
    std::string in;
    std::u32string out;
  };
  const Case cases[] = {
      {"a\x80"
       "b",
       U"ab"},          // a stray continuation byte
      {"a\xC3", U"a"},  // cut short at the end
      {"\xE1\xBB"
       "x",
       U"x"},                       // cut short before an ASCII letter
      {"\xFF\xC3\xA9", U"\u00E9"},  // an impossible lead byte
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.in), c.out) << c.in;

  size_t len = 0;
  bool ok = true;
  // The lead byte asks for three bytes and two are there. The indexed overload then returns the
  // raw byte with ok false and a length of 1, so a loop that adds len to its index still advances.
  EXPECT_EQ(DecodeUtf8("\xE1\xBB", 0, &len, &ok), char32_t{0xE1});
  EXPECT_FALSE(ok);
  EXPECT_EQ(len, 1u);
}

}  // namespace
}  // namespace hs

namespace hs {
namespace {

TEST(Utf8Test, ValidationIsStrictAndRepairReplacesEachBadSequence) {
  struct Case {
    const char* name;
    std::string in;
    bool valid;
    std::string repaired;
  };
  // U+FFFD in UTF-8. Each rejected byte gets its own: the three bytes E0 80 AF come back as three
  // of them.
  const std::string fffd = "\xEF\xBF\xBD";
  const std::vector<Case> cases = {
      {"ascii", "Level_1", true, "Level_1"},
      {"accents", "Chạm vào", true, "Chạm vào"},
      {"four bytes", "\xF0\x9F\x98\x80", true, "\xF0\x9F\x98\x80"},
      {"stray continuation",
       "a\x80"
       "b",
       false, "a" + fffd + "b"},
      {"cut short", "ab\xE1\x80", false, "ab" + fffd + fffd},
      {"overlong slash", "\xC0\xAF", false, fffd + fffd},
      {"overlong three", "\xE0\x80\xAF", false, fffd + fffd + fffd},
      {"surrogate", "\xED\xA0\x80", false, fffd + fffd + fffd},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false, fffd + fffd + fffd + fffd},
      {"0xFF", "\xFF", false, fffd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsValidUtf8(c.in), c.valid);
    EXPECT_EQ(RepairUtf8(c.in), c.repaired);
    EXPECT_TRUE(IsValidUtf8(RepairUtf8(c.in)));
  }
}

}  // namespace
}  // namespace hs
