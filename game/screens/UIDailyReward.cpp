/*
 * Decides whether a new reward day has begun, shows the matching state of the popup and pays out
 * claims. A claim runs from ReceiveBrainPoint, directly or by way of an ad and OnAdResult, into
 * AddBrainPoint, which credits the points, stamps the day, refreshes the popup and saves. What
 * must outlast the popup is kept in the user record: the reward index, the received flag, the
 * index lock, the zone and two day stamps. SetupDataDailyReward has to run first, because it
 * fetches that record.
 */
#include "game/screens/UIDailyReward.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/TrustedClock.h"
#include "engine/platform/WallClock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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
constexpr int64_t kUniversal = int64_t{1} << 62;

void LogAd(bool rewarded, const char* status) {
  AnalyticsManager::LogFields({{"EventName", std::string(rewarded ? "ads_reward" : "ads_inter")},
                               {"AdsStatus", std::string(status)},
                               {"AdsPosition", std::string("daily_reward")}});
}
}  // namespace

// The Unix epoch, second 0, gives 621355968000000000 ticks and packs to 5233041986427387904. A
// double of this size moves in steps of 128 ticks, so a round trip is exact to some microseconds,
// which is ample for telling days apart.
int64_t UIDailyReward::Pack(DateTime t) {
  double ticks = (t.seconds + kEpochToYearOne) * 1e7;
  if (ticks < 0) ticks = 0;
  return (static_cast<int64_t>(ticks) & kTickMask) | kUniversal;
}

DateTime UIDailyReward::Unpack(int64_t packed) {
  return DateTime{static_cast<double>(packed & kTickMask) / 1e7 - kEpochToYearOne};
}

DateTime UIDailyReward::ReadTimestamp(const std::string& key, DateTime defaultValue) {
  std::string s = PlayerPrefs::GetString(key, "0");
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 10);
  // Text without a leading number and a stored 0 both mean that no time is set.
  if (end == s.c_str() || v == 0) return defaultValue;
  return Unpack(v);
}

void UIDailyReward::WriteTimestamp(const std::string& key, DateTime time) {
  PlayerPrefs::SetString(key, std::to_string(Pack(time)));
}

// The clock is read in any case, but its value counts only when the preference holds no time.
DateTime UIDailyReward::Moment() const { return ReadTimestamp(clockTimerKey, TrustedClock::Now()); }

int32_t UIDailyReward::DeviceZone(DateTime t) {
  // Casting a double that is not finite or does not fit the integer is undefined, so the value is
  // brought into range first.
  double s = std::isfinite(t.seconds) ? std::clamp(t.seconds, 0.0, 253402300799.0) : 0;
  return WallClock::UtcOffsetAt(static_cast<int64_t>(std::floor(s)));
}

// Takes the zone kept in the record when it lies within 64800 seconds of UTC, otherwise the
// device's zone at that moment.
int32_t UIDailyReward::Zone(DateTime t) const {
  int32_t z = userData ? userData->dayRewardZone() : UserData::kNoZone;
  return z >= -kMaxZone && z <= kMaxZone ? z : DeviceZone(t);
}

std::string UIDailyReward::StampOf(DateTime t, int32_t zoneSeconds) {
  double s = std::isfinite(t.seconds) ? std::clamp(t.seconds, 0.0, 253402300799.0) : 0;
  // Shifting the seconds by the zone first makes the UTC fields read as the local date: 23:30 UTC
  // on 1 March 2024 in zone 3600 gives 03/02/2024.
  LocalDateTime d = WallClock::UtcFields(static_cast<int64_t>(std::floor(s)) + zoneSeconds);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.month, d.day, d.year);
  return buf;
}

int64_t UIDailyReward::DayOf(const std::string& stamp) {
  LocalDateTime d;
  char rest = 0;
  // The trailing %c must stay unmatched, so exactly three conversions mean that nothing follows
  // the year. "3/2/2024" is refused by its length alone.
  if (stamp.size() != 10 ||
      std::sscanf(stamp.c_str(), "%2d/%2d/%4d%c", &d.month, &d.day, &d.year, &rest) != 3 ||
      d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.year < 1)
    return kNoDay;
  d.hour = d.minute = d.second = 0;
  // At midnight the seconds are a whole multiple of 86400, so the division loses nothing:
  // 03/02/2024 becomes day 19784.
  return WallClock::FromUtcFields(d) / 86400;
}

std::string UIDailyReward::Today() const {
  DateTime t = Moment();
  return StampOf(t, Zone(t));
}

// Comparing the texts would go by month first and put 12/31/2023 after 01/01/2024. Two stamps that
// are not dates are equal, so neither is later.
bool UIDailyReward::IsLater(const std::string& stamp, const std::string& than) {
  return DayOf(stamp) > DayOf(than);
}

