// Hostile input to the data tree's parsers: nesting that would overflow the
// stack, and text that is not UTF-8 on its way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace hs {
namespace {

TEST(ValueTest, DeepNestingIsAnErrorNotAStackOverflow) {
  struct Case {
    const char* name;
    std::string json;
    bool ok;
  };
  // The deepest nesting that still parses once it is closed; the cases above the limit go one
  // level further.
  const std::string limit(Value::kMaxDepth, '[');
  const std::vector<Case> cases = {
      {"300,000 brackets", std::string(300000, '['), false},
      {"closed, too deep",
       std::string(Value::kMaxDepth + 1, '[') + std::string(Value::kMaxDepth + 1, ']'), false},
      {"objects too deep",
       [] {
         std::string s;
         // The <= makes kMaxDepth + 1 objects, closed below by as many braces, so the depth is the
         // only thing wrong with the text.
         for (int i = 0; i <= Value::kMaxDepth; ++i) s += "{\"a\":";
         return s + "1" + std::string(Value::kMaxDepth + 1, '}');
       }(),
       false},
      {"at the limit", limit + std::string(Value::kMaxDepth, ']'), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    Value v = Value::ParseJson(c.json, &error);
    EXPECT_EQ(error.empty(), c.ok) << error;
    if (!c.ok) {
      EXPECT_TRUE(v.IsNull());
      // The wording is checked for long inputs such as the 300,000 brackets; a shorter one only
      // has to give some error and a null value.
      if (c.json.size() > 1000) {
        EXPECT_NE(error.find("nested deeper than"), std::string::npos);
      }
    }
  }
}

TEST(ValueTest, DeepCborIsAnErrorNotAStackOverflow) {
  // 0x81: an array of one item, 300,000 times over.
  std::vector<uint8_t> bytes(300000, 0x81);
  // The integer 1 as the innermost item completes the data, so it fails for its depth and not for
  // being cut short.
  bytes.push_back(0x01);
  std::string error;
  Value v = Value::FromCbor(bytes, &error);
  EXPECT_TRUE(v.IsNull());
  EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;

  std::vector<uint8_t> fine(10, 0x81);
  fine.push_back(0x01);
  // Still holds the message of the failed parse, which would make the check below fail.
  error.clear();
  Value ok = Value::FromCbor(fine, &error);
  EXPECT_TRUE(error.empty()) << error;
  EXPECT_TRUE(ok.IsArray());
}

TEST(ValueTest, ParsedTreesKeepOrderAndTheLastOfARepeatedKey) {
  std::string error;
  Value v = Value::ParseJson(R"({"b": 1, "a": [true, null, 2.5, "x"], "b": 3})", &error);
  ASSERT_TRUE(error.empty()) << error;
  // "b" is given twice but counts once: it keeps its first place and takes its last value, 3.
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v.AsMembers()[0].first, "b");
  EXPECT_EQ(v["b"].AsInt(), 3);
  EXPECT_EQ(v["a"][0].AsBool(), true);
  EXPECT_TRUE(v["a"][1].IsNull());
  EXPECT_EQ(v["a"][2].AsDouble(), 2.5);
  EXPECT_EQ(v["a"][3].AsString(), "x");
  EXPECT_EQ(Value::FromCbor(v.ToCbor()), v);
}

TEST(ValueTest, TextThatIsNotUtf8IsWrittenAsReplacementCharacters) {
  // From a CBOR file, say: the JSON writer must not throw on it.
  Value v = Value::MakeObject();
  // 0xFF cannot occur in UTF-8 and the final 0xC3 lacks its second byte, so each becomes one
  // U+FFFD.
  v.Set("name", std::string("Le\xFFvel\xC3"));
  std::string json;
  EXPECT_NO_THROW(json = v.ToJson());
  EXPECT_EQ(json, "{\"name\":\"Le\xEF\xBF\xBDvel\xEF\xBF\xBD\"}");
}

}  // namespace
}  // namespace hs
