/*
 * Runs the daily reward popup: it works out which day of the cycle is open, draws the cells, and
 * pays the claim plainly or doubled after an ad. Loaded user data feeds UpdateIndexReward, which
 * opens a new step, and SetupStateDailyReward draws it. ReceiveBrainPoint leads to AddBrainPoint,
 * either directly or through OnAdResult. The index, the received flag, the claim day and the lock
 * live in the user data and must change together.
 */
#include "game/screens/UIDailyReward.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/TrustedClock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/audio/SoundManager.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AttributionHelper.h"
#include "game/ui/UIAnimation.h"

namespace hs {
namespace {
constexpr double kEpochToYearOne = 62135596800.0;  // seconds from 0001-01-01 to 1970-01-01
constexpr int64_t kTickMask = (int64_t{1} << 62) - 1;
// Puts kind 1 in the top two bits, which leaves the sign bit clear, so packed values are positive
// and print without a minus sign.
constexpr int64_t kUniversal = int64_t{1} << 62;

void LogAd(bool rewarded, const char* status) {
  AnalyticsManager::LogFields({{"EventName", std::string(rewarded ? "ads_reward" : "ads_inter")},
                               {"AdsStatus", std::string(status)},
                               {"AdsPosition", std::string("daily_reward")}});
}
}  // namespace

// For 1970-01-01 the seconds are 0, giving 621355968000000000 ticks, well inside 62 bits. Numbers
// this large are 128 ticks apart in a double, so a round trip can shift by some microseconds,
// which hardly matters for a day stamp. Times before year one are clamped to tick 0.
int64_t UIDailyReward::Pack(DateTime t) {
  double ticks = (t.seconds + kEpochToYearOne) * 1e7;
  if (ticks < 0) ticks = 0;
  return (static_cast<int64_t>(ticks) & kTickMask) | kUniversal;
}

DateTime UIDailyReward::Unpack(int64_t packed) {
  return DateTime{static_cast<double>(packed & kTickMask) / 1e7 - kEpochToYearOne};
}

// A missing key reads as "0" and gives the default, as does text that does not start with a
// number. Zero can safely mean "not set" because Pack always sets the kind bit and so never
// produces it.
DateTime UIDailyReward::ReadTimestamp(const std::string& key, DateTime defaultValue) {
  std::string s = PlayerPrefs::GetString(key, "0");
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (end == s.c_str() || v == 0) return defaultValue;
  return Unpack(v);
}

void UIDailyReward::WriteTimestamp(const std::string& key, DateTime time) {
  PlayerPrefs::SetString(key, std::to_string(Pack(time)));
}

// The claim check, the automatic opening and the claim itself all compare this same string, so
// they agree on when a day ends.
std::string UIDailyReward::Today() const {
  return TrustedClock::DayStamp(ReadTimestamp(clockTimerKey, TrustedClock::Now()));
}

void UIDailyReward::Awake() {
  UICore::Awake();
  if (!instance_) instance_ = this;
  DataManager::AddOnDataLoaded([this] { SetupDataDailyReward(); }, this);
}

// Clears the shared pointer only if it is this object's, so destroying a duplicate leaves the
// first popup registered.
void UIDailyReward::OnDestroy() {
  if (instance_.get() == this) instance_ = nullptr;
}

// The game core counts every ShowDailyReward and HideDailyReward: a second
// show while up, or a hide while already going (the close button tapped just
// before the automatic hide), would leave that count wrong.
void UIDailyReward::Show(std::function<void()> onDone) {
  if (IsUp()) return;
  UICore::Show(std::move(onDone));
  EventDispatcher::Instance()->PostEvent(EventID::ShowDailyReward);
}

// The delayed hide after a claim comes through here too, so it also plays the button sound.
void UIDailyReward::Hide() {
  if (!IsUp()) return;
  SoundManager::Play("Button");
  EventDispatcher::Instance()->PostEvent(EventID::HideDailyReward);
  UICore::Hide();
}

void UIDailyReward::SetupDataDailyReward() {
  DataManager* dm = DataManager::InstanceIfAny();
  userData = dm ? dm->UserData() : nullptr;
  UpdateIndexReward();
}

// Opens at most one step per claim. With index 3 claimed yesterday, the lock is off and the day
// differs, so the index becomes 4, the received flag clears and the lock goes on. Further days
// without a claim stop at the lock and stay on 4. Index 6 is not raised, which is how the seventh
// day repeats.
void UIDailyReward::UpdateIndexReward() {
  if (!userData || userData->isLockCheckIndex()) return;
  if (userData->dayReceiveDailyReward() == Today()) return;
  if (userData->currentIndexReward() <= 5)
    userData->currentIndexReward(userData->currentIndexReward() + 1);
  userData->isReceivedDailyReward(false);
  userData->isLockCheckIndex(true);
}

// Not a plain query: a true answer records today in dayOpenApp, so a second call on the same day
// returns false.
bool UIDailyReward::IsAutoShowDailyReward() {
  if (!userData) return false;
  std::string today = Today();
  if (userData->dayReceiveDailyReward() == today || userData->dayOpenApp() == today) return false;
  userData->dayOpenApp(today);
  return true;
}

void UIDailyReward::OnEnable() {
  if (!userData) return;
  if (IsAutoShowDailyReward()) {
    if (bg) bg->SetActive(true);
    if (panel) panel->SetActive(true);
  }
  SetupStateDailyReward();
}

// Falls back to the default reward table when there is no DataManager, and an index outside the
// list is worth 0.
int32_t UIDailyReward::Amount(int index) const {
  DataManager* dm = DataManager::InstanceIfAny();
  static const DailyRewardData defaults;
  const auto& list = (dm ? dm->dailyRewardData : defaults).lstRewardBrainPoint;
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : 0;
}

// With index 2 still unclaimed, cells 0 and 1 are drawn as claimed and cell 2 as open; once it is
// received, all three are claimed. Cells after the current one are not touched and keep their
// scene look. The lists may be shorter than the buttons or hold empty entries, so each access is
// checked.
void UIDailyReward::SetupStateDailyReward() {
  if (!userData) return;
  if (totalBrainTxt) totalBrainTxt->text(std::to_string(userData->brainPoint()));
  int current = userData->currentIndexReward();
  for (int i = 0; i <= current && i < static_cast<int>(lstButtonDayReward.size()); ++i) {
    bool claimed = i < current || userData->isReceivedDailyReward();
    Button* btn = lstButtonDayReward[i].get();
    if (!btn) continue;
    if (i < static_cast<int>(lstTickDayReward.size()) && lstTickDayReward[i])
      lstTickDayReward[i]->SetActive(claimed);
    btn->interactable(!claimed);
    if (Graphic* g = btn->targetGraphic()) {
      float c = claimed ? 180 / 255.f : 1.f;
      g->color(Color{c, c, c, 1});
      if (auto* img = dynamic_cast<Image*>(g); img && lstSprBgReward.size() >= 2)
        img->spriteSource(lstSprBgReward[claimed ? 1 : 0]);
    }
    if (i < static_cast<int>(lstAmountReward.size()) && lstAmountReward[i])
      lstAmountReward[i]->SetActive(!claimed);
  }
  if (userData->isReceivedDailyReward()) {
    if (receiveRewardBtn) receiveRewardBtn->SetActive(false);
    if (receiveRewardByAdsBtn) receiveRewardByAdsBtn->SetActive(false);
  } else {
    // Stops the earlier poll first, so repeated refreshes leave one routine running and not
    // several.
    StopRoutine(claimRoutine_);
    claimRoutine_ = StartRoutine(ClaimButtons(Ref<UIDailyReward>(this)));
  }
  for (size_t i = 0; i < lstAmountReward.size(); ++i) {
    if (!lstAmountReward[i]) continue;
    Text* t = lstAmountReward[i]->GetComponent<Text>();
    if (!t) t = lstAmountReward[i]->GetComponentInChildren<Text>(true);
    if (t) t->text("+" + std::to_string(Amount(static_cast<int>(i))));
  }
}

// Checks once a second until either kind of ad is ready, then reveals both claim buttons and ends.
// It is static and holds a Ref because the popup can be destroyed while the routine waits, hence
// the new check after each wait.
Routine UIDailyReward::ClaimButtons(Ref<UIDailyReward> self) {
  while (self) {
    co_await WaitSeconds(1.f);
    if (!self) co_return;
    if (AdsManager::InterstitialIsReady() || AdsManager::VideoRewaredIsReady()) {
      if (self->receiveRewardBtn) self->receiveRewardBtn->SetActive(true);
      if (self->receiveRewardByAdsBtn) self->receiveRewardByAdsBtn->SetActive(true);
      co_await NextFrame();
      co_return;
    }
  }
}

// Day cells and the bottom button pay at once, while the ad button pays from the ad's answer. If
// neither kind of ad is ready, an ad claim does nothing and the day stays open.
void UIDailyReward::ReceiveBrainPoint(ReceiveType typeReceive) {
  SoundManager::Play("Button");
  // A claimed day (a second tap before the popup closes) gives nothing more.
  if (!userData || userData->isReceivedDailyReward() || userData->currentIndexReward() < 0) return;
  if (typeReceive != ReceiveType::ButtonAds) {
    AddBrainPoint(false);
    return;
  }
  std::string item = std::to_string(userData->currentIndexReward());
  Ref<UIDailyReward> self(this);
  if (AdsManager::VideoRewaredIsReady()) {
    AdsManager::ShowVideoReward(
        [self](AdEvent e) {
          if (self) self->OnAdResult(e, true);
        },
        "daily_reward", item);
  } else if (AdsManager::InterstitialIsReady()) {
    AdsManager::ShowInterstitial(
        [self](AdEvent e) {
          if (self) self->OnAdResult(e, false);
        },
        "daily_reward", item, false);
  }
}

void UIDailyReward::OnAdResult(AdEvent result, bool rewarded) {
  switch (result) {
    case AdEvent::NotInternet:
    case AdEvent::NotAvailable:
      if (!Util::InternetConnection())
        EventDispatcher::Instance()->PostEvent(EventID::InternetConnection, false);
      break;
    case AdEvent::Fail:
      LogAd(rewarded, "_fail");
      break;
    case AdEvent::Success:
      // Checks again because the day may have been claimed while the ad was up. The ad is still
      // logged as shown.
      if (userData && !userData->isReceivedDailyReward()) AddBrainPoint(true);
      LogAd(rewarded, "_success");
      AttributionHelper::Log(rewarded ? AttributionHelper::eventId::af_reward_video
                                      : AttributionHelper::eventId::af_inter_ads);
      break;
    default:
      break;
  }
}

// Callers must have checked userData. An amount of 10 adds 10 plainly or 20 after an ad. The
// received flag and today's date are set before the setup calls, so the cell is drawn as claimed
// and UpdateIndexReward does not move on. The lock is released only afterwards, letting the next
// day open a step.
void UIDailyReward::AddBrainPoint(bool isReceiveByAds) {
  int index = userData->currentIndexReward();
  userData->brainPoint(userData->brainPoint() + Amount(index) * (isReceiveByAds ? 2 : 1));
  if (totalBrainTxt) totalBrainTxt->text(std::to_string(userData->brainPoint()));
  EventDispatcher::Instance()->PostEvent(EventID::AddBrainPoint);
  userData->isReceivedDailyReward(true);
  userData->dayReceiveDailyReward(Today());
  SetupDataDailyReward();
  SetupStateDailyReward();
  userData->isLockCheckIndex(false);
  StopRoutine(claimRoutine_);
  if (receiveRewardBtn) receiveRewardBtn->SetActive(false);
  if (receiveRewardByAdsBtn) receiveRewardByAdsBtn->SetActive(false);
  // Saves once the balance, claim day and lock are all updated, so the stored data holds the whole
  // claim.
  if (DataManager* dm = DataManager::InstanceIfAny()) dm->Save();
  Ref<UIDailyReward> self(this);
  // The popup may be destroyed or switched off during the delay, so the callback checks for both
  // before hiding.
  tween::DelayedCall(
      1.5f,
      [self] {
        if (self && self->enabled() && self->gameObject()->activeInHierarchy()) self->Hide();
      },
      true);
}

// Flips the panel object alone and posts no show or hide event, so the game core's count does not
// change.
void UIDailyReward::ShowHideDailyReward() {
  if (panel) panel->SetActive(!panel->activeSelf());
}

}  // namespace hs
