#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/ClockMark.h"
#include "game/data/StageData.h"
#include "game/data/UserData.h"

namespace hs {

// The root record of the save file.
class GameData {
 public:
  static constexpr const char* kRecordType = "GameData";

  std::shared_ptr<UserData> user = std::make_shared<UserData>();
  // At save time the catalog's own stage records, in catalog order.
  std::vector<std::shared_ptr<StageData>> stages;
  int32_t typeMap = -1;              // kept for the file's shape; never read back
  bool isSetupRemoteConfig = false;  // same
  // Older saves have none: the clock then starts from its preferences alone.
  ClockMark trustedClock;

  template <class IO, class Self>
  static void Fields(IO& io, Self& s) {
    io("user", s.user);
    io("stages", s.stages);
    io("typeMap", s.typeMap);
    io("isSetupRemoteConfig", s.isSetupRemoteConfig);
    io("trustedClock", s.trustedClock);
  }
};

}  // namespace hs
