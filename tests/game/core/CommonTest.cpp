/*
 * Covers the shared formatting, logging and assertion helpers. Format is tested through a table of
 * cases, each either a text or an error. The logging and assertion tests then use the same
 * numbered items and check that a message appears, or an exception is raised, when the condition
 * is false.
 */
#include "game/core/Common.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct FormatCase {
  const char* name;
  const char* format;
  std::vector<std::string> args;
  const char* expected;  // null: a format error
};

class CommonFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CommonFormatTest, Format) {
  const FormatCase& c = GetParam();
  if (c.expected) {
    EXPECT_EQ(Common::Format(c.format, c.args), c.expected);
  } else {
    EXPECT_THROW(Common::Format(c.format, c.args), std::runtime_error);
  }
}

// In "{{{0}}}" the outer pairs stand for literal braces and the middle is item 0, which gives
// "{x}". A width of 5 pads "ab" with three spaces, on the left when positive and on the right when
// negative, and a width smaller than the text cuts nothing. The part after a colon is accepted but
// has no effect: "1.5" with N2 stays "1.5".
INSTANTIATE_TEST_SUITE_P(
    Core, CommonFormatTest,
    ::testing::Values(FormatCase{"Plain", "no items", {}, "no items"},
                      FormatCase{"Numbered", "{1} of {0}", {"10", "3"}, "3 of 10"},
                      FormatCase{"Repeated", "{0}{0}", {"ab"}, "abab"},
                      FormatCase{"Braces", "{{{0}}}", {"x"}, "{x}"},
                      FormatCase{"RightAligned", "[{0,5}]", {"ab"}, "[   ab]"},
                      FormatCase{"LeftAligned", "[{0,-5}]", {"ab"}, "[ab   ]"},
                      FormatCase{"NarrowerThanText", "[{0,1}]", {"abc"}, "[abc]"},
                      FormatCase{"FormatPartKept", "{0:N2}", {"1.5"}, "1.5"},
                      FormatCase{"AlignedAndFormat", "{0,4:D}", {"7"}, "   7"},
                      FormatCase{"IndexOutOfRange", "{1}", {"a"}, nullptr},
                      FormatCase{"NotANumber", "{x}", {"a"}, nullptr},
                      FormatCase{"Unclosed", "{0", {"a"}, nullptr},
                      FormatCase{"LoneClose", "a}b", {}, nullptr},
                      FormatCase{"EmptyItem", "{}", {"a"}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

class CommonTest : public test::HeadlessWorld {};

TEST_F(CommonTest, LogsAndWarnings) {
  GameObject* ctx = Create("Panel");
  Common::Log("hello");
  Common::Log("{0}+{1}", {"1", "2"});
  Common::LogWarning("careful", ctx);
  Common::LogWarning(ctx, "{0} left", {"3"});
  Common::Warning(true, "not logged");
  Common::Warning(false, "logged");
  Common::Warning(false, "with context", ctx);
  Common::Warning(true, ctx, "{0}", {"no"});
  Common::Warning(false, ctx, "{0} formatted", {"yes"});
  const auto& e = log().Entries();
  // Nine calls were made, and the two Warning calls with a true condition log nothing, which
  // leaves seven entries. The indexes below count logged entries, not calls.
  ASSERT_EQ(e.size(), 7u);
  EXPECT_EQ(e[0].level, LogLevel::Info);
  EXPECT_EQ(e[1].message, "1+2");
  EXPECT_EQ(e[2].level, LogLevel::Warning);
  EXPECT_EQ(e[2].context, "Panel");
  EXPECT_EQ(e[3].message, "3 left");
  EXPECT_EQ(e[4].message, "logged");
  EXPECT_EQ(e[5].context, "Panel");
  EXPECT_EQ(e[6].message, "yes formatted");
}

TEST_F(CommonTest, AssertRaisesOnlyWhenFalse) {
  EXPECT_NO_THROW(Common::Assert(true));
  EXPECT_NO_THROW(Common::Assert(true, "fine"));
  EXPECT_THROW(Common::Assert(false), std::runtime_error);
  // The message matters here as well as the type, so the exception is caught by hand. FAIL catches
  // the case where nothing is thrown.
  try {
    Common::Assert(false, "{0} must be set", {"target"});
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "target must be set");
  }
  try {
    Common::Assert(false, "plain");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "plain");
  }
}

}  // namespace
}  // namespace hs
