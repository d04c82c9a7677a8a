#pragma once
// UIDailyReward: the seven-day reward popup. One step of the cycle is offered
// per claimed day (not per calendar day) and the seventh repeats; the day comes
// from the trusted clock, so winding the device clock gives nothing, and a
// new day is one later than the day claimed. Claimed plainly (always offered)
// or doubled after a rewarded ad ("daily_reward", offered while one is
// ready); hides itself 1.5 s after a claim. The screen flow shows it on OpenDaily and once a day
// after the splash.
//
// Scene fields: bg, panel (objects), lstSprBgReward (two sprite sources: the
// claimable face, the claimed face), lstButtonDayReward (Buttons),
// lstTickDayReward (objects), lstAmountReward (objects with a Text),
// receiveRewardBtn, receiveRewardByAdsBtn (objects), totalBrainTxt (Text),
// clockTimerKey (the stored preference that, when set, pins "today").
// Bindable: ReceiveBrainPoint(0 day cell | 1 claim button | 2 doubled by ad),
// ShowHideDailyReward, Hide.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"
#include "game/ui/UICore.h"

namespace hs {

class Button;
class Text;
class UserData;
enum class AdEvent;

enum class ReceiveType { ButtonDaily = 0, ButtonBottom = 1, ButtonAds = 2 };

// A day cell's marker component; it has no behaviour of its own.
class UIDayReward : public Component {
  HS_COMPONENT(UIDayReward)
};

class UIDailyReward : public UICore {
  HS_COMPONENT(UIDailyReward)

 public:
  Ref<GameObject> bg;
  Ref<GameObject> panel;
  std::vector<std::string> lstSprBgReward;
  std::vector<Ref<Button>> lstButtonDayReward;
  std::vector<Ref<GameObject>> lstTickDayReward;
  std::vector<Ref<GameObject>> lstAmountReward;
  Ref<GameObject> receiveRewardBtn;
  Ref<GameObject> receiveRewardByAdsBtn;
  Ref<Text> totalBrainTxt;
  std::string clockTimerKey = "DailyRewardClock";
  hs::UserData* userData = nullptr;

  static UIDailyReward* instance() { return instance_.get(); }

  void Show(std::function<void()> onDone = nullptr) override;
  void Hide() override;
  bool IsAutoShowDailyReward();
  void ReceiveBrainPoint(ReceiveType typeReceive);
  void ShowHideDailyReward();
  void SetupDataDailyReward();
  void UpdateIndexReward();
  void SetupStateDailyReward();
  // Today's "MM/dd/yyyy", from the pinned preference or the trusted clock, in
  // the reward's zone (the player's record keeps it; the device's before the
  // first claim).
  std::string Today() const;

  // Days are compared as dates, in order. A stamp that is not a date is the
  // earliest day there is.
  static constexpr int64_t kNoDay = INT64_MIN;
  static int64_t DayOf(const std::string& stamp);  // days since 1970-01-01
  static bool IsLater(const std::string& stamp, const std::string& than);
  // "MM/dd/yyyy" of a moment in a zone `zoneSeconds` east of UTC.
  static std::string StampOf(DateTime t, int32_t zoneSeconds);
  // Zones further than this from UTC are not zones (a damaged save).
  static constexpr int32_t kMaxZone = 18 * 3600;

  static DateTime ReadTimestamp(const std::string& key, DateTime defaultValue);
  static void WriteTimestamp(const std::string& key, DateTime time);
  // The 64-bit packed form: 100 ns ticks since 0001-01-01 in the low 62 bits,
  // the kind (1 = universal) in the top two.
  static int64_t Pack(DateTime t);
  static DateTime Unpack(int64_t packed);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void AddBrainPoint(bool isReceiveByAds);
  DateTime Moment() const;
  int32_t Zone(DateTime t) const;
  static int32_t DeviceZone(DateTime t);
  void ShowClaimButtons(bool claim, bool doubled);
  void OnAdResult(AdEvent result, bool rewarded);
  int32_t Amount(int index) const;
  static Routine ClaimButtons(Ref<UIDailyReward> self);
  RoutineHandle claimRoutine_;
  float claimX_ = 0;  // the claim button's place beside the doubled one (scene data)
  bool claimPlaced_ = false;
  static inline Ref<UIDailyReward> instance_;
};

}  // namespace hs
