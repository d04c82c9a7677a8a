#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/LocalAttribution.h"
#include "game/data/DataManager.h"
#include "game/services/AttributionHelper.h"
#include "tests/support/HeadlessWorld.h"

namespace hs {
namespace {

using Id = AttributionHelper::eventId;

class AttributionHelperTest : public test::HeadlessWorld {
 protected:
  void SetUp() override { AttributionHelper::eventDic.reset(); }
  void TearDown() override { AttributionHelper::eventDic.reset(); }

  // A launch: the counters are process state, so a restart forgets them.
  void Launch() {
    Restart();
    AttributionHelper::eventDic.reset();
    Create("AppsAttribution")->AddComponent<AttributionHelper>();
    Frame();
  }
  // The values of every line of attribution.jsonl, as "name=value".
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    auto text = AtomicFile::ReadText(dataDir() + "/" + LocalAttribution::kFileName);
    if (!text) return out;
    // Same line shape as the analytics log, with "values" for "params".
    for (const auto& line : ReadAnalyticsLog(*text)) out.push_back(line.name);
    return out;
  }
  std::string LastLine() {
    auto text = AtomicFile::ReadText(dataDir() + "/" + LocalAttribution::kFileName);
    if (!text || text->size() < 2) return "";
    size_t start = text->rfind('\n', text->size() - 2);
    return text->substr(start == std::string::npos ? 0 : start + 1);
  }
};

TEST_F(AttributionHelperTest, CountsSurviveARestartAndStartOverAfterTheDataReset) {
  Launch();
  AttributionHelper::Log(Id::af_reward_video);
  EXPECT_NE(LastLine().find(R"("values":[["af_reward_video","1"]])"), std::string::npos)
      << LastLine();
  EXPECT_EQ(PlayerPrefs::GetInt("af_reward_video"), 1);
  EXPECT_TRUE(log().Contains("[AppsAttribution] Log af_reward_video 1"));

  Launch();
  AttributionHelper::Log(Id::af_reward_video);
  EXPECT_NE(LastLine().find(R"([["af_reward_video","2"]])"), std::string::npos) << LastLine();
  // An interstitial in place of a rewarded video counts on its own key.
  AttributionHelper::Log(Id::af_inter_ads);
  EXPECT_NE(LastLine().find(R"([["af_inter_ads","1"]])"), std::string::npos) << LastLine();
  EXPECT_EQ(PlayerPrefs::GetInt("af_reward_video"), 2);

  DataManager::Reset();  // clears stored preferences
  Launch();
  AttributionHelper::Log(Id::af_reward_video);
  AttributionHelper::Log(Id::af_inter_ads);
  EXPECT_NE(LastLine().find(R"([["af_inter_ads","1"]])"), std::string::npos) << LastLine();
  EXPECT_EQ(PlayerPrefs::GetInt("af_reward_video"), 1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"af_reward_video", "af_reward_video", "af_inter_ads",
                                              "af_reward_video", "af_inter_ads"}));
}

TEST_F(AttributionHelperTest, NothingIsCountedBeforeTheCountersExist) {
  AttributionHelper::Log(Id::pass_level_15);
  EXPECT_EQ(AttributionHelper::SetEvent(Id::pass_level_15, true), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("pass_level_15"));
  EXPECT_TRUE(Sent().empty());
  // Loaded without a component (a caller that loads them itself): counted.
  AttributionHelper::LoadEvent();
  AttributionHelper::Log(Id::pass_level_15);
  EXPECT_EQ(PlayerPrefs::GetInt("pass_level_15"), 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{"pass_level_15"});
}

}  // namespace
}  // namespace hs