void UIDailyReward::Awake() {
  UICore::Awake();
  if (!instance_) instance_ = this;
  // Without the user record there is no index or day to work with, so the setup waits for the
  // data. Until then userData is null and the methods below return early.
  DataManager::AddOnDataLoaded([this] { SetupDataDailyReward(); }, this);
}

void UIDailyReward::OnDestroy() {
  // A second popup going away must not clear the pointer to the first.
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

void UIDailyReward::Hide() {
  if (!IsUp()) return;
  SoundManager::Play("Button");
  EventDispatcher::Instance()->PostEvent(EventID::HideDailyReward);
  UICore::Hide();
}

void UIDailyReward::SetupDataDailyReward() {
  DataManager* dm = DataManager::InstanceIfAny();
  userData = dm ? dm->UserData() : nullptr;
  if (userData) {
    // A day stamped ahead of today was read from a clock that was ahead and
    // has been put right: it counts as today, so the player waits one day at
    // most instead of until that date comes round.
    std::string today = Today();
    // With 06/20 stored and today 06/12, the stamp becomes 06/12 and the next reward opens on
    // 06/13.
    if (IsLater(userData->dayReceiveDailyReward(), today)) userData->dayReceiveDailyReward(today);
    if (IsLater(userData->dayOpenApp(), today)) userData->dayOpenApp(today);
  }
  UpdateIndexReward();
}

void UIDailyReward::UpdateIndexReward() {
  // The lock is set when a day is opened and released by the claim. An unclaimed reward therefore
  // stays at its index however many days pass.
  if (!userData || userData->isLockCheckIndex()) return;
  // Days are ordered: an earlier "today" (the clock or the zone moved back)
  // is not a new day.
  if (!IsLater(Today(), userData->dayReceiveDailyReward())) return;
  // The index runs up to 6, the seventh cell: 5 becomes 6, and 6 stays 6 on later days.
  if (userData->currentIndexReward() <= 5)
    userData->currentIndexReward(userData->currentIndexReward() + 1);
  userData->isReceivedDailyReward(false);
  userData->isLockCheckIndex(true);
}

// Asking uses up the answer: a true result stamps today as opened, so a second call on the same
// day returns false.
bool UIDailyReward::IsAutoShowDailyReward() {
  if (!userData) return false;
  std::string today = Today();
  if (!IsLater(today, userData->dayReceiveDailyReward()) || !IsLater(today, userData->dayOpenApp()))
    return false;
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

// An index outside the list is worth 0 points. The built-in amounts serve while there is no
// DataManager.
int32_t UIDailyReward::Amount(int index) const {
  DataManager* dm = DataManager::InstanceIfAny();
  static const DailyRewardData defaults;
  const auto& list = (dm ? dm->dailyRewardData : defaults).lstRewardBrainPoint;
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : 0;
}

void UIDailyReward::SetupStateDailyReward() {
  if (!userData) return;
  if (totalBrainTxt) totalBrainTxt->text(std::to_string(userData->brainPoint()));
  int current = userData->currentIndexReward();
  // Cells beyond the current index are not touched and keep the look the scene gave them. A
  // negative index skips the loop altogether.
  for (int i = 0; i <= current && i < static_cast<int>(lstButtonDayReward.size()); ++i) {
    // Earlier days count as claimed by their position alone; only the current one depends on the
    // received flag.
    bool claimed = i < current || userData->isReceivedDailyReward();
    Button* btn = lstButtonDayReward[i].get();
    if (!btn) continue;
    if (i < static_cast<int>(lstTickDayReward.size()) && lstTickDayReward[i])
      lstTickDayReward[i]->SetActive(claimed);
    btn->interactable(!claimed);
    if (Graphic* g = btn->targetGraphic()) {
      // A claimed cell is tinted to about 0.71 of full brightness, with its alpha kept at 1.
      float c = claimed ? 180 / 255.f : 1.f;
      g->color(Color{c, c, c, 1});
      if (auto* img = dynamic_cast<Image*>(g); img && lstSprBgReward.size() >= 2)
        img->spriteSource(lstSprBgReward[claimed ? 1 : 0]);
    }
    if (i < static_cast<int>(lstAmountReward.size()) && lstAmountReward[i])
      lstAmountReward[i]->SetActive(!claimed);
  }
  // This method runs again on enabling and after a claim, so the old routine is stopped before
  // another can start.
  StopRoutine(claimRoutine_);
  if (userData->isReceivedDailyReward())
    ShowClaimButtons(false, false);
  else
    claimRoutine_ = StartRoutine(ClaimButtons(Ref<UIDailyReward>(this)));
  for (size_t i = 0; i < lstAmountReward.size(); ++i) {
    if (!lstAmountReward[i]) continue;
    Text* t = lstAmountReward[i]->GetComponent<Text>();
    if (!t) t = lstAmountReward[i]->GetComponentInChildren<Text>(true);
    if (t) t->text("+" + std::to_string(Amount(static_cast<int>(i))));
  }
}

// Claim is there as long as the day is unclaimed; the doubled claim only while
// a rewarded ad is ready to pay for it (asked again every second). Claim
// stands in the middle alone and moves aside for the doubled one.
void UIDailyReward::ShowClaimButtons(bool claim, bool doubled) {
  if (receiveRewardBtn) {
    if (auto* rt = receiveRewardBtn->GetComponent<RectTransform>()) {
      // The scene position is noted before the first move. Read later, it could already be the
      // centred 0.
      if (!claimPlaced_) {
        claimX_ = rt->anchoredPosition().x;
        claimPlaced_ = true;
      }
      Vec2 p = rt->anchoredPosition();
      // With a scene position of -150 the button stands at -150 beside the doubled claim and at 0
      // when alone.
      p.x = doubled ? claimX_ : 0;
      rt->anchoredPosition(p);
    }
    receiveRewardBtn->SetActive(claim);
  }
  if (receiveRewardByAdsBtn) receiveRewardByAdsBtn->SetActive(claim && doubled);
}

// Static and given a Ref, so the loop sees when the popup is gone instead of resuming on a dead
// object. Until then it runs on until StopRoutine ends it.
Routine UIDailyReward::ClaimButtons(Ref<UIDailyReward> self) {
  while (self) {
    self->ShowClaimButtons(true, AdsManager::VideoRewaredIsReady());
    co_await WaitSeconds(1.f);
  }
}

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
  // A rewarded ad is preferred and an interstitial takes its place if one is ready. With neither,
  // nothing is paid and the day stays open for a claim.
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
      // An ad can be unavailable while the network is up, so the connection notice is posted only
      // when the connection is really down.
      if (!Util::InternetConnection())
        EventDispatcher::Instance()->PostEvent(EventID::InternetConnection, false);
      break;
    case AdEvent::Fail:
      LogAd(rewarded, "_fail");
      break;
    case AdEvent::Success:
      // The received flag is checked again because the day may have been claimed plainly while the
      // ad was under way. Both kinds of ad pay double.
      if (userData && !userData->isReceivedDailyReward()) AddBrainPoint(true);
      LogAd(rewarded, "_success");
      AttributionHelper::Log(rewarded ? AttributionHelper::eventId::af_reward_video
                                      : AttributionHelper::eventId::af_inter_ads);
      break;
    default:
      break;
  }
}

