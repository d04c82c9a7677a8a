#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/GGLocalizationData.h"

namespace hs {

// The authoring table of per-level texts, imported row by row from a sheet.
// The running game reads its texts from the localisation service instead.
class LocalizationAsset {
 public:
  static constexpr const char* kRecordType = "LocalizationAsset";

  std::string associatedSheetId;
  std::string associatedWorksheet;
  std::vector<std::shared_ptr<GGLocalizationData>> localization;

  void ResetData();
  void UpdateData(const GGLocalizationData& data);
  void AddLevel(int32_t maxLevel);

  template <class IO, class Self>
  static void Fields(IO& io, Self& s) {
    io("associatedSheetId", s.associatedSheetId);
    io("associatedWorksheet", s.associatedWorksheet);
    io("localization", s.localization);
  }
};

}  // namespace hs
