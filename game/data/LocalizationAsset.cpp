/*
 * Edits the table of level texts in memory: AddLevel grows it with placeholder rows, ResetData
 * numbers the rows by position and blanks their texts, and UpdateData fills the first row whose
 * index matches the imported one.
 */
#include "game/data/LocalizationAsset.h"

#include "engine/core/Log.h"

namespace hs {

void LocalizationAsset::ResetData() {
  for (size_t i = 0; i < localization.size(); ++i) {
    // A null row is skipped but still takes up its position.
    if (!localization[i]) continue;
    localization[i]->index = static_cast<int32_t>(i);
    localization[i]->English.clear();
    localization[i]->Vietnamese.clear();
  }
  Log::Info("Reset Localization");
}

void LocalizationAsset::UpdateData(const GGLocalizationData& data) {
  for (const auto& row : localization)
    if (row && row->index == data.index) {
      row->id = data.name;
      row->name = data.name;
      row->English = data.English;
      row->Vietnamese = data.Vietnamese;
      return;
    }
  Log::Info("Update Failed Level " + std::to_string(data.index));
}

void LocalizationAsset::AddLevel(int32_t maxLevel) {
  // With 3 rows and maxLevel 5 this adds Level_4 and Level_5; a maxLevel not above the size adds
  // nothing.
  for (int32_t n = static_cast<int32_t>(localization.size()) + 1; n <= maxLevel; ++n) {
    auto row = std::make_shared<GGLocalizationData>();
    row->id = row->name = "Level_" + std::to_string(n);
    row->English = "Unknown";
    row->Vietnamese = "Unknown";
    localization.push_back(std::move(row));
  }
}

}  // namespace hs
