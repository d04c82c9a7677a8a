#pragma once
#include <climits>
#include <cstdint>
#include <string>
#include <utility>

namespace hs {

// The player record. Setting a property changes only the field: whoever
// changes it saves through DataManager::Save().
class UserData {
 public:
  static constexpr const char* kRecordType = "UserData";

  int32_t brainPoint() const { return _brainPoint; }
  void brainPoint(int32_t v) { _brainPoint = v; }
  int32_t currentIndexReward() const { return _currentIndexReward; }
  void currentIndexReward(int32_t v) { _currentIndexReward = v; }
  // "MM/dd/yyyy"
  const std::string& dayReceiveDailyReward() const { return _dayReceiveDailyReward; }
  void dayReceiveDailyReward(std::string v) { _dayReceiveDailyReward = std::move(v); }
  const std::string& dayOpenApp() const { return _dayOpenApp; }
  void dayOpenApp(std::string v) { _dayOpenApp = std::move(v); }
  bool isReceivedDailyReward() const { return _isReceivedDailyReward; }
  void isReceivedDailyReward(bool v) { _isReceivedDailyReward = v; }
  bool isLockCheckIndex() const { return _isLockCheckIndex; }
  void isLockCheckIndex(bool v) { _isLockCheckIndex = v; }
  // The time zone the daily reward's days are read in, seconds east of UTC;
  // kNoZone until the first claim (and in older saves).
  static constexpr int32_t kNoZone = INT32_MIN;
  int32_t dayRewardZone() const { return _dayRewardZone; }
  void dayRewardZone(int32_t v) { _dayRewardZone = v; }

  template <class IO, class Self>
  static void Fields(IO& io, Self& s) {
    io("_brainPoint", s._brainPoint);
    io("_currentIndexReward", s._currentIndexReward);
    io("_dayReceiveDailyReward", s._dayReceiveDailyReward);
    io("_dayOpenApp", s._dayOpenApp);
    io("_isReceivedDailyReward", s._isReceivedDailyReward);
    io("_isLockCheckIndex", s._isLockCheckIndex);
    io("_dayRewardZone", s._dayRewardZone);
  }

 private:
  int32_t _brainPoint = 0;
  int32_t _currentIndexReward = -1;
  std::string _dayReceiveDailyReward;
  std::string _dayOpenApp;
  bool _isReceivedDailyReward = false;
  bool _isLockCheckIndex = false;
  int32_t _dayRewardZone = kNoZone;
};

}  // namespace hs
