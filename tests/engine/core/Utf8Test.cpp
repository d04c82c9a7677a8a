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
  EXPECT_EQ(DecodeUtf8("\xE1\xBB", 0, &len, &ok), char32_t{0xE1});
  EXPECT_FALSE(ok);
  EXPECT_EQ(len, 1u);
}

}  // namespace
}  // namespace hs