// Callers must have made sure that userData is set and the day unclaimed. With 40 points and a
// reward of 10, a plain claim leaves 50 and a doubled one 60.
void UIDailyReward::AddBrainPoint(bool isReceiveByAds) {
  int index = userData->currentIndexReward();
  userData->brainPoint(userData->brainPoint() + Amount(index) * (isReceiveByAds ? 2 : 1));
  if (totalBrainTxt) totalBrainTxt->text(std::to_string(userData->brainPoint()));
  EventDispatcher::Instance()->PostEvent(EventID::AddBrainPoint);
  userData->isReceivedDailyReward(true);
  // The day's zone follows the device's by at most an hour a claim: daylight
  // saving is taken at once and a move abroad within days, while hopping
  // across zones gains no day.
  DateTime t = Moment();
  // Taken with the zone as it was, before the lines below move it.
  std::string before = StampOf(t, Zone(t));
  int32_t device = std::clamp(DeviceZone(t), -kMaxZone, kMaxZone);
  int32_t zone = userData->dayRewardZone();
  bool known = zone >= -kMaxZone && zone <= kMaxZone;
  // From a stored zone of 0 and a device at 7200, this claim stores 3600 and the next one 7200.
  // Without a usable stored zone the device's is taken whole.
  userData->dayRewardZone(known ? std::clamp(device, zone - 3600, zone + 3600) : device);
  // The later of the day before and after the zone moved: a step west must
  // not stamp yesterday and so open a new day within the hour.
  std::string after = StampOf(t, userData->dayRewardZone());
  // At 00:30 UTC on 2 March a step from zone 0 to -3600 turns 03/02 into 03/01, and 03/02 is kept.
  userData->dayReceiveDailyReward(IsLater(before, after) ? before : after);
  SetupDataDailyReward();
  SetupStateDailyReward();
  // Released only after the day is stamped and the setup has run, so the index cannot move on
  // within the claim itself.
  userData->isLockCheckIndex(false);
  StopRoutine(claimRoutine_);
  ShowClaimButtons(false, false);
  if (DataManager* dm = DataManager::InstanceIfAny()) dm->Save();
  Ref<UIDailyReward> self(this);
  tween::DelayedCall(
      1.5f,
      [self] {
        // The player may have closed the popup during the wait, or the scene may have dropped it.
        if (self && self->enabled() && self->gameObject()->activeInHierarchy()) self->Hide();
      },
      true);
}

// Flips the panel alone, without going through Show or Hide, so neither of their events is posted.
void UIDailyReward::ShowHideDailyReward() {
  if (panel) panel->SetActive(!panel->activeSelf());
}

}  // namespace hs
